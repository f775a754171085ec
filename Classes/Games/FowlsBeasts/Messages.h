#pragma once

// The fowls-and-beasts table's messages (main command 200), shared by the client and the stand-in's table. A light
// runs round 28 lamps and stops on the round's animal; the players bet on eleven areas: eight animals, the shark,
// and the two groups of four, fowls and beasts. There is no banker seat.

#include "Classes/Games/BankerTable/Protocol.h"

#include <array>
#include <cstdint>

namespace RAZADIDUDOVOZA {

using namespace BANKER;

inline constexpr std::uint16_t kKindID = 123;
inline constexpr std::uint8_t kAreaCount = 11;
inline constexpr std::uint8_t kFirstArea = 1;
inline constexpr std::uint8_t kLastArea = 11;
/// Per-area arrays on the wire: index 0 and 12 carry no area.
inline constexpr std::size_t kWireAreas = 13;
inline constexpr std::size_t kLampCount = 28;
/// The target and bonus lamps count to 28, which stands for lamp 0.
inline constexpr std::uint8_t kLastLampNumber = 28;
/// The shark's lamp: its round has a second run for the bonus.
inline constexpr std::uint8_t kSharkLamp = 18;

/// The areas, as the wire numbers them.
enum Area : std::uint8_t {
    kRabbit = 1,
    kSwallow = 2,
    kDove = 3,
    kPeacock = 4,
    kEagle = 5,
    kLion = 6,
    kPanda = 7,
    kMonkey = 8,
    kShark = 9,
    kFowls = 10,
    kBeasts = 11,
};

/// The six chips, smallest first.
inline constexpr std::array<Score, 6> GoldArray{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000};

enum LightServerSub : std::uint16_t {
    SUB_S_CLEAR_JETTON = 111,
    SUB_S_CONTINUE_JETTON = 112,
};
enum LightClientSub : std::uint16_t {
    SUB_C_BET = 11,
    SUB_C_CLEAR_JETTON = 157,
    SUB_C_CONTINUE_JETTON = 158,
};

using AreaScores = std::array<Score, kWireAreas>;

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 17;

    std::uint8_t cbTimeLeave = 0;
    WirePadding<16> unused;

    template <class Io> void fields(Io& io) { io(cbTimeLeave, unused); }
};

/// The banker fields keep the betting tables' common places; this table reads the own maximum and the seconds.
struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 32;

    ChairId wBankerUser = kNoChair;
    Score lBankerScore = 0;
    Score lUserMaxScore = 0;
    std::uint8_t cbTimeLeave = 0;
    WirePadding<13> unused;

    template <class Io> void fields(Io& io) { io(wBankerUser, lBankerScore, lUserMaxScore, cbTimeLeave, unused); }
};

struct CMD_S_PlaceJetton {
    static constexpr std::size_t kSize = 116;

    ChairId wChairID = kNoChair;
    std::uint8_t cbJettonArea = 0;
    Score lJettonScore = 0;
    /// The bet comes from a robot player.
    std::uint8_t cbAndroid = 0;
    WirePadding<104> unused;

    template <class Io> void fields(Io& io) { io(wChairID, cbJettonArea, lJettonScore, cbAndroid, unused); }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 208;

    std::uint8_t cbTimeLeave = 0;
    /// The lamp the light stops on, 0-27; 28 stands for lamp 0.
    std::uint8_t cbTargetLamp = 0;
    /// A shark round's second run ends on this lamp, likewise.
    std::uint8_t cbBonusLamp = 0;
    std::uint8_t cbShaYuAddMulti = 0;
    WirePadding<20> unused1;
    Score lUserScore = 0;
    WirePadding<176> unused2;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, cbTargetLamp, cbBonusLamp, cbShaYuAddMulti, unused1, lUserScore, unused2);
        // A lamp past the track would be read past the lamp tables; only a shark round runs to its bonus lamp.
        io.check(cbTargetLamp <= kLastLampNumber && (cbTargetLamp != kSharkLamp || cbBonusLamp <= kLastLampNumber));
    }
};

/// Sub 107 carries a refused bet, of which only the size is looked at.
struct CMD_S_PlaceJettonFail {
    static constexpr std::size_t kSize = 11;

    ChairId wPlaceUser = kNoChair;
    std::uint8_t lJettonArea = 0;
    Score lPlaceScore = 0;

    template <class Io> void fields(Io& io) { io(wPlaceUser, lJettonArea, lPlaceScore); }
};

/// The outcomes a past-round record flags, in the record's order.
inline constexpr std::size_t kRecordFlags = 12;

/// Sub 106 is a list of these, oldest first: one flag an outcome, so that one round may enter more than one.
struct tagServerGameRecord {
    static constexpr std::size_t kSize = 13;

    std::array<std::uint8_t, kRecordFlags> bFlags{};
    WirePadding<1> unused;

    template <class Io> void fields(Io& io) { io(bFlags, unused); }
};

/// Sub 111: the areas' totals after somebody took back their bets.
struct CMD_S_CeanJetton {
    static constexpr std::size_t kSize = 104;

    AreaScores lAllJettonScore{};

    template <class Io> void fields(Io& io) { io(lAllJettonScore); }
};

/// Sub 112: somebody staked the last round's bets again.
struct CMD_S_ContiueJetton {
    static constexpr std::size_t kSize = 211;

    AreaScores lAllJettonScore{};
    AreaScores lUserJettonScore{};
    ChairId wChairID = kNoChair;
    std::uint8_t cbAndroid = 0;

    template <class Io> void fields(Io& io) { io(lAllJettonScore, lUserJettonScore, wChairID, cbAndroid); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 166;

    WirePadding<8> unused1;
    std::uint8_t cbTimeLeave = 0;
    Score lUserMaxScore = 0;
    WirePadding<48> unused2;
    ChairId wBankerUser = kNoChair;
    WirePadding<18> unused3;
    std::uint8_t bEnableSysBanker = 0;
    WirePadding<80> unused4;

    template <class Io> void fields(Io& io) {
        io(unused1, cbTimeLeave, lUserMaxScore, unused2, wBankerUser, unused3, bEnableSysBanker, unused4);
    }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 409;

    AreaScores lAllJettonScore{};
    AreaScores lUserJettonScore{};
    Score lUserMaxScore = 0;
    WirePadding<66> unused1;
    ChairId wBankerUser = kNoChair;
    WirePadding<18> unused2;
    std::uint8_t bEnableSysBanker = 0;
    WirePadding<32> unused3;
    std::uint8_t cbTimeLeave = 0;
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    WirePadding<72> unused4;

    template <class Io> void fields(Io& io) {
        io(lAllJettonScore, lUserJettonScore, lUserMaxScore, unused1, wBankerUser, unused2, bEnableSysBanker, unused3,
           cbTimeLeave, cbGameStatus, unused4);
    }
};

/// Client sub 157: the player takes back every own bet of the round.
struct CMD_C_ClearJetton {
    static constexpr std::size_t kSize = 2;

    ChairId wChairID = kNoChair;

    template <class Io> void fields(Io& io) { io(wChairID); }
};

/// Client sub 158: the player stakes the last round's bets again.
struct CMD_C_ContinueJetton {
    static constexpr std::size_t kSize = 220;

    ChairId wChairID = kNoChair;
    WirePadding<218> unused;

    template <class Io> void fields(Io& io) { io(wChairID, unused); }
};

} // namespace RAZADIDUDOVOZA
