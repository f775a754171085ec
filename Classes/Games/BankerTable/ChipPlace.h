#pragma once

namespace BANKER {

/// Where on one axis of an area (from `origin`, `span` long) the centre of an others' chip `chip` long lands, for a
/// uniform draw `unit` in [0, 1): anywhere that keeps the whole chip inside, or the area's middle when the area is
/// no longer than the chip (a replaced layout may make it so).
constexpr float placeAlong(float origin, float span, float chip, float unit) {
    if (span <= chip) return origin + span / 2;
    return origin + chip / 2 + unit * (span - chip);
}

} // namespace BANKER
