/*
 * Ranks, sorts, classifies and compares card bytes, and searches a hand for plays that beat a
 * given one. The logic value gives the order, and analysebCardData splits sorted cards into
 * singles, pairs, triples and fours, on which getCardType and the searches build. Cards must be
 * sorted before they are grouped, since only neighbours are compared. searchOutCard calls
 * searchNoBomb and then searchBomb on shrinking copies of the hand, so each round finds another
 * hint, and finally reorders the hints. No state is kept between calls.
 */
#include "Classes/Games/Landlord/GameLogic.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace LANDLORD {
namespace {

/// A hand or a part of one, held by value so that the searches can copy and shrink it freely.
struct Cards {
    std::array<CardByte, kMaxCount> data{};
    std::size_t count = 0;

    Cards() = default;
    // Cards beyond kMaxCount are dropped silently, so the functions here that must not misread a
    // longer list test its size first.
    explicit Cards(std::span<const CardByte> cards) : count(std::min(cards.size(), kMaxCount)) {
        std::copy_n(cards.begin(), count, data.begin());
    }
    std::span<CardByte> span() { return {data.data(), count}; }
    std::span<const CardByte> span() const { return {data.data(), count}; }
    CardByte operator[](std::size_t i) const { return data[i]; }
    void push(CardByte card) {
        if (count < kMaxCount) data[count++] = card;
    }
    // Needs i < count. The order of the other cards is kept, and the freed slot becomes 0, which
    // removeCard relies on when it copies the whole width back.
    void eraseAt(std::size_t i) {
        std::copy(data.begin() + i + 1, data.begin() + count, data.begin() + i);
        data[--count] = 0;
    }
    // remove_if keeps the order of what stays, so a sorted hand is still sorted afterwards and can
    // be searched again without another sort.
    template <class Predicate> void eraseIf(Predicate predicate) {
        const auto end = std::remove_if(data.begin(), data.begin() + count, predicate);
        std::fill(end, data.begin() + count, 0);
        count = std::size_t(end - data.begin());
    }
};

std::uint8_t logic(CardByte card) {
    return CGameLogic::getCardLogicValue(card);
}

Cards sortedCopy(std::span<const CardByte> cards) {
    Cards copy(cards);
    CGameLogic::sortCardList(copy.span());
    return copy;
}

void setResult(tagOutCardResult& result, std::span<const CardByte> cards) {
    result = {};
    result.cardCount = std::uint8_t(std::min(cards.size(), kMaxCount));
    std::copy_n(cards.begin(), result.cardCount, result.cardData.begin());
}

// Looks only at the first two cards, which is enough because both jokers rank above every other
// card once the hand is sorted.
bool hasRocket(const Cards& sorted) {
    return sorted.count >= 2 && sorted[0] == kBigJoker && sorted[1] == kSmallJoker;
}

/// The first card of the lowest group of `groups` (each `width` cards, highest group first) whose rank beats
/// `reference`; groups are scanned from the lowest up.
std::optional<std::size_t> lowestBeating(const std::array<CardByte, kMaxCount>& groups, std::size_t count,
                                         std::size_t width, std::uint8_t reference) {
    // The result is an index into the card array, not a group number: with pairs K K 9 9 5 5 and
    // reference 7, group 1 wins and 2 is returned.
    for (std::size_t i = count; i-- > 0;)
        if (logic(groups[i * width]) > reference) return i * width;
    return std::nullopt;
}

/// From `start` of a hand sorted highest first, takes `width` adjacent cards of each rank top, top - 1, ... until
/// `wanted` cards are taken.
bool collectRun(const Cards& hand, std::size_t start, std::size_t width, std::size_t wanted, Cards& out) {
    out = {};
    std::uint8_t need = logic(hand[start]);
    for (std::size_t j = start; j < hand.count && out.count < wanted;) {
        const std::uint8_t value = logic(hand[j]);
        // A spare card of a rank already taken is stepped over. With width 1 and 9 9 8 7 6 5, the
        // first 9 is taken, need drops to 8, the second 9 is skipped and 8 7 6 5 follow.
        if (value > need) {
            ++j;
            continue;
        }
        // A lower value means the needed rank is absent. Otherwise the hand is sorted, so
        // comparing the last card of the group proves that the whole group has this rank; the
        // length test must come first to keep that index inside the hand.
        if (value < need || j + width > hand.count || logic(hand[j + width - 1]) != need) return false;
        for (std::size_t k = 0; k < width; ++k)
            out.push(hand[j + k]);
        j += width;
        --need;
    }
    return out.count == wanted;
}

/// Wings for a body of triples from what the body leaves, lowest group first: single cards taken from singles,
/// then pairs, triples and fours; or pairs taken from pairs, then the first two cards of triples and of fours.
bool addWings(const Cards& hand, Cards& body, std::size_t wanted, bool pairs) {
    Cards rest = hand;
    if (!CGameLogic::removeCard(body.span(), rest.span())) return false;
    // removeCard leaves the span's length alone and fills its tail with zeros. Without this
    // subtraction those zeros would be grouped as cards and could be played as wings.
    rest.count -= body.count;
    tagAnalyseResult groups;
    CGameLogic::analysebCardData(rest.span(), groups);
    const struct {
        const std::array<CardByte, kMaxCount>& cards;
        std::size_t count, width;
    } sources[] = {{groups.singleCards, groups.singleCount, 1},
                   {groups.pairCards, groups.pairCount, 2},
                   {groups.threeCards, groups.threeCount, 3},
                   {groups.fourCards, groups.fourCount, 4}};
    for (const auto& source : sources) {
        if (pairs && source.width == 1) continue;
        // Single wings may use up a whole group, while pair wings take two cards from it and leave
        // the rest. The body lacks two cards per triple in that case, so the limit cannot cut a
        // pair in half.
        const std::size_t take = pairs ? 2 : source.width;
        for (std::size_t g = source.count; g-- > 0 && body.count < wanted;)
            for (std::size_t k = 0; k < take && body.count < wanted; ++k)
                body.push(source.cards[g * source.width + k]);
    }
    return body.count == wanted;
}

} // namespace

