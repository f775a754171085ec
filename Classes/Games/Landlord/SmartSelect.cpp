/*
 * Turns touches on the hand into card choices and hints, leaving the rules of shape and strength
 * to CGameLogic. SmartSelect::choose joins the raised and the touched cards and steps aside when
 * they already play. Otherwise it tries longestRun when leading, or searchPoker among the
 * candidates when a sweep has something to beat. Cards are copied and sorted ahead of the search
 * and compare calls, so the callers' lists keep their order.
 */
#include "Classes/Games/Landlord/SmartSelect.h"

#include <algorithm>
#include <array>

namespace LANDLORD {

namespace {

constexpr std::uint8_t kLowestRank = 3;
constexpr std::uint8_t kAce = 14;

CardList sortedCopy(std::span<const CardByte> cards) {
    CardList copy(cards.begin(), cards.end());
    CGameLogic::sortCardList(copy);
    return copy;
}

} // namespace

std::vector<tagOutCardResult> searchPoker(std::span<const CardByte> hand, std::span<const CardByte> lastPlayed) {
    std::vector<tagOutCardResult> hints;
    if (hand.size() == 2 && CGameLogic::getSortedCopyType(hand) == CardType::Rocket) {
        tagOutCardResult rocket;
        rocket.cardCount = 2;
        rocket.cardData[0] = kBigJoker;
        rocket.cardData[1] = kSmallJoker;
        hints.push_back(rocket);
        return hints;
    }
    // The search writes into slots that must already exist, so the list opens at kMaxHints and is
    // then cut to the count returned; no hint leaves it empty.
    hints.resize(kMaxHints);
    const CardList sortedHand = sortedCopy(hand);
    const CardList sortedTurn = sortedCopy(lastPlayed);
    hints.resize(CGameLogic::searchOutCard(sortedHand, sortedTurn, hints));
    return hints;
}

bool canPlay(std::span<const CardByte> cards, std::span<const CardByte> lastPlayed) {
    if (cards.empty()) return false;
    const CardList mine = sortedCopy(cards);
    if (CGameLogic::getCardType(mine) == CardType::Error) return false;
    if (lastPlayed.empty()) return true;
    // The table's cards go first and the own cards second; swapping them would ask the opposite
    // question.
    return CGameLogic::compareCard(sortedCopy(lastPlayed), mine);
}

CardList SmartSelect::longestRun(std::span<const CardByte> cards) {
    // Cards of each rank 3..A, in the order given.
    std::array<CardList, kAce + 1> byRank;
    for (CardByte card : cards) {
        const std::uint8_t rank = CGameLogic::getCardLogicValue(card);
        // A card whose logic value lies outside 3 to 14 is dropped here, so it can neither extend
        // a run nor index past the array.
        if (rank >= kLowestRank && rank <= kAce) byRank[rank].push_back(card);
    }
    struct Run {
        std::uint8_t first = 0;
        std::uint8_t length = 0;
        std::uint8_t width = 0;
    };
    Run best;
    // Indexed by width, so slot 0 is only padding.
    constexpr std::array<std::uint8_t, 4> kMinLength = {0, 5, 3, 2};
    for (std::uint8_t width = 1; width <= 3; ++width) {
        std::uint8_t start = kLowestRank;
        // The loop goes one past the ace to close a run that ends there: for 10 J Q K A the start
        // is 10, rank 15 ends it, and the length is 5. The bound is tested before byRank is read,
        // since 15 is no valid index.
        for (std::uint8_t rank = kLowestRank; rank <= kAce + 1; ++rank) {
            if (rank <= kAce && byRank[rank].size() >= width) continue;
            const std::uint8_t length = rank - start;
            // Size is counted in cards, so 334455 (3 x 2 = 6) beats 34567 (5 x 1 = 5). The strict
            // comparison keeps the earlier find on a tie, meaning the narrower width, then the
            // lower start.
            if (length >= kMinLength[width] && length * width > best.length * best.width) best = {start, length, width};
            start = rank + 1;
        }
    }
    CardList run;
    // With no run found, first and length are both 0 and the loop adds nothing. Spare cards of a
    // rank are left out: a run of pairs takes two of three sevens.
    for (std::uint8_t rank = best.first; rank < best.first + best.length; ++rank)
        run.insert(run.end(), byRank[rank].begin(), byRank[rank].begin() + best.width);
    return run;
}

std::optional<CardList> SmartSelect::choose(std::span<const CardByte> hand, std::span<const CardByte> raised,
                                            std::span<const CardByte> touched, std::span<const CardByte> lastPlayed) {
    CardList candidates(raised.begin(), raised.end());
    for (CardByte card : touched)
        if (std::find(candidates.begin(), candidates.end(), card) == candidates.end()) candidates.push_back(card);
    CGameLogic::sortCardList(candidates);
    const bool swipe = touched.size() > 1;
    const bool alreadyRaised =
        touched.size() == 1 && std::find(raised.begin(), raised.end(), touched.front()) != raised.end();
    // nullopt leaves the touch to the ordinary toggle. A tap on a raised card has to end here,
    // because candidates still contains it although the player is lowering it.
    if (alreadyRaised || canPlay(candidates, lastPlayed)) return std::nullopt;

    if (lastPlayed.empty()) {
        if (!swipe || CGameLogic::getCardType(candidates) != CardType::Error) return std::nullopt;
        CardList run = longestRun(candidates);
        if (run.empty()) return std::nullopt;
        return run;
    }
    if (swipe) {
        const auto hints = searchPoker(candidates, lastPlayed);
        if (hints.empty()) return std::nullopt;
        // A hint as large as the whole candidate list leaves no card to drop, so the sweep stays
        // as the player made it.
        for (const auto& hint : hints)
            if (hint.cardCount == candidates.size()) return std::nullopt;
        const auto first = hints.front().cards();
        return CardList(first.begin(), first.end());
    }
    // A tap on a joker against anything but a single, holding both: the rocket is meant.
    const CardList sortedHand = sortedCopy(hand);
    const bool jokerTapped =
        !candidates.empty() && (candidates.front() == kBigJoker || candidates.front() == kSmallJoker);
    if (sortedHand.size() > 1 && jokerTapped && lastPlayed.size() != 1 && sortedHand[0] == kBigJoker &&
        sortedHand[1] == kSmallJoker)
        return CardList{kBigJoker, kSmallJoker};
    return std::nullopt;
}

} // namespace LANDLORD
