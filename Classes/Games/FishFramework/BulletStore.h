#pragma once

// The bullet store: the pooled bullets in flight, one laser a seat, and the player's touches on the sea turned into
// aiming, single shots and hold-to-fire. What a shot sends and costs is the view's, through its receiver.
//
// A cancelled touch counts as a lift without the tap's shot, so hold-to-fire never runs on with no finger down.

#include "Classes/Games/FishFramework/Bullet.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/ObjectPool.h"
#include "Classes/Games/FishFramework/Sinks.h"

#include <array>
#include <optional>

namespace fish {

struct LaserRecord {
    bool extending = false;
    bool retracting = false;
    float angle = 0;
    float length = 0;
    std::int32_t originX = 0, originY = 0;
    std::int32_t tipX = 0, tipY = 0;
    std::int32_t frame = 0;
};

class C3DBulletRender {
public:
    static C3DBulletRender* getInstance();
    static void destroyInstance();

    void setSink(C3DBulletRenderSink* sink) { m_sink = sink; }
    /// The picture size of a bullet kind and of the laser beam; the view sets them from its atlas.
    void setBulletSize(engine::Size size) { m_bulletSize = size; }
    void setLaserSize(engine::Size size);

    C3DBullet* addBullet(std::int32_t kind, std::int64_t multiple, std::int32_t id, engine::Vec2 position, float angle,
                         float speed, bool locked, std::int32_t seat, std::int32_t chair, bool robot);
    void refreshAllBullet(float dt);
    /// The bullet and laser contact tests of one frame.
    void checkContactFish(float dt);
    void recoveryBullet(C3DBullet* bullet);
    void recoveryAllBusyBullet();
    void changeBusyBulletAngle(std::uint16_t seat, engine::Vec2 target);
    void unLockBusyBullet(std::uint16_t seat);
    void SetBulletHit(std::uint16_t seat, std::int32_t bulletID);

    bool isLaser(std::uint16_t seat) const;
    bool isLaserActive(std::uint16_t seat) const { return isSeat(seat) && m_laserActive[seat]; }
    void setLaser(std::uint16_t seat, float angle, engine::Vec2 origin);
    void stopLaser(std::uint16_t seat);
    void cancelLaser(std::uint16_t seat);
    void setLaserRotation(std::uint16_t seat, float angle, engine::Vec2 origin);
    void runLaserTimer(float dt);
    /// The seat's laser beam, as the view draws it.
    C3DBullet& laser(std::uint16_t seat) { return *m_lasers[seat]; }
    const LaserRecord& laserRecord(std::uint16_t seat) const { return m_laserRecords[seat]; }

    // Touches on the sea, in screen units. A began that returns false was not claimed.
    bool onTouchBegan(engine::Vec2 location);
    void onTouchMoved(engine::Vec2 location);
    void onTouchEnded(engine::Vec2 location);
    void onTouchCancelled(engine::Vec2 location);
    /// Runs the store's own schedule (the start of hold-to-fire); the view calls it every frame.
    void runSchedules(float dt);

    ObjectPool<C3DBullet>& pool() { return m_pool; }

private:
    C3DBulletRender();

    void lift();

    std::array<engine::Ref<C3DBullet>, kSeatCount> m_lasers;
    std::array<bool, kSeatCount> m_laserActive{};
    std::array<LaserRecord, kSeatCount> m_laserRecords{};
    double m_lastPress;
    bool m_released = true;
    /// Seconds until hold-to-fire starts, while a press waits for it.
    std::optional<float> m_autoFireIn;
    C3DBulletRenderSink* m_sink = nullptr;
    ObjectPool<C3DBullet> m_pool;
    engine::Size m_bulletSize{24, 48};
};

} // namespace fish
