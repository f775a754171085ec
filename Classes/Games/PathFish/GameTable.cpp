/*
 * Answers a game table's questions about fish kinds. The server numbers kinds per game from 0,
 * while the effect, freeze and multiplier fields hold framework kinds, so a server kind must go
 * through mapKind before it is tested against them.
 */
#include "Classes/Games/PathFish/GameTable.h"

#include <array>

namespace pathfish {

namespace {

constexpr std::int32_t kVeverediKinds = 32;
constexpr std::int32_t kDuzorediKinds = 31;
/// The short layout's server kinds 0-26 as framework kinds.
constexpr std::array<std::int32_t, 27> kDerovezoKinds{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                      14, 15, 16, 18, 33, 21, 22, 23, 17, 19, 20, 25, 24};

// Both ends count. A range starting below 0 is switched off, so {-1, -1} does not match even kind
// -1.
bool within(const std::int32_t (&ranges)[2][2], std::int32_t kind) {
    for (const auto& range : ranges)
        if (range[0] >= 0 && kind >= range[0] && kind <= range[1]) return true;
    return false;
}

} // namespace

bool GameTable::hasCatchEffect(std::int32_t kind) const {
    // Checked first, since the freeze kind can lie inside the effect kinds: 60 is above
    // kVeveredi's 47.
    if (kind == freezeKind) return false;
    if (effectFirst >= 0 && kind >= effectFirst) return true;
    return within(effectRanges, kind);
}

bool GameTable::isMultiplierFish(std::int32_t kind) const {
    return within(multiplierRanges, kind);
}

std::optional<std::int32_t> GameTable::mapKind(std::int32_t serverKind) const {
    switch (kindMap) {
    case KindMap::Veveredi:
        if (serverKind >= 0 && serverKind < kVeverediKinds) return 34 + serverKind;
        return std::nullopt;
    case KindMap::Duzoredi:
        if (serverKind >= 0 && serverKind < kDuzorediKinds) return 66 + serverKind;
        return std::nullopt;
    case KindMap::Derovezo: break;
    }
    // Server kind 18 becomes 33, and 19 becomes 21, this game's freeze kind.
    if (serverKind >= 0 && serverKind < std::int32_t(kDerovezoKinds.size()))
        return kDerovezoKinds[std::size_t(serverKind)];
    return std::nullopt;
}

std::int32_t GameTable::mapCompanion(std::int32_t serverKind) const {
    switch (kindMap) {
    // Here an unmapped companion, -1 included, becomes 0, whereas the short layout's map gives -1.
    case KindMap::Veveredi: return serverKind >= 0 && serverKind < kVeverediKinds ? 34 + serverKind : 0;
    case KindMap::Duzoredi:
        // Read as unsigned bytes; a value outside the map passes unchanged (and draws nothing).
        return serverKind >= 0 && serverKind < kDuzorediKinds ? 66 + serverKind : serverKind;
    case KindMap::Derovezo: break;
    }
    if (serverKind == -1) return -1;
    const auto mapped = mapKind(serverKind);
    return mapped ? *mapped : -1;
}

const GameTable* gameTable(std::int32_t kind) {
    for (const GameTable* table : {&kVeveredi, &kDerovezo, &kDuzoredi})
        if (table->kind == kind) return table;
    return nullptr;
}

} // namespace pathfish
