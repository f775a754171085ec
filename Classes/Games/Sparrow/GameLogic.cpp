/*
 * Works out which melds, kongs and wins a set of tiles allows, and deals the shuffled deck. Tiles
 * come as bytes with the suit in the high half and the point in the low half, and most rules first
 * turn them into counts by kind, where neighbouring indexes are neighbouring points. The win test
 * runs from AnalyseChiHuCard through the suit checks to AnalyseCard, which tries combinations of
 * melds and leaves the pair over. The functions keep no state between calls except the constant
 * deck; results go into the caller's arguments.
 */
#include "Classes/Games/Sparrow/GameLogic.h"

#include <algorithm>
#include <numeric>

namespace XZDDSPARROW {
namespace {

constexpr std::uint8_t kPoints = 9;

/// The suit that a meld's centre belongs to.
std::uint8_t meldSuit(std::uint8_t centre) {
    // Anything outside the first two ranges counts as the third suit, a centre of 0x10 included,
    // so pass only centres of real deck tiles.
    if (centre < 0x0A) return 0;
    if (centre >= 0x11 && centre <= 0x19) return 1;
    return 2;
}

// AnalyseCard itself builds runs only as WIK_LEFT, but melds passed in by the caller may carry the
// other two codes.
bool isChow(std::uint8_t kind) {
    return kind == WIK_LEFT || kind == WIK_CENTER || kind == WIK_RIGHT;
}

} // namespace

const std::array<std::uint8_t, kDeckSize>& CGameLogic::deck() {
    // Built once, on the first call, and shared by all later ones; RandCardData therefore draws
    // from a copy.
    static const auto tiles = [] {
        std::array<std::uint8_t, kDeckSize> all{};
        std::size_t n = 0;
        for (int round = 0; round < 4; ++round)
            for (std::uint8_t index = 0; index < kMaxIndex; ++index)
                all[n++] = SwitchToCardData(index);
        return all;
    }();
    return tiles;
}

// Wider than the deck: 0x31 to 0x37 pass too, though no index below kMaxIndex stands for them.
// Code that indexes counts tests isDeckTile instead.
bool CGameLogic::IsValidCard(std::uint8_t tile) {
    const std::uint8_t point = tile & 0x0F;
    return (point >= 1 && point <= 9 && tile < 0x30) || (tile >= 0x31 && tile <= 0x37);
}

// Does not check its input: a tile of 0 has no valid index, so callers test isDeckTile first. 0x12
// gives 1 x 9 + 2 - 1 = 10.
std::uint8_t CGameLogic::SwitchToCardIndex(std::uint8_t tile) {
    return std::uint8_t(suitOf(tile) * kPoints + (tile & 0x0F) - 1);
}

std::uint8_t CGameLogic::SwitchToCardData(std::uint8_t index) {
    // The inverse: index 10 gives suit 1 and point 2, so 0x12.
    return std::uint8_t(((index / kPoints) << 4) | (index % kPoints + 1));
}

std::size_t CGameLogic::SwitchToCardIndex(std::span<const std::uint8_t> tiles, CardCounts& counts) {
    counts.fill(0);
    for (const std::uint8_t tile : tiles)
        if (isDeckTile(tile)) ++counts[SwitchToCardIndex(tile)];
    // The length of the input, skipped places included: {0x01, 0, 0x01} returns 3 and counts two.
    return tiles.size();
}

std::size_t CGameLogic::SwitchToCardData(const CardCounts& counts, std::span<std::uint8_t> out) {
    std::size_t n = 0;
    for (std::uint8_t index = 0; index < kMaxIndex; ++index)
        for (std::uint8_t k = 0; k < counts[index] && n < out.size(); ++k)
            out[n++] = SwitchToCardData(index);
    return n;
}

std::size_t CGameLogic::GetCardCount(const CardCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::size_t(0));
}

bool CGameLogic::RemoveCard(CardCounts& counts, std::uint8_t tile) {
    if (!isDeckTile(tile)) return false;
    std::uint8_t& count = counts[SwitchToCardIndex(tile)];
    if (count == 0) return false;
    --count;
    return true;
}

bool CGameLogic::RemoveCard(CardCounts& counts, std::span<const std::uint8_t> tiles) {
    // Tiles are taken one by one so that repeats count: removing two 0x05 from a hand with one
    // succeeds once, then fails, and the snapshot restores the first.
    const CardCounts before = counts;
    for (const std::uint8_t tile : tiles) {
        if (!RemoveCard(counts, tile)) {
            counts = before;
            return false;
        }
    }
    return true;
}

