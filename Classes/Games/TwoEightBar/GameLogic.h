#pragma once

// Two-eight bar with 40 tiles: four each of one to nine and of the white board. A hand is two tiles. A pair ranks
// highest (the white-board pair first, then nine down to one), then two with eight, then the point hands: the pips
// summed modulo ten (the white board counting 0), more points winning and equal points going to the hand with the
// higher tile (the white board highest). Every zero-point hand but two with eight ranks equal and lowest. A door
// that ties the banker loses to it.

#include "Classes/Games/TwoEightBar/Messages.h"

#include <cstdint>
#include <random>
#include <span>

namespace GANGBATTLE28 {

class CGameLogic {
public:
    /// Four runs of the white board and one to nine.
    static constexpr std::array<std::uint8_t, 40> m_cbCardListData = [] {
        std::array<std::uint8_t, 40> deck{};
        for (std::size_t run = 0; run < 4; ++run) {
            deck[run * 10] = kWhiteBoard;
            for (std::uint8_t tile = 1; tile <= 9; ++tile)
                deck[run * 10 + tile] = tile;
        }
        return deck;
    }();

    /// One to nine for their tiles, 0 for the white board.
    static std::uint8_t GetCardPip(std::uint8_t tile);
    /// The pips summed modulo ten.
    static std::uint8_t GetCardListPip(std::span<const std::uint8_t> tiles);
    /// One to nine for their tiles, 16 for the white board.
    static std::uint8_t GetCardLogicValue(std::uint8_t tile);
    /// The hand's rank: class << 24 | value << 16 | high tile << 8, compared as a whole; 0 for a count other than two.
    static std::uint32_t GetCardType(std::span<const std::uint8_t> tiles);
    /// 1 when `next` ranks above `first`, -1 below, 0 when equal or either count is not two.
    static int CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> next);
    /// The frame of the hand's value picture: 0-9 points, 10 a pair, 11 two with eight.
    static std::uint8_t ValueFrame(std::span<const std::uint8_t> tiles);
    /// `buffer.size()` tiles (at most 40) drawn from the set without repeats.
    static void RandCardList(std::span<std::uint8_t> buffer, std::mt19937_64& random);
};

} // namespace GANGBATTLE28