// Gives the playing order: 3 to K keep 3 to 13, the ace becomes 14 and the 2 becomes 15. A card of
// colour 0x40 gets 2 more than its low half, so 0x4E yields 16 and stands above the 2. The runs
// further down use 14 as their highest rank, which shuts out the 2 and the jokers.
std::uint8_t CGameLogic::getCardLogicValue(CardByte card) {
    const std::uint8_t colour = card & 0xF0, value = card & 0x0F;
    if (colour == 0x40) return value + 2;
    if (value == 1) return 14;
    if (value == 2) return 15;
    return value;
}

void CGameLogic::sortCardList(std::span<CardByte> cards, SortKind kind) {
    if (cards.empty()) return;
    // Equal ranks fall back to the raw byte, so the same cards come out in the same order whatever
    // order they arrived in.
    std::sort(cards.begin(), cards.end(), [](CardByte a, CardByte b) {
        const auto la = logic(a), lb = logic(b);
        return la != lb ? la > lb : a > b;
    });
    // A list longer than kMaxCount stays in rank order, because analysebCardData would return no
    // groups for it.
    if (kind != SortKind::ByCount || cards.size() > kMaxCount) return;
    tagAnalyseResult groups;
    analysebCardData(cards, groups);
    // The groups hold copies, so the list can be overwritten in place. Sorted by rank, 9 8 8 5 5 5
    // becomes 5 5 5 8 8 9.
    auto out = cards.begin();
    out = std::copy_n(groups.fourCards.begin(), groups.fourCount * 4, out);
    out = std::copy_n(groups.threeCards.begin(), groups.threeCount * 3, out);
    out = std::copy_n(groups.pairCards.begin(), groups.pairCount * 2, out);
    std::copy_n(groups.singleCards.begin(), groups.singleCount, out);
}

