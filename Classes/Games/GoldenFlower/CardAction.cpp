/*
 * Keeps a fixed set of card nodes on a deck and moves them about the table. `sendCard` pairs cards
 * with view seats in `m_dealt`, and opening, greying and comparing look up a seat's cards there,
 * so they do nothing for a seat that was not dealt. A comparison counts each side's cards as it
 * sends them off, and the callbacks at the end of the flights use these counts to report each side
 * once. `recycle` ends a hand by stopping the flights, turning the cards down and clearing the
 * pairs and counts.
 */
#include "Classes/Games/GoldenFlower/CardAction.h"

#include "Classes/Kit/PKCard.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"

namespace SANSHUN {

namespace {

constexpr float kDealStep = 0.1f;
constexpr float kDealMove = 0.3f;
constexpr float kCardGap = 40;
constexpr float kCompareMove = 0.5f;
constexpr float kCompareHold = 1;
constexpr float kArmatureFade = 0.2f;
constexpr int kArmatureZ = 2;
constexpr float kArmatureScale = 0.8f;
// Has to equal the cards dealt to a seat: the comparison shows its animation and reports a side at
// exactly this count.
constexpr int kSideCards = 3;
/// The cards stand at their full size on their lower left corner.
constexpr float kCardScale = 1.0f;

} // namespace

engine::Ref<CardAction> CardAction::create(const std::array<engine::Vec2, kSeatCount>& seatPoints,
                                           engine::Vec2 startPoint) {
    auto action = engine::make<CardAction>();
    action->init(seatPoints, startPoint);
    return action;
}

void CardAction::init(const std::array<engine::Vec2, kSeatCount>& seatPoints, engine::Vec2 startPoint) {
    m_seatPoints = seatPoints;
    m_startPoint = startPoint;
    // One card stays on the deck; fifteen more are dealt from it.
    if (auto deck = CPKCard::createCard(0xFF, 0, kCardScale)) {
        deck->setPosition(startPoint);
        addChild(deck);
    }
    for (std::size_t i = 0; i < kCards; ++i) {
        auto card = CPKCard::createCard(0xFF, 0, kCardScale);
        // A card that can't be made is left out, so `m_cards` may be shorter than kCards; the deal
        // therefore runs over its real size.
        if (!card) continue;
        card->setPosition(startPoint);
        addChild(card);
        m_cards.push_back(card.get());
    }
}

// Deals in rounds, one card to each chair in turn: with five chairs, card 7 is chair 7 % 5 = 2 in
// round 7 / 5 = 1. Chairs without a seat are passed over, and their cards stay on the deck.
void CardAction::sendCard(const std::array<std::uint16_t, kChairCount>& playStatus, bool animate) {
    // A deal always starts from the deck, whether or not the start button cleared the table before.
    recycle();
    int players = 0;
    for (const std::uint16_t seat : playStatus)
        if (seat < kSeatCount) ++players;
    float delay = 0;
    int landed = 0;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const std::size_t chair = i % kChairCount;
        const std::uint16_t seat = playStatus[chair];
        if (seat >= kSeatCount) continue;
        // Rounds 0, 1 and 2 give -40, 0 and 40, which spreads the three cards around the seat's
        // point.
        const float offset = kCardGap * (static_cast<float>(i / kChairCount) - 1);
        const engine::Vec2 target = m_seatPoints[seat] + engine::Vec2{offset, 0};
        CPKCard* card = m_cards[i];
        card->setLocalZOrder(static_cast<int>(i / kChairCount));
        // Grows for dealt cards alone, so an empty chair leaves no pause: the first card starts
        // after 0.1 s, the second after 0.2 s.
        if (animate) delay += kDealStep;
        const int number = ++landed;
        const auto arrived = [players, number] {
            // The card whose number equals the player count ends the first round: with three
            // players, the third card posts the notice, and no other does. Without animation it is
            // posted inside this loop, before the later cards are in `m_dealt`.
            if (number == players) engine::notifications().post(kDealtNotice, players);
        };
        card->stopAllActions();
        if (animate) {
            card->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay),
                engine::CallFunc::create([] { CGAudioHelper::getInstance()->playVoice("music/jss_sendcard.mp3"); }),
                engine::MoveTo::create(kDealMove, target), engine::CallFunc::create(arrived)));
        } else {
            card->setPosition(target);
            arrived();
        }
        // Entered at once, not on landing, so a card still in flight can already be found by its
        // seat.
        m_dealt.emplace_back(seat, card);
    }
}

void CardAction::openCard(std::uint16_t seat, const Hand& cards) {
    // Remembered because a comparison turns the cards face down, and finishSide needs the faces to
    // open them again.
    if (seat == m_ownSeat) m_ownCards = cards;
    std::size_t next = 0;
    for (auto& [dealtSeat, card] : m_dealt) {
        if (dealtSeat != seat || next >= cards.size()) continue;
        card->setCardData(cards[next], 0, 0);
        card->showRealCard();
        ++next;
    }
}

void CardAction::openCard(std::size_t index, std::uint16_t seat, std::span<const Hand> rows) {
    if (index >= rows.size()) return;
    std::size_t next = 0;
    for (auto& [dealtSeat, card] : m_dealt) {
        if (dealtSeat != seat || next >= kHandCount) continue;
        card->setCardData(rows[index][next++], 0, 0);
        card->showRealCard();
    }
}

