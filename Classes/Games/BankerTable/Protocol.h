#pragma once

// What every betting table of up to 100 players shares with its server: the phases, the clocks, the sub commands
// common to the tables and the records whose layout they all keep. A table declares its own records beside these.

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>

namespace BANKER {

inline constexpr std::uint16_t kChairCount = 100;

/// The frame's game status byte.
enum TableStatus : std::uint8_t {
    GS_FREE = 0,
    GS_PLACE_JETTON = 100,
    GS_GAME_END = 101,
};

/// Game clocks, always run at the own chair.
enum ClockId : std::uint16_t {
    IDI_FREE = 99,
    IDI_PLACE_JETTON = 100,
    IDI_DISPATCH_CARD = 301,
};

enum ServerSub : std::uint16_t {
    SUB_S_GAME_FREE = 99,
    SUB_S_GAME_START = 100,
    SUB_S_PLACE_JETTON = 101,
    SUB_S_GAME_END = 102,
    SUB_S_APPLY_BANKER = 103,
    SUB_S_CHANGE_BANKER = 104,
    SUB_S_SEND_RECORD = 106,
    SUB_S_PLACE_JETTON_FAIL = 107,
    SUB_S_CANCEL_BANKER = 108,
};

enum ClientSub : std::uint16_t {
    SUB_C_PLACE_JETTON = 1,
    SUB_C_APPLY_BANKER = 2,
    SUB_C_CANCEL_BANKER = 3,
};

/// Somebody's bet, echoed to the whole table. `First`-`Last` are the table's areas.
template <std::uint8_t First, std::uint8_t Last> struct PlaceJetton {
    static constexpr std::size_t kSize = 12;

    ChairId wChairID = kNoChair;
    std::uint8_t cbJettonArea = 0;
    Score lJettonScore = 0;
    bool cbAndroid = false;

    template <class Io> void fields(Io& io) {
        io(wChairID, cbJettonArea, lJettonScore, cbAndroid);
        io.check(isChair(wChairID, kChairCount) && inRange(cbJettonArea, First, Last) && lJettonScore >= 0);
    }
};

/// A bet the server refused. The area is checked as strictly as an echoed bet's.
template <std::uint8_t First, std::uint8_t Last> struct PlaceJettonFail {
    static constexpr std::size_t kSize = 11;

    ChairId wPlaceUser = kNoChair;
    std::uint8_t lJettonArea = 0;
    Score lPlaceScore = 0;

    template <class Io> void fields(Io& io) {
        io(wPlaceUser, lJettonArea, lPlaceScore);
        io.check(isChair(wPlaceUser, kChairCount) && inRange(lJettonArea, First, Last));
    }
};

/// Sub 100 at the tables that give the betting seconds at byte 18, after the banker and the own maximum; `Size` is
/// the table's whole record, its tail unread.
template <std::size_t Size> struct BettingStart {
    static constexpr std::size_t kSize = Size;

    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    Score lUserMaxScore = 0;
    std::uint8_t cbTimeLeave = 0;
    WirePadding<Size - 19> unused;

    template <class Io> void fields(Io& io) {
        io(wBankerUser, lBankerScore, lUserMaxScore, cbTimeLeave, unused);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

/// A refused bet at the tables whose record carries a byte more after the score (12 bytes); the area is checked
/// as strictly.
template <std::uint8_t First, std::uint8_t Last> struct PlaceBetFail {
    static constexpr std::size_t kSize = 12;

    ChairId wPlaceUser = kNoChair;
    std::uint8_t lJettonArea = 0;
    Score lPlaceScore = 0;
    WirePadding<1> unused;

    template <class Io> void fields(Io& io) {
        io(wPlaceUser, lJettonArea, lPlaceScore, unused);
        io.check(isChair(wPlaceUser, kChairCount) && inRange(lJettonArea, First, Last));
    }
};

/// Sub 103: a chair joins the banker queue.
struct CMD_S_ApplyBanker {
    static constexpr std::size_t kSize = 2;

    ChairId wApplyUser = kNoChair;

    template <class Io> void fields(Io& io) { io(wApplyUser); }
};
/// Sub 108 at the tables whose record names the chair leaving the banker queue; each table declares its own
/// sub 108, since some name the player otherwise.
struct CancelBankerByChair {
    static constexpr std::size_t kSize = 2;

    ChairId wCancelUser = kNoChair;

    template <class Io> void fields(Io& io) { io(wCancelUser); }
};

/// Sub 104: the banker seat changes hands; 0xFFFF leaves it to the system, or to nobody.
struct CMD_S_ChangeBanker {
    static constexpr std::size_t kSize = 10;

    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;

    template <class Io> void fields(Io& io) {
        io(wBankerUser, lBankerScore);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

/// Client sub 1: a chip on an area.
struct CMD_C_PlaceJetton {
    static constexpr std::size_t kSize = 9;

    std::uint8_t cbJettonArea = 0;
    Score lJettonScore = 0;

    template <class Io> void fields(Io& io) { io(cbJettonArea, lJettonScore); }
};

} // namespace BANKER
