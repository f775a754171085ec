#pragma once

// What the framework's layers and stores call back on the game's view. Each store or layer holds at most one receiver
// of each kind, set by the view right after creating it; a null receiver is skipped.

#include "engine/core/Geometry.h"

#include <cstdint>

namespace fish {

class C3DBullet;
class C3DFish;
class C3DGold;

class C3DBackgroundLayoutSink {
public:
    virtual ~C3DBackgroundLayoutSink() = default;
    /// The scene-change wave has crossed the screen.
    virtual void waterWaveActionCallback() = 0;
};

class C3DCatchFishSink {
public:
    virtual ~C3DCatchFishSink() = default;
    virtual bool laserContactFishCallback(C3DBullet* laser, C3DFish* fish) = 0;
    /// True when the receiver has returned the bullet to its pool.
    virtual bool contactFishCallback(C3DBullet* bullet, C3DFish* fish) = 0;
    virtual void catchFishCallback(std::int32_t seat, std::int64_t score, C3DFish* fish) = 0;
    virtual void lockFishCallback(std::int32_t fishID) = 0;
    /// Once a frame for every seat: the fish that seat's lock should follow; null for none or lost.
    virtual void runLockFishCallback(std::uint16_t seat, C3DFish* fish) = 0;
};

class C3DBulletRenderSink {
public:
    virtual ~C3DBulletRenderSink() = default;
    virtual void OnShoot() = 0;
    virtual void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) = 0;
    virtual void SetLaserRotation(std::uint16_t chair, float angle) = 0;
    virtual void CancelLaser(std::uint16_t chair) = 0;
};

class C3DToolsLayoutSink {
public:
    virtual ~C3DToolsLayoutSink() = default;
    virtual void exchangeFishScore(bool increase, bool all) = 0;
};

class C3DBatteryLayoutSink {
public:
    virtual ~C3DBatteryLayoutSink() = default;
    virtual void changeCannon(bool up) = 0;
    virtual void unLockFishCallback() = 0;
};

class C3DGoldRenderSink {
public:
    virtual ~C3DGoldRenderSink() = default;
    /// Whether the coin has arrived (and was parked).
    virtual bool refreshGoldCallback(C3DGold* coin) = 0;
};

} // namespace fish
