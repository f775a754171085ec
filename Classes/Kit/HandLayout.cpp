/*
 * Computes where cards lie in a hand, in a played set and under a dragging finger, from the
 * arguments and the header's constants alone. Each function returns an empty result for zero cards
 * before any count - 1 is taken.
 */
#include "Classes/Kit/HandLayout.h"

#include <algorithm>

namespace handlayout {

Row handRow(std::size_t count, float usableWidth, float centreX, float bottom) {
    Row row;
    if (count == 0) return row;
    const float n = float(count);
    // Cards close up only when the row would be too wide. With 788 usable, 20 cards get (788 - 97)
    // / 19, about 36.4, while 5 cards would get 172.75 and are held to 60. A single card skips the
    // division by zero.
    row.spacing = count > 1 ? std::min((usableWidth - kCardWidth) / (n - 1), kMaxSpacing) : kMaxSpacing;
    row.start = centreX - ((n - 1) * row.spacing + kCardWidth) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // A covered card can be touched only on its visible strip, so the targets do not overlap.
        const float width = i + 1 < count ? row.spacing : kCardWidth;
        row.rects.push_back({row.start + float(i) * row.spacing, bottom, width, kCardHeight});
    }
    return row;
}

std::vector<engine::Vec2> playedPositions(std::size_t count, float scale, SeatPosition seat) {
    std::vector<engine::Vec2> positions;
    if (count == 0) return positions;
    const float step = kCardWidth * scale / 2;
    // Eight cards at scale 0.6 step by 29.1 and span 261.9, so the right seat starts at 418.1 and
    // ends at 680.
    const float rowWidth = step * float(std::min<std::size_t>(count, 8) - 1) + kCardWidth * scale;
    float x0 = 120, y = 305;
    if (seat == SeatPosition::Own) {
        x0 = 400 - rowWidth / 2;
        y = 305 - kCardHeight * scale - 60;
    } else if (seat == SeatPosition::Right) {
        x0 = 680 - rowWidth;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (seat != SeatPosition::Own && i >= 8)
            positions.push_back({x0 + float(i - 8) * step, 305 - kCardHeight * scale * 0.6f});
        else
            positions.push_back({x0 + float(i) * step, y});
    }
    return positions;
}

std::vector<engine::Vec2> dragPositions(std::size_t count, engine::Vec2 finger) {
    std::vector<engine::Vec2> positions;
    if (count == 0) return positions;
    const float step = kCardWidth * kPlayedScale / 2;
    const float x0 = finger.x - (step * float(count - 1) + kCardWidth * kPlayedScale) / 2;
    for (std::size_t i = 0; i < count; ++i)
        positions.push_back({x0 + float(i) * step, finger.y - kCardHeight / 2});
    return positions;
}

} // namespace handlayout
