/*
 * Turns card bytes into baccarat points, and points into a round's winner flags, history outcome,
 * tips and dealt cards. Points are sums of pips modulo ten, and both the winner flags and the
 * third-card decisions rest on them. DealRound fills the counts and cards that the other round
 * functions read, so it or an equal source must have set them first. DeduceOutcome builds on
 * DeduceWinner's flags, while DispatchCardTips walks the same third-card table as DealRound, so a
 * rule changed in one has to change in the other.
 */
#include "Classes/Games/Baccarat/GameLogic.h"

#include <algorithm>
#include <fmt/format.h>

namespace BACCARATNEW {
namespace {

// The count is capped at kHandSlots, so a larger count cannot make the span run past the hand's
// array.
std::span<const std::uint8_t> dealt(const HandCounts& counts, const TableCards& cards, std::size_t hand) {
    return std::span<const std::uint8_t>(cards[hand]).first(std::min<std::size_t>(counts[hand], kHandSlots));
}

// Leaves out the third slot, so the drawing rules see the opening points even when the third card
// is already on the table.
std::uint8_t firstTwoPoints(const TableCards& cards, std::size_t hand) {
    return CGameLogic::GetCardListPip(std::span<const std::uint8_t>(cards[hand]).first(2));
}

std::string thirdCardText(int third, int banker) {
    return fmt::format("闲第三张牌{}点，庄{}点，庄继续拿牌", third, banker);
}

std::string standText(int banker) {
    return fmt::format("闲不补牌，庄{}点，庄继续拿牌", banker);
}

} // namespace

std::uint8_t CGameLogic::GetCardPip(std::uint8_t card) {
    const std::uint8_t value = GetCardValue(card);
    // The low four bits are the value: 0x1D gives 13 and counts 0, 0x29 gives 9 and counts 9.
    return value > 9 ? 0 : value;
}

std::uint8_t CGameLogic::GetCardListPip(std::span<const std::uint8_t> cards) {
    std::uint8_t points = 0;
    for (const std::uint8_t card : cards)
        points = static_cast<std::uint8_t>((points + GetCardPip(card)) % 10);
    return points;
}

std::uint8_t CGameLogic::HandPoints(const HandCounts& counts, const TableCards& cards, std::size_t hand) {
    return GetCardListPip(dealt(counts, cards, hand));
}

// Several flags can be set at once: 8 against 5 for the player sets both flag 0 and flag 3.
WinnerFlags CGameLogic::DeduceWinner(const HandCounts& counts, const TableCards& cards) {
    const std::uint8_t player = HandPoints(counts, cards, kPlayerHand);
    const std::uint8_t banker = HandPoints(counts, cards, kBankerHand);
    WinnerFlags flags{};
    flags[0] = player > banker && player >= 8;
    flags[1] = banker > player && banker >= 8;
    if (player == banker && counts[0] == counts[1]) {
        const auto playerCards = dealt(counts, cards, kPlayerHand);
        const auto bankerCards = dealt(counts, cards, kBankerHand);
        // Compares card by card in dealt order, by value and not by suit or pip: a king matches a
        // king, but not a ten.
        flags[2] = std::ranges::equal(playerCards, bankerCards, [](std::uint8_t a, std::uint8_t b) {
            return GetCardValue(a) == GetCardValue(b);
        });
    }
    flags[3] = player > banker;
    flags[4] = banker > player;
    flags[5] = player == banker;
    // Pairs go by value too, so a 10 and a king are no pair although both count 0.
    flags[6] = GetCardValue(cards[kPlayerHand][0]) == GetCardValue(cards[kPlayerHand][1]);
    flags[7] = GetCardValue(cards[kBankerHand][0]) == GetCardValue(cards[kBankerHand][1]);
    return flags;
}

RoundOutcome CGameLogic::DeduceOutcome(const HandCounts& counts, const TableCards& cards) {
    const WinnerFlags flags = DeduceWinner(counts, cards);
    RoundOutcome outcome;
    // Flag 5 is the tie and flag 4 the banker's win; with neither set the player has won, which is
    // 0.
    outcome.result = flags[5] ? 1 : flags[4] ? 2 : 0;
    outcome.king = flags[2] ? kKingSamePoint : flags[1] ? kKingBanker : flags[0] ? kKingPlayer : kKingNone;
    outcome.playerPair = flags[6];
    outcome.bankerPair = flags[7];
    return outcome;
}

DispatchTips CGameLogic::DispatchCardTips(const HandCounts& counts, const TableCards& cards) {
    const int player = firstTwoPoints(cards, kPlayerHand);
    const int banker = firstTwoPoints(cards, kBankerHand);
    const bool playerDraws = counts[kPlayerHand] == 3;
    // 0 stands both for no third card and for a third card worth 0, so the cases below check
    // playerDraws first.
    const int third = playerDraws ? GetCardPip(cards[kPlayerHand][2]) : 0;
    DispatchTips tips;
    if (player <= 5 && banker <= 7) tips.player = fmt::format("闲{}点，庄{}点，闲继续拿牌", player, banker);
    // Past this point the player has at most 7 and the banker at most 6; a banker on 7 never
    // draws, though the player's tip may already be set.
    if (player > 7 || banker > 6) return tips;
    switch (banker) {
    case 0:
    case 1:
    case 2: tips.banker = fmt::format("闲前两张牌{}点，庄{}点，庄继续拿牌", player, banker); break;
    case 3:
        if (playerDraws && third != 8) tips.banker = thirdCardText(third, 3);
        if (!playerDraws) tips.banker = standText(3);
        break;
    case 4:
        if (playerDraws && third != 0 && third != 1 && third != 8 && third != 9) tips.banker = thirdCardText(third, 4);
        if (!playerDraws) tips.banker = standText(4);
        break;
    case 5:
        if (playerDraws && third >= 4 && third <= 7) tips.banker = thirdCardText(third, 5);
        if (!playerDraws) tips.banker = standText(5);
        break;
    case 6:
        // No tip for a player who stands: the banker on 6 then stands as well.
        if (playerDraws && (third == 6 || third == 7)) tips.banker = thirdCardText(third, 6);
        break;
    default: break;
    }
    return tips;
}

std::array<std::uint8_t, 416> CGameLogic::ShuffledShoe(std::mt19937_64& random) {
    // The constant list is copied, and only the copy is shuffled.
    auto shoe = m_cbCardListData;
    std::shuffle(shoe.begin(), shoe.end(), random);
    return shoe;
}

void CGameLogic::DealRound(std::span<const std::uint8_t> shoe, HandCounts& counts, TableCards& cards) {
    // Clears the third slots, which stay 0 when a hand stands on two cards.
    cards = {};
    std::size_t next = 0;
    const auto draw = [&] { return next < shoe.size() ? shoe[next++] : std::uint8_t{0x01}; };
    cards[kPlayerHand][0] = draw();
    cards[kBankerHand][0] = draw();
    cards[kPlayerHand][1] = draw();
    cards[kBankerHand][1] = draw();
    counts = {2, 2};
    const int player = firstTwoPoints(cards, kPlayerHand);
    const int banker = firstTwoPoints(cards, kBankerHand);
    // A natural on either side ends the deal.
    if (player >= 8 || banker >= 8) return;
    // -1 means the player stood. It must differ from 0, the pip of a drawn ten or face card.
    int third = -1;
    if (player <= 5) {
        cards[kPlayerHand][2] = draw();
        counts[kPlayerHand] = 3;
        third = GetCardPip(cards[kPlayerHand][2]);
    }
    bool bankerDraws = false;
    if (third < 0) {
        bankerDraws = banker <= 5;
    } else {
        // The banker's choice hangs on the player's third card: on 3 points, a third card of 8
        // makes the banker stand, while a 7 or a 9 makes him draw.
        switch (banker) {
        case 0:
        case 1:
        case 2: bankerDraws = true; break;
        case 3: bankerDraws = third != 8; break;
        case 4: bankerDraws = third >= 2 && third <= 7; break;
        case 5: bankerDraws = third >= 4 && third <= 7; break;
        case 6: bankerDraws = third == 6 || third == 7; break;
        default: break;
        }
    }
    if (bankerDraws) {
        cards[kBankerHand][2] = draw();
        counts[kBankerHand] = 3;
    }
}

} // namespace BACCARATNEW
