#pragma once

#include <functional>
#include <string_view>

/// What the kit's widgets ask of the application's services. The application plugs them in at start; until then
/// the input mask is not shown and effects play through the engine's audio.
struct KitServices {
    /// Covers the screen with the touch-swallowing mask for the given seconds.
    std::function<void(float seconds)> showInputMask;
    /// Plays a short sound of the pack.
    std::function<void(std::string_view sound)> playEffect;
};

void setKitServices(KitServices services);
/// Shows the input mask through the plugged-in service, if any.
void kitShowInputMask(float seconds);
void kitPlayEffect(std::string_view sound);