bool CGameLogic::RemoveCard(std::span<std::uint8_t> hand, std::span<const std::uint8_t> tiles) {
    // The working copy has room for kMaxCount tiles.
    if (hand.size() > kMaxCount) return false;
    std::array<std::uint8_t, kMaxCount> copy{};
    std::ranges::copy(hand, copy.begin());
    for (const std::uint8_t tile : tiles) {
        const auto found = std::find(copy.begin(), copy.begin() + hand.size(), tile);
        // Empty places are 0, so a 0 in `tiles` would match one of them; it is refused instead.
        if (tile == 0 || found == copy.begin() + hand.size()) return false;
        *found = 0;
    }
    // Closes the gaps: {1, 2, 3, 2} without one 2 becomes {1, 3, 2, 0}. Working on a copy until
    // here keeps the hand unchanged on failure.
    std::size_t n = 0;
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (copy[i] != 0) hand[n++] = copy[i];
    std::fill(hand.begin() + n, hand.end(), 0);
    return true;
}

std::size_t CGameLogic::GetWeaveCard(std::uint8_t kind, std::uint8_t centre, std::span<std::uint8_t, 4> out) {
    switch (kind) {
    // The centre is the tile the code names, not always the middle one: with 0x05, left gives 5 6
    // 7, centre 4 5 6 and right 3 4 5. The suit's ends are not checked.
    case WIK_LEFT: out[0] = centre, out[1] = centre + 1, out[2] = centre + 2; return 3;
    case WIK_CENTER: out[0] = centre - 1, out[1] = centre, out[2] = centre + 1; return 3;
    case WIK_RIGHT: out[0] = centre - 2, out[1] = centre - 1, out[2] = centre; return 3;
    case WIK_PENG: std::fill_n(out.begin(), 3, centre); return 3;
    case WIK_FILL:
    case WIK_GANG: std::fill_n(out.begin(), 4, centre); return 4;
    default: return 0;
    }
}

// Tested from the strongest down, so a mask offering both win and peng ranks 4.
std::uint8_t CGameLogic::GetUserActionRank(std::uint8_t mask) {
    if (mask & WIK_CHI_HU) return 4;
    if (mask & (WIK_FILL | WIK_GANG)) return 3;
    if (mask & WIK_PENG) return 2;
    if (mask & (WIK_LEFT | WIK_CENTER | WIK_RIGHT)) return 1;
    return 0;
}

std::uint8_t CGameLogic::EstimatePengCard(const CardCounts& counts, std::uint8_t tile) {
    return isDeckTile(tile) && counts[SwitchToCardIndex(tile)] >= 2 ? WIK_PENG : WIK_NULL;
}

std::uint8_t CGameLogic::EstimateGangCard(const CardCounts& counts, std::uint8_t tile) {
    // Exactly three in hand: the tile asked about is the fourth and last of its kind.
    return isDeckTile(tile) && counts[SwitchToCardIndex(tile)] == 3 ? WIK_GANG : WIK_NULL;
}

// Finds the kongs a player can make from the own hand: four of a kind held, or the fourth tile of
// a peng already laid down. `result` is cleared first and takes at most four tiles.
std::uint8_t CGameLogic::AnalyseGangCard(const CardCounts& counts, std::span<const tagWeaveItem> melds,
                                         tagGangCardResult& result) {
    result = {};
    const auto add = [&](std::uint8_t tile) {
        if (result.cbCardCount < result.cbCardData.size()) result.cbCardData[result.cbCardCount++] = tile;
    };
    for (std::uint8_t index = 0; index < kMaxIndex; ++index)
        if (counts[index] == 4) add(SwitchToCardData(index));
    for (const tagWeaveItem& meld : melds)
        if (meld.cbWeaveKind == WIK_PENG && isDeckTile(meld.cbCenterCard) &&
            counts[SwitchToCardIndex(meld.cbCenterCard)] == 1)
            add(meld.cbCenterCard);
    return result.cbCardCount > 0 ? WIK_GANG : WIK_NULL;
}

void CGameLogic::RandCardData(std::span<std::uint8_t> out, std::mt19937_64& random) {
    std::array<std::uint8_t, kDeckSize> pool = deck();
    const std::size_t n = std::min(out.size(), kDeckSize);
    for (std::size_t i = 0; i < n; ++i) {
        // Draws without putting back: the drawn place is refilled with the last undrawn tile. If
        // the first draw takes place 5, pool[107] moves there and the next draw covers 0 to 106.
        const std::size_t left = kDeckSize - i;
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, left - 1)(random);
        out[i] = pool[at];
        pool[at] = pool[left - 1];
    }
}

