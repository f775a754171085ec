#pragma once

// The forest animal wheel's messages (main command 200), shared by the client and the stand-in's table. A ring of
// 24 animals turns about a pointer over 24 coloured bases; the players bet on the twelve animal-and-colour items and
// on banker, player and tie.

#include "libQuenmarix/Wire/Record.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace FORESETKINGDOM {

inline constexpr std::uint16_t kKindID = 614;
inline constexpr std::uint16_t kChairCount = 100;

enum eAnimalType : std::int32_t { kLion = 0, kPanda = 1, kMonkey = 2, kRabbit = 3 };
enum eColorType : std::int32_t { kRed = 0, kGreen = 1, kYellow = 2 };
enum enC3DAnimalStatus : std::int32_t { kStandby = 0, kSpin = 1, kDance = 2 };
enum eSideType : std::int32_t { kBanker = 0, kPlayer = 1, kTie = 2 };

inline constexpr std::int32_t kAnimalCount = 4;
inline constexpr std::int32_t kColorCount = 3;
inline constexpr std::int32_t kSideCount = 3;
inline constexpr std::size_t kAnimalItems = 12;
inline constexpr std::size_t kItemCount = kAnimalItems + kSideCount;
inline constexpr std::size_t kSlotCount = 24;
/// The most extra lights a result carries.
inline constexpr std::size_t kMaxLights = 20;

/// The frame's game status byte and the round's phases.
enum TableStatus : std::uint8_t { GS_FREE = 0, GS_PLACE_JETTON = 100, GS_GAME_END = 101 };
enum RoundPhase : std::int32_t { kPhaseNone = -1, kPhaseFree = 99, kPhaseBetting = 100, kPhaseResult = 102 };
inline constexpr std::uint16_t IDI_FREE = 99;

enum PrizeMode : std::int32_t {
    kModeSingle = 0,
    kModeColour = 1,
    kModeAnimal = 2,
    kModeCrown = 3,
    kModeLights = 4,
    kModeLightning = 5,
};

enum ServerSub : std::uint16_t {
    SUB_S_GAME_FREE = 99,
    SUB_S_GAME_START = 100,
    SUB_S_PLACE_JETTON = 101,
    SUB_S_GAME_END = 102,
    SUB_S_SEND_RECORD = 106,
    SUB_S_PLACE_JETTON_FAIL = 107,
    SUB_S_CLEAR_JETTON = 109,
};
enum ClientSub : std::uint16_t { SUB_C_PLACE_JETTON = 1, SUB_C_CLEAR_JETTON = 2 };

/// What a bet or a refusal is about.
enum BetKind : std::int32_t { kAnimalBet = 0, kSideBet = 1 };

constexpr bool isAnimal(std::int32_t animal) {
    return inRange(animal, 0, kAnimalCount - 1);
}
constexpr bool isColor(std::int32_t colour) {
    return inRange(colour, 0, kColorCount - 1);
}
constexpr bool isSide(std::int32_t side) {
    return inRange(side, 0, kSideCount - 1);
}
/// The animal items' index: animal x 3 + colour.
constexpr std::size_t itemIndex(std::int32_t animal, std::int32_t colour) {
    return static_cast<std::size_t>(animal * kColorCount + colour);
}
/// The low 32 bits of a 64-bit field, as a signed value: what the client uses of limits and stakes.
constexpr std::int32_t low32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
/// A bet's or a refusal's item: an animal and colour for an animal bet, a side for a side bet; other kinds name
/// nothing and are taken as they come.
constexpr bool isBetItem(std::int32_t kind, std::int32_t animal, std::int32_t colour, std::int32_t side) {
    if (kind == kAnimalBet) return isAnimal(animal) && isColor(colour);
    if (kind == kSideBet) return isSide(side);
    return true;
}

