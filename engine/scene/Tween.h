#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <type_traits>

namespace engine {

/// How a `Tween` goes: to a value; by an offset from where the value was at the start; or by an offset that adds up
/// with whatever else changes the value meanwhile (several at once add up).
enum class TweenKind { To, By, AddedBy };

/// Moves one value of its target in a straight line over the duration: the value that `Get` reads and `Set` writes
/// on a `T`. A target that is not a `T` is left alone. The relative kinds reverse by the opposite offset; one to a
/// value gives a copy of itself.
template <class T, class V, V (T::*Get)() const, void (T::*Set)(V), TweenKind kind>
class Tween : public ActionInterval {
public:
    static Ref<Tween> create(float duration, V value) { return make<Tween>(duration, value); }
    Tween(float duration, V value) : ActionInterval(duration), m_value(value) {}
    Ref<Action> clone() const override { return create(m_duration, m_value); }
    Ref<FiniteTimeAction> reverse() const override {
        if constexpr (kind == TweenKind::To)
            return cloneFinite();
        else
            return create(m_duration, -m_value);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        if (T* node = as(target)) m_start = m_previous = (node->*Get)();
    }
    void update(float progress) override {
        T* node = as(getTarget());
        if (!node) return;
        if constexpr (kind == TweenKind::To) {
            (node->*Set)(m_start + (m_value - m_start) * progress);
        } else if constexpr (kind == TweenKind::By) {
            (node->*Set)(m_start + m_value * progress);
        } else {
            // Whatever else moved the value since the last step is kept.
            m_start += (node->*Get)() - m_previous;
            m_previous = m_start + m_value * progress;
            (node->*Set)(m_previous);
        }
    }

private:
    static T* as(Node* node) {
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return dynamic_cast<T*>(node);
    }

    V m_start{};
    V m_previous{};
    V m_value;
};

} // namespace engine
