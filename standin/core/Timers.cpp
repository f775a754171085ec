/*
 * Keeps timers in a map ordered by due time and id, with a second map from id to due time so that
 * `cancel` can rebuild the first map's key. Both maps must change together. `advance` takes timers
 * from the front until none is due.
 */
#include "standin/core/Timers.h"

namespace standin {

Timers::Id Timers::add(double delay, Timer timer) {
    const Id id = m_next++;
    const double due = m_now + std::max(delay, 0.0);
    m_timers.emplace(std::pair{due, id}, std::move(timer));
    m_due.emplace(id, due);
    return id;
}

Timers::Id Timers::after(double delay, std::function<void()> callback) {
    return add(delay, Timer{0, false, false, {}, std::move(callback)});
}

Timers::Id Timers::after(double delay, std::weak_ptr<const void> owner, std::function<void()> callback) {
    return add(delay, Timer{0, false, true, std::move(owner), std::move(callback)});
}

Timers::Id Timers::every(double interval, std::function<void()> callback) {
    return add(interval, Timer{interval, true, false, {}, std::move(callback)});
}

Timers::Id Timers::every(double interval, std::weak_ptr<const void> owner, std::function<void()> callback) {
    return add(interval, Timer{interval, true, true, std::move(owner), std::move(callback)});
}

void Timers::cancel(Id id) {
    const auto found = m_due.find(id);
    if (found == m_due.end()) return;
    m_timers.erase(std::pair{found->second, id});
    m_due.erase(found);
}

void Timers::advance(double now) {
    // The clock jumps before any callback runs: with `every(1)` set at 0, `advance(3.5)` calls
    // back for 1, 2 and 3, and `now()` reads 3.5 each time.
    m_now = std::max(m_now, now);
    while (!m_timers.empty() && m_timers.begin()->first.first <= m_now) {
        // Taken out of both maps before the callback, which is then free to add or cancel timers.
        auto node = m_timers.extract(m_timers.begin());
        const Id id = node.key().second;
        const double due = node.key().first;
        Timer timer = std::move(node.mapped());
        m_due.erase(id);
        if (timer.owned && timer.owner.expired()) continue;
        if (timer.repeat) {
            // The same id again, so that a repeating timer can be cancelled from its own callback.
            const double next = due + std::max(timer.interval, 1e-3);
            Timer again = timer;
            m_timers.emplace(std::pair{next, id}, std::move(again));
            m_due.emplace(id, next);
        }
        timer.callback();
    }
}

} // namespace standin
