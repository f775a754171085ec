#pragma once

// The bumper-car table's messages (main command 200), shared by the client and the stand-in's table. A highlight
// runs round a wheel of 32 car slots and stops on the round's slot; the slot's car decides which of eight areas
// wins. The records below add to the betting tables' common ones.

#include "Classes/Games/BankerTable/Protocol.h"

#include <array>
#include <cstdint>

namespace PENGPENGCAR {

using namespace BANKER;

inline constexpr std::uint16_t kKindID = 108;
inline constexpr std::uint8_t kAreaCount = 8;
inline constexpr std::uint8_t kFirstArea = 1;
inline constexpr std::uint8_t kLastArea = 8;
/// Per-area arrays of the play snapshot: entry j is area j + 1, the last one unused.
inline constexpr std::size_t kWireAreas = 9;
inline constexpr std::uint8_t kSlotCount = 32;

/// The chips, smallest first; the last has no button.
inline constexpr std::array<Score, 7> g_lJettons{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000};

enum CarServerSub : std::uint16_t {
    SUB_S_CHECK_IMAGE = 109,
};

using AreaScores = std::array<Score, kWireAreas>;

using CMD_S_PlaceJetton = PlaceJetton<kFirstArea, kLastArea>;
using CMD_S_CancelBanker = CancelBankerByChair;

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 1;

    std::uint8_t cbTimeLeave = 0;

    template <class Io> void fields(Io& io) { io(cbTimeLeave); }
};

struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 24;

    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    Score lUserMaxScore = 0;
    std::uint8_t cbTimeLeave = 0;
    WirePadding<5> unused;

    template <class Io> void fields(Io& io) {
        io(wBankerUser, lBankerScore, lUserMaxScore, cbTimeLeave, unused);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 48;

    std::uint8_t cbTimeLeave = 0;
    /// The winning slot, 1-32.
    std::uint8_t cbCarSlot = 1;
    WirePadding<2> unused1;
    Score lBankerScore = 0;
    WirePadding<12> unused2;
    Score lUserScore = 0;
    /// The second figures of the player's and the banker's rows in the result panel.
    Score lUserReturnScore = 0;
    Score lBankerSecondScore = 0;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbCarSlot, unused1, lBankerScore, unused2, lUserScore, lUserReturnScore, lBankerSecondScore);
        // The run ends only on a slot of the wheel.
        io.check(inRange(cbCarSlot, 1, kSlotCount));
    }
};

/// Sub 107: a refused bet, of which only the size is looked at.
struct CMD_S_PlaceJettonFail {
    static constexpr std::size_t kSize = 11;

    ChairId wPlaceUser = kNoChair;
    std::uint8_t lJettonArea = 0;
    Score lPlaceScore = 0;

    template <class Io> void fields(Io& io) { io(wPlaceUser, lJettonArea, lPlaceScore); }
};

/// Sub 109, of which only the size is looked at.
struct CMD_C_CheckImage {
    static constexpr std::size_t kSize = 4;

    std::uint32_t dwImage = 0;

    template <class Io> void fields(Io& io) { io(dwImage); }
};

/// Sub 106 is a list of these, oldest first: per area 1-8, whether it won.
struct tagServerGameRecord {
    static constexpr std::size_t kSize = 9;

    std::array<std::uint8_t, kAreaCount> bWinner{};
    WirePadding<1> unused;

    template <class Io> void fields(Io& io) { io(bWinner, unused); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 110;

    std::uint8_t cbTimeLeave = 0;
    Score lUserMaxScore = 0;
    ChairId wBankerUser = kNoChair;
    WirePadding<2> unused1;
    Score lBankerWinScore = 0;
    Score lBankerScore = 0;
    std::uint8_t bEnableSysBanker = 0;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    WirePadding<64> unused2;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, lUserMaxScore, wBankerUser, unused1, lBankerWinScore, lBankerScore, bEnableSysBanker,
           lApplyBankerCondition, lAreaLimitScore, unused2);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 288;

    AreaScores lAllJettonScore{};
    AreaScores lUserJettonScore{};
    Score lUserMaxScore = 0;
    Score lApplyBankerCondition = 0;
    Score lAreaLimitScore = 0;
    WirePadding<1> unused1;
    ChairId wBankerUser = kNoChair;
    WirePadding<2> unused2;
    Score lBankerWinScore = 0;
    Score lBankerScore = 0;
    std::uint8_t bEnableSysBanker = 0;
    WirePadding<32> unused3;
    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    WirePadding<64> unused4;

    template <class Io> void fields(Io& io) {
        io(lAllJettonScore, lUserJettonScore, lUserMaxScore, lApplyBankerCondition, lAreaLimitScore, unused1,
           wBankerUser, unused2, lBankerWinScore, lBankerScore, bEnableSysBanker, unused3, cbTimeLeave, cbGameStatus,
           unused4);
        io.check(isChairOrNone(wBankerUser, kChairCount));
    }
};

} // namespace PENGPENGCAR
