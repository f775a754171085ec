#pragma once

namespace BANKER {

/// Where on one axis of an area (from `origin`, `span` long) the centre of an others' chip `chip` long lands, for a
/// uniform draw `unit` in [0, 1): from half a chip past the origin over `room`, or the area's middle when there is no
/// room (a replaced layout may leave none).
constexpr float placeAlong(float origin, float span, float chip, float unit, float room) {
    if (room <= 0) return origin + span / 2;
    return origin + chip / 2 + unit * room;
}

/// Anywhere that keeps the whole chip inside the area.
constexpr float placeAlong(float origin, float span, float chip, float unit) {
    return placeAlong(origin, span, chip, unit, span - chip);
}

} // namespace BANKER