bool CGameLogic::GetChangeCard(std::span<const std::uint8_t> tiles, std::array<std::uint8_t, kExchangeCount>& out) {
    // Adding on the left avoids unsigned wrap-around when fewer than three tiles are passed. Only
    // neighbours are compared, so 0x01 0x11 0x02 0x03 finds nothing; the hand should be sorted by
    // suit. `out` is untouched on false.
    for (std::size_t i = 0; i + kExchangeCount <= tiles.size(); ++i) {
        const std::uint8_t suit = suitOf(tiles[i]);
        bool fits = true;
        for (std::size_t k = 0; k < kExchangeCount; ++k)
            fits = fits && tiles[i + k] != 0 && suitOf(tiles[i + k]) == suit;
        if (!fits) continue;
        std::copy_n(tiles.begin() + std::ptrdiff_t(i), kExchangeCount, out.begin());
        return true;
    }
    return false;
}

// True when at least one of the three suits appears in neither the hand nor the melds.
bool CGameLogic::IsQueYiSe(const CardCounts& counts, std::span<const tagWeaveItem> melds) {
    std::array<bool, 3> present{};
    for (std::uint8_t index = 0; index < kMaxIndex; ++index)
        if (counts[index] != 0) present[index / kPoints] = true;
    for (const tagWeaveItem& meld : melds)
        present[meldSuit(meld.cbCenterCard)] = true;
    return std::ranges::count(present, false) > 0;
}

bool CGameLogic::IsQingYiSe(const CardCounts& counts, std::span<const tagWeaveItem> melds) {
    const auto first = std::ranges::find_if(counts, [](std::uint8_t count) { return count != 0; });
    // With no tiles in hand there is no suit to compare the melds with, so the answer is false.
    if (first == counts.end()) return false;
    const std::size_t suit = std::size_t(first - counts.begin()) / kPoints;
    for (std::uint8_t index = 0; index < kMaxIndex; ++index)
        if (counts[index] != 0 && index / kPoints != suit) return false;
    return std::ranges::all_of(melds, [&](const tagWeaveItem& meld) { return meldSuit(meld.cbCenterCard) == suit; });
}

