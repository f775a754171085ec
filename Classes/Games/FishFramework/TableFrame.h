#pragma once

// What every fish game's engine does the same way around its table: opening the shared state and the stores on its
// receivers, closing them, and the frame's freeze and continuous fire.

#include "Classes/Games/FishFramework/Sinks.h"

#include <cstdint>
#include <functional>

namespace fish {

/// A fresh shared state for a game kind, no own seat yet, and the stores calling back on these receivers.
void openTable(std::int32_t gameKind, C3DCatchFishSink* catchSink, C3DBulletRenderSink* bulletSink);
/// Destroys the stores, which would otherwise call back on an engine that is gone.
void destroyStores();
/// Parks every live bullet and fish and drops the parked fish.
void recoverAll();
/// The freeze counts down; it ends when its time is out.
void countFreezeDown(float dt);
/// While continuous fire is on, `shoot` every auto-fire interval.
void stepContinuousFire(float dt, const std::function<void()>& shoot);

} // namespace fish
