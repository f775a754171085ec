/*
 * Holds one set of application services for the whole kit and forwards calls to it. Setting
 * services replaces both callbacks together, so one left empty returns to its fallback.
 */
#include "Classes/Kit/KitServices.h"

#include "engine/audio/Audio.h"

#include <utility>

namespace {

KitServices& plugged() {
    static KitServices services;
    return services;
}

} // namespace

void setKitServices(KitServices services) {
    plugged() = std::move(services);
}

void kitShowInputMask(float seconds) {
    if (plugged().showInputMask) plugged().showInputMask(seconds);
}

void kitPlayEffect(std::string_view sound) {
    if (plugged().playEffect)
        plugged().playEffect(sound);
    else
        engine::audio().playEffect(sound);
}
