/*
 * Describes the game's messages as records that each list their members once, in wire order, in a
 * `fields` template. Whatever `Io` is passed walks that same list, so changing its order changes
 * the wire format. `kSize` is the byte count of the listed fields, with reserved stretches holding
 * later fields at their offsets. After the list come the range checks, which separate chairs that
 * must be real from those that may be absent.
 */
#pragma once

// Golden flower's messages (main command 200), shared by the client and the stand-in's table. Every chair is
// checked against the five chairs as it is decoded: chairs index the five-entry lists of the table.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace SANSHUN {

inline constexpr std::uint16_t kKindID = 6;
// Sizes the per-chair arrays and so the messages too: in `CMD_S_GameEnd` each chair takes 8 bytes
// of score and 3 of cards. A new count means new `kSize` values.
inline constexpr std::uint16_t kChairCount = 5;
inline constexpr std::size_t kHandCount = 3;

using Hand = std::array<std::uint8_t, kHandCount>;

enum GameStatus : std::uint8_t {
    GS_T_FREE = 0,
    GS_T_PLAY = 100,
};

/// Server to client.
enum ServerSub : std::uint16_t {
    SUB_S_KEEP = 11,
    SUB_S_GAME_START = 100,
    SUB_S_ADD_SCORE = 101,
    SUB_S_GIVE_UP = 102,
    SUB_S_GAME_END = 104,
    SUB_S_COMPARE_CARD = 105,
    SUB_S_LOOK_CARD = 106,
    SUB_S_PLAYER_EXIT = 107,
    SUB_S_OPEN_CARD = 108,
    SUB_S_WAIT_COMPARE = 109,
};

/// Client to server.
enum ClientSub : std::uint16_t {
    SUB_C_ADD_SCORE = 1,
    SUB_C_GIVE_UP = 2,
    SUB_C_COMPARE_CARD = 3,
    SUB_C_LOOK_CARD = 4,
    SUB_C_OPEN_CARD = 5,
    SUB_C_WAIT_COMPARE = 6,
};

/// What a bet was, in the server's bet message.
enum class BetKind : std::uint16_t {
    Raise = 0,
    Follow = 1,
    Other = 4,
};

/// The kind and flag of the client's bet.
inline constexpr std::uint16_t kBetBeforeAction = 0xFFFF;
// Tells apart the two bets that go out under the same kind, `kBetBeforeAction`: the one before a
// comparison and the one before the showdown.
enum class BetFlag : std::uint16_t {
    Plain = 0,
    Compare = 1,
    Open = 2,
};

// For chairs that must be real. `kNoChair` fails here, so a record whose required chair was left
// at its default does not pass.
constexpr bool chairs(std::initializer_list<ChairId> list) {
    for (const ChairId chair : list)
        if (!isChair(chair, kChairCount)) return false;
    return true;
}
// For chairs that may be absent, such as the current player when nobody is to move.
constexpr bool chairsOrNone(std::initializer_list<ChairId> list) {
    for (const ChairId chair : list)
        if (!isChairOrNone(chair, kChairCount)) return false;
    return true;
}

struct CMD_S_GameStart {
    // Packed without alignment gaps: 8 + 8 + 16 + 2 + 2 + 5 + 8 + 8 + 8 = 65. The five status
    // bytes put the scores after them at odd offsets, so the struct's memory layout is not the
    // wire layout.
    static constexpr std::size_t kSize = 65;

    Score lMaxScore = 0;
    Score lCellScore = 0;
    WirePadding<16> reserved1;
    ChairId wBankerUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    Score lCurrentTimes = 0;
    WirePadding<8> reserved2;
    Score lAnte = 0;

    template <class Io> void fields(Io& io) {
        io(lMaxScore, lCellScore, reserved1, wBankerUser, wCurrentUser, cbPlayStatus, lCurrentTimes, reserved2, lAnte);
        io.check(chairsOrNone({wBankerUser, wCurrentUser}));
    }
};

struct CMD_S_AddScore {
    static constexpr std::size_t kSize = 24;

    // The check below covers the chairs alone, so a reader should be ready for a value outside the
    // enumerators.
    BetKind wCompareState = BetKind::Raise;
    ChairId wCurrentUser = kNoChair;
    ChairId wAddScoreUser = kNoChair;
    WirePadding<2> reserved;
    Score lAddScoreCount = 0;
    Score lCurrentTimes = 0;

    template <class Io> void fields(Io& io) {
        io(wCompareState, wCurrentUser, wAddScoreUser, reserved, lAddScoreCount, lCurrentTimes);
        // Someone must have made the bet, while the next player may be absent.
        io.check(chairsOrNone({wCurrentUser}) && chairs({wAddScoreUser}));
    }
};

/// Subs 102 (gave up), 107 (left) and 109 (is choosing whom to compare with) carry one chair.
struct CMD_S_Chair {
    static constexpr std::size_t kSize = 2;

    ChairId wChair = kNoChair;

    template <class Io> void fields(Io& io) {
        io(wChair);
        io.check(chairs({wChair}));
    }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 105;

