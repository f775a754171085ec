/*
 * Samples fish paths on a thread of its own and hands the point lists to the main thread. Requests
 * enter a queue under the mutex; run swaps the whole queue out, samples without the lock and posts
 * each list as a job. The generation counter, compared before, during and after sampling, lets a
 * scene change void work in progress without waiting for it. Stopping is final, since start
 * refuses once the stop flag is set.
 */
#include "Classes/Games/TraceFish/PathWorker.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tracefish {

PathRequest requestFor(const CMD_S_FishTrace& record, float hScale, float vScale, float step, std::uint64_t serial) {
    PathRequest request;
    // The count stays as sent although at most five points are copied: a count of 7 copies five,
    // and samplable then refuses the request instead of drawing a shortened path.
    request.count = record.count;
    const auto copied = static_cast<std::size_t>(std::clamp<std::int32_t>(record.count, 0, kControlPoints));
    for (std::size_t i = 0; i < copied; ++i) {
        request.x[i] = record.points[2 * i] * hScale;
        request.y[i] = record.points[2 * i + 1] * vScale;
    }
    request.step = step;
    request.curve = record.curve != 0;
    request.serial = serial;
    return request;
}

PathWorker::PathWorker(engine::Jobs& jobs, float width, float height, Deliver deliver)
    : m_jobs(jobs), m_width(width), m_height(height), m_deliver(std::move(deliver)), m_alive(m_owner.lifetime()) {}

PathWorker::~PathWorker() {
    stop();
}

void PathWorker::start() {
    if (m_thread.joinable() || m_stop) return;
    m_thread = std::thread([this] { run(); });
}

void PathWorker::stop() {
    // Raised before the lock is taken, so that a sampling under way can end early and the join
    // below is short.
    fish::MathAide::exit_game_ = true;
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot miss the wake between testing its condition
        // and going to sleep.
        m_stop = true;
        m_queue.clear();
        m_busy.reset();
    }
    m_wake.notify_all();
    // The destructor calls stop again after an explicit stop; the test keeps the second call from
    // joining twice.
    if (m_thread.joinable()) m_thread.join();
}

PathWorker::Batch::Batch(PathWorker& worker) : m_worker(worker), m_lock(worker.m_mutex) {}

void PathWorker::Batch::add(const PathRequest& request) {
    m_worker.appendLocked(request);
    // The worker cannot take the queue until the batch releases the lock, so it gets the message's
    // requests together. Calling enqueue while the same thread holds a batch would deadlock, as
    // the mutex is not recursive.
    m_worker.m_wake.notify_one();
}

void PathWorker::enqueue(const PathRequest& request) {
    Batch(*this).add(request);
}

void PathWorker::appendLocked(const PathRequest& request) {
    if (m_stop) return;
    m_queue.push_back(request);
    // One mark covers the whole queue. Once run has moved it out, the next request takes a new
    // one.
    if (!m_busy) m_busy = m_jobs.markBusy();
}

void PathWorker::discardTaken() {
    std::lock_guard lock(m_mutex);
    ++m_generation;
}

std::size_t PathWorker::queued() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

bool PathWorker::samplable(const PathRequest& request) const {
    if (request.count < 2 || request.count > static_cast<std::int32_t>(kControlPoints)) return false;
    // For a width of 1000, x may run from -1000 to 2000.
    const auto within = [](float v, float size) { return std::isfinite(v) && v >= -size && v <= 2 * size; };
    for (std::int32_t i = 0; i < request.count; ++i)
        if (!within(request.x[i], m_width) || !within(request.y[i], m_height)) return false;
    return true;
}

fish::PointList PathWorker::sample(const PathRequest& request) {
    fish::PointList points;
    const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(request.count, 0, kControlPoints));
    const std::span<const float> x(request.x.data(), n), y(request.y.data(), n);
    if (request.curve)
        fish::MathAide::BuildBezier(x, y, points, request.step);
    else
        fish::MathAide::BuildLinear(x, y, points, request.step);
    // An interrupted sampling may leave part of a path, which must not pass for a whole one.
    if (fish::MathAide::exit_game_) points.clear();
    return points;
}

bool PathWorker::stopping() const {
    return m_stop || fish::MathAide::exit_game_;
}

void PathWorker::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        std::vector<PathRequest> work;
        work.swap(m_queue);
        // Read under the same lock as the swap, so a discard falls either before both or after
        // both.
        const std::uint64_t stamp = m_generation;
        std::shared_ptr<void> busy = std::move(m_busy);
        lock.unlock();
        while (!work.empty() && !stopping() && m_generation == stamp) {
            const PathRequest request = work.back();
            work.pop_back();
            if (!samplable(request)) continue;
            fish::PointList points = sample(request);
            if (points.size() < 2 || stopping() || m_generation != stamp) continue;
            m_jobs.post(m_alive, [this, serial = request.serial, stamp, points = std::move(points)]() mutable {
                // Checked again on the main thread, because a scene change may come between the
                // post and this job.
                if (m_stop || m_generation != stamp) return;
                m_deliver(serial, std::move(points));
            });
        }
        // Dropped after the last post, so that whoever waits for the mark finds the lists.
        busy.reset();
        lock.lock();
    }
}

} // namespace tracefish