void CardAction::setCardToGray(std::uint16_t seat) {
    for (auto& [dealtSeat, card] : m_dealt) {
        if (dealtSeat != seat) continue;
        card->setCardData(0xFF, 0, 0);
        card->setSpriteFrame("card_back_gray.png");
    }
}

// Stopping the actions also drops the callbacks waiting at their end, so the side counts have to
// be cleared here; otherwise the next comparison would count on from them and never hit three.
void CardAction::recycle() {
    for (auto& [seat, card] : m_dealt) {
        card->stopAllActions();
        card->setPosition(m_startPoint);
        card->setCardData(0xFF, 0, 0);
        card->setSpriteFrame("card_back_normal.png");
    }
    m_dealt.clear();
    m_ownCards = {0xFF, 0xFF, 0xFF};
    m_firstCount = m_secondCount = 0;
}

void CardAction::startArmature() {
    if (m_firstCount != kSideCards) return;
    const engine::Size visible = engine::director().visibleSize();
    // The armature is made on first use and stays as a child; later comparisons replay it.
    if (!m_armature) {
        auto armature = engine::Armature::createFromFile("vs/vs.ExportJson");
        armature->setScale(kArmatureScale);
        armature->setPosition({visible.width / 2, visible.height / 2 + 100});
        addChild(armature, kArmatureZ);
        m_armature = armature.get();
        m_armature->getAnimation()->play("vs");
    } else {
        m_armature->getAnimation()->playWithIndex(0);
    }
    m_armature->setOpacity(0);
    m_armature->runAction(engine::FadeIn::create(kArmatureFade));
}

void CardAction::fadeArmature() {
    if (m_firstCount == kSideCards && m_armature) m_armature->runAction(engine::FadeOut::create(kArmatureFade));
}

// Runs for each card of a side, but the first call clears the counter, so the other two return
// early and the sink hears of the side once. The own cards are opened before that, while the
// counter still reads three.
void CardAction::finishSide(bool first, std::uint16_t seat, bool won, ChairId winnerChair) {
    int& counter = first ? m_firstCount : m_secondCount;
    if (seat == m_ownSeat && counter == kSideCards) openCard(seat, m_ownCards);
    if (counter != kSideCards) return;
    counter = 0;
    if (m_sink) m_sink->showCompareResult(seat, won, winnerChair);
}

void CardAction::showCardCompareData(std::uint16_t ownSeat, std::uint16_t winnerSeat, std::uint16_t firstSeat,
                                     std::uint16_t secondSeat, ChairId winnerChair) {
    m_ownSeat = ownSeat;
    const engine::Size visible = engine::director().visibleSize();
    const float middle = visible.height / 2;
    for (auto& [seat, card] : m_dealt) {
        if (seat != firstSeat) continue;
        // The loop counts the whole side before any callback runs, so the callbacks already see
        // three. On a table 1280 wide the cards go to x = 340, 300 and 260.
        const int a = ++m_firstCount;
        card->setCardData(0xFF, 0, 0);
        const engine::Vec2 from = card->getPosition();
        const engine::Vec2 to{visible.width / 2 - 300 - kCardGap * static_cast<float>(a - 1), middle};
        card->runAction(engine::Sequence::create(
            engine::MoveTo::create(kCompareMove, to), engine::CallFunc::create([this] { startArmature(); }),
            engine::DelayTime::create(kCompareHold), engine::CallFunc::create([this] { fadeArmature(); }),
            engine::MoveTo::create(kCompareMove, from),
            engine::CallFunc::create([this, firstSeat, winnerSeat, winnerChair] {
                finishSide(true, firstSeat, firstSeat == winnerSeat, winnerChair);
            })));
    }
    for (auto& [seat, card] : m_dealt) {
        if (seat != secondSeat) continue;
        // The second side goes outward to the right, to 820, 860 and 900 on the same table, with
        // the same timing as the first.
        const int b = ++m_secondCount;
        card->setCardData(0xFF, 0, 0);
        const engine::Vec2 from = card->getPosition();
        const engine::Vec2 to{visible.width / 2 + 180 + kCardGap * static_cast<float>(b - 1), middle};
        card->runAction(
            engine::Sequence::create(engine::MoveTo::create(kCompareMove, to), engine::DelayTime::create(kCompareHold),
                                     engine::MoveTo::create(kCompareMove, from),
                                     engine::CallFunc::create([this, firstSeat, secondSeat, winnerSeat, winnerChair] {
                                         // The second side has won whenever the first has not.
                                         finishSide(false, secondSeat, firstSeat != winnerSeat, winnerChair);
                                     })));
    }
}

// One entry for each card, so a seat with three cards appears three times.
std::vector<std::uint16_t> CardAction::dealtSeats() const {
    std::vector<std::uint16_t> seats;
    for (const auto& [seat, card] : m_dealt)
        seats.push_back(seat);
    return seats;
}

std::vector<CPKCard*> CardAction::cardsOf(std::uint16_t seat) const {
    std::vector<CPKCard*> cards;
    for (const auto& [dealtSeat, card] : m_dealt)
        if (dealtSeat == seat) cards.push_back(card);
    return cards;
}

} // namespace SANSHUN
