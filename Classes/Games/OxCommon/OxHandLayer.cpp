/*
 * Keeps a face and a back sprite for each card of each seat and shows, moves or hides them;
 * nothing is created after init. SetCardData comes first, as it decides which seats hold cards.
 * Then startDeal flies the cards out one by one, or DrawCard lays them down at once, and ShowCard
 * later turns a seat's hand over. The flight is a chain: SendCard picks the next card,
 * CardAnimation moves it, and the end of the move calls SendCard again. m_dealing, m_nextSeat and
 * m_nextIndex carry the chain's state, and __Init resets it.
 */
#include "Classes/Games/OxCommon/OxHandLayer.h"
#include "Classes/Services/AudioHelper.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"

#include <algorithm>

namespace ox {
namespace {

constexpr float kDealSeconds = 0.1f;
constexpr float kRaise = 10;
constexpr std::uint8_t kBack = 0xFF;

} // namespace

engine::Ref<HeadCard> HeadCard::CreateHeadCard(HandLayout layout, engine::Node* parent) {
    auto hand = engine::make<HeadCard>();
    if (!hand->init(std::move(layout), parent)) return {};
    return hand;
}

bool HeadCard::init(HandLayout layout, engine::Node* parent) {
    m_layout = std::move(layout);
    // Without a parent the cards hang on this layer itself.
    m_parent = parent ? parent : this;
    const std::uint16_t seats = seatCount();
    m_faces.assign(seats, {});
    m_backs.assign(seats, {});
    m_hands.assign(seats, Hand{});
    m_hasCards.assign(seats, false);
    for (std::uint16_t seat = 0; seat < seats; ++seat) {
        for (std::size_t i = 0; i < kHandSize; ++i) {
            auto front = CPKCard::createCard(1, 0, m_layout.cardScale);
            auto back = CPKCard::createCard(kBack, 0, m_layout.cardScale);
            if (!front || !back) return false;
            front->setVisible(false);
            back->setVisible(false);
            m_faces[seat][i] = front.get();
            m_backs[seat][i] = back.get();
            // The order grows with the index, so a later card covers its left neighbour where they
            // overlap.
            m_parent->addChild(front, static_cast<int>(i) + 1, seat);
            m_parent->addChild(back, static_cast<int>(i) + 1, seat);
        }
    }
    // Measured while the faces still have cardScale, which the other seats keep. SetCardData may
    // scale the own faces differently, but ShowCard uses this width for the other seats alone.
    // ownSeat must be a valid seat index.
    m_cardWidth = m_faces[m_layout.ownSeat][0]->getBoundingBox().width;
    return true;
}

// Spans shorter than the seat count are allowed: the remaining seats get an empty hand and count
// as holding no cards. Visibility is not touched here.
void HeadCard::SetCardData(std::span<const Hand> hands, std::span<const bool> hasCards) {
    for (std::uint16_t seat = 0; seat < seatCount(); ++seat) {
        m_hands[seat] = seat < hands.size() ? hands[seat] : Hand{};
        m_hasCards[seat] = seat < hasCards.size() && hasCards[seat];
        for (std::size_t i = 0; i < kHandSize; ++i) {
            // A byte of 0 is no card, so the face is given the back's code.
            const std::uint8_t card = m_hands[seat][i] == 0 ? kBack : m_hands[seat][i];
            CPKCard* front = m_faces[seat][i];
            front->setCardData(card, card, 0);
            front->setScale(seat == m_layout.ownSeat ? m_layout.ownFaceScale : m_layout.cardScale);
        }
    }
}

void HeadCard::startDeal() {
    // With no hand to deal, m_finished is not called either.
    if (std::none_of(m_hasCards.begin(), m_hasCards.end(), [](bool has) { return has; })) return;
    m_dealing = true;
    m_nextSeat = 0;
    m_nextIndex = 0;
    SendCard();
}

void HeadCard::SendCard() {
    // DrawCard may have ended the deal while a card was in flight; the callback of that move must
    // not deal on.
    if (!m_dealing) return;
    // Seats in order, one card a seat a pass; seats without cards are passed over.
    for (std::size_t step = 0; step <= seatCount() && m_nextIndex < kHandSize; ++step) {
        // The end of a pass moves on to the next card index. With four seats and cards at seat 1
        // alone, the rounds after dealing to it pass seats 2 and 3, wrap, pass seat 0 and find
        // seat 1 in the fifth, which is the loop's limit.
        if (m_nextSeat >= seatCount()) {
            m_nextSeat = 0;
            ++m_nextIndex;
            continue;
        }
        if (m_hasCards[m_nextSeat]) break;
        ++m_nextSeat;
    }
    if (m_nextIndex >= kHandSize || m_nextSeat >= seatCount()) {
        // Cleared before the callback, so that a deal started from inside it is not switched off
        // again.
        m_dealing = false;
        if (m_finished) m_finished(!m_bystander);
        return;
    }
    // The cursor moves on before the flight starts, so the callback's SendCard continues with the
    // following seat.
    CardAnimation(m_nextSeat++, m_nextIndex);
}

void HeadCard::CardAnimation(std::uint16_t seat, std::size_t index) {
    const engine::Vec2 place = m_layout.seats[seat];
    const bool own = seat == m_layout.ownSeat;
    CPKCard* card = nullptr;
    engine::Vec2 target;
    if (own && m_layout.ownFaceUp) {
        card = m_faces[seat][index];
        target = {m_layout.ownHand.x + m_layout.ownDealStep * float(index), m_layout.ownHand.y - 20};
    } else if (own) {
        card = m_backs[seat][index];
        target = {m_layout.ownHand.x + m_layout.ownDealStep * float(index), m_layout.ownHand.y};
    } else {
        card = m_backs[seat][index];
        target = {place.x + m_layout.otherStep * float(index), place.y};
    }
    const engine::Size visible = engine::director().visibleSize();
    card->stopAllActions();
    card->setPosition(visible.width / 2, visible.height / 2);
    card->setVisible(true);
    // The rest point is the landing place, which turnOwnCard relies on even while the card is
    // still moving.
    card->setRestPoint(target);
    if (!m_layout.dealSound.empty()) CGAudioHelper::getInstance()->playVoice(m_layout.dealSound);
    card->runAction(engine::Sequence::create(engine::MoveTo::create(kDealSeconds, target),
                                             engine::CallFunc::create(guard([this] { SendCard(); }))));
}

// Own cards dealt face up lie ownLayStep apart here, whereas the flight spaces them by
// ownDealStep.
void HeadCard::DrawCard() {
    m_dealing = false;
    for (std::uint16_t seat = 0; seat < seatCount(); ++seat) {
        if (!m_hasCards[seat]) continue;
        const bool own = seat == m_layout.ownSeat;
        for (std::size_t i = 0; i < kHandSize; ++i) {
            if (own && m_layout.ownFaceUp) {
                m_faces[seat][i]->setAbsolutePoint(
                    {m_layout.ownHand.x + m_layout.ownLayStep * float(i), m_layout.ownHand.y - 20});
                m_faces[seat][i]->setVisible(true);
            } else if (own) {
                m_backs[seat][i]->setAbsolutePoint(
                    {m_layout.ownHand.x + m_layout.ownDealStep * float(i), m_layout.ownHand.y});
                m_backs[seat][i]->setVisible(true);
            } else {
                const engine::Vec2 place = m_layout.seats[seat];
                m_backs[seat][i]->setAbsolutePoint({place.x + m_layout.otherStep * float(i), place.y});
                m_backs[seat][i]->setVisible(true);
            }
        }
    }
}

// Cuts the flight short. Outside a deal it does nothing, so m_finished is not called a second time
// for a deal that has already ended.
void HeadCard::finishDeal() {
    if (!m_dealing) return;
    DrawCard();
    if (m_finished) m_finished(!m_bystander);
}

// The shift is relative and no state is kept, so each raise needs one matching lowering: two
// raises in a row leave the card 20 higher.
void HeadCard::CardClick(std::size_t index, bool raise) {
    if (index >= kHandSize) return;
    CPKCard* card = m_faces[m_layout.ownSeat][index];
    const engine::Vec2 at = card->getPosition();
    card->setPosition(at.x, at.y + (raise ? kRaise : -kRaise));
}

void HeadCard::turnOwnCard(std::size_t index) {
    if (index >= kHandSize) return;
    CPKCard* front = m_faces[m_layout.ownSeat][index];
    CPKCard* back = m_backs[m_layout.ownSeat][index];
    // A card already face up may have been raised by CardClick, and placing it again would lose
    // that.
    if (front->isVisible()) return;
    front->setAbsolutePoint(back->getRestPoint());
    front->setVisible(true);
    back->setVisible(false);
}

std::optional<std::size_t> HeadCard::ownCardAt(engine::Vec2 point) const {
    const std::uint16_t own = m_layout.ownSeat;
    // Searched from the last card down, because the later card lies on top where two overlap.
    for (std::size_t i = kHandSize; i-- > 0;) {
        for (CPKCard* card : {m_faces[own][i], m_backs[own][i]})
            if (card->isVisible() && card->getBoundingBox().contains(point)) return i;
    }
    return std::nullopt;
}

// Turns a seat's hand face up. The prompt lists the positions of the cards to group; the grouped
// cards go in one row and the rest in another. Positions beyond the hand are ignored.
void HeadCard::ShowCard(std::uint16_t seat, std::span<const std::uint8_t> prompt) {
    if (seat >= seatCount()) return;
    const engine::Vec2 place = m_layout.seats[seat];
    std::array<bool, kHandSize> inPrompt{};
    bool empty = true;
    for (const std::uint8_t position : prompt) {
        if (position < kHandSize) inPrompt[position] = true;
        if (position != 0) empty = false;
    }
    // A prompt of nothing but zeros means no grouping, yet the loop has marked position 0 for it,
    // so the mark is cleared.
    if (empty) inPrompt = {};
    const float w = m_cardWidth;
    std::size_t k = 0;
    std::size_t m = 0;
    for (std::size_t i = 0; i < kHandSize; ++i) {
        CPKCard* front = m_faces[seat][i];
        m_backs[seat][i]->setVisible(false);
        front->setVisible(true);
        front->setLocalZOrder(static_cast<int>(i) + 1);
        engine::Vec2 at;
        if (seat == m_layout.ownSeat) {
            // For the prompt 0, 2, 4 the group stands at 0.5, 1.5 and 2.5 steps and cards 1 and 3
            // at 1 and 2 steps, so both rows share the centre at 1.5.
            const float step = m_layout.ownSplitStep;
            if (empty)
                at = {place.x + step * float(i), place.y + m_layout.ownFlatDy};
            else if (inPrompt[i])
                at = {place.x + step * float(k) + step / 2, place.y + m_layout.ownPromptDy};
            else
                at = {place.x + step * float(m + 1), place.y + m_layout.ownPairDy};
        } else {
            // Without a prompt or the flat row, cards 0 and 1 take the places of the ungrouped
            // pair and cards 2 to 4 form the lower row.
            const float step = m_layout.otherSplitStep;
            if (empty && m_layout.otherFlatRow)
                at = {place.x + 2 * step + step * float(i) - 0.75f * w, place.y - 30};
            else if (empty)
                at = i >= 2 ? engine::Vec2{place.x + step * float(i - 2), place.y - w / 2 - 20}
                            : engine::Vec2{place.x + step * float(i + 2) - 0.75f * w, place.y};
            else if (inPrompt[i])
                at = {place.x + step * float(k) + m_layout.otherPromptDx, place.y - w / 2 - 20};
            else
                at = {place.x + step * float(m + 2) - 0.75f * w, place.y};
        }
        // k and m count the cards placed in each row and advance after the position is worked out.
        // Orders from 10 up put the group above the rest, whose orders end at 5.
        if (!empty && inPrompt[i])
            front->setLocalZOrder(10 + static_cast<int>(k++));
        else if (!empty)
            ++m;
        front->setAbsolutePoint(at);
    }
}

// A deal cut off here ends without calling m_finished. The hands' data stays until the next
// SetCardData, but no seat counts as holding cards.
void HeadCard::__Init() {
    m_dealing = false;
    m_nextSeat = 0;
    m_nextIndex = 0;
    m_prompt = {};
    // Every seat's backs go too, so that a reset leaves the table without cards.
    for (std::uint16_t seat = 0; seat < seatCount(); ++seat) {
        m_hasCards[seat] = false;
        for (std::size_t i = 0; i < kHandSize; ++i) {
            // The actions must stop too, or a card in flight would keep moving while hidden.
            m_faces[seat][i]->stopAllActions();
            m_faces[seat][i]->setVisible(false);
            m_faces[seat][i]->setLocalZOrder(static_cast<int>(i) + 1);
            m_backs[seat][i]->stopAllActions();
            m_backs[seat][i]->setVisible(false);
        }
    }
}

} // namespace ox
