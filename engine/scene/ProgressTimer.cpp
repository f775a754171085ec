/*
 * Draws the part of a sprite that a percentage uncovers, as a fan of triangles or as one
 * rectangle. Setters only store clamped values; the shape is rebuilt from them whenever `quads` or
 * `draw` is called, so no setter has to mark anything as changed. Both shapes are worked out in
 * picture space, 0-1 on each axis, and `pointOf` maps them onto the sprite's quad. The action at
 * the end drives the percentage over time.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// A point of the picture, 0-1 across and up, mapped onto the sprite's quad, position and texture alike. The quad
/// is a rectangle, so its bottom edge and left edge span it.
Vertex pointOf(const Quad& whole, Vec2 at, Color color) {
    // Three corners are enough: (0, 0) gives bottom left, (1, 0) bottom right, (0, 1) top left,
    // and (1, 1) follows as their sum. Texture coordinates take the same route, so a picture
    // turned within its texture still maps correctly.
    const Vertex& bl = whole[0];
    const Vertex& br = whole[1];
    const Vertex& tl = whole[2];
    return {bl.x + (br.x - bl.x) * at.x + (tl.x - bl.x) * at.y, bl.y + (br.y - bl.y) * at.x + (tl.y - bl.y) * at.y,
            bl.u + (br.u - bl.u) * at.x + (tl.u - bl.u) * at.y, bl.v + (br.v - bl.v) * at.x + (tl.v - bl.v) * at.y,
            color};
}

// The products are worked out as ints, so they cannot overflow a byte; the division rounds down.
// 255 leaves a channel unchanged, and 128 with 128 gives 64.
Color multiply(Color a, Color b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

} // namespace

Ref<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    auto timer = make<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint({0.5f, 0.5f});
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // The size is copied once here; if the sprite's size changes later, the sprite must be set
    // again.
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setType(Type type) {
    m_type = type;
}

void ProgressTimer::setPercentage(float percentage) {
    // Anything not finite becomes 0, infinity included, since clamping would let a NaN through.
    m_percentage = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    m_midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    m_barChangeRate = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setReverseDirection(bool reverse) {
    m_reverse = reverse;
}

// The reference is to a shared buffer that the next call of this or of `draw` refills.
const std::vector<Quad>& ProgressTimer::quads() const {
    rebuild();
    return m_quads;
}

void ProgressTimer::rebuild() const {
    m_quads.clear();
    if (!m_sprite || !m_sprite->getTexture() || m_sprite->getTextureRect().isEmpty() || m_percentage <= 0) return;
    Quad whole = m_sprite->localQuad();
    // The first corner's colour, tinted by the timer's own, is used for the whole picture.
    const Color color = multiply(whole[0].color, displayedVertexColor());
    for (auto& vertex : whole)
        vertex.color = color;
    if (m_type == Type::Radial)
        radialQuads(whole);
    else
        barQuads(whole);
}

void ProgressTimer::radialQuads(const Quad& whole) const {
    const Color color = whole[0].color;
    const Vec2 centre = m_midpoint;
    const float sweep = m_percentage / 100 * 360;
    const float mirror = m_reverse ? -1.0f : 1.0f;
    // Degrees clockwise from straight up (anticlockwise when reversed), 0 to 360.
    const auto angleOf = [&](Vec2 p) {
        // With x as the first argument, the angle starts at straight up and grows clockwise. About
        // the centre, corner (1, 1) gives 45 degrees and (0, 1) gives -45, which becomes 315.
        float degrees = toDegrees(std::atan2(mirror * (p.x - centre.x), p.y - centre.y));
        return degrees < 0 ? degrees + 360 : degrees;
    };
    // Where the ray from the centre at an angle leaves the picture.
    const auto edgeAt = [&](float degrees) {
        const Vec2 direction{mirror * std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
        // The nearest edge the ray meets decides. From the centre at 90 degrees the right edge is
        // 0.5 away, which gives (1, 0.5). Directions almost parallel to an edge skip it, which
        // avoids dividing by nearly zero.
        float reach = std::numeric_limits<float>::max();
        if (direction.x > 1e-6f) reach = std::min(reach, (1 - centre.x) / direction.x);
        if (direction.x < -1e-6f) reach = std::min(reach, -centre.x / direction.x);
        if (direction.y > 1e-6f) reach = std::min(reach, (1 - centre.y) / direction.y);
        if (direction.y < -1e-6f) reach = std::min(reach, -centre.y / direction.y);
        const Vec2 p = centre + direction * reach;
        return Vec2{std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
    };

    // Room for the most there can be: the start, four corners and the end.
    std::array<Vec2, 6> outline{};
    std::size_t count = 0;
    outline[count++] = {centre.x, 1};
    std::array<std::pair<float, Vec2>, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner{static_cast<float>(i % 2), static_cast<float>(i / 2)};
        corners[i] = {angleOf(corner), corner};
    }
    // The order in which corners are met depends on the midpoint and the direction, and the fan
    // needs them in sweep order.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A corner at angle 0 is left out because it adds nothing to the start. At 50 percent about
    // the centre the corners at 45 and 135 degrees are kept, so the outline has four points and
    // makes three triangles.
    for (const auto& [angle, corner] : corners)
        if (angle > 0 && angle < sweep) outline[count++] = corner;
    // A full sweep ends on the very point it began with, so rounding cannot leave a gap.
    outline[count++] = sweep >= 360 ? outline[0] : edgeAt(sweep);

    const Vertex middle = pointOf(whole, centre, color);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vertex from = pointOf(whole, outline[i], color);
        const Vertex to = pointOf(whole, outline[i + 1], color);
        m_quads.push_back({middle, from, to, to});
    }
}

void ProgressTimer::barQuads(const Quad& whole) const {
    const float alpha = m_percentage / 100;
    // Each axis spans from the midpoint; the part that would pass an edge goes to the other side instead.
    const auto span = [&](float midpoint, float rate) {
        // A rate of 0 keeps the axis at full length, and a rate of 1 follows the percentage: at 25
        // percent the length is 0.25.
        const float extent = (1 - rate) + alpha * rate;
        float low = midpoint - extent / 2, high = midpoint + extent / 2;
        // Midpoint 0 with length 0.25 starts as -0.125 to 0.125 and is moved to 0 to 0.25. `high`
        // has to change before `low` is cleared.
        if (low < 0) high -= low, low = 0;
        if (high > 1) low -= high - 1, high = 1;
        return std::pair{std::max(low, 0.0f), high};
    };
    const auto [left, right] = span(m_midpoint.x, m_barChangeRate.x);
    const auto [bottom, top] = span(m_midpoint.y, m_barChangeRate.y);
    if (right <= left || top <= bottom) return;
    const Color color = whole[0].color;
    m_quads.push_back({pointOf(whole, {left, bottom}, color), pointOf(whole, {right, bottom}, color),
                       pointOf(whole, {left, top}, color), pointOf(whole, {right, top}, color)});
}

void ProgressTimer::draw(Renderer& renderer, const Transform& nodeToWorld) {
    rebuild();
    if (m_quads.empty()) return;
    // Transformed in a copy, so that `m_quads` stays in the timer's own space for callers of
    // `quads`.
    m_drawn = m_quads;
    for (auto& quad : m_drawn)
        for (auto& vertex : quad) {
            const Vec2 p = nodeToWorld.apply({vertex.x, vertex.y});
            vertex.x = p.x;
            vertex.y = p.y;
        }
    // The sprite cannot be null here, as `rebuild` leaves no quads without one.
    renderer.drawQuads(m_sprite->getTexture(), m_drawn, m_sprite->getBlend());
}

// Does nothing when the target is not a progress timer. From 20 to 80, a progress of 0.5 sets 50;
// results outside 0-100 are clamped by the setter.
void ProgressFromTo::update(float progress) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
        timer->setPercentage(m_from + (m_to - m_from) * progress);
}

} // namespace engine
