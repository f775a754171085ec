/*
 * Timed actions here work in two steps: startWithTarget() records the node's current state, then
 * update() computes the new value from that record and the progress, not from the last frame. A
 * value changed elsewhere in the meantime is therefore overwritten. Relative variants resolve
 * their factors or offsets against the state at the start, so a clone or reversed action adapts to
 * wherever the node then is. Instant actions do their work once per perform().
 */
#include "engine/scene/NodeActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Rounds, then clamps before narrowing, so a channel pushed past its range stays at the limit: 300
// gives 255 instead of wrapping to 44.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Vec2 bezierAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

} // namespace

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_toX = m_relative ? m_startX * m_endX : m_endX;
    m_toY = m_relative ? m_startY * m_endY : m_endY;
}

void ScaleTo::update(float progress) {
    if (auto* node = getTarget()) node->setScale(lerp(m_startX, m_toX, progress), lerp(m_startY, m_toY, progress));
}

// An absolute scale doesn't know its starting point in advance and a zero factor has no inverse,
// so both return a plain copy.
Ref<FiniteTimeAction> ScaleTo::reverse() const {
    if (!m_relative || m_endX == 0 || m_endY == 0) return cloneFinite();
    return make<ScaleTo>(m_duration, 1 / m_endX, 1 / m_endY, true);
}

// Keeps the turn within 180 degrees either way. From 350 to 10 the difference is -340, which
// becomes +20, so the node ends at 370, not 10.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_delta = std::fmod(m_end - m_start, 360.0f);
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

void RotateTo::update(float progress) {
    if (auto* node = getTarget()) node->setRotation(m_start + m_delta * progress);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (auto* node = getTarget()) node->setOpacity(toByte(lerp(m_start, m_end, progress)));
}

Ref<FiniteTimeAction> TintTo::reverse() const {
    if (!m_relative) return cloneFinite();
    return make<TintTo>(m_duration, std::array<float, 3>{-m_to[0], -m_to[1], -m_to[2]}, true);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color color = target->getColor();
    m_start = {float(color.r), float(color.g), float(color.b)};
    // Relative ends may leave 0-255, since only update() clamps: 200 with an offset of 100 heads
    // for 300 and shows 250 halfway.
    for (std::size_t i = 0; i < 3; ++i)
        m_end[i] = m_relative ? m_start[i] + m_to[i] : m_to[i];
}

void TintTo::update(float progress) {
    if (auto* node = getTarget()) {
        node->setColor({toByte(lerp(m_start[0], m_end[0], progress)), toByte(lerp(m_start[1], m_end[1], progress)),
                        toByte(lerp(m_start[2], m_end[2], progress))});
    }
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void Blink::stop() {
    if (auto* node = getTarget()) node->setVisible(m_wasVisible);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    auto* node = getTarget();
    if (!node || m_times == 0) return;
    if (progress >= 1) {
        node->setVisible(m_wasVisible);
        return;
    }
    // Each slice is hidden in its first half and shown in its second: with 2 blinks, hidden up to
    // 0.25, then shown until 0.5.
    const float slice = 1.0f / static_cast<float>(m_times);
    node->setVisible(std::fmod(progress, slice) > slice / 2);
}

Ref<FiniteTimeAction> JumpTo::reverse() const {
    if (!m_relative) return cloneFinite();
    return make<JumpTo>(m_duration, -m_to, m_height, m_jumps, true);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_delta = m_relative ? m_to : m_to - m_start;
}

void JumpTo::update(float progress) {
    auto* node = getTarget();
    if (!node) return;
    const float phase = std::fmod(progress * static_cast<float>(m_jumps), 1.0f);
    // A parabola that is 0 at both ends of a hop and m_height at phase 0.5. With 2 jumps of height
    // 40, progress 0.125 gives phase 0.25 and a lift of 30. From progress 1 on there is no lift.
    const float lift = m_jumps > 0 && progress < 1 ? m_height * 4 * phase * (1 - phase) : 0;
    node->setPosition(m_start + m_delta * progress + Vec2{0, lift});
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierTo::update(float progress) {
    auto* node = getTarget();
    if (!node) return;
    // The curve begins at m_start in both modes; only the other three points shift when relative.
    const Vec2 base = m_relative ? m_start : Vec2{};
    node->setPosition(bezierAt(m_start, base + m_curve.controlPoint1, base + m_curve.controlPoint2,
                               base + m_curve.endPosition, progress));
}

void CallFunc::perform() {
    // A copy, since the call may release this action.
    if (const auto callback = m_callback) callback();
}

// Runs even when there is no target, so the callback must accept null.
void CallFuncN::perform() {
    if (const auto callback = m_callback) callback(getTarget());
}

void SetVisibility::perform() {
    auto* node = getTarget();
    if (!node) return;
    // Hide matches neither test and so yields false. Toggle flips the node's own flag, whatever
    // its ancestors' visibility.
    node->setVisible(m_change == Visibility::Show || (m_change == Visibility::Toggle && !node->isVisible()));
}

void Place::perform() {
    if (auto* node = getTarget()) node->setPosition(m_position);
}

void RemoveSelf::perform() {
    if (auto* node = getTarget()) node->removeFromParent(m_cleanup);
}

} // namespace engine
