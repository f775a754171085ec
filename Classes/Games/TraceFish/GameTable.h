#pragma once

// The figures in which the two trace fish games differ, and the rules their engine and the stand-in's table share:
// the kind maps, the bullet styles, the own coins from the gold, the guns' angles by chair. Every rule takes wire
// numbers as they come and tells when one is out of range, so that the caller skips that event or record.

#include "Classes/Games/TraceFish/Messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tracefish {

/// Entries of each game's map from server kinds to framework kinds.
inline constexpr std::size_t kKindMapSize = 26;
inline constexpr std::size_t kFormationCount = 5;
/// The member count each formation is built for.
inline constexpr std::array<std::int32_t, kFormationCount> kFormationMembers{210, 214, 242, 64, 236};

struct GameTable {
    Game game;
    std::int32_t kind;
    std::string_view title;
    /// The resource folder under the writable path.
    std::string_view folder;
    /// The tool panel's rate help.
    std::int32_t helpType;
    /// Movement steps and frames a second.
    float movementRate;
    std::array<std::int32_t, kKindMapSize> kindMap;
    /// Server kinds 17 on that show a banner, their banner numbers in order.
    std::int32_t announcedKinds;
    /// Every robot bullet's hit is reported, not only those this client handles.
    bool reportsEveryRobotHit;
    /// A catch shows the win bar only for a score above 0.
    bool winBarForWinsOnly;
    /// Lock marks go off for a locked fish id of 0 or less (otherwise for 0 only).
    bool lockOffAtOrBelowZero;
    /// Sub 106 clears every seat's locked fish.
    bool lockTimeoutClears;
};

inline constexpr std::array<std::int32_t, kKindMapSize> kRavivuruKinds{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 25};
inline constexpr std::array<std::int32_t, kKindMapSize> kZadaduziKinds{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 26, 27, 28, 29, 30, 31, 32};

inline constexpr GameTable kRavivuru{
    .game = Game::Ravivuru,
    .kind = 2043,
    .title = "远洋渔场",
    .folder = "ravivuru_res/",
    .helpType = 1,
    .movementRate = 40,
    .kindMap = kRavivuruKinds,
    .announcedKinds = 4,
    .reportsEveryRobotHit = false,
    .winBarForWinsOnly = false,
    .lockOffAtOrBelowZero = true,
    .lockTimeoutClears = false,
};

inline constexpr GameTable kZadaduzi{
    .game = Game::Zadaduzi,
    .kind = 2013,
    .title = "潮汐渔场",
    .folder = "zadaduzi_res/",
    .helpType = 0,
    .movementRate = 42,
    .kindMap = kZadaduziKinds,
    .announcedKinds = 3,
    .reportsEveryRobotHit = true,
    .winBarForWinsOnly = true,
    .lockOffAtOrBelowZero = false,
    .lockTimeoutClears = true,
};

/// The table of a game kind; null for a kind that is neither.
const GameTable* gameTable(std::int32_t kind);

/// The framework kinds a traced fish is made of: a king comes on a base ring of its own.
struct TracedKinds {
    std::int32_t kind = 0;
    std::optional<std::int32_t> base;
};
/// For a fish of sub 101; none for a negative kind or one above 39.
std::optional<TracedKinds> tracedKinds(const GameTable& table, std::int32_t serverKind);
/// For a formation member; none for a negative kind or one above 39.
std::optional<std::int32_t> formationKind(const GameTable& table, std::int32_t serverKind);
/// The banner of a traced fish's kind, if it has one.
std::optional<int> bannerOf(const GameTable& table, std::int32_t serverKind);

constexpr bool isChairNumber(std::uint32_t chair) {
    return chair < kChairCount;
}
constexpr bool isServerKind(std::int32_t kind) {
    return kind >= 0 && kind < static_cast<std::int32_t>(kKindTableSize);
}
constexpr bool isBulletKind(std::int32_t kind) {
    return kind >= 0 && kind < static_cast<std::int32_t>(kBulletKinds);
}
/// Catches of these kinds show the big-win display.
constexpr bool isBigWinKind(std::int32_t kind) {
    return (kind >= 15 && kind <= 20) || (kind >= 24 && kind <= 29);
}
/// Catches of these kinds sweep other fish with them.
constexpr bool isSweepKind(std::int32_t kind) {
    return kind == 22 || kind == 23 || (kind >= 30 && kind <= 39);
}

/// The cannon style of a bullet multiple: 0 up to 99, 1 to 999, 2 to 4999, 3 from 5000.
std::int32_t bulletStyle(std::int32_t multiple);
/// A bullet kind with its ion part kept and the style of the multiple.
std::int32_t styledBulletKind(std::int32_t kind, std::int32_t multiple);

/// The own coins for the own gold at the exchange terms; none unless the first term is above 0.
std::optional<std::int64_t> coinsForGold(std::int64_t gold, std::int32_t first, std::int32_t second);
/// The own coins after the server took a flee amount; unchanged unless the first term is above 0.
std::int64_t coinsAfterFlee(std::int64_t coins, std::int32_t first, std::int32_t second, std::int64_t amount);

/// The gun's rotation in degrees for a shot's angle in the shooter's frame, by the shooter's chair.
float gunDegrees(ChairId chair, float radians);
/// The sweep result's count, bounded by its ids.
std::int32_t sweepCount(std::int32_t count);

} // namespace tracefish
