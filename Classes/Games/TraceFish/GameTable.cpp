/*
 * Pure lookups and arithmetic over the game tables: server fish kinds become shown kinds,
 * multiples become bullet styles, and gold becomes coins. Nothing here keeps state, and unusable
 * input gives an empty result, an unchanged value or a limited one.
 */
#include "Classes/Games/TraceFish/GameTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tracefish {

namespace {

std::int64_t truncated(double value) {
    // Beyond the 64-bit range the coins stand at its end rather than wrap.
    constexpr double kLimit = 9.2e18;
    // The limit lies just below 2^63, so the cast stays defined.
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -kLimit, kLimit));
}

/// The group a traced fish of kinds 24 to 29 is shown with.
constexpr std::array<std::int32_t, 6> kTracedGroups{3, 4, 6, 5, 7, 9};
/// The same for a formation member.
constexpr std::array<std::int32_t, 6> kFormationGroups{4, 5, 7, 6, 8, 10};
constexpr std::int32_t kKingBase = 24;

} // namespace

const GameTable* gameTable(std::int32_t kind) {
    if (kind == kRavivuru.kind) return &kRavivuru;
    if (kind == kZadaduzi.kind) return &kZadaduzi;
    return nullptr;
}

// Kinds from 30 up are shown on a base: 32 gives map[2] over map[24]. Kind 26 goes through the
// group table to map[6].
std::optional<TracedKinds> tracedKinds(const GameTable& table, std::int32_t serverKind) {
    if (!isServerKind(serverKind)) return std::nullopt;
    const auto& map = table.kindMap;
    if (serverKind >= 30) return TracedKinds{.kind = map[serverKind - 30], .base = map[kKingBase]};
    if (serverKind >= 24) return TracedKinds{.kind = map[kTracedGroups[serverKind - 24]]};
    return TracedKinds{.kind = map[serverKind]};
}

// Differs from tracedKinds in its group table, where 26 gives map[7], and in returning no base.
std::optional<std::int32_t> formationKind(const GameTable& table, std::int32_t serverKind) {
    if (!isServerKind(serverKind)) return std::nullopt;
    const auto& map = table.kindMap;
    if (serverKind >= 30) return map[serverKind - 30];
    if (serverKind >= 24) return map[kFormationGroups[serverKind - 24]];
    return map[serverKind];
}

// With three announced kinds, 17 to 19 give banners 0 to 2.
std::optional<int> bannerOf(const GameTable& table, std::int32_t serverKind) {
    constexpr std::int32_t kFirstAnnounced = 17;
    if (serverKind < kFirstAnnounced || serverKind >= kFirstAnnounced + table.announcedKinds) return std::nullopt;
    return serverKind - kFirstAnnounced;
}

std::int32_t bulletStyle(std::int32_t multiple) {
    if (multiple < 100) return 0;
    if (multiple < 1000) return 1;
    if (multiple < 5000) return 2;
    return 3;
}

std::int32_t styledBulletKind(std::int32_t kind, std::int32_t multiple) {
    return (kind / 4) * 4 + bulletStyle(multiple);
}

std::optional<std::int64_t> coinsForGold(std::int64_t gold, std::int32_t first, std::int32_t second) {
    if (first <= 0) return std::nullopt;
    return truncated(static_cast<double>(gold) * second / first);
}

// With first 2, second 3 and amount 5, 100 coins become 92.5 and are cut to 92.
std::int64_t coinsAfterFlee(std::int64_t coins, std::int32_t first, std::int32_t second, std::int64_t amount) {
    if (first <= 0) return coins;
    return truncated(static_cast<double>(coins) - static_cast<double>(second) / first * static_cast<double>(amount));
}

// An angle of 90 degrees becomes 270 for chairs 0 to 2, 180 for chair 3 and 0 for chair 7; other
// chairs keep 90.
float gunDegrees(ChairId chair, float radians) {
    float degrees = radians * 180 / std::numbers::pi_v<float>;
    if (chair <= 2)
        degrees += 180;
    else if (chair == 3)
        degrees += 90;
    else if (chair == 7)
        degrees -= 90;
    return degrees;
}

std::int32_t sweepCount(std::int32_t count) {
    return std::clamp<std::int32_t>(count, 0, kListCapacity);
}

} // namespace tracefish
