/*
 * Owns the bullets in flight and one laser beam per seat, and turns the player's touches into
 * aiming and firing. Ordinary bullets come from a pool and go back to it, with a live count per
 * seat kept in the shared game data. Lasers are never pooled: each has a record that setLaser
 * starts, stopLaser retracts and cancelLaser clears, and runLaserTimer turns the record into a
 * drawn beam. Touches aim through the sink, and a press that is held long enough switches on
 * continuous fire when runSchedules finds its timer run out.
 */
#include "Classes/Games/FishFramework/BulletStore.h"

#include "Classes/Games/FishFramework/FishStore.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <memory>

namespace fish {

namespace {

// Holds the single store. destroyInstance empties it, and the next getInstance builds a new one,
// so pointers kept from before are then dangling.
std::unique_ptr<C3DBulletRender>& instance() {
    static std::unique_ptr<C3DBulletRender> store;
    return store;
}

double wallSeconds() {
    const auto since = engine::clock().wallTime().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

// Length added or removed per runLaserTimer call. It is not scaled by the elapsed time, so the
// beam's speed follows the rate of the calls.
constexpr float kLaserStep = 80;

} // namespace

C3DBulletRender* C3DBulletRender::getInstance() {
    auto& store = instance();
    if (!store) store.reset(new C3DBulletRender());
    return store.get();
}

void C3DBulletRender::destroyInstance() {
    instance().reset();
}

// The last press starts at the present time, so a tap within the first auto-fire interval is
// refused.
C3DBulletRender::C3DBulletRender() : m_lastPress(wallSeconds()) {
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        auto beam = C3DBullet::create();
        beam->m_attribute.kind = BULLET_KIND_LASER;
        beam->m_attribute.seat = seat;
        beam->m_shownKind = BULLET_KIND_LASER;
        // Anchored at the middle of its base, the beam stretches away from the gun when its
        // vertical scale grows.
        beam->m_placement.anchor = {0.5f, 0};
        beam->m_placement.scaleX = beam->m_placement.scaleY = 1;
        beam->m_placement.content = {60, 256};
        m_lasers[seat] = beam;
    }
}

void C3DBulletRender::setLaserSize(engine::Size size) {
    for (auto& beam : m_lasers)
        beam->m_placement.content = size;
}

C3DBullet* C3DBulletRender::addBullet(std::int32_t kind, std::int64_t multiple, std::int32_t id, engine::Vec2 position,
                                      float angle, float speed, bool locked, std::int32_t seat, std::int32_t chair,
                                      bool robot) {
    // The cast turns a negative seat, such as the default -1, into a huge number that fails the
    // test.
    if (!isSeat(std::uint32_t(seat))) return nullptr;
    C3DBullet* bullet = m_pool.take([] { return C3DBullet::create(); });
    if (!bullet) return nullptr;
    // Replaces every attribute, which also clears the dead flag left on a reused bullet.
    bullet->setAttribute(kind, multiple, id, position, angle, speed, locked, seat, chair, robot);
    bullet->m_placement.content = m_bulletSize;
    // The picture waits off the screen; the first refresh places it from the attribute's position.
    bullet->m_placement.position = {-1000, -1000};
    bullet->m_placement.rotation = angle;
    bullet->m_visible = true;
    ++gameData().m_nLiveBullets[std::size_t(seat)];
    return bullet;
}

void C3DBulletRender::refreshAllBullet(float dt) {
    for (const auto& bullet : m_pool.busy())
        if (!bullet->m_attribute.dead && bullet->m_visible) bullet->refresh(dt);
}

void C3DBulletRender::checkContactFish(float) {
    C3DFishRender* fish = C3DFishRender::getInstance();
    // A copy: a hit parks its bullet.
    const auto busy = m_pool.busy();
    fish->checkContacts(busy);
    // A retracting beam no longer hits, though it is still drawn.
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        if (m_laserActive[seat] && !m_laserRecords[seat].retracting) fish->LaserCheckContact(m_lasers[seat]);
}

void C3DBulletRender::recoveryBullet(C3DBullet* bullet) {
    // The count below drops only when the pool took the bullet back, which keeps it in step with
    // addBullet.
    if (!bullet || !m_pool.park(bullet)) return;
    bullet->m_attribute.dead = true;
    bullet->m_visible = false;
    bullet->m_attribute.x = bullet->m_attribute.y = -1000;
    bullet->m_placement.position = {-1000, -1000};
    const std::int32_t seat = bullet->m_attribute.seat;
    if (isSeat(std::uint32_t(seat))) --gameData().m_nLiveBullets[std::size_t(seat)];
}

void C3DBulletRender::recoveryAllBusyBullet() {
    C3DGameDataHelper& data = gameData();
    m_pool.parkAll([&](C3DBullet& bullet) {
        bullet.m_attribute.dead = true;
        bullet.m_visible = false;
        bullet.m_placement.position = {-1000, -1000};
        const std::int32_t seat = bullet.m_attribute.seat;
        if (isSeat(std::uint32_t(seat))) --data.m_nLiveBullets[std::size_t(seat)];
    });
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        // cancelLaser clears the record but leaves the beam's picture to the next runLaserTimer,
        // so it is hidden here at once.
        cancelLaser(seat);
        m_lasers[seat]->m_visible = false;
    }
}

