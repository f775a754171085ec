#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace BANKER {

/// The tables where three doors play against the banker, and the players bet on six areas: each door, and each
/// corner between two doors. Areas are numbered 1-6 on the wire; a corner wins when both its doors do.
namespace doors {

inline constexpr std::size_t kDoorCount = 3;
inline constexpr std::uint8_t kAreaCount = 6;
inline constexpr std::uint8_t kFirstArea = 1;
inline constexpr std::uint8_t kLastArea = 6;

/// Per door (first, second, third), whether it beat the banker.
using DoorWins = std::array<bool, kDoorCount>;
/// Per area 1-6 (index 0-5), whether it won.
using AreaWins = std::array<bool, kAreaCount>;

enum Area : std::uint8_t {
    kFirstDoor = 1,
    kFirstCorner = 2,
    kBridge = 3,
    kSecondDoor = 4,
    kThirdDoor = 5,
    kSecondCorner = 6,
};

/// The doors an area stands on: one for a door, two for a corner (the second equal to the first for a door).
struct AreaDoors {
    std::size_t first = 0;
    std::size_t second = 0;
    bool corner() const { return first != second; }
};

/// Area 1-6 to its doors; areas outside 1-6 are never asked for.
constexpr AreaDoors doorsOf(std::uint8_t area) {
    switch (area) {
    case kFirstDoor: return {0, 0};
    case kFirstCorner: return {0, 1};
    case kBridge: return {0, 2};
    case kSecondDoor: return {1, 1};
    case kThirdDoor: return {2, 2};
    default: return {1, 2};
    }
}

constexpr AreaWins areaWins(const DoorWins& wins) {
    AreaWins areas{};
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        const AreaDoors on = doorsOf(area);
        areas[area - kFirstArea] = wins[on.first] && wins[on.second];
    }
    return areas;
}

} // namespace doors
} // namespace BANKER
