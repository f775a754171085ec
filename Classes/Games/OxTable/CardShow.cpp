/*
 * Plays a round's cards on the attached hands as a chain of call-backs. deal() starts one hand,
 * and onSendCard() passes the turn on until it meets a hand that is already complete, which starts
 * the opening; onOpenCard() goes round in the same way and ends with m_done(true). showOpen() puts
 * the results up without a chain and ends with m_done(false). Until attach() has run the hands are
 * null, and both entry points return without calling m_done.
 */
#include "Classes/Games/OxTable/CardShow.h"

#include "Classes/Games/OxTable/GameLogic.h"

#include <algorithm>
#include <fmt/format.h>

namespace DAZEZIRE {
namespace {

constexpr std::uint8_t kLoudestType = 14;

std::span<const std::uint8_t> handCards(const TableCards& cards, std::size_t hand) {
    return std::span<const std::uint8_t>(cards).subspan(hand * kHandCards, kHandCards);
}

} // namespace

void CardShow::attach(Hands hands, std::function<void(std::string_view)> sound, std::function<void(bool)> done) {
    m_hands = hands;
    m_sound = std::move(sound);
    m_done = std::move(done);
    for (DaZezireCardCCardControl* hand : m_hands) {
        hand->setSendCardCallFunc([this] { onSendCard(); });
        hand->setOpenCardCallFunc([this] { onOpenCard(); });
    }
}

void CardShow::reset() {
    m_running = false;
    m_dealIndex = 0;
    for (DaZezireCardCCardControl* hand : m_hands)
        if (hand) hand->resetControl();
}

void CardShow::deal(const TableCards& cards, std::uint8_t firstHand) {
    if (m_hands.front() == nullptr) return;
    reset();
    m_cards = cards;
    for (std::size_t index = 0; index < kHands; ++index)
        m_hands[index]->setCardData(handCards(cards, index), false);
    m_running = true;
    // Takes any byte: 7 starts at hand 2.
    m_dealIndex = firstHand % kHands;
    m_hands[m_dealIndex]->startSendCardAnimate();
    m_sound("Sound/DISPATCH_CARD_BT.mp3");
}

void CardShow::onSendCard() {
    if (!m_running) return;
    m_dealIndex = (m_dealIndex + 1) % kHands;
    if (m_hands[m_dealIndex]->isSendCardFinish()) {
        // Every hand is dealt: area 1 opens first.
        m_openIndex = 1;
        m_hands[m_openIndex]->startOpenCardAnimate();
        return;
    }
    m_hands[m_dealIndex]->startSendCardAnimate();
    m_sound("Sound/DISPATCH_CARD_BT.mp3");
}

void CardShow::open(std::size_t hand) {
    std::array<std::uint8_t, kHandCards> ordered{};
    const std::uint8_t type = CGameLogic::GetCardTypeEx(handCards(m_cards, hand), ordered);
    std::ranges::reverse(ordered);
    m_hands[hand]->showOpenResult(ordered, type);
    // showOpen() comes here with m_running false, so its hands open without a sound.
    if (!m_running) return;
    // Types above 14 share the sound of 14, number 12; types 0 to 2 give number 0 and type 3 gives
    // 1.
    const std::uint8_t loudness = std::min(type, kLoudestType);
    m_sound(fmt::format("Sound/OX_NUM_M_{}.mp3", loudness < 3 ? 0 : loudness - 2));
}

void CardShow::onOpenCard() {
    if (!m_running) return;
    open(m_openIndex);
    // Runs 1, 2, 3, 4, 0; the next step meets hand 1, already open, and that ends the show.
    m_openIndex = (m_openIndex + 1) % kHands;
    if (m_hands[m_openIndex]->isOpenCardFinish()) {
        m_running = false;
        m_done(true);
        return;
    }
    m_hands[m_openIndex]->startOpenCardAnimate();
}

void CardShow::showOpen(const TableCards& cards) {
    if (m_hands.front() == nullptr) return;
    reset();
    m_cards = cards;
    for (std::size_t index = 0; index < kHands; ++index)
        open(index);
    m_done(false);
}

} // namespace DAZEZIRE
