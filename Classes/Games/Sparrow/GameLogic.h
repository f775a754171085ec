#pragma once

// The tile rules of the Sichuan mahjong. 108 tiles: four of each of nine points in three suits (characters, bamboo,
// dots), no honours. A hand of 3n + 2 tiles wins when it splits into melds (three of a kind, or a run of three in one
// suit) and one pair, and one suit is missing from the hand and its melds. A win of one suit, or of pengs and kongs
// alone, is a higher kind. Each player gives three tiles of one suit to the next after the deal, and a player who
// wins stays at the table while the others play on.

#include "Classes/Games/Sparrow/Messages.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace XZDDSPARROW {

/// Counts by kind: index = suit x 9 + point - 1.
using CardCounts = std::array<std::uint8_t, kMaxIndex>;

/// A meld as the rules see it: its operation code and its centre tile.
struct tagWeaveItem {
    std::uint8_t cbWeaveKind = 0;
    std::uint8_t cbCenterCard = 0;
    std::array<std::uint8_t, 4> cbData{};
};

struct tagGangCardResult {
    std::uint8_t cbCardCount = 0;
    std::array<std::uint8_t, 4> cbCardData{};
};

/// One way to split a winning hand: its pair and its four melds (those laid down first).
struct tagAnalyseItem {
    std::uint8_t cbCardEye = 0;
    std::array<std::uint8_t, kMaxWeave> cbWeaveKind{};
    std::array<std::uint8_t, kMaxWeave> cbCenterCard{};
};

/// Win kinds and flags of a won hand.
struct tagChiHuResult {
    std::uint16_t wChiHuKind = 0;
    std::uint16_t wChiHuRight = 0;
};

inline constexpr std::uint16_t CHK_PLAIN = 256;
inline constexpr std::uint16_t CHK_ALL_PENG = 768;
inline constexpr std::uint16_t CHK_ONE_SUIT = 1280;
inline constexpr std::uint16_t CHK_ONE_SUIT_ALL_PENG = 2048;

class CGameLogic {
public:
    virtual ~CGameLogic() = default;

    /// The deck in its order: four rounds of every kind.
    static const std::array<std::uint8_t, kDeckSize>& deck();

    static bool IsValidCard(std::uint8_t tile);
    static std::uint8_t SwitchToCardIndex(std::uint8_t tile);
    static std::uint8_t SwitchToCardData(std::uint8_t index);
    /// Counts `tiles` by kind into `counts` (cleared first); tiles outside the deck are not counted.
    static std::size_t SwitchToCardIndex(std::span<const std::uint8_t> tiles, CardCounts& counts);
    /// Every kind as often as counted, in kind order; returns how many were written (at most `out`'s size).
    static std::size_t SwitchToCardData(const CardCounts& counts, std::span<std::uint8_t> out);
    static std::size_t GetCardCount(const CardCounts& counts);

    static bool RemoveCard(CardCounts& counts, std::uint8_t tile);
    /// All of `tiles`, or none when one is missing.
    static bool RemoveCard(CardCounts& counts, std::span<const std::uint8_t> tiles);
    /// From a hand of at most 14: all of `tiles` cleared and the rest moved to the front in order, or the hand
    /// unchanged when one is missing.
    static bool RemoveCard(std::span<std::uint8_t> hand, std::span<const std::uint8_t> tiles);

    /// The tiles of a meld of `kind` around `centre`; 0 for a kind that is no meld.
    static std::size_t GetWeaveCard(std::uint8_t kind, std::uint8_t centre, std::span<std::uint8_t, 4> out);
    static std::uint8_t GetUserActionRank(std::uint8_t mask);
    static std::uint8_t EstimatePengCard(const CardCounts& counts, std::uint8_t tile);
    static std::uint8_t EstimateGangCard(const CardCounts& counts, std::uint8_t tile);
    static std::uint8_t AnalyseGangCard(const CardCounts& counts, std::span<const tagWeaveItem> melds,
                                        tagGangCardResult& result);

    /// The deck shuffled into `out`.
    static void RandCardData(std::span<std::uint8_t> out, std::mt19937_64& random);
    /// The first three neighbouring tiles of one suit.
    static bool GetChangeCard(std::span<const std::uint8_t> tiles, std::array<std::uint8_t, kExchangeCount>& out);

    static bool IsQueYiSe(const CardCounts& counts, std::span<const tagWeaveItem> melds);
    static bool IsQingYiSe(const CardCounts& counts, std::span<const tagWeaveItem> melds);
    static bool AnalyseCard(const CardCounts& counts, std::span<const tagWeaveItem> melds,
                            std::vector<tagAnalyseItem>& items);
    /// WIK_CHI_HU when the hand with `tile` (0: none) wins; `result` tells how.
    static std::uint8_t AnalyseChiHuCard(const CardCounts& counts, std::span<const tagWeaveItem> melds,
                                         std::uint8_t tile, std::uint16_t right, tagChiHuResult& result);
};

} // namespace XZDDSPARROW
