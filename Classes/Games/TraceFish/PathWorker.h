#pragma once

// The trace games' path worker. The main thread queues one request a fish under the worker's lock; the worker takes
// the whole queue at once, samples the point lists outside the lock, newest request first, and hands every finished
// list back through the main thread's queue, where it reaches its fish by the request's serial number. The worker
// touches no node, store or shared game state.
//
// A scene change discards the work already taken: the main thread raises the generation under the lock, the worker
// stamps the generation on the work it takes, and work or results of an older generation are dropped. Requests
// still queued stay. While the worker has work, it is marked busy, so that stepped time waits for its lists.

#include "Classes/Games/FishFramework/MathAide.h"
#include "Classes/Games/TraceFish/Messages.h"

#include "engine/core/Jobs.h"
#include "engine/core/Owner.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tracefish {

/// One fish's path request, with copies of everything the worker needs.
struct PathRequest {
    /// Screen coordinates; only the first `count` are used.
    std::array<float, kControlPoints> x{}, y{};
    /// As sent; the worker samples 2 to 5.
    std::int32_t count = 0;
    /// The fish's speed: the distance between sampled points.
    float step = 0;
    bool curve = false;
    /// Names the fish the list belongs to.
    std::uint64_t serial = 0;
};

/// A request for a server record: at most five control points, scaled from the design space to the screen.
PathRequest requestFor(const CMD_S_FishTrace& record, float hScale, float vScale, float step, std::uint64_t serial);

class PathWorker {
public:
    /// Main thread: a finished list for the fish of a serial number.
    using Deliver = std::function<void(std::uint64_t serial, fish::PointList points)>;

    /// For a visible size of `width` x `height`; control points further than that beyond the screen are refused.
    PathWorker(engine::Jobs& jobs, float width, float height, Deliver deliver);
    /// Stops the worker and waits for it.
    ~PathWorker();
    PathWorker(const PathWorker&) = delete;
    PathWorker& operator=(const PathWorker&) = delete;

    void start();
    /// Sets the stop flags (also `MathAide::exit_game_`, so that a sampling under way returns at its next check),
    /// wakes the worker and waits for it to end. No list is delivered afterwards.
    void stop();

    /// Holds the lock while one message's requests are queued.
    class Batch {
    public:
        explicit Batch(PathWorker& worker);
        void add(const PathRequest& request);

    private:
        PathWorker& m_worker;
        std::unique_lock<std::mutex> m_lock;
    };
    void enqueue(const PathRequest& request);

    /// Main thread: drops the work that the worker has taken and the lists it has not yet delivered; queued requests
    /// stay.
    void discardTaken();

    /// Main thread: the requests waiting to be taken.
    std::size_t queued() const;

    /// Whether a request is sampled: 2 to 5 points, every one finite and within one visible size of the screen.
    bool samplable(const PathRequest& request) const;
    /// The point list of a request (empty when the sampling was stopped).
    static fish::PointList sample(const PathRequest& request);

private:
    void run();
    void appendLocked(const PathRequest& request);
    bool stopping() const;

    engine::Jobs& m_jobs;
    const float m_width, m_height;
    Deliver m_deliver;
    /// Guards the queue, the busy mark and the raising of the generation.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<PathRequest> m_queue;
    std::shared_ptr<void> m_busy;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    /// Drops the lists posted but not run when the worker goes; its lifetime is taken before the thread starts.
    engine::Owner m_owner;
    engine::Lifetime m_alive;
};

} // namespace tracefish