void C3DBulletRender::changeBusyBulletAngle(std::uint16_t seat, engine::Vec2 target) {
    for (const auto& bullet : m_pool.busy()) {
        auto& a = bullet->m_attribute;
        // Only the flight angle changes here; the picture turns at the bullet's next refresh.
        if (a.seat == seat && a.locked) a.angle = C3DGameDataHelper::getC3DAngle({a.x, a.y}, target);
    }
}

void C3DBulletRender::unLockBusyBullet(std::uint16_t seat) {
    for (const auto& bullet : m_pool.busy())
        if (bullet->m_attribute.seat == seat) bullet->m_attribute.locked = false;
}

void C3DBulletRender::SetBulletHit(std::uint16_t seat, std::int32_t bulletID) {
    for (const auto& bullet : m_pool.busy()) {
        if (bullet->m_attribute.seat == seat && bullet->m_attribute.bulletID == bulletID) {
            recoveryBullet(bullet);
            // Must leave at once, since parking the bullet changes the list being walked.
            return;
        }
    }
}

bool C3DBulletRender::isLaser(std::uint16_t seat) const {
    return isSeat(seat) && m_laserActive[seat] && !m_laserRecords[seat].retracting;
}

void C3DBulletRender::setLaser(std::uint16_t seat, float angle, engine::Vec2 origin) {
    if (!isSeat(seat)) return;
    m_laserActive[seat] = true;
    LaserRecord& r = m_laserRecords[seat];
    // A fresh record drops any retraction under way, so calling this for a running beam starts it
    // again from the gun.
    r = LaserRecord{};
    r.extending = true;
    r.angle = angle;
    r.originX = r.tipX = static_cast<std::int32_t>(origin.x);
    r.originY = r.tipY = static_cast<std::int32_t>(origin.y);
}

void C3DBulletRender::stopLaser(std::uint16_t seat) {
    // Only sets a flag. runLaserTimer tests extending first, so a beam stopped while growing still
    // reaches its full length before it shrinks, but isLaser is false from now on.
    if (isSeat(seat)) m_laserRecords[seat].retracting = true;
}

void C3DBulletRender::cancelLaser(std::uint16_t seat) {
    if (!isSeat(seat)) return;
    m_laserActive[seat] = false;
    m_laserRecords[seat] = LaserRecord{};
}

void C3DBulletRender::setLaserRotation(std::uint16_t seat, float angle, engine::Vec2 origin) {
    if (!isLaser(seat)) return;
    // Brings the angle into 0 to 359 in whole degrees; the second step handles inputs below -360,
    // as -400 gives -40 and then 320.
    int a = (static_cast<int>(angle) + 360) % 360;
    if (a < 0) a += 360;
    // The top row must shoot down the screen, so an angle in the upper half is turned round: 300
    // becomes 120 and 45 becomes 225.
    if (seat <= 2) {
        if (a >= 270)
            a -= 180;
        else if (a <= 90)
            a += 180;
    }
    LaserRecord& r = m_laserRecords[seat];
    r.angle = static_cast<float>(a);
    r.originX = static_cast<std::int32_t>(origin.x);
    r.originY = static_cast<std::int32_t>(origin.y);
    const C3DGameDataHelper& data = gameData();
    if (seat == data.m_wMeSeat && m_sink) m_sink->SetLaserRotation(data.m_wMeChairID, r.angle);
}

