/*
 * Ranks two-tile hands as single integers, picks the picture frame for a hand's value and deals
 * tiles. A hand's rank packs class, points and high tile from the top byte down, so comparing two
 * hands is one integer comparison. The functions keep no state; dealing advances the caller's
 * generator.
 */
#include "Classes/Games/TwoEightBar/GameLogic.h"

#include <algorithm>

namespace GANGBATTLE28 {
namespace {

enum HandClass : std::uint32_t {
    kPoints = 1,
    kTwoEight = 2,
    kPair = 3,
};

// The class outweighs the value and the value outweighs the high tile: two with seven gives
// 0x01090700, below any pair at 0x03000000 or more.
constexpr std::uint32_t rank(std::uint32_t handClass, std::uint32_t value, std::uint32_t high) {
    return handClass << 24 | value << 16 | high << 8;
}

/// A face counted as the tile's own number, the white board as 10.
std::uint8_t faceValue(std::uint8_t tile) {
    const std::uint8_t pip = GANGBATTLE28::CGameLogic::GetCardPip(tile);
    return pip == 0 ? 10 : pip;
}

} // namespace

std::uint8_t CGameLogic::GetCardPip(std::uint8_t tile) {
    const std::uint8_t low = tile & 0x0F;
    return low <= 10 ? low : 0;
}

std::uint8_t CGameLogic::GetCardListPip(std::span<const std::uint8_t> tiles) {
    std::uint8_t sum = 0;
    for (const std::uint8_t tile : tiles)
        sum = static_cast<std::uint8_t>((sum + GetCardPip(tile)) % 10);
    return sum;
}

std::uint8_t CGameLogic::GetCardLogicValue(std::uint8_t tile) {
    const std::uint8_t low = tile & 0x0F;
    return low == 0 ? 16 : low;
}

std::uint32_t CGameLogic::GetCardType(std::span<const std::uint8_t> tiles) {
    if (tiles.size() != kHandTiles) return 0;
    const std::uint8_t a = tiles[0] & 0x0F;
    const std::uint8_t b = tiles[1] & 0x0F;
    if (a == b) return rank(kPair, GetCardLogicValue(tiles[0]), 0);
    const std::uint8_t points = static_cast<std::uint8_t>((a + b) % 10);
    // Pairs have already returned, so zero points means two different numbered tiles adding up to
    // ten. One with nine and three with seven get no high tile and therefore tie.
    if (points == 0) return std::min(a, b) == 2 ? rank(kTwoEight, 0, 0) : rank(kPoints, 0, 0);
    // The white board adds nothing to the points but wins a tie on them: board with five beats
    // seven with eight, both at 5 points, by 16 to 8.
    const std::uint8_t high = (a == 0 || b == 0) ? 16 : std::max(a, b);
    return rank(kPoints, points, high);
}

int CGameLogic::CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> next) {
    if (first.size() != kHandTiles || next.size() != kHandTiles) return 0;
    const std::uint32_t firstRank = GetCardType(first);
    const std::uint32_t nextRank = GetCardType(next);
    return nextRank > firstRank ? 1 : nextRank < firstRank ? -1 : 0;
}

std::uint8_t CGameLogic::ValueFrame(std::span<const std::uint8_t> tiles) {
    if (tiles.size() != kHandTiles) return 0;
    const std::uint8_t a = faceValue(tiles[0]);
    const std::uint8_t b = faceValue(tiles[1]);
    if (a == b) return 10;
    const int sum = a + b;
    if (sum == 10) return std::min(a, b) == 2 ? 11 : 0;
    return static_cast<std::uint8_t>(sum % 10);
}

void CGameLogic::RandCardList(std::span<std::uint8_t> buffer, std::mt19937_64& random) {
    std::array<std::uint8_t, 40> copy = m_cbCardListData;
    const std::size_t count = std::min(buffer.size(), copy.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t left = copy.size() - i;
        const std::size_t pick = random() % left;
        buffer[i] = copy[pick];
        // The last undrawn tile fills the gap and the range shrinks by one, so no entry is drawn
        // twice. If the first pick is 5, entry 39 moves there and the next pick covers 0 to 38.
        copy[pick] = copy[left - 1];
    }
}

} // namespace GANGBATTLE28
