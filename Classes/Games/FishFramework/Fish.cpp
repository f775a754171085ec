/*
 * Moves a fish in one of two ways and gives the box it is hit by. refresh steers by heading and
 * speed, changing both leg by leg when the fish is on a path; traceRefresh reads place and angle
 * from a list of recorded points. Both write the result into the placement, from which the hit box
 * is derived. setAttribute wipes the state of the previous use, so path or trace data has to be
 * supplied after it.
 */
#include "Classes/Games/FishFramework/Fish.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include <cmath>

namespace fish {

namespace {
constexpr float kDegreesToRadians = 6.2831852f / 360;
}

void C3DFish::setAttribute(std::int32_t gameKind, std::int32_t kind, std::int32_t fishID, engine::Vec2 position,
                           float heading, float speed, bool keepAnimation) {
    // Spinning kinds never have their rotation written by the two refresh methods, so an old value
    // would stay on a reused fish.
    m_placement.rotation = 0;
    m_attribute = C3DFishAttribute{};
    m_trace.clear();
    m_tracePosition = 0;
    m_stopIndex = m_stopCount = m_stopCounter = 0;
    m_speedBoost = 0;
    m_attribute.gameKind = gameKind;
    m_attribute.kind = kind;
    m_attribute.fishID = fishID;
    m_attribute.x = position.x;
    m_attribute.y = position.y;
    m_attribute.heading = heading;
    m_attribute.speed = speed;
    startAnimation(kind, keepAnimation, 0.1f);
}

void C3DFish::startAnimation(std::int32_t kind, bool keep, float delay) {
    // A kept animation goes on with its old kind and delay, even when the new kind differs.
    if (keep && m_animating) return;
    m_animationKind = kind;
    m_frameDelay = delay;
    m_animating = true;
}

void C3DFish::refresh(float dt) {
    auto& a = m_attribute;
    if (a.dead) return;
    const C3DGameDataHelper& data = gameData();
    const float v = data.m_fMovementRate;
    const float radians = a.heading * kDegreesToRadians;
    a.x += std::sin(radians) * a.speed * dt * v;
    a.y += std::cos(radians) * a.speed * dt * v;
    setPosition({a.x, a.y});
    // Heading 90 points right and gives rotation 0, so the picture is taken to face right.
    if (!isSpinningKind(a.kind)) m_placement.rotation = a.heading - 90;
    // The leg clock runs at the same rate as the movement, so a faster rate shortens a leg's time
    // but not its distance.
    a.age += dt * v;
    const bool onPath = isPath(a.pathIndex);
    // The last leg has no end: the fish keeps its speed and goes on towards that leg's heading.
    if (onPath && a.leg < C3DGameDataHelper::kLegCount - 1 &&
        a.age >= C3DGameDataHelper::ms_nPathIndex[a.pathIndex][a.leg][3]) {
        ++a.leg;
        a.age = 0;
        a.speed = data.m_screen.pathSpeed(float(C3DGameDataHelper::ms_nPathIndex[a.pathIndex][a.leg][4]));
    }
    if (onPath) {
        float& target = a.legHeadings[static_cast<std::size_t>(a.leg)];
        if (a.heading != target) {
            // Turns through 360 instead of all the way back: from 350 to 10 the target becomes 370
            // and the first step is +0.4 degrees, not -6.8. The target is a reference, so the
            // raised value is kept for later calls.
            if (a.heading > 270 && target < 90) target += 360;
            a.heading += (target - a.heading) / 50;
        }
    }
    if (data.m_bFormationRotation)
        a.heading -= 2;
    else if (a.speed <= 0)
        a.speed = data.m_screen.pathSpeed(10);
}

void C3DFish::traceRefresh(float dt) {
    auto& a = m_attribute;
    if (a.dead || !m_visible) return;
    const C3DGameDataHelper& data = gameData();
    const float v = data.m_fMovementRate;
    const auto current = [&] { return static_cast<std::size_t>(m_tracePosition); };
    // The stop is counted in calls: with a count of 3 the fish holds its point for three calls,
    // the third clears the stop, and the fourth moves on.
    if (m_stopCount != 0 && current() >= m_stopIndex && m_stopCounter < m_stopCount) {
        if (++m_stopCounter >= m_stopCount) m_stopIndex = m_stopCount = m_stopCounter = 0;
    } else {
        m_tracePosition += m_speedBoost + dt * v;
        a.age += dt * v;
        if (current() >= m_trace.size()) return;
    }
    if (current() >= m_trace.size()) {
        a.dead = true;
        m_visible = false;
        return;
    }
    const FPointAngle& p = m_trace[current()];
    a.x = p.x;
    // Trace points measure y down from the top, so at a screen height of 720 a point at 100 lands
    // at 620.
    a.y = data.m_screen.visible.height - p.y;
    a.heading = p.angle * 180 / 3.1415927f;
    if (!isSpinningKind(a.kind)) m_placement.rotation = a.heading;
    setPosition({a.x, a.y});
}

engine::Rect C3DFish::hitBoxOf(const Placement& placement) {
    const engine::Size s = placement.content;
    // The box spans 25% to 80% of the picture each way: for 200 by 100 that is x 50 to 160 and y
    // 25 to 80, before the placement is applied.
    return placement.boxToParent({0.25f * s.width, 0.25f * s.height, 0.55f * s.width, 0.55f * s.height});
}

engine::Rect C3DFish::getBoundingBox() const {
    // The box is recomputed only when the placement differs from the one it was made for, so
    // repeated contact tests in a frame reuse it.
    if (!m_box.valid || !(m_box.placement == m_placement)) m_box = {m_placement, hitBoxOf(m_placement), true};
    return m_box.box;
}

engine::Rect C3DFish::memberBox(const C3DFish& member) const {
    // The member's own box is in this fish's space, and this placement carries it one level
    // further out.
    return m_placement.boxToParent(member.getBoundingBox());
}

} // namespace fish
