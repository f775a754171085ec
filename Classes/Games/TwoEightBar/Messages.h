#pragma once

// The two-eight bar table's messages (main command 200), shared by the client and the stand-in's table. Each round
// the banker and three doors get two tiles each of a 40-tile set, two dice choose the hand dealt first, and the
// players bet on the six areas of the doors and the bridges between them.

#include "Classes/Games/BankerTable/DoorAreas.h"
#include "Classes/Games/BankerTable/Protocol.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace GANGBATTLE28 {

using namespace BANKER;
using namespace BANKER::doors;

inline constexpr std::uint16_t kKindID = 120;
inline constexpr const char* kProcessName = "pwrn";

/// The areas in the order of their sprites: upper door, left bridge, centre bridge, heaven door, lower door,
/// right bridge.
inline constexpr std::array<std::uint8_t, kAreaCount> AREA{1, 2, 3, 4, 5, 6};
/// The five chips, smallest first.
inline constexpr std::array<Score, 5> JecttonValue{100, 1'000, 10'000, 100'000, 1'000'000};

/// The banker's hand and one a door, two tiles each: banker, upper door, heaven door, lower door.
inline constexpr std::size_t kHandCount = 4;
inline constexpr std::size_t kHandTiles = 2;
inline constexpr std::size_t kTableTiles = kHandCount * kHandTiles;
using TableTiles = std::array<std::uint8_t, kTableTiles>;

/// The white board; the tiles one to nine are 0x01-0x09.
inline constexpr std::uint8_t kWhiteBoard = 0x10;

constexpr bool isTile(std::uint8_t tile) {
    return tile == kWhiteBoard || (tile >= 0x01 && tile <= 0x09);
}
constexpr bool isDie(std::uint8_t die) {
    return die >= 1 && die <= 6;
}

using CMD_S_PlaceJetton = PlaceJetton<kFirstArea, kLastArea>;
using CMD_S_PlaceJettonFail = PlaceJettonFail<kFirstArea, kLastArea>;

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbTimeLeave = 0;

    template <class Io> void fields(Io& io) { io(cbTimeLeave); }
};

struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 81;

    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    /// The most the player may stake this round.
    Score lUserMaxScore = 0;
    WirePadding<45> unused1;
    std::uint8_t cbTimeLeave = 0;
    WirePadding<17> unused2;

    template <class Io> void fields(Io& io) {
        io(wBankerUser, lBankerScore, lUserMaxScore, unused1, cbTimeLeave, unused2);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 100;

    std::uint8_t cbTimeLeave = 0;
    TableTiles cbTableCardArray{};
    WirePadding<40> unused1;
    /// Kept beside the tiles, not shown.
    std::array<std::uint8_t, 4> cbExtra{};
    WirePadding<1> unused2;
    std::array<std::uint8_t, 2> cbDice{};
    /// The banker's score of this round, and all of its winnings while seated.
    Score lBankerScore = 0;
    Score lBankerTotallScore = 0;
    std::uint16_t nBankerTime = 0;
    WirePadding<2> unused3;
    /// The player's net change of the round, and the stake that came back.
    Score lUserScore = 0;
    Score lUserReturnScore = 0;
    Score lRevenue = 0;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbTableCardArray, unused1, cbExtra, unused2, cbDice, lBankerScore, lBankerTotallScore,
           nBankerTime, unused3, lUserScore, lUserReturnScore, lRevenue);
        io.check(std::ranges::all_of(cbTableCardArray, isTile) && std::ranges::all_of(cbDice, isDie));
    }
};

/// Sub 108: the low 16 bits of the user ID of the player leaving the banker queue.
struct CMD_S_CancelBanker {
    static constexpr std::size_t kSize = 2;

    std::uint16_t wCancelUser = 0;

    template <class Io> void fields(Io& io) { io(wCancelUser); }
};

/// Sub 106 is a list of these; the table builds its history from the rounds it shows, so their content is not read.
inline constexpr std::size_t kServerRecordSize = 3;

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 155;

    std::uint8_t cbTimeLeave = 0;
    Score lUserMaxScore = 0;
    ChairId wBankerUser = kNoChair;
    WirePadding<2> unused1;
    Score lBankerWinScore = 0;
    Score lBankerScore = 0;
    bool bEnableSysBanker = false;
    WirePadding<45> unused2;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    WirePadding<64> unused3;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, lUserMaxScore, wBankerUser, unused1, lBankerWinScore, lBankerScore, bEnableSysBanker, unused2,
           lApplyBankerCondition, lAreaLimitScore, unused3);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

/// Per area 0-6 (the area byte), entry 0 unused.
using AreaScores = std::array<Score, kAreaCount + 1>;

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 308;

    AreaScores lAllJettonScore{};
    AreaScores lUserJettonScore{};
    WirePadding<45> unused1;
    Score lUserMaxScore = 0;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    /// The running round's tiles: not read, and 0 while betting runs.
    TableTiles cbTableCardArray{};
    ChairId wBankerUser = kNoChair;
    WirePadding<2> unused2;
    Score lBankerWinScore = 0;
    Score lBankerScore = 0;
    bool bEnableSysBanker = false;
    WirePadding<32> unused3;
    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    WirePadding<64> unused4;

    template <class Io> void fields(Io& io) {
        io(lAllJettonScore, lUserJettonScore, unused1, lUserMaxScore, lApplyBankerCondition, lAreaLimitScore,
           cbTableCardArray, wBankerUser, unused2, lBankerWinScore, lBankerScore, bEnableSysBanker, unused3,
           cbTimeLeave, cbGameStatus, unused4);
        const auto staked = [](Score score) { return score >= 0; };
        io.check(isChairOrNone(wBankerUser, kChairCount) && std::ranges::all_of(lUserJettonScore, staked) &&
                 (cbGameStatus == GS_PLACE_JETTON || cbGameStatus == GS_GAME_END));
    }
};

} // namespace GANGBATTLE28