    /// The server's figure for the end panel, shown on the rows of the players who did not lose.
    Score lGameTax = 0;
    std::array<Score, kChairCount> lGameScore{};
    std::array<Hand, kChairCount> cbCardData{};
    WirePadding<42> reserved;

    // There is no chair field to check: both arrays have an entry for every chair.
    template <class Io> void fields(Io& io) { io(lGameTax, lGameScore, cbCardData, reserved); }
};

struct CMD_S_CompareCard {
    static constexpr std::size_t kSize = 12;

    ChairId wCompareUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    std::array<ChairId, 2> wComparedUser{kNoChair, kNoChair};
    ChairId wLostUser = kNoChair;
    ChairId wWinUser = kNoChair;

    template <class Io> void fields(Io& io) {
        io(wCompareUser, wCurrentUser, wComparedUser, wLostUser, wWinUser);
        // The comparing chair, both compared chairs, the loser and the winner must all be real,
        // since each takes part in the comparison. The current player may be none.
        io.check(chairs({wCompareUser, wComparedUser[0], wComparedUser[1], wLostUser, wWinUser}) &&
                 chairsOrNone({wCurrentUser}));
    }
};

struct CMD_S_LookCard {
    static constexpr std::size_t kSize = 5;

    ChairId wLookCardUser = kNoChair;
    Hand cbCardData{};

    template <class Io> void fields(Io& io) {
        io(wLookCardUser, cbCardData);
        io.check(chairs({wLookCardUser}));
    }
};

struct CMD_S_OpenCard {
    static constexpr std::size_t kSize = 5;

    ChairId wOpenUser = kNoChair;
    ChairId wKeptUser = kNoChair;
    std::uint8_t cbSystemOpen = 0;

    template <class Io> void fields(Io& io) {
        io(wOpenUser, wKeptUser, cbSystemOpen);
        // `wKeptUser` may be none, so test it before using it as an index.
        io.check(chairs({wOpenUser}) && chairsOrNone({wKeptUser}));
    }
};

/// Scene of status 0: the client reads nothing of it.
struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 96;

    // Nothing is read from these bytes, yet they are listed so that the record still accounts for
    // its full 96.
    WirePadding<96> reserved;

    template <class Io> void fields(Io& io) { io(reserved); }
};

/// Scene of status 100, for a player who joins a hand under way.
struct CMD_S_StatusPlay {
    // The sum is 24 for three scores, 8 reserved, 4 for two chairs, 10 for two byte lists, 40 for
    // table scores, 3 + 1 for the hand and its padding, 24 for bet times, padding and ante, 10 for
    // the last bet and 64 reserved: 188.
    static constexpr std::size_t kSize = 188;

    Score lCellScore = 0;
    Score lMaxScore = 0;
    Score lCurrentTimes = 0;
    WirePadding<8> reserved1;
    ChairId wBankerUser = kNoChair;
    ChairId wCurrentUser = kNoChair;
    std::array<std::uint8_t, kChairCount> cbPlayStatus{};
    std::array<std::uint8_t, kChairCount> bMingZhu{};
    std::array<Score, kChairCount> lTableScore{};
    // Room for a single hand, where `CMD_S_GameEnd` carries five.
    Hand cbHandCardData{};
    WirePadding<1> reserved2;
    Score lBetTimes = 0;
    WirePadding<8> reserved3;
    Score lAnte = 0;
    ChairId wLastBetUser = kNoChair;
    Score lLastBetScore = 0;
    WirePadding<64> reserved4;

    template <class Io> void fields(Io& io) {
        io(lCellScore, lMaxScore, lCurrentTimes, reserved1, wBankerUser, wCurrentUser, cbPlayStatus, bMingZhu,
           lTableScore, cbHandCardData, reserved2, lBetTimes, reserved3, lAnte, wLastBetUser, lLastBetScore, reserved4);
        // The last bettor may be absent as well as the banker and the current player.
        io.check(chairsOrNone({wBankerUser, wCurrentUser, wLastBetUser}));
    }
};

struct CMD_C_AddScore {
    static constexpr std::size_t kSize = 12;

    // A plain integer and not a `BetKind`, because it also carries `kBetBeforeAction`, which is no
    // enumerator. The check therefore tests the flag and leaves this field alone.
    std::uint16_t wState = 0;
    Score lScore = 0;
    BetFlag wFlag = BetFlag::Plain;

    template <class Io> void fields(Io& io) {
        io(wState, lScore, wFlag);
        io.check(wFlag == BetFlag::Plain || wFlag == BetFlag::Compare || wFlag == BetFlag::Open);
    }
};

struct CMD_C_CompareCard {
    static constexpr std::size_t kSize = 2;

    ChairId wCompareUser = kNoChair;

    template <class Io> void fields(Io& io) {
        io(wCompareUser);
        // A target is required, so the sender has to rule out `kNoChair` before building this
        // record.
        io.check(chairs({wCompareUser}));
    }
};

} // namespace SANSHUN
