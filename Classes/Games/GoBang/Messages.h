/*
 * Describes the byte layout of the game's messages: a struct states its wire length in `kSize`,
 * and its `fields` template hands the members to an Io in wire order, so one list serves whatever
 * Io type is passed. The members follow each other without alignment gaps, and reserved bytes
 * stand in the list as WirePadding so that the lengths add up. Where a record names a chair,
 * `fields` ends with `io.check`, which has to follow the members because it tests the values just
 * read. The enums hold the numbers that select a record or fill its bytes.
 */
#pragma once

// Five-in-a-row's messages (main command 200), shared by the client and the stand-in's table. Chairs are checked as
// they are decoded; a point's coordinates are not, since the board store refuses a point off the board itself.

#include "libQuenmarix/Wire/Record.h"

#include <cstddef>
#include <cstdint>

namespace GOBANG {

inline constexpr std::uint16_t kKindID = 401;
inline constexpr std::uint16_t kChairCount = 2;
inline constexpr std::uint8_t kBoardLines = 15;
// 15 * 15 = 225 points, so a full board holds 225 stones. The cast makes the product a size_t,
// ready for use as a count or an array size.
inline constexpr std::size_t kBoardPoints = std::size_t(kBoardLines) * kBoardLines;

/// Stone colours on the board and in the move list.
enum StoneColour : std::uint8_t {
    kNoStone = 0,
    kBlackStone = 1,
    kWhiteStone = 2,
};

// Status numbers and sub numbers are separate sets: 100 is GS_PLAYING here and SUB_S_GAME_START
// below.
enum GameStatus : std::uint8_t {
    GS_FREE = 0,
    GS_PLAYING = 100,
};

/// Server to client.
enum ServerSub : std::uint16_t {
    // The values are wire numbers with gaps, such as 110 to 112, so a new entry needs its number
    // written out.
    SUB_S_GAME_START = 100,
    SUB_S_PLACE_CHESS = 101,
    SUB_S_REGRET_REQ = 102,
    SUB_S_REGRET_FAILE = 103,
    SUB_S_REGRET_RESULT = 104,
    SUB_S_PEACE_REQ = 105,
    SUB_S_PEACE_ANSWER = 106,
    SUB_S_BLACK_TRADE = 107,
    SUB_S_GAME_END = 108,
    SUB_S_CHESS_MANUAL = 109,
    SUB_S_REQ_SET_SCORE = 113,
    SUB_S_SET_SCORE_RESULT = 114,
    SUB_S_OFFLINE = 115,
};

/// Client to server.
enum ClientSub : std::uint16_t {
    SUB_C_PLACE_CHESS = 1,
    SUB_C_REGRET_REQ = 2,
    SUB_C_REGRET_ANSWER = 3,
    SUB_C_PEACE_REQ = 4,
    SUB_C_PEACE_ANSWER = 5,
    SUB_C_GIVEUP = 6,
    SUB_C_SET_SCORE = 11,
    SUB_C_ANSWER_SCORE = 12,
};

/// The reason of a refused regret that is shown: the opponent said no.
inline constexpr std::uint8_t kRegretRefused = 2;

// 2 + 2 + 3 = 7 bytes. Black has to be a real chair: kNoChair, the member's default, does not pass
// the check, so a sender has to fill it in.
struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 7;

    std::uint16_t wGameTime = 0;
    ChairId wBlackUser = kNoChair;
    WirePadding<3> reserved;

    template <class Io> void fields(Io& io) {
        io(wGameTime, wBlackUser, reserved);
        io.check(isChair(wBlackUser, kChairCount));
    }
};

// 1 + 1 + 2 + 2 + 2 * 2 = 10 bytes. The placing chair has to be 0 or 1, while the current chair
// may also be kNoChair, when nobody is to move.
struct CMD_S_PlaceChess {
    static constexpr std::size_t kSize = 10;

    std::uint8_t cbXPos = 0;
    std::uint8_t cbYPos = 0;
    ChairId wPlaceUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    std::array<std::uint16_t, kChairCount> wMoveTime{};

    template <class Io> void fields(Io& io) {
        io(cbXPos, cbYPos, wPlaceUser, wCurrentUser, wMoveTime);
        io.check(isChair(wPlaceUser, kChairCount) && isChairOrNone(wCurrentUser, kChairCount));
    }
};