void C3DBulletRender::runLaserTimer(float) {
    const C3DGameDataHelper& data = gameData();
    const float w = data.m_screen.visible.width, h = data.m_screen.visible.height;
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        C3DBullet& beam = *m_lasers[seat];
        if (!m_laserActive[seat]) {
            beam.m_visible = false;
            continue;
        }
        beam.m_visible = true;
        LaserRecord& r = m_laserRecords[seat];
        r.frame = (r.frame + 1) % 3;
        const float radians = r.angle * 3.1415927f / 180;
        const engine::Vec2 d{std::sin(radians), std::cos(radians)};
        const float ox = float(r.originX), oy = float(r.originY);
        const bool top = seat <= 3;
        const int whole = (static_cast<int>(r.angle) + 360) % 360;
        // Vertical and horizontal beams get their own branches because the general one divides by
        // both parts of the direction, and one of them would be about zero.
        const int q = ((whole % 180) + 180) % 180;
        float reach = 0;
        if (q == 0) {
            reach = top ? oy : h - oy;
        } else if (q == 90) {
            reach = d.x > 0 ? w - ox : ox;
        } else {
            const float lx = whole < 180 ? std::fabs((w - ox) / d.x) : std::fabs(ox / d.x);
            const float ly = top ? std::fabs(oy / d.y) : std::fabs((h - oy) / d.y);
            // The nearer edge ends the beam. At 30 degrees from a bottom seat, a right edge 200
            // away is met after 400 and a top edge 600 away after about 693, so the reach is 400.
            reach = std::min(lx, ly);
        }
        if (r.extending) {
            // Growth may overshoot. For a reach of 200 the length goes 80, 160, 240; the next call
            // ends the growth, and the one after sets exactly 200.
            if (r.length < reach) {
                r.length += kLaserStep;
                r.tipX = static_cast<std::int32_t>(ox + r.length * d.x);
                r.tipY = static_cast<std::int32_t>(oy + r.length * d.y);
            } else {
                r.extending = false;
            }
        } else if (r.retracting) {
            r.length -= kLaserStep;
            if (r.length < 0) {
                r.length = 0;
                const std::uint16_t chair =
                    data.m_wMeChairID != kNoSeat && data.m_wMeChairID > 3 ? std::uint16_t((seat + 3) % 6) : seat;
                // The laser stays active here, so the sink is called again on later ticks until
                // cancelLaser or setLaser resets the record.
                if (m_sink) m_sink->CancelLaser(chair);
            }
            // The tip stays put and the origin moves towards it, so the beam leaves the gun and
            // vanishes at its far end.
            r.originX = static_cast<std::int32_t>(float(r.tipX) - r.length * d.x);
            r.originY = static_cast<std::int32_t>(float(r.tipY) - r.length * d.y);
        } else {
            // Worked out anew each tick, so a turn or a new origin from setLaserRotation moves the
            // tip as well.
            r.length = reach;
            r.tipX = static_cast<std::int32_t>(ox + reach * d.x);
            r.tipY = static_cast<std::int32_t>(oy + reach * d.y);
        }
        beam.m_placement.position = {float(r.originX), float(r.originY)};
        beam.m_placement.rotation = r.angle;
        const float span = std::hypot(float(r.originX - r.tipX), float(r.originY - r.tipY));
        beam.m_placement.scaleX = 1;
        // Stretches the picture to the beam's length: a span of 512 over a height of 256 gives 2.
        // The test avoids dividing by zero.
        beam.m_placement.scaleY = beam.m_placement.content.height > 0 ? span / beam.m_placement.content.height : 0;
    }
}

bool C3DBulletRender::onTouchBegan(engine::Vec2 location) {
    C3DGameDataHelper& data = gameData();
    const std::uint16_t seat = data.m_wMeSeat;
    // Aiming comes before the interval test, so even a refused press turns the gun, unless the
    // seat has a fish locked.
    if (isSeat(seat) && data.m_nLockedFishID[seat] == 0 && m_sink) m_sink->setCannonGunRotation(seat, location);
    if (data.m_bContinuousFire) return true;
    const double now = wallSeconds();
    const double since = now - m_lastPress;
    // A wall clock can be set back, which makes the difference negative; such a press is refused
    // too.
    if (!(since > 0 && since >= kAutoFireInterval)) return false;
    m_lastPress = now;
    m_released = false;
    m_autoFireIn = kAutoFireInterval;
    return true;
}

void C3DBulletRender::onTouchMoved(engine::Vec2 location) {
    const C3DGameDataHelper& data = gameData();
    const std::uint16_t seat = data.m_wMeSeat;
    if (isSeat(seat) && data.m_nLockedFishID[seat] == 0 && m_sink) m_sink->setCannonGunRotation(seat, location);
}

void C3DBulletRender::lift() {
    C3DGameDataHelper& data = gameData();
    m_released = true;
    // Auto fire keeps continuous fire running after the finger lifts. After a short tap the timer
    // stays armed, but runSchedules sees m_released and starts nothing.
    if (data.m_bContinuousFire && !data.m_bAutoFire) {
        m_autoFireIn.reset();
        data.m_bContinuousFire = false;
    }
}

void C3DBulletRender::onTouchEnded(engine::Vec2) {
    // Read before lift, which may clear the flag; otherwise the end of a hold would fire one extra
    // shot.
    const bool holding = gameData().m_bContinuousFire;
    lift();
    if (!holding && m_sink) m_sink->OnShoot();
}

void C3DBulletRender::onTouchCancelled(engine::Vec2) {
    // The finger is gone: the hold ends as on a lift, and a cancelled tap fires nothing.
    lift();
    m_autoFireIn.reset();
}

void C3DBulletRender::runSchedules(float dt) {
    if (!m_autoFireIn) return;
    *m_autoFireIn -= dt;
    if (*m_autoFireIn > 0) return;
    // Cleared before acting, so one press can switch on continuous fire only once.
    m_autoFireIn.reset();
    if (!m_released) gameData().m_bContinuousFire = true;
}

} // namespace fish