/// One of the twelve animal items of a round: its multiplier and the stake limit of all players together.
template <class Limit, std::size_t Pad> struct AnimalItemOf {
    static constexpr std::size_t kSize = 12 + sizeof(Limit) + Pad;

    std::int32_t animal = 0;
    std::int32_t colour = 0;
    std::int32_t multiplier = 0;
    Limit limit = 0;
    WirePadding<Pad> unused;

    template <class Io> void fields(Io& io) {
        io(animal, colour, multiplier, limit, unused);
        io.check(isAnimal(animal) && isColor(colour));
    }
};
/// One of the three side items.
template <class Limit, std::size_t Pad> struct SideItemOf {
    static constexpr std::size_t kSize = 8 + sizeof(Limit) + Pad;

    std::int32_t side = 0;
    std::int32_t multiplier = 0;
    Limit limit = 0;
    WirePadding<Pad> unused;

    template <class Io> void fields(Io& io) {
        io(side, multiplier, limit, unused);
        io.check(isSide(side));
    }
};
/// The game start and the free scene carry 64-bit limits; the play scene 32-bit ones followed by 4 unread bytes.
using tagAnimalItem = AnimalItemOf<std::int64_t, 0>;
using tagSideItem = SideItemOf<std::int64_t, 0>;
using tagAnimalItem32 = AnimalItemOf<std::int32_t, 4>;
using tagSideItem32 = SideItemOf<std::int32_t, 4>;

/// An extra light of mode 4: a further result.
struct tagLight {
    static constexpr std::size_t kSize = 8;

    std::int32_t animal = 0;
    std::int32_t colour = 0;

    template <class Io> void fields(Io& io) { io(animal, colour); }
};

/// A round's result: the animal and colour, the prize mode and its parameter (the crown bonus of mode 3, the count
/// of extra lights of mode 4, the factor of mode 5) and the extra lights.
struct tagResult {
    static constexpr std::size_t kSize = 180;

    std::int32_t animal = 0;
    std::int32_t colour = 0;
    std::int32_t mode = 0;
    std::int64_t parameter = 0;
    std::array<tagLight, kMaxLights> lights{};

    /// Mode 4's lights, as many as it counts; none in the other modes.
    std::size_t lightCount() const {
        return mode == kModeLights ? static_cast<std::size_t>(std::clamp<std::int64_t>(parameter, 0, kMaxLights)) : 0;
    }
    /// The animal and colour, and in mode 4 a count of 0-20 with each light it counts an animal and a colour.
    bool valid() const {
        return isAnimal(animal) && isColor(colour) &&
               (mode != kModeLights ||
                (inRange(parameter, 0, static_cast<std::int64_t>(kMaxLights)) &&
                 std::all_of(lights.begin(), lights.begin() + lightCount(),
                             [](const tagLight& l) { return isAnimal(l.animal) && isColor(l.colour); })));
    }

    template <class Io> void fields(Io& io) {
        io(animal, colour, mode, parameter, lights);
        io.check(valid());
    }
};

struct CMD_S_GameFree {
    static constexpr std::size_t kSize = 162;

    WirePadding<8> unused1;
    std::uint8_t cbTimeLeave = 0;
    WirePadding<153> unused2;

    template <class Io> void fields(Io& io) { io(unused1, cbTimeLeave, unused2); }
};

struct CMD_S_GameStart {
    static constexpr std::size_t kSize = 454;

    std::int32_t lUserScore = 0;
    WirePadding<4> unused1;
    std::uint8_t cbTimeLeave = 0;
    std::array<tagAnimalItem, kAnimalItems> animals{};
    std::int32_t nRedCount = 0;
    std::int32_t nGreenCount = 0;
    WirePadding<4> unused2;
    std::array<tagSideItem, kSideCount> sides{};
    WirePadding<144> unused3;
    /// 1: every limit of the round is seven times the one sent.
    std::uint8_t cbLimitTimes7 = 0;

    template <class Io> void fields(Io& io) {
        io(lUserScore, unused1, cbTimeLeave, animals, nRedCount, nGreenCount, unused2, sides, unused3, cbLimitTimes7);
    }
};

/// Somebody's bet, echoed to everybody with the receiver's own stake and all players' stake on the item.
struct CMD_S_PlaceJetton {
    static constexpr std::size_t kSize = 35;

    WirePadding<2> unused1;
    std::int32_t kind = 0;
    std::int32_t animal = 0;
    std::int32_t colour = 0;
    std::int32_t side = 0;
    std::int64_t lOwnScore = 0;
    WirePadding<1> unused2;
    std::int64_t lTotalScore = 0;

