#pragma once

#include <cstdint>
#include <vector>

/// One playing card in one byte: the suit in the high nibble, the value 1-13 in the low one.
///
/// | high nibble | meaning |
/// |-|-|
/// | 0x00, 0x10, 0x20, 0x30 | diamonds, clubs, hearts, spades |
/// | 0x40 | jokers: 0x41 and 0x4E small, 0x42 and 0x4F big |
/// | 0x50 | a wild card whose value is the low nibble |
///
/// 0x00 and 0xFF are the back of a card lying face down.
using CardByte = std::uint8_t;
using CardList = std::vector<CardByte>;
/// Places in a hand, from the left.
using HandPositions = std::vector<std::uint8_t>;

namespace cardbyte {

inline constexpr CardByte kBack = 0x00;
inline constexpr CardByte kBackAlso = 0xFF;
inline constexpr CardByte kJokers = 0x40;
inline constexpr CardByte kWild = 0x50;
inline constexpr CardByte kSmallJoker = 0x4E;
inline constexpr CardByte kBigJoker = 0x4F;
inline constexpr CardByte kSmallJokerOx = 0x41;
inline constexpr CardByte kBigJokerOx = 0x42;

constexpr CardByte colour(CardByte card) {
    return card & 0xF0;
}
constexpr CardByte point(CardByte card) {
    return card & 0x0F;
}
constexpr bool isBack(CardByte card) {
    return card == kBack || card == kBackAlso;
}
constexpr bool isSmallJoker(CardByte card) {
    return card == kSmallJoker || card == kSmallJokerOx;
}
constexpr bool isBigJoker(CardByte card) {
    return card == kBigJoker || card == kBigJokerOx;
}

} // namespace cardbyte