// Expects equal ranks side by side; a split rank would count as two smaller groups. Groups keep
// the input's order, so index 0 holds the highest one for a sorted list: K K 9 9 9 4 gives one
// pair, one triple and one single. Too long a list yields an empty result.
void CGameLogic::analysebCardData(std::span<const CardByte> cards, tagAnalyseResult& result) {
    result = {};
    if (cards.size() > kMaxCount) return;
    for (std::size_t i = 0; i < cards.size();) {
        std::size_t same = 1;
        while (i + same < cards.size() && logic(cards[i + same]) == logic(cards[i]))
            ++same;
        const auto run = cards.subspan(i, same);
        switch (same) {
        case 1: result.singleCards[result.singleCount++] = run[0]; break;
        case 2: std::copy(run.begin(), run.end(), result.pairCards.begin() + result.pairCount++ * 2); break;
        case 3: std::copy(run.begin(), run.end(), result.threeCards.begin() + result.threeCount++ * 3); break;
        case 4: std::copy(run.begin(), run.end(), result.fourCards.begin() + result.fourCount++ * 4); break;
        default: break; // no deck has five of a rank
        }
        i += same;
    }
}

// Expects cards sorted highest first; getSortedCopyType serves callers that cannot promise this.
// The tests run from fours down to singles, so each branch may assume that no larger group is
// present.
CardType CGameLogic::getCardType(std::span<const CardByte> cards) {
    const std::size_t n = cards.size();
    if (n == 0 || n > kMaxCount) return CardType::Error;
    if (n == 1) return CardType::Single;
    if (n == 2) {
        // This must come before the rank test, since the two jokers have different logic values
        // and would otherwise be rejected as an unequal pair.
        if ((cards[0] == kBigJoker && cards[1] == kSmallJoker) || (cards[0] == kSmallJoker && cards[1] == kBigJoker))
            return CardType::Rocket;
        return logic(cards[0]) == logic(cards[1]) ? CardType::Pair : CardType::Error;
    }
    tagAnalyseResult a;
    analysebCardData(cards, a);
    const std::size_t fours = a.fourCount, threes = a.threeCount, pairs = a.pairCount, singles = a.singleCount;

    if (fours == 1) {
        if (n == 4) return CardType::Bomb;
        if (singles == 2 && n == 6) return CardType::FourWithTwo;
        if (pairs == 2 && n == 8) return CardType::FourWithTwoPairs;
        // A pair counts as two wings here, so 5555-99 has the same type as 5555-98 and the two can
        // be compared.
        if (pairs == 1 && n == 6) return CardType::FourWithTwo;
        // The four lends a card to a second triple, and its last card is the wing: 5555-666-7.
        if (threes == 1 && n == 8 && std::abs(int(logic(a.threeCards[0])) - int(logic(a.fourCards[0]))) == 1)
            return CardType::TripleWithOne;
        return CardType::Error;
    }
    // With two fours the lower one passes as the two pairs, and compareCard then ranks the play by
    // the higher one.
    if (fours == 2) return n == 8 ? CardType::FourWithTwoPairs : CardType::Error;
    if (fours > 2) return CardType::Error;

    if (threes >= 1) {
        if (threes == 1 && n == 3) return CardType::Triple;
        if (threes >= 2) {
            if (logic(a.threeCards[0]) > 14) return CardType::Error;
            // Only the lowest triples must run unbroken: a higher one apart from them still counts (999-555-444).
            int head = logic(a.threeCards[0]);
            int run = 0;
            for (std::size_t j = 1; j < threes; ++j) {
                const int value = logic(a.threeCards[j * 3]);
                // In an unbroken run, value plus position stays constant. For 999-555-444 head
                // starts at 9; 5 + 1 = 6 breaks it and sets head to 6; 4 + 2 = 6 then matches, so
                // run ends at 1 and the play passes. For 999-888-444 the last step breaks the run,
                // run ends at 0 and the play is an error.
                if (value + int(j) == head) {
                    ++run;
                } else {
                    run = 0;
                    head = value + int(j);
                }
            }
            if (run == 0) return CardType::Error;
        }
        if (n == 3 * threes) return CardType::TripleStraight;
        // The second test lets one triple serve as wings. Five triples and one more card make 16
        // cards, and 16 + 4 = 4 * 5: four triples form the body, and the fifth with the extra card
        // gives the four wings.
        if (n == 4 * threes || n + 4 == 4 * threes) return CardType::TripleWithOne;
        if (n == 5 * threes && pairs == threes) return CardType::TripleWithPair;
        return CardType::Error;
    }

    if (pairs >= 3) {
        if (logic(a.pairCards[0]) > 14) return CardType::Error;
        for (std::size_t i = 1; i < pairs; ++i)
            if (logic(a.pairCards[i * 2]) + 1 != logic(a.pairCards[(i - 1) * 2])) return CardType::Error;
        // The size test rejects consecutive pairs with a loose single beside them.
        return n == 2 * pairs ? CardType::PairStraight : CardType::Error;
    }

    if (singles >= 5 && singles == n && logic(a.singleCards[0]) <= 14) {
        for (std::size_t i = 1; i < singles; ++i)
            if (logic(a.singleCards[i]) + 1 != logic(a.singleCards[i - 1])) return CardType::Error;
        return CardType::Straight;
    }
    return CardType::Error;
}

