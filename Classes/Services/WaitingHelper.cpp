/*
 * Shows and removes the waiting sign as a tagged overlay. The helper keeps no pointer to it, so
 * showing and hiding meet only through the shared tag.
 */
#include "Classes/Services/WaitingHelper.h"

#include "Classes/Services/Overlay.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

namespace {

// 20 degrees every 0.1 s, repeated, is a full turn in 1.8 s.
constexpr float kTurnSeconds = 0.1f;
constexpr float kTurnDegrees = 20;

} // namespace

CWaitingHelper* CWaitingHelper::getInstance() {
    return &engine::singleton<CWaitingHelper>();
}

void CWaitingHelper::destroyInstance() {
    engine::destroySingleton<CWaitingHelper>();
}

void CWaitingHelper::show(float seconds) {
    engine::Node* sign = services::showOverlay("WaitingScene.csb", services::kWaitingTag, services::kWaitingZ);
    if (!sign) return;
    engine::Node* panel = sign->getChildByName("Panel");
    engine::Node* spinner = panel ? panel->getChildByName("waiting") : nullptr;
    // Without the sprite the timer still needs a node that goes with the sign.
    engine::Node* timerHolder = spinner ? spinner : sign;
    if (spinner)
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
    // The callback captures nothing and calls the static `hide`, so it holds no pointer to this
    // object.
    services::expireAfter(timerHolder, seconds, [] { hide(); });
}

void CWaitingHelper::hide() {
    // Only looks the singleton up, so hiding never creates it.
    if (!engine::existingSingleton<CWaitingHelper>()) return;
    services::removeOverlay(services::kWaitingTag);
}