// Appends the splits it finds to `items` and keeps what is already there. `counts` holds only the
// tiles in hand; each laid-down meld, a kong too, counts as one.
bool CGameLogic::AnalyseCard(const CardCounts& counts, std::span<const tagWeaveItem> melds,
                             std::vector<tagAnalyseItem>& items) {
    const std::size_t sum = GetCardCount(counts);
    // The test for fewer than 2 comes first because the subtraction is unsigned. 14 tiles need 4
    // melds and 8 need 2.
    if (sum < 2 || sum > kMaxCount || (sum - 2) % 3 != 0) return false;
    const std::size_t needed = (sum - 2) / 3;
    // Keeps append within the kMaxWeave places of an item.
    if (melds.size() + needed > kMaxWeave) return false;
    const std::size_t before = items.size();

    const auto append = [&](std::uint8_t pairIndex, std::span<const tagWeaveItem> chosen) {
        tagAnalyseItem item;
        item.cbCardEye = SwitchToCardData(pairIndex);
        std::size_t n = 0;
        for (const tagWeaveItem& meld : melds) {
            item.cbWeaveKind[n] = meld.cbWeaveKind;
            item.cbCenterCard[n++] = meld.cbCenterCard;
        }
        for (const tagWeaveItem& meld : chosen) {
            item.cbWeaveKind[n] = meld.cbWeaveKind;
            item.cbCenterCard[n++] = meld.cbCenterCard;
        }
        items.push_back(item);
    };

    if (needed == 0) {
        for (std::uint8_t index = 0; index < kMaxIndex; ++index) {
            if (counts[index] != 2) continue;
            append(index, {});
            return true;
        }
        return false;
    }

    // Candidate melds in kind order: a peng of every kind held three times, and as many left-hand runs from a kind
    // as the three kinds of the run allow.
    std::vector<tagWeaveItem> candidates;
    for (std::uint8_t index = 0; index < kMaxIndex; ++index) {
        if (counts[index] >= 3) candidates.push_back({WIK_PENG, SwitchToCardData(index), {}});
        // A run may start at point 7 at most; from point 8 it would reach into the next suit, or
        // past the last count. Each possible copy becomes its own candidate: two each of 1, 2 and
        // 3 give the run twice.
        if (index % kPoints <= 6 && counts[index] > 0)
            for (std::uint8_t j = 1; j <= counts[index] && j <= counts[index + 1] && j <= counts[index + 2]; ++j)
                candidates.push_back({WIK_LEFT, SwitchToCardData(index), {}});
    }
    // Also keeps the unsigned `candidates.size() - needed` below from wrapping.
    if (candidates.size() < needed) return false;

    std::vector<std::size_t> pick(needed);
    std::iota(pick.begin(), pick.end(), std::size_t(0));
    std::vector<tagWeaveItem> chosen(needed);
    for (;;) {
        CardCounts left = counts;
        bool fits = true;
        for (std::size_t k = 0; k < needed && fits; ++k) {
            chosen[k] = candidates[pick[k]];
            std::array<std::uint8_t, 4> tiles{};
            const std::size_t n = GetWeaveCard(chosen[k].cbWeaveKind, chosen[k].cbCenterCard, tiles);
            fits = RemoveCard(left, std::span<const std::uint8_t>(tiles.data(), n));
        }
        if (fits) {
            // The melds used up all but two tiles, so a count of 2 is the pair; two single tiles
            // give no split.
            const auto pair = std::ranges::find(left, std::uint8_t(2));
            if (pair != left.end()) append(std::uint8_t(pair - left.begin()), chosen);
        }
        // The next combination in lexicographic order.
        std::size_t k = needed;
        // Skips the positions already at their highest value. Choosing 2 of 4, {0, 3} steps to {1,
        // 2}: the last place is at its limit, so the first goes up and the rest follow on from it.
        while (k > 0 && pick[k - 1] == candidates.size() - needed + k - 1)
            --k;
        if (k == 0) break;
        ++pick[k - 1];
        for (std::size_t m = k; m < needed; ++m)
            pick[m] = pick[m - 1] + 1;
    }
    return items.size() > before;
}

std::uint8_t CGameLogic::AnalyseChiHuCard(const CardCounts& counts, std::span<const tagWeaveItem> melds,
                                          std::uint8_t tile, std::uint16_t right, tagChiHuResult& result) {
    CardCounts hand = counts;
    if (tile != 0) {
        // Returns before `result` is cleared, so the caller's old values remain in this case.
        if (!isDeckTile(tile)) return WIK_NULL;
        ++hand[SwitchToCardIndex(tile)];
    }
    result = {};
    if (!IsQueYiSe(hand, melds)) return WIK_NULL;
    // The flags add up: 1 for any win, 8 more when `right` equals WIK_PENG, 4 for one suit and 2
    // for pengs alone. One suit of pengs without that `right` gives 7.
    std::uint16_t flags = right == WIK_PENG ? 9 : 1;
    const bool oneSuit = IsQingYiSe(hand, melds);
    if (oneSuit) flags |= 4;
    std::vector<tagAnalyseItem> items;
    if (!AnalyseCard(hand, melds, items)) return WIK_NULL;
    // Limits the look at each item to its filled places. The subtraction cannot wrap, as
    // AnalyseCard has accepted the size.
    const std::size_t meldCount = melds.size() + (GetCardCount(hand) - 2) / 3;
    // One hand can split in several ways: three each of 1, 2 and 3 are three pengs or three runs.
    // Every split is searched for pengs and kongs alone before the lower kind is given. A bare
    // pair with no meld does not count as such.
    for (const tagAnalyseItem& item : items) {
        const auto kinds = std::span(item.cbWeaveKind).first(meldCount);
        const bool anyChow = std::ranges::any_of(kinds, isChow);
        const bool anyPeng = std::ranges::any_of(
            kinds, [](std::uint8_t kind) { return kind == WIK_PENG || kind == WIK_FILL || kind == WIK_GANG; });
        if (!anyChow && anyPeng) {
            result.wChiHuKind = oneSuit ? CHK_ONE_SUIT_ALL_PENG : CHK_ALL_PENG;
            result.wChiHuRight = flags | 2;
            return WIK_CHI_HU;
        }
    }
    result.wChiHuKind = oneSuit ? CHK_ONE_SUIT : CHK_PLAIN;
    result.wChiHuRight = flags;
    return WIK_CHI_HU;
}

} // namespace XZDDSPARROW