struct CMD_S_RegretFaile {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbFaileReason = 0;

    template <class Io> void fields(Io& io) { io(cbFaileReason); }
};

// The padding counts towards the length: 2 + 2 + 2 + 4 = 10 bytes. Without `reserved` the chair
// would be read two bytes too early.
struct CMD_S_RegretResult {
    static constexpr std::size_t kSize = 10;

    WirePadding<2> reserved;
    ChairId wRegretUser = kNoChair;
    std::uint16_t wRegretCount = 0;
    WirePadding<4> tail;

    template <class Io> void fields(Io& io) {
        io(reserved, wRegretUser, wRegretCount, tail);
        io.check(isChair(wRegretUser, kChairCount));
    }
};

// 2 + 2 * 8 = 18 bytes, with the scores straight after the chair. A compiler would usually align
// the scores in memory, so the record has to go through `fields` and can't be copied as a block.
struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 18;

    /// 0xFFFF: a draw.
    ChairId wWinUser = kNoChair;
    std::array<Score, kChairCount> lUserScore{};

    template <class Io> void fields(Io& io) {
        io(wWinUser, lUserScore);
        io.check(isChairOrNone(wWinUser, kChairCount));
    }
};

/// One move of the list, as the board store keeps it and as sub 109 carries it.
struct tagChessManual {
    static constexpr std::size_t kSize = 3;

    std::uint8_t cbXPos = 0;
    std::uint8_t cbYPos = 0;
    std::uint8_t cbColor = kNoStone;

    template <class Io> void fields(Io& io) { io(cbXPos, cbYPos, cbColor); }
    friend bool operator==(const tagChessManual&, const tagChessManual&) = default;
};

struct CMD_S_ReqSetScore {
    static constexpr std::size_t kSize = 10;

    ChairId wChairID = kNoChair;
    Score lScore = 0;

    template <class Io> void fields(Io& io) {
        io(wChairID, lScore);
        io.check(isChair(wChairID, kChairCount));
    }
};

struct CMD_S_SetScoreResult {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbAgree = 0;

    template <class Io> void fields(Io& io) { io(cbAgree); }
};

// The time left is a single byte, so it can't exceed 255.
struct CMD_S_OffLIneMsg {
    static constexpr std::size_t kSize = 2;

    std::uint8_t cbOffline = 0;
    std::uint8_t cbLeftTime = 0;

    template <class Io> void fields(Io& io) { io(cbOffline, cbLeftTime); }
};

/// The free scene: who takes black in the next game.
struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 2;

    ChairId wBlackUser = kNoChair;

    template <class Io> void fields(Io& io) {
        io(wBlackUser);
        io.check(isChair(wBlackUser, kChairCount));
    }
};

// 1 + 1 + 2 + 2 + 2 + 3 + 2 * 2 + 4 = 19 bytes; a change to one member has to keep this sum and
// `kSize` equal.
struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 19;

    std::uint8_t cbOffline = 0;
    std::uint8_t cbLeftTime = 0;
    std::uint16_t wGameTime = 0;
    ChairId wBlackUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    WirePadding<3> reserved;
    std::array<std::uint16_t, kChairCount> wMoveTime{};
    WirePadding<4> tail;

    template <class Io> void fields(Io& io) {
        io(cbOffline, cbLeftTime, wGameTime, wBlackUser, wCurrentUser, reserved, wMoveTime, tail);
        io.check(isChair(wBlackUser, kChairCount) && isChairOrNone(wCurrentUser, kChairCount));
    }
};

struct CMD_C_PlaceChess {
    static constexpr std::size_t kSize = 2;

    std::uint8_t cbXPos = 0;
    std::uint8_t cbYPos = 0;

    template <class Io> void fields(Io& io) { io(cbXPos, cbYPos); }
};

/// Subs 3, 5 and 12: 1 agrees, 0 refuses.
struct CMD_C_Answer {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbAgree = 0;

    template <class Io> void fields(Io& io) { io(cbAgree); }
};

struct CMD_C_SetScore {
    static constexpr std::size_t kSize = 8;

    Score lScore = 0;

    template <class Io> void fields(Io& io) { io(lScore); }
};

} // namespace GOBANG
