#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Tween.h"

#include <vector>

namespace engine {

/// Shows part of a sprite's picture: a sector swept clockwise from twelve o'clock, or a bar that grows from a
/// midpoint. The sprite is the timer's own (not a child); the timer takes its content size. A sweep's angle is
/// measured on the picture as if it were square: about the centre, the corners are reached at 12.5, 37.5, 62.5 and
/// 87.5 percent whatever the picture's shape.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static Ref<ProgressTimer> create(Sprite* sprite);
    ProgressTimer();

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    std::string describePicture() const override { return m_sprite ? m_sprite->describePicture() : std::string(); }
    void setType(Type type);
    Type getType() const { return m_type; }
    /// 0 to 100; anything outside is clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    /// Radial: the centre of the sweep. Bar: where the bar starts, 0-1 across the picture, y up.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return m_midpoint; }
    /// Bar only: how much each axis grows with the percentage, 0-1. (1, 0) fills across, (0, 1) fills upwards.
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return m_barChangeRate; }
    /// Radial only: sweeps anticlockwise instead.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return m_reverse; }

    /// The quads that `draw` draws, in the timer's own space. A triangle is a quad whose last two corners are one.
    const std::vector<Quad>& quads() const;

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    void rebuild() const;
    void radialQuads(const Quad& whole) const;
    void barQuads(const Quad& whole) const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverse = false;
    mutable std::vector<Quad> m_quads;
    mutable std::vector<Quad> m_drawn;
};

/// Moves a progress timer's percentage to a value.
using ProgressTo =
    Tween<ProgressTimer, float, &ProgressTimer::getPercentage, &ProgressTimer::setPercentage, TweenKind::To>;

/// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
public:
    static Ref<ProgressFromTo> create(float duration, float from, float to) {
        return make<ProgressFromTo>(duration, from, to);
    }
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), m_from(from), m_to(to) {}

    Ref<Action> clone() const override { return create(m_duration, m_from, m_to); }
    Ref<FiniteTimeAction> reverse() const override { return create(m_duration, m_to, m_from); }
    void update(float progress) override;

private:
    float m_from;
    float m_to;
};

} // namespace engine
