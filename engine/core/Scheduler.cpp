#include "engine/core/Scheduler.h"

#include "engine/core/Singleton.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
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
        /// Seconds towards the next firing; an uneven frame's excess counts towards the one after.
        double phase = 0;
        /// Seconds since the last firing, or since scheduling before the first.
        double since = 0;
        bool fired = false;
        /// Firings left; negative for ever.
        int left = 0;
        bool cancelled = false;
        /// Its callback runs now, so it is kept until it returns.
        bool firing = false;

        bool isLive() const { return !cancelled && !alive.expired(); }
    };

    /// In the order of scheduling, which is the order of firing.
    std::vector<std::shared_ptr<Entry>> entries;
    /// The same entries by owner, so that finding one does not walk them all. An owner that is gone may leave
    /// entries under an address that a new owner takes; they are not live, so they are never found.
    std::unordered_map<const Owner*, std::vector<Entry*>> byOwner;
    /// Entries cancelled and not yet dropped.
    std::size_t dead = 0;
    int ticking = 0;
    /// Callbacks of cancelled entries, destroyed once the lists are in order again: what they captured may schedule
    /// or cancel as it goes.
    std::vector<Callback> dropped;

    Entry* find(const Owner& owner, std::string_view key) const {
        const auto found = byOwner.find(&owner);
        if (found == byOwner.end()) return nullptr;
        for (Entry* entry : found->second) {
            if (entry->isLive() && entry->key == key) return entry;
        }
        return nullptr;
    }

    /// A cancelled entry lets go of its callback at once, and with it of what the callback holds, unless it is the
    /// one running.
    void cancel(Entry& entry) {
        if (entry.cancelled) return;
        entry.cancelled = true;
        ++dead;
        if (!entry.firing) drop(entry);
    }

    void drop(Entry& entry) {
        if (entry.callback) dropped.push_back(std::exchange(entry.callback, nullptr));
    }

    void flush() {
        while (!dropped.empty()) {
            const auto callbacks = std::exchange(dropped, {});
        }
    }

    /// Drops what is not live; not while a tick walks the list. Outside a tick only once the dead are many, so
    /// that removing one owner after another costs no walk each.
    void purge(bool always) {
        if (ticking > 0 || dead == 0 || (!always && dead * 2 < entries.size())) return;
        std::erase_if(entries, [this](const std::shared_ptr<Entry>& entry) {
            if (entry->isLive()) return false;
            // An owner that went without cancelling left its callback here: it goes with the others, later.
            drop(*entry);
            const auto found = byOwner.find(entry->owner);
            if (found != byOwner.end()) {
                std::erase(found->second, entry.get());
                if (found->second.empty()) byOwner.erase(found);
            }
            return true;
        });
        dead = 0;
    }

    void fire(Entry& entry, float elapsed);
};

void Scheduler::State::fire(Entry& entry, float elapsed) {
    entry.phase += elapsed;
    entry.since += elapsed;
    const Timing& timing = entry.timing;
    const double due = !entry.fired && timing.delay > 0 ? timing.delay : timing.interval;
    if (entry.phase + kTolerance < due) return;

    const auto since = static_cast<float>(entry.since);
    entry.since = 0;
    // An interval that a frame covers fires once a frame; a longer one keeps its phase across uneven frames.
    entry.phase = due <= elapsed ? 0 : std::clamp(entry.phase - due, 0.0, double(std::max(timing.interval, 0.f)));
    entry.fired = true;
    // The caller holds the entry, and a running callback is never replaced, so it may cancel or reschedule itself.
    entry.firing = true;
    if (entry.left > 0 && --entry.left == 0) cancel(entry);
    if (entry.callback) entry.callback(since);
    entry.firing = false;
    if (entry.cancelled) drop(entry);
}

Scheduler::Scheduler() : m_state(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(const Owner& owner, std::string_view key, Timing timing, Callback callback) {
    if (State::Entry* live = m_state->find(owner, key)) {
        live->timing.interval = timing.interval;
        return;
    }
    m_state->purge(false);
    auto entry = std::make_shared<State::Entry>();
    entry->owner = &owner;
    entry->alive = owner.lifetime();
    entry->key = std::string(key);
    entry->timing = timing;
    entry->callback = std::move(callback);
    entry->left = timing.repeats < 0 ? -1 : timing.repeats + 1;
    m_state->byOwner[&owner].push_back(entry.get());
    m_state->entries.push_back(std::move(entry));
    m_state->flush();
}

void Scheduler::unschedule(const Owner& owner, std::string_view key) {
    if (State::Entry* live = m_state->find(owner, key)) m_state->cancel(*live);
    m_state->purge(false);
    m_state->flush();
}

void Scheduler::unscheduleAll(const Owner& owner) {
    if (const auto found = m_state->byOwner.find(&owner); found != m_state->byOwner.end()) {
        for (State::Entry* entry : found->second)
            m_state->cancel(*entry);
    }
    m_state->purge(false);
    m_state->flush();
}

void Scheduler::clear() {
    for (const auto& entry : m_state->entries)
        m_state->cancel(*entry);
    m_state->purge(true);
    m_state->flush();
}

bool Scheduler::isScheduled(const Owner& owner, std::string_view key) const {
    return m_state->find(owner, key) != nullptr;
}

void Scheduler::tick(float elapsed) {
    State& state = *m_state;
    ++state.ticking;
    // What a callback schedules waits for the next tick.
    const std::size_t count = state.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<State::Entry> entry = state.entries[i];
        if (!entry->isLive()) {
            state.cancel(*entry); // counts an owner that went without saying so
            continue;
        }
        if (!entry->owner->isPaused()) state.fire(*entry, elapsed);
    }
    --state.ticking;
    state.purge(true);
    state.flush();
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}

} // namespace engine
