#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class Node;

/// Something that changes a node over time. A run starts with `startWithTarget` and ends with `stop`; `clone` gives
/// a fresh copy, so composite actions copy what they are given and one action may serve several of them.
class Action : public Counted {
public:
    static constexpr int kNoTag = -1;

    virtual Ref<Action> clone() const = 0;
    virtual void startWithTarget(Node* target) { m_target = target; }
    virtual void stop() { m_target = nullptr; }
    /// Advances by `elapsed` seconds.
    virtual void step(float elapsed) = 0;
    /// Sets the state at `progress`, 0 to 1 (easings may go beyond either end).
    virtual void update(float progress) { (void)progress; }
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    /// Whether a node runs it now.
    bool isInUse() const { return m_inUse; }

protected:
    Action() = default;
    Node* m_target = nullptr;

private:
    friend class ActionManager;
    int m_tag = kNoTag;
    bool m_inUse = false;
};

/// An action of known length.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    Ref<FiniteTimeAction> cloneFinite() const;
    /// The action that undoes this one over the same time, for those that are relative; others give a copy of
    /// themselves.
    virtual Ref<FiniteTimeAction> reverse() const { return cloneFinite(); }

protected:
    explicit FiniteTimeAction(float duration) : m_duration(duration > 0 ? duration : 0) {}
    float m_duration;
};

using Actions = std::vector<Ref<FiniteTimeAction>>;

/// Spread over its duration. The first step after the start counts no time, so that an action started during a
/// frame begins from where the node is; a zero-length one completes at that step, never inside `runAction`.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float elapsed) override;
    bool isDone() const override;
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    float m_elapsed = 0;
    bool m_firstTick = true;
};

/// Takes no time. It acts once a run, however often a sequence or an easing reaches it.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float elapsed) override;
    void update(float progress) override;
    bool isDone() const override { return m_fired; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    /// What the action does.
    virtual void perform() = 0;

private:
    bool m_fired = false;
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static Ref<DelayTime> create(float duration) { return make<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    Ref<Action> clone() const override { return create(m_duration); }
};

/// An action made of others, copies of those it is given, in a list or one by one.
template <class Self> class ActionGroup : public ActionInterval {
public:
    static Ref<Self> create(const Actions& actions) { return make<Self>(actions); }
    template <class... A>
    requires(std::convertible_to<A, Ref<FiniteTimeAction>>&&...) static Ref<Self> create(A&&... actions) {
        return create(Actions{Ref<FiniteTimeAction>(std::forward<A>(actions))...});
    }

    Ref<Action> clone() const override { return create(m_actions); }

protected:
    ActionGroup(float duration, Actions copies) : ActionInterval(duration), m_actions(std::move(copies)) {}
    Actions m_actions;
};

/// One after another.
class Sequence : public ActionGroup<Sequence> {
public:
    explicit Sequence(const Actions& actions);

    /// The children reversed, last first.
    Ref<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<float> m_ends;
    std::vector<char> m_started;
    /// The child that the last update was in.
    std::size_t m_last = 0;
};

/// All at once; it lasts as long as the longest.
class Spawn : public ActionGroup<Spawn> {
public:
    explicit Spawn(const Actions& actions);

    Ref<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
};

/// Runs an action `times` times.
class Repeat : public ActionInterval {
public:
    static Ref<Repeat> create(Ref<FiniteTimeAction> action, unsigned times) { return make<Repeat>(action, times); }
    Repeat(const Ref<FiniteTimeAction>& action, unsigned times);

    Ref<Action> clone() const override { return create(m_inner, m_times); }
    Ref<FiniteTimeAction> reverse() const override { return create(m_inner ? m_inner->reverse() : nullptr, m_times); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Ref<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_count = 0;
};

/// Runs an action again and again, carrying the time left over from one round into the next.
class RepeatForever : public Action {
public:
    static Ref<RepeatForever> create(Ref<FiniteTimeAction> action) { return make<RepeatForever>(action); }
    explicit RepeatForever(const Ref<FiniteTimeAction>& action);

    Ref<Action> clone() const override { return create(m_inner); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float elapsed) override;
    bool isDone() const override { return false; }

private:
    Ref<FiniteTimeAction> m_inner;
    float m_roundTime = 0;
};

/// Runs an action faster or slower.
class Speed : public Action {
public:
    static Ref<Speed> create(Ref<Action> action, float speed) { return make<Speed>(action, speed); }
    Speed(const Ref<Action>& action, float speed);

    Ref<Action> clone() const override { return create(m_inner, m_speed); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float elapsed) override;
    bool isDone() const override;
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }

private:
    Ref<Action> m_inner;
    float m_speed;
};

} // namespace engine