CardType CGameLogic::getSortedCopyType(std::span<const CardByte> cards) {
    // Without this test the copy would be cut to kMaxCount cards, and the shortened list might
    // pass for a valid play.
    if (cards.size() > kMaxCount) return CardType::Error;
    return getCardType(sortedCopy(cards).span());
}

// Tells whether next beats first; both must be sorted. The order of the tests matters: rocket and
// bomb are settled before types and sizes have to match. When first has no valid type, only a bomb
// or a rocket gets true.
bool CGameLogic::compareCard(std::span<const CardByte> first, std::span<const CardByte> next) {
    const CardType nextType = getCardType(next), firstType = getCardType(first);
    if (nextType == CardType::Error) return false;
    if (nextType == CardType::Rocket) return true;
    if (firstType == CardType::Rocket) return false;
    if (firstType == CardType::Bomb)
        return nextType == CardType::Bomb && next.size() == first.size() && logic(next[0]) > logic(first[0]);
    if (nextType == CardType::Bomb) return true;
    // Length is part of the match, so a straight of six does not beat a straight of five.
    if (nextType != firstType || next.size() != first.size()) return false;
    switch (nextType) {
    case CardType::TripleWithOne:
    case CardType::TripleWithPair:
    case CardType::FourWithTwo:
    case CardType::FourWithTwoPairs: {
        tagAnalyseResult a, b;
        analysebCardData(first, a);
        analysebCardData(next, b);
        // A wing can outrank the body and stand in front: K 7 7 7 sorts with the K first. The
        // highest triple or four is therefore compared instead of the first card.
        const bool byFour = nextType == CardType::FourWithTwo || nextType == CardType::FourWithTwoPairs;
        return byFour ? logic(b.fourCards[0]) > logic(a.fourCards[0]) : logic(b.threeCards[0]) > logic(a.threeCards[0]);
    }
    default: return logic(next[0]) > logic(first[0]);
    }
}

// Tests for the same ranks regardless of suit, not for which side is stronger. searchOutCard uses
// it to recognise a hint it already has.
bool CGameLogic::compareCardValue(std::span<const CardByte> a, std::span<const CardByte> b) {
    if (a.size() != b.size() || a.size() > kMaxCount) return false;
    const Cards sa = sortedCopy(a), sb = sortedCopy(b);
    for (std::size_t i = 0; i < sa.count; ++i)
        if ((sa[i] & 0x0F) != (sb[i] & 0x0F)) return false;
    return true;
}

