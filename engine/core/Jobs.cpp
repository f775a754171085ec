#include "engine/core/Jobs.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// An empty lifetime, unlike an expired one, means that the task has no owner.
bool ownerGone(const Lifetime& owner) {
    const Lifetime none;
    const bool empty = !owner.owner_before(none) && !none.owner_before(owner);
    return !empty && owner.expired();
}

} // namespace

struct Jobs::State {
    struct Posted {
        Lifetime owner;
        std::function<void()> task;
        /// Non-zero for the completion of a load, whose `done` the main thread keeps.
        std::uint64_t load = 0;
    };
    struct Work {
        std::uint64_t load = 0;
        std::function<void()> work;
    };
    struct Pending {
        Lifetime owner;
        std::function<void()> done;
    };

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Posted> posted;
    std::deque<Work> work;
    /// Loads handed to the loader and not yet posted back, and marks not yet dropped.
    int underWay = 0;
    bool stopping = false;
    std::thread loader;

    // Main thread only. What a drain runs is swapped out into a list that keeps its storage, so that a steady
    // frame allocates nothing.
    std::vector<Posted> draining;
    bool isDraining = false;
    std::uint64_t nextLoad = 0;
    std::map<std::uint64_t, Pending> pending;

    void runLoader();
    void finish() {
        const std::scoped_lock lock(mutex);
        --underWay;
        changed.notify_all();
    }
};

void Jobs::State::runLoader() {
    for (;;) {
        Work next;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stopping || !work.empty(); });
            if (stopping) return;
            next = std::move(work.front());
            work.pop_front();
        }
        if (next.work) {
            try {
                next.work();
            } catch (const std::exception& e) {
                log::error("A load failed: {}", e.what());
            }
            next.work = nullptr;
        }
        const std::scoped_lock lock(mutex);
        posted.push_back({.load = next.load});
        --underWay;
        changed.notify_all();
    }
}

Jobs::Jobs() : m_state(std::make_shared<State>()) {
    // The thread uses the state through a plain pointer: it is joined before this object lets go of the state.
    m_state->loader = std::thread([state = m_state.get()] { state->runLoader(); });
}

Jobs::~Jobs() {
    {
        const std::scoped_lock lock(m_state->mutex);
        m_state->stopping = true;
        m_state->changed.notify_all();
    }
    m_state->loader.join();
    // A busy mark may keep the state alive on another thread; what may hold a `Ref` goes here, on the main thread.
    m_state->pending.clear();
    m_state->posted.clear();
    m_state->draining.clear();
    m_state->work.clear();
}

void Jobs::post(Lifetime owner, std::function<void()> task) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->posted.push_back({.owner = std::move(owner), .task = std::move(task)});
    m_state->changed.notify_all();
}

void Jobs::load(const Owner& owner, std::function<void()> work, std::function<void()> done) {
    const std::uint64_t id = ++m_state->nextLoad;
    m_state->pending.emplace(id, State::Pending{owner.lifetime(), std::move(done)});
    const std::scoped_lock lock(m_state->mutex);
    m_state->work.push_back({id, std::move(work)});
    ++m_state->underWay;
    m_state->changed.notify_all();
}

std::shared_ptr<void> Jobs::markBusy() {
    {
        const std::scoped_lock lock(m_state->mutex);
        ++m_state->underWay;
    }
    return std::shared_ptr<void>(nullptr, [state = m_state](void*) { state->finish(); });
}

bool Jobs::isBusy() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->underWay > 0 || !m_state->posted.empty();
}

void Jobs::waitWhileBusy() const {
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return m_state->underWay == 0; });
}

void Jobs::drain() {
    State& state = *m_state;
    // A task that drains again runs nothing more: what it would run waits for the frame loop's next call.
    if (state.isDraining) return;
    {
        const std::scoped_lock lock(state.mutex);
        state.draining.swap(state.posted);
    }
    state.isDraining = true;
    for (auto& item : state.draining) {
        if (item.load) {
            const auto found = state.pending.find(item.load);
            if (found == state.pending.end()) continue;
            // Taken out first, so that `done` may start another load; destroyed here, on the main thread.
            State::Pending pending = std::move(found->second);
            state.pending.erase(found);
            if (!ownerGone(pending.owner) && pending.done) pending.done();
        } else if (!ownerGone(item.owner) && item.task) {
            item.task();
        }
        item.task = nullptr;
    }
    state.draining.clear();
    state.isDraining = false;
}

Jobs& jobs() {
    return singleton<Jobs>();
}

} // namespace engine
