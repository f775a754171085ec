#include "Classes/Games/FishFramework/HitGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fish {

void Vec2Add(VECTOR2& out, const VECTOR2& a, const VECTOR2& b) {
    out = {a.x + b.x, a.y + b.y};
}
void Vec2Sub(VECTOR2& out, const VECTOR2& a, const VECTOR2& b) {
    out = {a.x - b.x, a.y - b.y};
}
void Vec2Mul(VECTOR2& out, const VECTOR2& a, float k) {
    out = {a.x * k, a.y * k};
}
void Vec2Div(VECTOR2& out, const VECTOR2& a, float k) {
    out = {a.x / k, a.y / k};
}
void Vec2Dot(float& out, const VECTOR2& a, const VECTOR2& b) {
    out = a.x * b.x + a.y * b.y;
}
void Vec2Length(float& out, const VECTOR2& a) {
    out = std::sqrt(a.x * a.x + a.y * a.y);
}
void Vec2Normalize(VECTOR2& out, const VECTOR2& a) {
    float length = 0;
    Vec2Length(length, a);
    out = length > 0 ? VECTOR2{a.x / length, a.y / length} : VECTOR2{};
}

void C3DOBB::getAxies(std::array<VECTOR2, 4>& axes) const {
    for (std::size_t i = 0; i < 4; ++i) {
        VECTOR2 edge;
        Vec2Sub(edge, m_vertex[i], m_vertex[(i + 1) % 4]);
        Vec2Normalize(edge, edge);
        axes[i] = {-edge.y, edge.x};
    }
}

C3DProjection C3DOBB::getProjection(const VECTOR2& axis) const {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const VECTOR2& corner : m_vertex) {
        float dot = 0;
        Vec2Dot(dot, corner, axis);
        low = std::min(low, dot);
        high = std::max(high, dot);
    }
    return {low, high};
}

bool C3DOBB::intersects(const C3DOBB& other) const {
    std::array<VECTOR2, 4> axes;
    for (const C3DOBB* box : {this, &other}) {
        box->getAxies(axes);
        for (const VECTOR2& axis : axes)
            if (!getProjection(axis).overlap(other.getProjection(axis))) return false;
    }
    return true;
}

engine::Vec2 Placement::toParent(engine::Vec2 local) const {
    // Scale about the anchor, turn clockwise, then stand the anchor at the position.
    const float ax = (local.x - anchor.x * content.width) * scaleX;
    const float ay = (local.y - anchor.y * content.height) * scaleY;
    const float r = engine::toRadians(rotation);
    const float c = std::cos(r), s = std::sin(r);
    return {position.x + ax * c + ay * s, position.y - ax * s + ay * c};
}

engine::Rect Placement::boxToParent(const engine::Rect& local) const {
    const std::array<engine::Vec2, 4> corners{toParent(local.origin()), toParent({local.right(), local.y}),
                                              toParent({local.x, local.top()}), toParent({local.right(), local.top()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const auto& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

} // namespace fish
