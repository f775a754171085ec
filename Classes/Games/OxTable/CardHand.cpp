/*
 * Deals, opens and shows one hand of five card nodes that are created once and reused each round.
 * Start and rest points have to be set before the first deal; each further call then sends one
 * card, and callbacks report every landing and the end of the opening pause. The result display
 * puts the faces and a badge in place, and a reset readies the same nodes for the next deal.
 */
#include "Classes/Games/OxTable/CardHand.h"

#include "Classes/Games/OxTable/TableLayout.h"
#include "Classes/Kit/PKCard.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

// Passed as a card's value to show its back.
constexpr std::uint8_t kBack = 0xFF;

} // namespace

engine::Ref<DaZezireCardCCardControl> DaZezireCardCCardControl::create(float cardScale) {
    auto hand = engine::make<DaZezireCardCCardControl>();
    if (!hand->init(cardScale)) return nullptr;
    return hand;
}

// Cards take tags 10 to 14, apart from the badge's tag 1, and z-orders 0 to 4, so each lies over
// the one before. The plain pointers stay valid because the cards remain children of this layer.
bool DaZezireCardCCardControl::init(float cardScale) {
    for (std::size_t index = 0; index < kCards; ++index) {
        auto card = CPKCard::createCard(kBack, 0, cardScale);
        if (!card) return false;
        card->setTag(kFirstCardTag + static_cast<int>(index));
        card->setVisible(false);
        addChild(card, static_cast<int>(index));
        m_cards[index] = card.get();
    }
    return true;
}

void DaZezireCardCCardControl::initAnimateParam(std::span<const engine::Vec2, kCards> starts,
                                                std::span<const engine::Vec2, kCards> rests) {
    std::ranges::copy(starts, m_starts.begin());
    std::ranges::copy(rests, m_rests.begin());
    m_nextCard = 0;
}

// More than five cards are refused as a whole; fewer leave the remaining cards as they were. The
// real values are stored even while the backs are shown.
void DaZezireCardCCardControl::setCardData(std::span<const std::uint8_t> cards, bool open) {
    if (cards.size() > kCards) return;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        m_data[index] = cards[index];
        const std::uint8_t shown = open ? cards[index] : kBack;
        m_cards[index]->setCardData(shown, shown, 0);
    }
}

bool DaZezireCardCCardControl::startSendCardAnimate() {
    if (m_nextCard >= kCards) return false;
    const std::size_t index = m_nextCard++;
    CPKCard* card = m_cards[index];
    card->stopAllActions();
    card->setPosition(m_starts[index]);
    card->setVisible(true);
    // The card is marked as dealt before the callback runs, so on the fifth landing a callback
    // that asks isSendCardFinish already gets true.
    card->runAction(engine::EaseBackOut::create(engine::Sequence::create(
        engine::MoveTo::create(kDealSeconds, m_rests[index]), engine::CallFunc::create([this, index] {
            m_dealt[index] = true;
            if (m_sendDone) m_sendDone();
        }))));
    return true;
}

// Counts landings, not launches: after the fifth card is sent this stays false until its flight of
// 1.03 seconds ends.
bool DaZezireCardCCardControl::isSendCardFinish() const {
    return std::ranges::all_of(m_dealt, [](bool dealt) { return dealt; });
}

std::size_t DaZezireCardCCardControl::dealtCount() const {
    return static_cast<std::size_t>(std::ranges::count(m_dealt, true));
}

void DaZezireCardCCardControl::startOpenCardAnimate() {
    CPKCard* last = m_cards[kCards - 1];
    auto wait = engine::MoveBy::create(kOpenPauseSeconds, {0, 0});
    last->runAction(engine::Sequence::create(wait, engine::MoveBy::create(kOpenPauseSeconds, {0, 0}),
                                             engine::CallFunc::create([this] {
                                                 if (m_openDone) m_openDone();
                                                 m_opened = true;
                                             })));
}

void DaZezireCardCCardControl::showOpenResult(std::span<const std::uint8_t, kCards> cards, std::uint8_t type) {
    for (std::size_t index = 0; index < kCards; ++index) {
        CPKCard* card = m_cards[index];
        // A flight still running would go on moving the card after it is placed at its rest point.
        card->stopAllActions();
        card->setCardData(cards[index], cards[index], 0);
        card->setPosition(m_rests[index]);
        card->setVisible(true);
    }
    // Removing the old badge first keeps repeated calls from stacking badges. If the picture
    // cannot be loaded, the faces stay without one.
    removeChildByTag(kBadgeTag);
    auto badge = engine::Sprite::create(fmt::format("niu{}.png", getDrawType(type)));
    if (!badge) return;
    badge->setPosition(layout::badgeAt(m_rests));
    badge->setTag(kBadgeTag);
    addChild(badge, 20);
}

void DaZezireCardCCardControl::showGameEndSceneCard(bool visible) {
    for (CPKCard* card : m_cards)
        card->setVisible(visible);
}

// The points, stored values and callbacks are kept, so the next deal can start without setting
// them again.
void DaZezireCardCCardControl::resetControl() {
    m_opened = false;
    m_nextCard = 0;
    m_dealt.fill(false);
    for (CPKCard* card : m_cards) {
        card->stopAllActions();
        card->setCardData(kBack, kBack, 0);
        card->setVisible(false);
    }
    // The opening's wait runs on the last card; it is stopped above with the deals.
    removeChildByTag(kBadgeTag);
}

// Types 0 to 2 give 0, 3 gives 1, 11 gives 9, and 12 or more give 10.
int DaZezireCardCCardControl::getDrawType(std::uint8_t type) {
    if (type < 3) return 0;
    if (type <= 11) return type - 2;
    return 10;
}

} // namespace DAZEZIRE
