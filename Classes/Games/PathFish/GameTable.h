#pragma once

// Where the three path-table fish games differ: one table a game. Everything else is one implementation.

#include "Classes/Games/PathFish/Messages.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace pathfish {

/// Server sub commands; 0 where the game has no such message.
struct ServerSubs {
    std::uint16_t fishCreate = 61;
    std::uint16_t userShoot = 62;
    std::uint16_t captureFish = 63;
    std::uint16_t bulletCount = 64;
    std::uint16_t changeScene = 67;
    std::uint16_t bonusInfo = 70;
    std::uint16_t lockFish = 72;
    std::uint16_t androidLock = 0;
    std::uint16_t changeScore = 0;
    std::uint16_t setLaser = 0;
    std::uint16_t stopLaser = 0;
    std::uint16_t cancelLaser = 0;
    std::uint16_t setLaserRotation = 0;
    std::uint16_t hitBomb = 0;
    std::uint16_t systemText = 0;
};

enum class KindMap : std::uint8_t { Veveredi, Derovezo, Duzoredi };

struct GameTable {
    std::int32_t kind;
    std::string_view title;
    /// The game's folder under the writable path.
    std::string_view folder;
    Layout layout;
    KindMap kindMap;
    ServerSubs subs;
    std::int32_t helpType;
    bool lasers;
    bool bombs;
    /// The framework kind whose catch stops every fish.
    std::int32_t freezeKind;
    /// Catch effects: framework kinds from `effectFirst` on (but the freeze fish), or within two ranges.
    std::int32_t effectFirst;
    std::int32_t effectRanges[2][2];
    /// Framework kinds that carry a multiplier label.
    std::int32_t multiplierRanges[2][2];

    bool hasCatchEffect(std::int32_t kind) const;
    bool isMultiplierFish(std::int32_t kind) const;
    /// The framework kind of a server kind; none for a kind outside the game's map (the record is skipped).
    std::optional<std::int32_t> mapKind(std::int32_t serverKind) const;
    /// A companion kind as the game's map gives it; -1 for none.
    std::int32_t mapCompanion(std::int32_t serverKind) const;
    /// The start delay codes of the short layout and the group offsets differ by game.
    bool usesShortCodes() const { return layout == Layout::Short; }
};

inline constexpr GameTable kVeveredi{
    .kind = 2010,
    .title = "碧波渔场",
    .folder = "veveredi_res/",
    .layout = Layout::Wide,
    .kindMap = KindMap::Veveredi,
    .subs = {.androidLock = 76,
             .changeScore = 79,
             .setLaser = 80,
             .stopLaser = 81,
             .cancelLaser = 82,
             .setLaserRotation = 83},
    .helpType = 2,
    .lasers = true,
    .bombs = false,
    .freezeKind = 60,
    .effectFirst = 47,
    .effectRanges = {{-1, -1}, {-1, -1}},
    .multiplierRanges = {{56, 59}, {-1, -1}},
};

inline constexpr GameTable kDerovezo{
    .kind = 2007,
    .title = "珊瑚渔场",
    .folder = "derovezo_res/",
    .layout = Layout::Short,
    .kindMap = KindMap::Derovezo,
    .subs = {.androidLock = 76, .changeScore = 80},
    .helpType = 1,
    .lasers = false,
    .bombs = false,
    .freezeKind = 21,
    .effectFirst = -1,
    .effectRanges = {{15, 20}, {24, 29}},
    .multiplierRanges = {{20, 20}, {27, 27}},
};

inline constexpr GameTable kDuzoredi{
    .kind = 2009,
    .title = "火花渔场",
    .folder = "duzoredi_res/",
    .layout = Layout::Bomb,
    .kindMap = KindMap::Duzoredi,
    .subs = {.androidLock = 75,
             .changeScore = 78,
             .setLaser = 79,
             .stopLaser = 80,
             .cancelLaser = 81,
             .setLaserRotation = 82,
             .hitBomb = 84,
             .systemText = 200},
    .helpType = 4,
    .lasers = true,
    .bombs = true,
    .freezeKind = 89,
    .effectFirst = 81,
    .effectRanges = {{-1, -1}, {-1, -1}},
    .multiplierRanges = {{91, 91}, {-1, -1}},
};

/// The table of a game kind; null for a kind that is none of the three.
const GameTable* gameTable(std::int32_t kind);

} // namespace pathfish
