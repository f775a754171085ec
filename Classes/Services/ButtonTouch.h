#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace services {

inline constexpr float kTouchMaskSeconds = 0.2f;
inline constexpr const char* kButtonSound = "PlazaMusic/button_touch.mp3";

/// The lobby's habit for a button: when a touch on it ends, the click sounds, the touch mask covers the screen
/// for `maskSeconds` (not at all when negative) so that a second tap cannot start the same thing again, and then
/// the action runs. Other touch events do nothing.
engine::ui::Widget::TouchCallback onTouchEnd(std::function<void(engine::ui::Widget* sender)> action,
                                             float maskSeconds = kTouchMaskSeconds);

} // namespace services