// Removes all the given cards or none: the work is done on a copy, so a missing card returns false
// with the hand untouched. Each entry removes one matching byte. On success the remaining cards
// close up in order at the front, and the caller must shorten its own count.
bool CGameLogic::removeCard(std::span<const CardByte> removeCards, std::span<CardByte> cards) {
    if (cards.size() > kMaxCount || removeCards.size() > cards.size()) return false;
    Cards rest(cards);
    for (const CardByte card : removeCards) {
        const auto found = std::find(rest.data.begin(), rest.data.begin() + rest.count, card);
        if (found == rest.data.begin() + rest.count) return false;
        rest.eraseAt(std::size_t(found - rest.data.begin()));
    }
    std::copy_n(rest.data.begin(), cards.size(), cards.begin());
    return true;
}

// Finds the weakest play of the turn's own type that beats it. A turn of no valid type, such as an
// empty one, is treated as a free lead and answered with all cards of the lowest rank: K 5 5 3 3
// gives 3 3.
bool CGameLogic::searchNoBomb(std::span<const CardByte> hand, std::span<const CardByte> turn,
                              tagOutCardResult& result) {
    result = {};
    if (hand.size() > kMaxCount || turn.size() > kMaxCount) return false;
    const Cards cards = sortedCopy(hand);
    const Cards turnCards = sortedCopy(turn);
    const std::size_t h = cards.count, m = turnCards.count;
    const CardType type = getCardType(turnCards.span());

    switch (type) {
    case CardType::Error: {
        if (h == 0) return false;
        Cards lowest;
        for (std::size_t i = h; i-- > 0 && logic(cards[i]) == logic(cards[h - 1]);)
            lowest.push(cards[i]);
        setResult(result, lowest.span());
        return true;
    }
    case CardType::Single:
    case CardType::Pair:
    case CardType::Triple: {
        // The numeric values of these three types double as the number of cards to play.
        const std::size_t take = std::size_t(type);
        const std::uint8_t reference = logic(turnCards[0]);
        tagAnalyseResult a;
        analysebCardData(cards.span(), a);
        const struct {
            const std::array<CardByte, kMaxCount>& cards;
            std::size_t count, width;
        } groups[] = {{a.singleCards, a.singleCount, 1},
                      {a.pairCards, a.pairCount, 2},
                      {a.threeCards, a.threeCount, 3},
                      {a.fourCards, a.fourCount, 4}};
        // Narrow groups are tried first, so a larger group is split only when nothing smaller
        // wins. Against a 7, the hand K 9 9 plays the K, although a 9 would also win.
        for (const auto& group : groups) {
            if (group.width < take) continue;
            if (const auto at = lowestBeating(group.cards, group.count, group.width, reference)) {
                setResult(result, std::span(group.cards).subspan(*at, take));
                return true;
            }
        }
        return false;
    }
    case CardType::Straight:
    case CardType::PairStraight: {
        // Keeps h - m + 1 below from wrapping round, as the sizes are unsigned.
        if (h < m) return false;
        const std::size_t width = type == CardType::Straight ? 1 : 2;
        const std::uint8_t reference = logic(turnCards[0]);
        Cards run;
        for (std::size_t i = h - m + 1; i-- > 0;) {
            const std::uint8_t top = logic(cards[i]);
            // The scan moves towards higher ranks, so once a top is above the ace every later one
            // is too, and the search can end.
            if (top > 14) return false;
            if (top > reference && collectRun(cards, i, width, m, run)) {
                setResult(result, run.span());
                return true;
            }
        }
        return false;
    }
    case CardType::TripleStraight:
    case CardType::TripleWithOne:
    case CardType::TripleWithPair: {
        std::uint8_t reference = 0;
        // The turn is sorted, so a high wing may come first. For K 7 7 7 the test at i = 0
        // compares K with 7 and fails; i = 1 finds the triple and sets the reference to 7.
        for (std::size_t i = 0; i + 2 < m; ++i)
            if (logic(turnCards[i]) == logic(turnCards[i + 2])) {
                reference = logic(turnCards[i]);
                break;
            }
        const std::size_t triples = m / (type == CardType::TripleStraight  ? 3
                                         : type == CardType::TripleWithOne ? 4
                                                                           : 5);
        if (triples == 0 || h < 3 * triples) return false;
        Cards body;
        for (std::size_t i = h - 3 * triples + 1; i-- > 0;) {
            const std::uint8_t top = logic(cards[i]);
            // A lone triple of 2s is allowed, but a run of triples may not go past the ace.
            if (triples >= 2 && top > 14) return false;
            // collectRun empties body at the start, so wings left over from a failed addWings do
            // not reach the next attempt.
            if (top <= reference || !collectRun(cards, i, 3, 3 * triples, body)) continue;
            if (type == CardType::TripleStraight || addWings(cards, body, m, type == CardType::TripleWithPair)) {
                setResult(result, body.span());
                return true;
            }
        }
        return false;
    }
    default: return false;
    }
}

