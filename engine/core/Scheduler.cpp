#include "engine/core/Scheduler.h"

#include "engine/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// Sums of frame times fall short of a round interval by a rounding error; they still count as reaching it.
constexpr double kTolerance = 1e-6;

} // namespace

struct Scheduler::State {
    struct Entry {
        const Owner* owner = nullptr;
        Lifetime alive;
        std::string key;
        Timing timing;
        Callback callback;
        /// Seconds since the last firing, or since scheduling before the first.
        double since = 0;
        bool fired = false;
        /// Firings left; negative for ever.
        int left = 0;
        bool cancelled = false;

        bool isLive() const { return !cancelled && !alive.expired(); }
        bool belongsTo(const Owner& o) const { return owner == &o && isLive(); }
    };

    std::vector<std::shared_ptr<Entry>> entries;
    int ticking = 0;

    std::shared_ptr<Entry> find(const Owner& owner, std::string_view key) const {
        for (const auto& entry : entries) {
            if (entry->belongsTo(owner) && entry->key == key) return entry;
        }
        return nullptr;
    }

    /// Drops cancelled entries, and those whose owner is gone; not while a tick walks the list.
    void purge() {
        if (ticking == 0) std::erase_if(entries, [](const auto& entry) { return !entry->isLive(); });
    }

    static void fire(Entry& entry, float elapsed);
};

void Scheduler::State::fire(Entry& entry, float elapsed) {
    entry.since += elapsed;
    const Timing& timing = entry.timing;
    const double due = !entry.fired && timing.delay > 0 ? timing.delay : timing.interval;
    if (entry.since + kTolerance < due) return;

    const auto since = static_cast<float>(entry.since);
    // An interval that a frame covers fires once a frame; a longer one keeps its phase across uneven frames.
    entry.since = due <= elapsed ? 0 : std::clamp(entry.since - due, 0.0, double(std::max(timing.interval, 0.f)));
    entry.fired = true;
    if (entry.left > 0 && --entry.left == 0) entry.cancelled = true;
    // The caller holds the entry, and a callback is never replaced, so it may cancel or reschedule itself.
    entry.callback(since);
}

Scheduler::Scheduler() : m_state(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(const Owner& owner, std::string_view key, Timing timing, Callback callback) {
    if (const auto live = m_state->find(owner, key)) {
        live->timing.interval = timing.interval;
        return;
    }
    m_state->purge();
    auto entry = std::make_shared<State::Entry>();
    entry->owner = &owner;
    entry->alive = owner.lifetime();
    entry->key = std::string(key);
    entry->timing = timing;
    entry->callback = std::move(callback);
    entry->left = timing.repeats < 0 ? -1 : timing.repeats + 1;
    m_state->entries.push_back(std::move(entry));
}

void Scheduler::unschedule(const Owner& owner, std::string_view key) {
    if (const auto live = m_state->find(owner, key)) live->cancelled = true;
    m_state->purge();
}

void Scheduler::unscheduleAll(const Owner& owner) {
    for (const auto& entry : m_state->entries) {
        if (entry->owner == &owner) entry->cancelled = true;
    }
    m_state->purge();
}

void Scheduler::clear() {
    for (const auto& entry : m_state->entries)
        entry->cancelled = true;
    m_state->purge();
}

bool Scheduler::isScheduled(const Owner& owner, std::string_view key) const {
    return m_state->find(owner, key) != nullptr;
}

void Scheduler::tick(float elapsed) {
    ++m_state->ticking;
    // What a callback schedules waits for the next tick.
    const std::size_t count = m_state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<State::Entry> entry = m_state->entries[i];
        if (!entry->isLive() || entry->owner->isPaused()) continue;
        State::fire(*entry, elapsed);
    }
    --m_state->ticking;
    m_state->purge();
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}

} // namespace engine
