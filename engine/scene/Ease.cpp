/*
 * Bends the progress of an action through a chosen curve. ease maps a time between 0 and 1 to an
 * eased value, which some curves take below 0 or above 1 on the way. Ease wraps its own copy of an
 * action, starts and stops it along with itself, and feeds it the eased progress on each update.
 */
#include "engine/scene/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of one steepness, as 7.5625 is 2.75 squared. They meet at height 1 where t is 1,
// 2 and 2.5 over 2.75, and the dips between bottom out at 0.75, 0.9375 and 0.984375.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    if (t <= 0 || t >= 1) return t;
    // The quarter-period shift puts the sine at -1 when t reaches 1, so the curve arrives at
    // exactly 1 there. The early return keeps the start at 0.
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t;
    const float s = period / 4;
    // At t = 0 the sine is -1 and the power 1, so the curve starts from 0 and then swings round 1
    // in shrinking waves.
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

} // namespace

float ease(EaseCurve curve, float t, float parameter) {
    // Zero or a negative parameter, including the default of 0, selects rate 2 or period 0.3.
    const float rate = parameter > 0 ? parameter : 2;
    const float period = parameter > 0 ? parameter : 0.3f;
    switch (curve) {
    case EaseCurve::In: return std::pow(t, rate);
    // This is the inverse of In: at rate 2, a t of 0.25 gives 0.0625 there and 0.5 here.
    case EaseCurve::Out: return std::pow(t, 1 / rate);
    // Two half-size curves joined at 0.5: with rate 2, a t of 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    case EaseCurve::InOut: t *= 2; return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    case EaseCurve::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseCurve::SineOut: return std::sin(t * kPi / 2);
    case EaseCurve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    case EaseCurve::ExponentialIn: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f;
    case EaseCurve::ExponentialOut: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case EaseCurve::ExponentialInOut:
        if (t <= 0 || t >= 1) return t;
        t *= 2;
        return t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    case EaseCurve::ElasticIn: return elasticIn(t, period);
    case EaseCurve::ElasticOut: return elasticOut(t, period);
    case EaseCurve::ElasticInOut:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? 0.5f * elasticIn(t * 2, period * 1.5f) : 0.5f * elasticOut(t * 2 - 1, period * 1.5f) + 0.5f;
    case EaseCurve::BounceIn: return 1 - bounceOut(1 - t);
    case EaseCurve::BounceOut: return bounceOut(t);
    case EaseCurve::BounceInOut:
        return t < 0.5f ? (1 - bounceOut(1 - t * 2)) * 0.5f : bounceOut(t * 2 - 1) * 0.5f + 0.5f;
    // This dips below 0 before it rises: t = 0.5 gives about -0.088.
    case EaseCurve::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case EaseCurve::BackOut: t -= 1; return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    case EaseCurve::BackInOut: {
        const float s = kBackOvershoot * 1.525f;
        t *= 2;
        if (t < 1) return t * t * ((s + 1) * t - s) / 2;
        t -= 2;
        return t * t * ((s + 1) * t + s) / 2 + 1;
    }
    }
    return t;
}

// The copy keeps the caller's action free of this one's state. A null action gives duration 0 and
// nothing to run.
Ease::Ease(EaseCurve curve, const Ref<FiniteTimeAction>& action, float parameter)
    : ActionInterval(action ? action->getDuration() : 0), m_curve(curve),
      m_inner(action ? action->cloneFinite() : nullptr), m_parameter(parameter) {}

// In and Out curves swap, while the in-out curves look the same from both ends and stay as they
// are.
Ref<FiniteTimeAction> Ease::reverse() const {
    EaseCurve mirrored = m_curve;
    switch (m_curve) {
    case EaseCurve::In: mirrored = EaseCurve::Out; break;
    case EaseCurve::Out: mirrored = EaseCurve::In; break;
    case EaseCurve::SineIn: mirrored = EaseCurve::SineOut; break;
    case EaseCurve::SineOut: mirrored = EaseCurve::SineIn; break;
    case EaseCurve::ExponentialIn: mirrored = EaseCurve::ExponentialOut; break;
    case EaseCurve::ExponentialOut: mirrored = EaseCurve::ExponentialIn; break;
    case EaseCurve::ElasticIn: mirrored = EaseCurve::ElasticOut; break;
    case EaseCurve::ElasticOut: mirrored = EaseCurve::ElasticIn; break;
    case EaseCurve::BounceIn: mirrored = EaseCurve::BounceOut; break;
    case EaseCurve::BounceOut: mirrored = EaseCurve::BounceIn; break;
    case EaseCurve::BackIn: mirrored = EaseCurve::BackOut; break;
    case EaseCurve::BackOut: mirrored = EaseCurve::BackIn; break;
    default: break;
    }
    return create(mirrored, m_inner ? m_inner->reverse() : nullptr, m_parameter);
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void Ease::stop() {
    // The inner action is stopped before the base class, and only if this one has a target.
    if (m_inner && getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void Ease::update(float progress) {
    // The ends are exact, so that the eased action finishes where it would have.
    const float eased = progress >= 1 ? 1 : progress <= 0 ? 0 : ease(m_curve, progress, m_parameter);
    // The value is passed on without clamping, so the inner action must accept progress outside 0
    // to 1.
    if (m_inner) m_inner->update(eased);
}

} // namespace engine
