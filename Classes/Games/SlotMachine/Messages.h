#pragma once

// The nine-line slot machine's messages (main command 200), shared by the client and the stand-in's table. One
// player at a machine: the server draws every grid, dice throw and bonus result; the client values and shows them.
// Every icon that arrives is checked as it is decoded, since each one indexes the icon names and the pay tables.

#include "libQuenmarix/Wire/Record.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace DAVUDAVOREV {

inline constexpr std::uint16_t kKindID = 2030;
inline constexpr std::uint16_t kChairCount = 1;

inline constexpr std::size_t kRows = 3;
inline constexpr std::size_t kColumns = 5;
inline constexpr std::size_t kCells = kRows * kColumns;
inline constexpr std::int32_t kLineCount = 9;
inline constexpr std::size_t kCentreCells = 4;

/// Icons 0-8; 8 is the wild, and in the bonus game the exit lamp.
using GameIcon = std::int32_t;
inline constexpr GameIcon kIconCount = 9;
inline constexpr GameIcon kWild = 8;

constexpr bool isIcon(GameIcon icon) {
    return icon >= 0 && icon < kIconCount;
}
template <std::size_t N> constexpr bool areIcons(const std::array<GameIcon, N>& icons) {
    return std::ranges::all_of(icons, isIcon);
}

/// The view's status: nothing is played before the scene.
enum MachineStatus : std::int32_t {
    kStatusWaiting = 0,
    kStatusReady = 100,
};

/// Server to client.
enum ServerSub : std::uint16_t {
    SUB_S_GRID = 100,
    SUB_S_DICE = 101,
    SUB_S_BONUS = 102,
    SUB_S_STOCK = 103,
    SUB_S_ADMIN_LIST = 104,
    SUB_S_ADMIN_LIST_B = 105,
};

/// Client to server.
enum ClientSub : std::uint16_t {
    SUB_C_CREDIT_UP = 1,
    SUB_C_CREDIT_DOWN = 2,
    SUB_C_SPIN = 3,
    SUB_C_GUESS = 4,
    SUB_C_COLLECT = 5,
    SUB_C_BONUS_SPIN = 6,
};

/// The double-up's guesses, and the results of a throw.
enum DiceGuess : std::int32_t {
    kGuessSmall = 0,
    kGuessSeven = 1,
    kGuessBig = 2,
};
/// The first guess of a double-up, and one that goes on with the last win.
inline constexpr std::int32_t kFirstRound = 1;
inline constexpr std::int32_t kContinuedRound = 2;
inline constexpr std::uint8_t kDieFaces = 6;

/// The scene: the exchange of gold for credits and the line bet's step and maximum.
struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 21;
    static constexpr std::uint8_t kMark = 1;

    std::uint8_t cbMark = kMark;
    std::int32_t nGoldPart = 0;
    std::int32_t nCreditPart = 0;
    std::int32_t nCreditsPerExchange = 0;
    std::int32_t nLineBetStep = 0;
    std::int32_t nLineBetMax = 0;

    template <class Io> void fields(Io& io) {
        io(cbMark, nGoldPart, nCreditPart, nCreditsPerExchange, nLineBetStep, nLineBetMax);
        io.check(cbMark == kMark);
    }
};

/// Sub 100: the grid of a spin, row by row (row 0 on top).
struct CMD_S_Grid {
    static constexpr std::size_t kSize = 60;

    std::array<GameIcon, kCells> icons{};

    template <class Io> void fields(Io& io) {
        io(icons);
        io.check(areIcons(icons));
    }
};

/// Sub 101: the two dice, 0-5 each (the face less one): the first in the low byte.
struct CMD_S_Dice {
    static constexpr std::size_t kSize = 2;

    std::uint16_t wDicePoint = 0;

    template <class Io> void fields(Io& io) {
        io(wDicePoint);
        io.check((wDicePoint & 0xFF) < kDieFaces && (wDicePoint >> 8) < kDieFaces);
    }
};

/// Sub 102: a lamp spin of the bonus game: the four centre icons and the icon of the lamp the light stops on.
struct CMD_S_Bonus {
    static constexpr std::size_t kSize = 20;

    std::array<GameIcon, kCentreCells> centre{};
    GameIcon lamp = kWild;

    template <class Io> void fields(Io& io) {
        io(centre, lamp);
        io.check(areIcons(centre) && isIcon(lamp));
    }
};

/// Sub 103: the machine's stock, which the client does not show.
struct CMD_S_Stock {
    static constexpr std::size_t kSize = 16;

    WirePadding<16> unused;

    template <class Io> void fields(Io& io) { io(unused); }
};

/// Sub 3: a spin, at nine times the line bet.
struct CMD_C_Spin {
    static constexpr std::size_t kSize = 8;

    Score lTotalBet = 0;

    template <class Io> void fields(Io& io) { io(lTotalBet); }
};

/// Sub 4: a guess of the double-up.
struct CMD_C_Guess {
    static constexpr std::size_t kSize = 16;

    std::int32_t nRound = kFirstRound;
    std::int32_t nGuess = kGuessSmall;
    Score lStake = 0;

    template <class Io> void fields(Io& io) {
        io(nRound, nGuess, lStake);
        io.check((nRound == kFirstRound || nRound == kContinuedRound) && inRange(nGuess, kGuessSmall, kGuessBig));
    }
};

/// Sub 6: one lamp spin of the bonus game.
struct CMD_C_BonusSpin {
    static constexpr std::size_t kSize = 12;

    std::int32_t nRoundsLeft = 0;
    Score lStake = 0;

    template <class Io> void fields(Io& io) { io(nRoundsLeft, lStake); }
};

} // namespace DAVUDAVOREV
