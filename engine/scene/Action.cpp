/*
 * Runs actions on a node by turning elapsed time into progress. `ActionInterval::step` adds up
 * frame time and calls `update` with a fraction of the duration, and composites translate that
 * fraction into one for their children. `RepeatForever` and `Speed` have no fixed length and pass
 * time on through `step` instead. Composites own clones of their children and must pair each
 * child's `startWithTarget` with a `stop`. Since a child's `update` may run code that stops the
 * whole, composites compare `getTarget()` with the target they began with before going on.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Lets a sum of frame times reach a duration that it misses by rounding.
constexpr float kTimeSlack = 1e-5f;

Actions copies(const Actions& actions) {
    Actions result;
    result.reserve(actions.size());
    for (const auto& action : actions)
        if (action) result.push_back(action->cloneFinite());
    return result;
}

float totalDuration(const Actions& actions) {
    float total = 0;
    for (const auto& action : actions)
        total += action->getDuration();
    return total;
}

float longestDuration(const Actions& actions) {
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action->getDuration());
    return longest;
}

} // namespace

// The cast is unchecked: a `clone` override in a finite action must itself return a finite action.
// `copy` keeps the object alive until the returned reference holds it.
Ref<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    const Ref<Action> copy = clone();
    return Ref<FiniteTimeAction>(static_cast<FiniteTimeAction*>(copy.get()));
}

// --- interval and instant ---

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_firstTick = true;
}

// Asking `isDone` first makes a zero-length action get progress 1 on its first step, without
// dividing by its duration. With a duration of 2, steps of 0.5, 0.5 and 0.5 give 0, 0.25 and 0.5.
void ActionInterval::step(float elapsed) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += elapsed;
    }
    update(isDone() ? 1.0f : std::clamp(m_elapsed / m_duration, 0.0f, 1.0f));
}

// Before the first step the answer is false, even for a zero duration, so a fresh run gets at
// least one `update`.
bool ActionInterval::isDone() const {
    return !m_firstTick && m_elapsed + kTimeSlack >= m_duration;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_fired = false;
}

void ActionInstant::step(float) {
    update(1);
}

void ActionInstant::update(float) {
    if (m_fired) return;
    // Set before `perform`, so that an action reached again from inside its own call does not act
    // twice.
    m_fired = true;
    perform();
}

// --- sequence ---

Sequence::Sequence(const Actions& actions) : ActionGroup(totalDuration(actions), copies(actions)) {
    float end = 0;
    for (const auto& action : m_actions)
        m_ends.push_back(end += action->getDuration());
    m_started.assign(m_actions.size(), 0);
}

// Children are not started here but when `update` reaches them, so one that notes the node's state
// at its start sees what the earlier ones left.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(m_started.begin(), m_started.end(), 0);
    m_last = 0;
}

// Children that were passed stay started until now, so each one begun is stopped here, and those
// never reached are left alone.
void Sequence::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (m_started[i]) m_actions[i]->stop();
    std::fill(m_started.begin(), m_started.end(), 0);
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    if (m_actions.empty()) return;
    Node* const target = getTarget();
    const float at = progress * m_duration;
    // The child that holds `at`. Moving forward, those passed are brought to their end; an easing that goes back
    // replays the child it goes back to, and passes the others again later. Instant children act once a run.
    std::size_t current = m_actions.size() - 1;
    if (progress < 1) {
        for (std::size_t i = 0; i < m_actions.size(); ++i) {
            // With ends 1, 1 and 3, progress 0.5 gives `at` = 1.5 and picks the third child. The
            // duration test matters when an easing goes below 0: a leading instant child, whose
            // end is 0, must not be picked then.
            if (at < m_ends[i] && m_actions[i]->getDuration() > 0) {
                current = i;
                break;
            }
        }
    }
    const auto begin = [&](std::size_t i) {
        if (m_started[i]) return;
        m_started[i] = 1;
        m_actions[i]->startWithTarget(target);
    };
    // Passed children are started if need be and finished in order, so a long frame skips none.
    // When `current` lies before `m_last` the loop does nothing.
    for (std::size_t i = std::min(m_last, current); i < current; ++i) {
        begin(i);
        m_actions[i]->update(1);
        // A call-back in the sequence may stop it.
        if (getTarget() != target) return;
    }
    m_last = current;
    begin(current);
    const auto& action = m_actions[current];
    const float start = m_ends[current] - action->getDuration();
    // In the example above the third child starts at 1 and gets (1.5 - 1) / 2 = 0.25. Progress 1.1
    // gives `at` = 3.3 and so 1.15: an overshoot reaches the last child.
    action->update(action->getDuration() > 0 ? (at - start) / action->getDuration() : 1);
}

Ref<FiniteTimeAction> Sequence::reverse() const {
    Actions reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        reversed.push_back((*it)->reverse());
    return create(reversed);
}

// --- spawn ---

Spawn::Spawn(const Actions& actions) : ActionGroup(longestDuration(actions), copies(actions)) {}

Ref<FiniteTimeAction> Spawn::reverse() const {
    Actions reversed;
    for (const auto& action : m_actions)
        reversed.push_back(action->reverse());
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (const auto& action : m_actions)
        action->startWithTarget(target);
}

// Without a target the children are not running, so a second `stop` does not reach them.
void Spawn::stop() {
    if (getTarget())
        for (const auto& action : m_actions)
            action->stop();
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    Node* const target = getTarget();
    const float at = progress * m_duration;
    for (const auto& action : m_actions) {
        if (getTarget() != target) return;
        const float duration = action->getDuration();
        // Shorter children stop at their end, unless an easing carries the whole beyond it.
        const float local = duration > 0 ? std::min(at / duration, std::max(1.0f, progress)) : 1;
        action->update(m_duration > 0 ? local : 1);
    }
}

// --- repeat ---

Repeat::Repeat(const Ref<FiniteTimeAction>& action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0),
      m_inner(action ? action->cloneFinite() : nullptr), m_times(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_count = 0;
    if (m_inner && m_times > 0) m_inner->startWithTarget(target);
}

// `update` has already stopped the inner action once the last round is over, so it is stopped here
// only during a round.
void Repeat::stop() {
    if (m_inner && m_count < m_times && getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    if (!m_inner) return;
    Node* const target = getTarget();
    const float rounds = progress * static_cast<float>(m_times);
    // Each pass finishes one round, so a long frame may finish several. With 3 times, progress 0.5
    // is 1.5 rounds: one round ends and the next gets 0.5. Stopping and restarting lets an instant
    // action act again in each round.
    while (m_count < m_times && (rounds >= static_cast<float>(m_count + 1) || progress >= 1)) {
        m_inner->update(1);
        if (getTarget() != target) return;
        m_inner->stop();
        if (++m_count < m_times) m_inner->startWithTarget(target);
    }
    // `m_count` never goes down within a run. If an easing falls back from 1.5 rounds to 0.8, the
    // current round gets -0.2 rather than the earlier round being replayed.
    if (m_count < m_times) m_inner->update(rounds - static_cast<float>(m_count));
}

RepeatForever::RepeatForever(const Ref<FiniteTimeAction>& action) : m_inner(action ? action->cloneFinite() : nullptr) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_roundTime = 0;
    if (m_inner) m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_inner && getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float elapsed) {
    if (!m_inner) return;
    Node* const target = getTarget();
    m_inner->step(elapsed);
    // The target is checked first: if the step stopped this action, starting another round would
    // revive it.
    if (getTarget() != target || !m_inner->isDone()) return;
    const auto* interval = dynamic_cast<const ActionInterval*>(m_inner.get());
    // A round of 1 second at 1.25 elapsed leaves 0.25. It can be slightly negative, since `isDone`
    // accepts an end missed by up to `kTimeSlack`.
    const float over = interval ? interval->getElapsed() - interval->getDuration() : 0;
    m_inner->stop();
    m_inner->startWithTarget(target);
    // An instant action acts once a frame; an interval's new round starts now, with the time beyond the old end.
    if (!interval) return;
    // An interval's first step counts no time, so this one uses it up; otherwise the time left
    // over would be lost. At most one round ends per call, and any longer remainder stays in the
    // inner action's elapsed time for the next.
    m_inner->step(0);
    if (over > 0 && getTarget() == target) m_inner->step(over);
}

Speed::Speed(const Ref<Action>& action, float speed) : m_inner(action ? action->clone() : nullptr), m_speed(speed) {}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void Speed::stop() {
    if (m_inner && getTarget()) m_inner->stop();
    Action::stop();
}

// At speed 0.5 an action of 2 seconds takes 4. The factor applies to each step as it comes, so a
// change during a run leaves the time already counted alone.
void Speed::step(float elapsed) {
    if (m_inner) m_inner->step(elapsed * m_speed);
}

// With no inner action it is done at once, whereas `RepeatForever` is never done.
bool Speed::isDone() const {
    return !m_inner || m_inner->isDone();
}

} // namespace engine
