#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

#include <array>
#include <functional>

namespace engine {

/// Moves the node to a position.
using MoveTo = Tween<Node, Vec2, &Node::getPosition, &Node::setPosition, TweenKind::To>;

/// Moves the node by an offset. Several at once add up.
using MoveBy = Tween<Node, Vec2, &Node::getPosition, &Node::setPosition, TweenKind::AddedBy>;

/// Scales the node to a scale, or multiplies its scale when `relative`.
class ScaleTo : public ActionInterval {
public:
    static Ref<ScaleTo> create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }
    static Ref<ScaleTo> create(float duration, float x, float y) { return make<ScaleTo>(duration, x, y); }
    ScaleTo(float duration, float x, float y, bool relative = false)
        : ActionInterval(duration), m_endX(x), m_endY(y), m_relative(relative) {}
    Ref<Action> clone() const override { return make<ScaleTo>(m_duration, m_endX, m_endY, m_relative); }
    /// A relative scale by the inverse factors.
    Ref<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_startX = 1, m_startY = 1;
    float m_endX, m_endY;
    float m_toX = 1, m_toY = 1;
    bool m_relative;
};

class ScaleBy {
public:
    static Ref<ScaleTo> create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale, true); }
    static Ref<ScaleTo> create(float duration, float x, float y) { return make<ScaleTo>(duration, x, y, true); }
};

/// Turns the node to an angle, the shorter way round.
class RotateTo : public ActionInterval {
public:
    static Ref<RotateTo> create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}
    Ref<Action> clone() const override { return create(m_duration, m_end); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_start = 0;
    float m_end;
    float m_delta = 0;
};

/// Turns the node by an angle, clockwise for positive degrees.
using RotateBy = Tween<Node, float, &Node::getRotation, &Node::setRotation, TweenKind::By>;

/// Changes the opacity from what it is to `opacity`.
class FadeTo : public ActionInterval {
public:
    static Ref<FadeTo> create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}
    Ref<Action> clone() const override { return create(m_duration, m_end); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    std::uint8_t m_start = 255;
    std::uint8_t m_end;
};

class FadeIn {
public:
    static Ref<FadeTo> create(float duration) { return FadeTo::create(duration, 255); }
};

class FadeOut {
public:
    static Ref<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

/// Changes the colour to a colour, or by offsets when `relative`.
class TintTo : public ActionInterval {
public:
    static Ref<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return make<TintTo>(duration, std::array<float, 3>{float(r), float(g), float(b)}, false);
    }
    TintTo(float duration, std::array<float, 3> to, bool relative)
        : ActionInterval(duration), m_to(to), m_relative(relative) {}
    Ref<Action> clone() const override { return make<TintTo>(m_duration, m_to, m_relative); }
    /// Relative tints go back by their offsets.
    Ref<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    std::array<float, 3> m_start{};
    std::array<float, 3> m_to;
    std::array<float, 3> m_end{};
    bool m_relative;
};

class TintBy {
public:
    static Ref<TintTo> create(float duration, float r, float g, float b) {
        return make<TintTo>(duration, std::array<float, 3>{r, g, b}, true);
    }
};

/// Shows and hides the node `times` times; at its end, or when stopped, the node is as visible as it was.
class Blink : public ActionInterval {
public:
    static Ref<Blink> create(float duration, unsigned times) { return make<Blink>(duration, times); }
    Blink(float duration, unsigned times) : ActionInterval(duration), m_times(times) {}
    Ref<Action> clone() const override { return create(m_duration, m_times); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    unsigned m_times;
    bool m_wasVisible = true;
};

/// Hops to a position, or by an offset when `relative`.
class JumpTo : public ActionInterval {
public:
    static Ref<JumpTo> create(float duration, Vec2 position, float height, unsigned jumps) {
        return make<JumpTo>(duration, position, height, jumps, false);
    }
    JumpTo(float duration, Vec2 to, float height, unsigned jumps, bool relative)
        : ActionInterval(duration), m_to(to), m_height(height), m_jumps(jumps), m_relative(relative) {}
    Ref<Action> clone() const override { return make<JumpTo>(m_duration, m_to, m_height, m_jumps, m_relative); }
    /// A relative jump back.
    Ref<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 m_start;
    Vec2 m_to;
    Vec2 m_delta;
    float m_height;
    unsigned m_jumps;
    bool m_relative;
};

class JumpBy {
public:
    static Ref<JumpTo> create(float duration, Vec2 offset, float height, unsigned jumps) {
        return make<JumpTo>(duration, offset, height, jumps, true);
    }
};

/// The control points and end of a cubic curve.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

/// Follows a cubic curve to its end, or, when `relative`, a curve given from the start.
class BezierTo : public ActionInterval {
public:
    static Ref<BezierTo> create(float duration, const BezierConfig& curve) {
        return make<BezierTo>(duration, curve, false);
    }
    BezierTo(float duration, const BezierConfig& curve, bool relative)
        : ActionInterval(duration), m_curve(curve), m_relative(relative) {}
    Ref<Action> clone() const override { return make<BezierTo>(m_duration, m_curve, m_relative); }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    BezierConfig m_curve;
    Vec2 m_start;
    bool m_relative;
};

class BezierBy {
public:
    static Ref<BezierTo> create(float duration, const BezierConfig& curve) {
        return make<BezierTo>(duration, curve, true);
    }
};

/// Calls a function.
class CallFunc : public ActionInstant {
public:
    static Ref<CallFunc> create(std::function<void()> callback) { return make<CallFunc>(std::move(callback)); }
    explicit CallFunc(std::function<void()> callback) : m_callback(std::move(callback)) {}
    Ref<Action> clone() const override { return create(m_callback); }

protected:
    void perform() override;

private:
    std::function<void()> m_callback;
};

/// Calls a function with the node.
class CallFuncN : public ActionInstant {
public:
    static Ref<CallFuncN> create(std::function<void(Node*)> callback) { return make<CallFuncN>(std::move(callback)); }
    explicit CallFuncN(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}
    Ref<Action> clone() const override { return create(m_callback); }

protected:
    void perform() override;

private:
    std::function<void(Node*)> m_callback;
};

enum class Visibility { Show, Hide, Toggle };

/// Shows, hides or toggles the node.
class SetVisibility : public ActionInstant {
public:
    explicit SetVisibility(Visibility change) : m_change(change) {}
    Ref<Action> clone() const override { return make<SetVisibility>(m_change); }

protected:
    void perform() override;

private:
    Visibility m_change;
};

class Show {
public:
    static Ref<SetVisibility> create() { return make<SetVisibility>(Visibility::Show); }
};

class Hide {
public:
    static Ref<SetVisibility> create() { return make<SetVisibility>(Visibility::Hide); }
};

class ToggleVisibility {
public:
    static Ref<SetVisibility> create() { return make<SetVisibility>(Visibility::Toggle); }
};

/// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Ref<Place> create(Vec2 position) { return make<Place>(position); }
    explicit Place(Vec2 position) : m_position(position) {}
    Ref<Action> clone() const override { return create(m_position); }

protected:
    void perform() override;

private:
    Vec2 m_position;
};

/// Removes the node from its parent, and with `cleanup` stops what it runs.
class RemoveSelf : public ActionInstant {
public:
    static Ref<RemoveSelf> create(bool cleanup = true) { return make<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup) : m_cleanup(cleanup) {}
    Ref<Action> clone() const override { return create(m_cleanup); }

protected:
    void perform() override;

private:
    bool m_cleanup;
};

} // namespace engine
