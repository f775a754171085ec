#pragma once

// The banker-grab ox games' messages (main command 200), shared by the client and the stand-in's table. The two
// kinds send the same game messages; their snapshots of a deal in progress differ by one leading byte, which the
// records take as a parameter. Every chair that indexes the four seats is checked as it is decoded.

#include "Classes/Games/OxCommon/OxLogic.h"
#include "Classes/Games/OxCommon/OxMessages.h"
#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace OXNEWFOUR {

inline constexpr std::uint16_t kChairCount = 4;
inline constexpr std::size_t kCardCount = ox::kHandSize;

using ChairHands = std::array<ox::Hand, kChairCount>;

using ox::GameStatus;
using ox::ServerSub;
using enum ox::GameStatus;
using enum ox::ServerSub;

/// Client to server.
enum ClientSub : std::uint16_t {
    SUB_C_CALL_BANKER = 1,
    SUB_C_ADD_SCORE = 2,
    SUB_C_OPEN_CARD = 3,
};

/// The bet phase: the most a player may bet, and the banker (0xFFFF: none yet).
struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 10;

    Score lTurnMaxScore = 0;
    ChairId wBankerUser = kNoChair;

    template <class Io> void fields(Io& io) {
        io(lTurnMaxScore, wBankerUser);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_AddScore {
    static constexpr std::size_t kSize = 14;

    WirePadding<4> reserved;
    ChairId wAddScoreUser = kNoChair;
    Score lAddScoreCount = 0;

    template <class Io> void fields(Io& io) {
        io(reserved, wAddScoreUser, lAddScoreCount);
        io.check(isChair(wAddScoreUser, kChairCount));
    }
};

struct CMD_S_PlayerExit {
    static constexpr std::size_t kSize = 2;

    ChairId wPlayerID = kNoChair;

    template <class Io> void fields(Io& io) {
        io(wPlayerID);
        io.check(isChair(wPlayerID, kChairCount));
    }
};

/// Five cards a chair, in chair order; a chair not dealt in has five zero bytes.
struct CMD_S_SendCard {
    static constexpr std::size_t kSize = 20;

    ChairHands cbCardData{};

    template <class Io> void fields(Io& io) { io(cbCardData); }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 68;

    std::array<Score, kChairCount> lGameTax{};
    std::array<Score, kChairCount> lGameScore{};
    WirePadding<4> reserved;

    template <class Io> void fields(Io& io) { io(lGameTax, lGameScore, reserved); }
};

struct CMD_S_OpenCard {
    static constexpr std::size_t kSize = 3;

    ChairId wPlayerID = kNoChair;
    std::uint8_t bOpen = 0;

    template <class Io> void fields(Io& io) {
        io(wPlayerID, bOpen);
        io.check(isChair(wPlayerID, kChairCount));
    }
};

/// The chair asked now whether it grabs the banker seat.
struct CMD_S_CallBanker {
    static constexpr std::size_t kSize = 3;

    ChairId wCallBanker = kNoChair;
    std::uint8_t bFirstTimes = 0;

    template <class Io> void fields(Io& io) {
        io(wCallBanker, bFirstTimes);
        io.check(isChairOrNone(wCallBanker, kChairCount));
    }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 138;

    Score lCellScore = 0;
    WirePadding<130> reserved;

    template <class Io> void fields(Io& io) { io(lCellScore, reserved); }
};

/// The snapshots of a deal in progress. `Lead` is the head that no client reads: 9 bytes in kind 27, 8 in kind 20.
template <std::size_t Lead> struct StatusCall {
    static constexpr std::size_t kSize = Lead + 137;

    WirePadding<Lead> head;
    ChairId wCallBanker = kNoChair;
    std::uint8_t cbDynamicJoin = 0;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    WirePadding<130> tail;

    template <class Io> void fields(Io& io) {
        io(head, wCallBanker, cbDynamicJoin, cbPlayStatus, tail);
        io.check(isChairOrNone(wCallBanker, kChairCount));
    }
};

template <std::size_t Lead> struct StatusScore {
    static constexpr std::size_t kSize = Lead + 193;

    WirePadding<Lead> head;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    std::uint8_t cbDynamicJoin = 0;
    Score lTurnMaxScore = 0;
    std::array<Score, kChairCount> lTableScore{};
    WirePadding<16> middle;
    ChairId wBankerUser = kNoChair;
    WirePadding<130> tail;

    template <class Io> void fields(Io& io) {
        io(head, cbPlayStatus, cbDynamicJoin, lTurnMaxScore, lTableScore, middle, wBankerUser, tail);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

template <std::size_t Lead> struct StatusPlay {
    static constexpr std::size_t kSize = Lead + 217;

    WirePadding<Lead> head;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    std::uint8_t cbDynamicJoin = 0;
    Score lTurnMaxScore = 0;
    std::array<Score, kChairCount> lTableScore{};
    WirePadding<16> middle;
    ChairId wBankerUser = kNoChair;
    ChairHands cbHandCardData{};
    WirePadding<134> tail;

    template <class Io> void fields(Io& io) {
        io(head, cbPlayStatus, cbDynamicJoin, lTurnMaxScore, lTableScore, middle, wBankerUser, cbHandCardData, tail);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

/// Kind 27's heads are 9 bytes, kind 20's 8.
inline constexpr std::size_t kFourLead = 9;
inline constexpr std::size_t kTwoLead = 8;

struct CMD_C_CallBanker {
    static constexpr std::size_t kSize = 1;

    std::uint8_t bBanker = 0;

    template <class Io> void fields(Io& io) { io(bBanker); }
};

struct CMD_C_AddScore {
    static constexpr std::size_t kSize = 12;

    WirePadding<4> reserved;
    Score lScore = 0;

    template <class Io> void fields(Io& io) { io(reserved, lScore); }
};

struct CMD_C_OxCard {
    static constexpr std::size_t kSize = 1;

    std::uint8_t bOX = 0;

    template <class Io> void fields(Io& io) { io(bOX); }
};

} // namespace OXNEWFOUR