// Finds the lowest four that beats the turn, and offers the rocket only when no four will do. Any
// four beats a turn that is not a bomb, hence the threshold 0; a rocket cannot be beaten.
bool CGameLogic::searchBomb(std::span<const CardByte> hand, std::span<const CardByte> turn, tagOutCardResult& result) {
    result = {};
    if (hand.size() > kMaxCount || turn.size() > kMaxCount) return false;
    const Cards cards = sortedCopy(hand);
    const Cards turnCards = sortedCopy(turn);
    const CardType type = getCardType(turnCards.span());
    if (type == CardType::Rocket) return false;
    if (cards.count >= 4) {
        const std::uint8_t threshold = type == CardType::Bomb ? logic(turnCards[0]) : 0;
        // i is the lower end of a window of four and stops at 3, so i - 3 stays in range. In a
        // sorted hand equal ends mean four equal ranks.
        for (std::size_t i = cards.count; i-- > 3;) {
            const std::uint8_t value = logic(cards[i]);
            if (value == logic(cards[i - 3]) && value > threshold) {
                setResult(result, cards.span().subspan(i - 3, 4));
                return true;
            }
        }
    }
    if (hasRocket(cards)) {
        setResult(result, std::array{kBigJoker, kSmallJoker});
        return true;
    }
    return false;
}

// One shared rank is enough: a single 9 counts if the hand holds four 9s. A joker counts only when
// the hand has both.
bool CGameLogic::isHaveBombCard(std::span<const CardByte> cards, const tagAnalyseResult& handAnalysis,
                                bool handHasRocket) {
    for (const CardByte card : cards) {
        for (std::size_t f = 0; f < handAnalysis.fourCount; ++f)
            if (logic(card) == logic(handAnalysis.fourCards[f * 4])) return true;
        if (handHasRocket && (card == kSmallJoker || card == kBigJoker)) return true;
    }
    return false;
}

