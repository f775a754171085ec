#pragma once

// Where the table's pictures keep a tile and a hand's value: the tile strip holds the back and then one to nine and
// the white board, 48 x 66 each; the value strip holds 0-9 points, the pair and the two-eight bar, 129 x 42 each
// (the rules give a hand's frame).

#include "Classes/Games/TwoEightBar/Messages.h"

#include <cstdint>

namespace GANGBATTLE28 {

inline constexpr float kTileWidth = 48;
inline constexpr float kTileHeight = 66;
inline constexpr float kValueWidth = 129;
inline constexpr float kValueHeight = 42;
inline constexpr int kPairFrame = 10;
inline constexpr int kTwoEightFrame = 11;

/// The strip column of a tile's face: 1-9 for one to nine, 10 for the white board, 0 (the back) for anything else.
constexpr int tileColumn(std::uint8_t tile) {
    if (tile == kWhiteBoard) return 10;
    return tile >= 0x01 && tile <= 0x09 ? tile : 0;
}

} // namespace GANGBATTLE28
