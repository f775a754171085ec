#pragma once

// The suit table's messages (main command 200), shared by the client and the stand-in's table. Each round the
// server draws one card of a 54-card deck and pays the players who staked on its suit, or on a joker; there is no
// banker. A bet's echo carries every chair's own totals, a player may repeat the last round's bets or take the
// round's back, and the result carries every chair's scores.

#include "Classes/Games/BankerTable/Protocol.h"
#include "libQuenmarix/Wire/Record.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace FIVESTARS {

inline constexpr std::uint16_t kKindID = 11;
using BANKER::kChairCount;

/// The areas, in the order of every per-area array of the records.
enum Area : std::uint8_t {
    kSpade = 0,
    kHeart = 1,
    kClub = 2,
    kDiamond = 3,
    kJoker = 4,
};
inline constexpr std::size_t kAreaCount = 5;
/// Drawn cards the history holds.
inline constexpr std::size_t kHistoryCards = 78;

// The phases and their clocks are those of the other betting tables.
using BANKER::GS_FREE;
using BANKER::GS_GAME_END;
using BANKER::GS_PLACE_JETTON;
using BANKER::IDI_FREE;
using BANKER::IDI_PLACE_JETTON;
/// The result's clock; a snapshot of the result phase runs clock 101 instead.
inline constexpr std::uint16_t IDI_GAME_END = BANKER::IDI_DISPATCH_CARD;

enum ServerSub : std::uint16_t {
    SUB_S_GAME_FREE = 99,
    SUB_S_GAME_START = 100,
    SUB_S_GAME_END = 101,
    SUB_S_PLACE_BET = 110,
    SUB_S_PLACE_BET_FAIL = 114,
    SUB_S_CONTINUE_BET = 115,
    SUB_S_TAKE_BACK = 116,
};

enum ClientSub : std::uint16_t {
    SUB_C_PLACE_BET = 5,
    SUB_C_TAKE_BACK = 10,
    SUB_C_CONTINUE_BET = 11,
};

// The card byte: the value in the low nibble (1-13; 14 and 15 the small and the big joker), the suit in the high
// nibble in this table's own order, 0x00 spade to 0x30 diamond and 0x40 the jokers.
inline constexpr std::uint8_t kSmallJoker = 0x4E;
inline constexpr std::uint8_t kBigJoker = 0x4F;

constexpr std::uint8_t cardValue(std::uint8_t card) {
    return card & 0x0F;
}
constexpr std::uint8_t cardSuit(std::uint8_t card) {
    return card & 0xF0;
}
/// One of the 54 cards.
constexpr bool isDeckCard(std::uint8_t card) {
    if (cardSuit(card) <= 0x30) return cardValue(card) >= 1 && cardValue(card) <= 13;
    return card == kSmallJoker || card == kBigJoker;
}
/// The area a card wins.
constexpr Area areaOf(std::uint8_t card) {
    return static_cast<Area>(std::min<std::uint8_t>(cardSuit(card) >> 4, kJoker));
}

using AreaScores = std::array<Score, kAreaCount>;
using AreaCounts = std::array<std::uint8_t, kAreaCount>;
/// Every chair's own total per area, chair by chair.
using ChairScores = std::array<AreaScores, kChairCount>;
using HistoryCards = std::array<std::uint8_t, kHistoryCards>;

constexpr bool noneNegative(const AreaScores& scores) {
    return std::ranges::all_of(scores, [](Score score) { return score >= 0; });
}
constexpr bool noneNegative(const ChairScores& chairs) {
    return std::ranges::all_of(chairs, [](const AreaScores& scores) { return noneNegative(scores); });
}
/// A history: each entry a card of the deck, or 0 for none yet.
constexpr bool isHistory(const HistoryCards& cards) {
    return std::ranges::all_of(cards, [](std::uint8_t card) { return card == 0 || isDeckCard(card); });
}
/// The area numbers 0-4 that the bet records carry beside the amounts.
inline constexpr AreaScores kAreaNumbers{0, 1, 2, 3, 4};

/// The player's limits for the round: the own total, then each area's own total.
struct UserLimits {
    static constexpr std::size_t kSize = 48;

    Score lUserLimitScore = 0;
    AreaScores lAreaLimitScore{};

    template <class Io> void fields(Io& io) { io(lUserLimitScore, lAreaLimitScore); }
};

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 16;

    std::uint8_t cbTimeLeave = 0;
    /// Shown under the areas' names.
    AreaCounts cbAreaHistory{};
    WirePadding<10> unused;

    template <class Io> void fields(Io& io) { io(cbTimeLeave, cbAreaHistory, unused); }
};

struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 80;

    std::uint8_t cbTimeLeave = 0;
    WirePadding<1> unused1;
    std::uint8_t cbRound = 0;
    AreaCounts cbAreaHistory{};
    /// A touch stakes the chip step times this.
    std::int32_t nMultiple = 1;
    UserLimits limits;
    WirePadding<20> unused2;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, unused1, cbRound, cbAreaHistory, nMultiple, limits, unused2);
    }
};

struct CMD_S_GAMEEND {
    static constexpr std::size_t kSize = 1709;

    std::uint8_t cbCard = 0;
    std::uint8_t cbTimeLeave = 0;
    /// Per chair: the round's net change, and what came back to it.
    std::array<Score, kChairCount> lFirstScore{};
    std::array<Score, kChairCount> lSecondScore{};
    WirePadding<78> unused1;
    AreaCounts cbAreaHistory{};
    WirePadding<24> unused2;

    template <class Io> void fields(Io& io) {
        io(cbCard, cbTimeLeave, lFirstScore, lSecondScore, unused1, cbAreaHistory, unused2);
        io.check(isDeckCard(cbCard));
    }
};

/// Sub 110: a bet was taken. It carries the bet and every chair's own totals after it.
struct CMD_S_UserPoint {
    static constexpr std::size_t kSize = 4082;

    ChairId wChairID = kNoChair;
    AreaScores lAreaNumbers = kAreaNumbers;
    AreaScores lBetScore{};
    ChairScores lUserBetScore{};

    template <class Io> void fields(Io& io) {
        io(wChairID, lAreaNumbers, lBetScore, lUserBetScore);
        io.check(isChair(wChairID, kChairCount) && noneNegative(lBetScore) && noneNegative(lUserBetScore));
    }
};

/// Subs 115 and 116: after a repeat or a take-back, the table's totals and every chair's own totals.
struct CMD_S_UserContinueDetain {
    static constexpr std::size_t kSize = 4042;

    ChairId wChairID = kNoChair;
    AreaScores lAllBetScore{};
    ChairScores lUserBetScore{};

    template <class Io> void fields(Io& io) {
        io(wChairID, lAllBetScore, lUserBetScore);
        io.check(isChair(wChairID, kChairCount) && noneNegative(lAllBetScore) && noneNegative(lUserBetScore));
    }
};

/// Sub 114: a bet, repeat or take-back was refused.
struct CMD_S_JettonFail {
    static constexpr std::size_t kSize = 4;

    WirePadding<4> unused;

    template <class Io> void fields(Io& io) { io(unused); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 204;

    std::uint8_t cbTimeLeave = 0;
    WirePadding<66> unused1;
    /// Oldest first; 0 past the last card drawn.
    HistoryCards cbHistory{};
    std::uint8_t cbRound = 0;
    WirePadding<5> unused2;
    AreaCounts cbAreaHistory{};
    UserLimits limits;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, unused1, cbHistory, cbRound, unused2, cbAreaHistory, limits);
        io.check(isHistory(cbHistory));
    }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 1110;

    std::uint8_t cbTimeLeave = 0;
    /// 100 or 101: the phase joined, and the id of the clock it runs.
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    HistoryCards cbHistory{};
    std::uint8_t cbRound = 0;
    WirePadding<882> unused1;
    std::int32_t nMultiple = 1;
    UserLimits limits;
    AreaCounts cbAreaHistory{};
    WirePadding<90> unused2;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbGameStatus, cbHistory, cbRound, unused1, nMultiple, limits, cbAreaHistory, unused2);
        io.check((cbGameStatus == GS_PLACE_JETTON || cbGameStatus == GS_GAME_END) && isHistory(cbHistory));
    }
};

/// Client subs 5 (a bet: the amount on its area alone) and 10 (take back: the player's own totals).
struct CMD_C_PlaceBet {
    static constexpr std::size_t kSize = 82;

    ChairId wChairID = kNoChair;
    AreaScores lAreaNumbers = kAreaNumbers;
    AreaScores lBetScore{};

    template <class Io> void fields(Io& io) { io(wChairID, lAreaNumbers, lBetScore); }
};

/// Client sub 11: repeat the last round's bets, given per area.
struct CMD_C_ContinueBet {
    static constexpr std::size_t kSize = 80;

    AreaScores lAreaNumbers = kAreaNumbers;
    AreaScores lBetScore{};

    template <class Io> void fields(Io& io) { io(lAreaNumbers, lBetScore); }
};

} // namespace FIVESTARS
