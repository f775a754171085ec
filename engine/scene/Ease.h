#pragma once

#include "engine/scene/Action.h"

namespace engine {

/// How an easing bends time.
enum class EaseCurve {
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
};

/// `curve` at `t`; `parameter` is the rate of the power curves and the period of the elastic ones.
float ease(EaseCurve curve, float t, float parameter);

/// Runs an action on bent time. The action may be a sequence; time may overshoot either end, and each call-back in
/// it still fires once.
class Ease : public ActionInterval {
public:
    static Ref<Ease> create(EaseCurve curve, Ref<FiniteTimeAction> action, float parameter = 0) {
        return make<Ease>(curve, action, parameter);
    }
    Ease(EaseCurve curve, const Ref<FiniteTimeAction>& action, float parameter);

    Ref<Action> clone() const override { return create(m_curve, m_inner, m_parameter); }
    /// The reversed action on the mirrored curve, so that the way back looks like the way there.
    Ref<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    EaseCurve m_curve;
    Ref<FiniteTimeAction> m_inner;
    float m_parameter;
};

/// The usual names.
template <EaseCurve kCurve> struct EaseOf {
    static Ref<Ease> create(Ref<FiniteTimeAction> action, float parameter = 0) {
        return Ease::create(kCurve, std::move(action), parameter);
    }
};
using EaseIn = EaseOf<EaseCurve::In>;
using EaseOut = EaseOf<EaseCurve::Out>;
using EaseInOut = EaseOf<EaseCurve::InOut>;
using EaseSineIn = EaseOf<EaseCurve::SineIn>;
using EaseSineOut = EaseOf<EaseCurve::SineOut>;
using EaseSineInOut = EaseOf<EaseCurve::SineInOut>;
using EaseExponentialIn = EaseOf<EaseCurve::ExponentialIn>;
using EaseExponentialOut = EaseOf<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = EaseOf<EaseCurve::ExponentialInOut>;
using EaseElasticIn = EaseOf<EaseCurve::ElasticIn>;
using EaseElasticOut = EaseOf<EaseCurve::ElasticOut>;
using EaseElasticInOut = EaseOf<EaseCurve::ElasticInOut>;
using EaseBounceIn = EaseOf<EaseCurve::BounceIn>;
using EaseBounceOut = EaseOf<EaseCurve::BounceOut>;
using EaseBounceInOut = EaseOf<EaseCurve::BounceInOut>;
using EaseBackIn = EaseOf<EaseCurve::BackIn>;
using EaseBackOut = EaseOf<EaseCurve::BackOut>;
using EaseBackInOut = EaseOf<EaseCurve::BackInOut>;

} // namespace engine