    template <class Io> void fields(Io& io) {
        io(unused1, kind, animal, colour, side, lOwnScore, unused2, lTotalScore);
        io.check(isBetItem(kind, animal, colour, side));
    }
};

struct CMD_S_GameEnd {
    static constexpr std::size_t kSize = 356;

    std::uint32_t cbTimeLeave = 0;
    tagResult result;
    std::int32_t side = 0;
    std::int32_t lUserScore = 0;
    WirePadding<164> unused;

    template <class Io> void fields(Io& io) {
        io(cbTimeLeave, result, side, lUserScore, unused);
        io.check(isSide(side));
    }
};

/// Sub 106 is a list of these, oldest first. Its lights are never read, so only the result item and the side are
/// checked.
struct tagHistoryRecord {
    static constexpr std::size_t kSize = 192;

    WirePadding<8> unused;
    std::int32_t animal = 0;
    std::int32_t colour = 0;
    std::int32_t mode = 0;
    std::int64_t parameter = 0;
    std::array<tagLight, kMaxLights> lights{};
    std::int32_t side = 0;

    template <class Io> void fields(Io& io) {
        io(unused, animal, colour, mode, parameter, lights, side);
        io.check(isAnimal(animal) && isColor(colour) && isSide(side));
    }
};

struct CMD_S_PlaceJettonFail {
    static constexpr std::size_t kSize = 28;

    std::int32_t kind = 0;
    std::int32_t animal = 0;
    std::int32_t colour = 0;
    std::int32_t side = 0;
    /// The player's own stake on the item after the refusal.
    std::int64_t lOwnScore = 0;
    WirePadding<4> unused;

    template <class Io> void fields(Io& io) {
        io(kind, animal, colour, side, lOwnScore, unused);
        io.check(isBetItem(kind, animal, colour, side));
    }
};

struct CMD_S_ClearJetton {
    static constexpr std::size_t kSize = 4;

    WirePadding<4> unused;

    template <class Io> void fields(Io& io) { io(unused); }
};

struct CMD_S_StatusFree {
    static constexpr std::size_t kSize = 453;

    std::int32_t lUserScore = 0;
    WirePadding<4> unused1;
    std::uint8_t cbTimeLeave = 0;
    std::array<tagAnimalItem, kAnimalItems> animals{};
    WirePadding<12> unused2;
    std::array<tagSideItem, kSideCount> sides{};
    WirePadding<144> unused3;

    template <class Io> void fields(Io& io) { io(lUserScore, unused1, cbTimeLeave, animals, unused2, sides, unused3); }
};

struct CMD_S_StatusPlay {
    static constexpr std::size_t kSize = 638;

    std::int32_t lUserScore = 0;
    WirePadding<4> unused1;
    std::uint8_t cbTimeLeave = 0;
    /// 100 betting, 101 result.
    std::uint8_t cbGameStatus = GS_PLACE_JETTON;
    std::array<tagAnimalItem32, kAnimalItems> animals{};
    std::int32_t nRedCount = 0;
    std::int32_t nGreenCount = 0;
    WirePadding<4> unused2;
    std::array<tagSideItem32, kSideCount> sides{};
    tagResult result;
    std::int32_t side = 0;
    WirePadding<144> unused3;

    template <class Io> void fields(Io& io) {
        io(lUserScore, unused1, cbTimeLeave, cbGameStatus, animals, nRedCount, nGreenCount, unused2, sides, result,
           side, unused3);
        io.check(isSide(side));
    }
};

/// Client sub 1: a stake on an item.
struct CMD_C_PlaceJetton {
    static constexpr std::size_t kSize = 24;

    std::int32_t kind = kAnimalBet;
    std::int32_t animal = 0;
    std::int32_t colour = 0;
    /// -1 for an animal bet.
    std::int32_t side = -1;
    std::int64_t lJettonScore = 0;

    template <class Io> void fields(Io& io) { io(kind, animal, colour, side, lJettonScore); }
};

/// Client sub 2: clear the own stakes.
struct CMD_C_ClearJetton {
    static constexpr std::size_t kSize = 24;

    WirePadding<24> unused;

    template <class Io> void fields(Io& io) { io(unused); }
};

} // namespace FORESETKINGDOM