std::size_t CGameLogic::searchOutCard(std::span<const CardByte> hand, std::span<const CardByte> turn,
                                      std::span<tagOutCardResult> results) {
    if (hand.size() > kMaxCount || turn.size() > kMaxCount) return 0;
    const std::size_t limit = std::min(results.size(), kMaxHints);
    if (limit == 0) return 0;
    const Cards sorted = sortedCopy(hand);
    const CardType type = getSortedCopyType(turn);
    std::size_t count = 0;
    tagOutCardResult found;
    // Appending the last hint that fits ends the whole search.
    const auto append = [&](const tagOutCardResult& hint) {
        results[count++] = hint;
        return count == limit;
    };

    if (type <= CardType::TripleStraight && sorted.count >= turn.size()) {
        Cards work = sorted;
        while (work.count > 0 && searchNoBomb(work.span(), turn, found)) {
            if (append(found)) return count;
            // The last card of these hints has their lowest rank, and dropping that rank pushes
            // the next search upwards. Against 7 6 5 4 3, the hand 10 9 8 7 6 5 4 gives 8 to 4,
            // then 9 to 5, then 10 to 6, and ends with too few cards.
            const std::uint8_t value = found.cardData[found.cardCount - 1] & 0x0F;
            work.eraseIf([value](CardByte card) { return (card & 0x0F) == value; });
        }
    } else if (type >= CardType::TripleWithOne && type <= CardType::FourWithTwoPairs && sorted.count >= turn.size()) {
        Cards work = sorted;
        for (int outer = 0; outer < 1001; ++outer) {
            const Cards kept = work;
            for (int inner = 0; inner < 1001 && searchNoBomb(work.span(), turn, found); ++inner) {
                // Another suit of the same wing gives the same hint again. Against 8 8 8 3, the
                // hand 9 9 9 5 5 yields 9 9 9 5, and once that 5 is dropped it yields 9 9 9 5 with
                // the other 5.
                const bool known = std::any_of(
                    results.begin(), results.begin() + std::ptrdiff_t(count),
                    [&](const tagOutCardResult& hint) { return compareCardValue(hint.cards(), found.cards()); });
                // A body can pick up the fourth card of its own rank as its wing, which makes it a
                // bomb. Such a find is left to the bomb search below.
                if (!known && getSortedCopyType(found.cards()) != CardType::Bomb && append(found)) return count;
                // Drop the wing, so that the next search takes another.
                const CardByte wing = found.cardData[found.cardCount - 1];
                const auto at = std::find(work.data.begin(), work.data.begin() + work.count, wing);
                if (at == work.data.begin() + work.count) break;
                work.eraseAt(std::size_t(at - work.data.begin()));
            }
            // The wings dropped in the inner loop come back, since a higher body may use them.
            work = kept;
            // Break the lowest triple, so that the next pass must use a higher body.
            std::optional<std::size_t> last;
            for (std::size_t i = work.count; i-- > 2;)
                if (logic(work[i]) == logic(work[i - 1]) && logic(work[i]) == logic(work[i - 2])) {
                    last = i;
                    break;
                }
            // Index 2 means the triple opens the sorted hand, so no higher body is left to try.
            if (!last || *last == 2) break;
            work.eraseAt(*last);
        }
    }

    if (type != CardType::Rocket) {
        Cards work = sorted;
        while (searchBomb(work.span(), turn, found)) {
            if (append(found)) return count;
            const auto bomb = found.cards();
            // Removing the whole rank makes the next search find a higher bomb, and the loop ends
            // after the rocket or the last four. The jokers differ in their low halves, but both
            // are in the rocket, so both go.
            work.eraseIf([&](CardByte card) {
                return std::any_of(bomb.begin(), bomb.end(),
                                   [card](CardByte b) { return (b & 0x0F) == (card & 0x0F); });
            });
        }
    }

    // Hints that would break one of the hand's fours or its rocket go behind the others.
    tagAnalyseResult handGroups;
    analysebCardData(sorted.span(), handGroups);
    const bool rocket = hasRocket(sorted);
    // step caps the work at count tests. A rotation sends i back to 0, so without the cap the loop
    // would go round for ever once only bomb-breaking hints remained.
    for (std::size_t step = 0, i = 0; step < count && i < count; ++step) {
        const auto hint = results[i].cards();
        // A four would match its own rank in the hand, so bombs are exempt and keep their place. A
        // rocket has a type of its own and is moved back.
        if (getSortedCopyType(hint) != CardType::Bomb && isHaveBombCard(hint, handGroups, rocket)) {
            std::rotate(results.begin() + std::ptrdiff_t(i), results.begin() + std::ptrdiff_t(i) + 1,
                        results.begin() + std::ptrdiff_t(count));
            i = 0;
        } else {
            ++i;
        }
    }
    return count;
}

} // namespace LANDLORD
