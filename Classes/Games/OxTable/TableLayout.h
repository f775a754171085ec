#pragma once

// Where the ox table's parts lie on its 1920 x 1080 design. The table was laid out on a screen of 1024 x 694, so
// its offsets grow with s = min(W / 1024, H / 694), and its chips with min(W / 812, H / 694).

#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace DAZEZIRE::layout {

inline constexpr float kW = 1920;
inline constexpr float kH = 1080;
inline constexpr float kScale = std::min(kW / 1024, kH / 694);
inline constexpr float kChipFactor = std::min(kW / 812, kH / 694);
/// Chips on the areas, and the size the random places of others' chips allow for.
inline constexpr float kChipScale = 0.35f * kChipFactor;
inline constexpr float kChipRoomScale = 0.5f * kChipFactor;
/// Cards at the design width: the width over 1920, or the height over 1080 on a screen wider than 16:9.
inline constexpr float kCardScale = kW / kH <= 1.7777778f ? kW / 1920 : kH / 1080;

inline constexpr engine::Vec2 kClock{2 * kW / 10, 3 * kH / 4 + 70};
inline constexpr float kClockScale = 1.5f;
inline constexpr engine::Vec2 kPhaseLabel{kClock.x - 5, kClock.y - 80};

/// Area 1-4's centre, in whole units.
inline engine::Vec2 areaAt(std::size_t area) {
    return {std::trunc(static_cast<float>(area) * kW / 5 + 50), std::trunc(kH / 2 + 10 * kScale)};
}

using HandPoints = std::array<engine::Vec2, 5>;

/// Hand 0 is the banker's, hands 1-4 the areas'.
inline HandPoints handStarts(std::size_t hand) {
    const engine::Vec2 start =
        hand == 0 ? engine::Vec2{kW / 2 - 320, kH / 2 + 200} : engine::Vec2{kW / 2 - 300, kH / 2 + 60};
    return {start, start, start, start, start};
}
inline HandPoints handRests(std::size_t hand) {
    static constexpr std::array<float, 5> kBanker{-80, -40, 0, 40, 80};
    static constexpr std::array<float, 5> kArea{-115, -75, -35, 5, 45};
    HandPoints rests{};
    for (std::size_t card = 0; card < rests.size(); ++card) {
        if (hand == 0) {
            rests[card] = {kW / 2 + kBanker[card] * kScale, kH / 2 + 150 * kScale};
        } else {
            const engine::Vec2 area = areaAt(hand);
            rests[card] = {area.x + kArea[card] * kScale, area.y - 200 * kScale};
        }
    }
    return rests;
}
/// The felt's gold line, this far above the bottom of the design: the bottom panel and the table's rim lie below.
inline constexpr float kFeltBottom = 192;
/// A hand's ox badge: left of its last card, across the middle of its cards below their corner ranks, so that an
/// area's badge stays on the felt above its gold line.
inline engine::Vec2 badgeAt(const HandPoints& rests) {
    return {rests.back().x - 60, rests.front().y};
}

} // namespace DAZEZIRE::layout
