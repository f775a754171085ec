#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

/// Where a seat sits on the 800 x 480 table.
enum class SeatPosition : std::uint16_t { Left = 0, Own = 1, Right = 2 };

/// The geometry of a hand of cards on the 800 x 480 table: no screen, only numbers.
namespace handlayout {

inline constexpr float kCardWidth = 97;
inline constexpr float kCardHeight = 133;
inline constexpr float kMaxSpacing = 60;
/// Cards on the table and cards being dragged are shown at this part of their size.
inline constexpr float kPlayedScale = 0.6f;
inline constexpr std::size_t kMaxCards = 20;

/// The fanned row: the step between cards and each card's touch target, the last one whole.
struct Row {
    float spacing = 0;
    float start = 0;
    std::vector<engine::Rect> rects;
};

/// `usableWidth` wide, centred on `centreX`, standing on `bottom`.
Row handRow(std::size_t count, float usableWidth, float centreX, float bottom);
/// Where a played set of `count` cards at `scale` lies for a seat; side seats wrap after eight cards.
std::vector<engine::Vec2> playedPositions(std::size_t count, float scale, SeatPosition seat);
/// Dragged cards in a row round the finger.
std::vector<engine::Vec2> dragPositions(std::size_t count, engine::Vec2 finger);

} // namespace handlayout
