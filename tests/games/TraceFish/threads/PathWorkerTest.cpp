/*
 * Tests the thread that turns control points into lists of path points. Requests are queued on the
 * main thread, sampled on the worker, and posted back through a job queue, so a list reaches the
 * test when that queue is drained. The tests cover the order and repeatability of the lists, the
 * requests that are refused, and what a scene change or a stop does to work in each of these
 * stages.
 */
#include "Classes/Games/TraceFish/PathWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

using namespace tracefish;

namespace {

constexpr float kWidth = 1366, kHeight = 768;

/// A worker on a queue of its own, whose lists are recorded in the order they arrive on the main thread.
struct TraceFishPathWorker : ::testing::Test {
    // Declared before the worker, which is built on it and whose handler writes to the list below;
    // members are destroyed in reverse order, so the worker goes first.
    engine::Jobs jobs;
    std::vector<std::pair<std::uint64_t, fish::PointList>> delivered;
    std::thread::id mainThread = std::this_thread::get_id();
    PathWorker worker{jobs, kWidth, kHeight, [this](std::uint64_t serial, fish::PointList points) {
                          EXPECT_EQ(std::this_thread::get_id(), mainThread);
                          delivered.emplace_back(serial, std::move(points));
                      }};

    TraceFishPathWorker() {
        // A static flag, so a value left by one test would still be there for the next; it is
        // cleared before the thread starts.
        fish::MathAide::exit_game_ = false;
        worker.start();
    }
    ~TraceFishPathWorker() override { fish::MathAide::exit_game_ = false; }

    /// What stepped time does between frames: wait for marked work, then run what it posted.
    void settle() {
        // The handler runs inside drain(), on the calling thread. Waiting alone would leave the
        // lists posted but not delivered.
        while (jobs.isBusy()) {
            jobs.waitWhileBusy();
            jobs.drain();
        }
    }
    // An empty queue means that the worker has taken the requests, not that it has sampled them;
    // the tests use this to act on work in progress.
    void waitUntilTaken() {
        while (worker.queued() != 0)
            std::this_thread::yield();
    }
};

// The x values start at -100, 200, 500 and the y values alternate between 50 plus the serial and
// 700, so serial 3 zigzags between 53 and 700. All points are filled whatever the count, which
// lets a test pass a count that is out of range.
PathRequest curve(std::uint64_t serial, std::int32_t count = 5, float step = 3) {
    PathRequest request;
    request.count = count;
    request.step = step;
    request.curve = true;
    request.serial = serial;
    for (std::size_t i = 0; i < kControlPoints; ++i) {
        request.x[i] = -100 + 300.0f * static_cast<float>(i);
        request.y[i] = i % 2 ? 700.0f : 50.0f + static_cast<float>(serial);
    }
    return request;
}

PathRequest run(std::uint64_t serial, float x1, float y1, float x2, float y2) {
    PathRequest request;
    request.count = 2;
    request.step = 4;
    request.serial = serial;
    request.x = {x1, x2};
    request.y = {y1, y2};
    return request;
}

TEST_F(TraceFishPathWorker, OneMessageIsSampledNewestFirstAndRepeatsExactly) {
    std::vector<std::pair<std::uint64_t, fish::PointList>> first;
    for (int round = 0; round < 2; ++round) {
        delivered.clear();
        {
            PathWorker::Batch batch(worker);
            batch.add(curve(1));
            batch.add(run(2, 0, 0, 400, 300));
            batch.add(curve(3, 3));
        }
        // Stepped time waits from the moment the requests are queued.
        EXPECT_TRUE(jobs.isBusy());
        settle();
        // The entries are read by index below, so a wrong count has to end the test here.
        ASSERT_EQ(delivered.size(), 3u);
        EXPECT_EQ(delivered[0].first, 3u);
        EXPECT_EQ(delivered[1].first, 2u);
        EXPECT_EQ(delivered[2].first, 1u);
        if (round == 0) first = delivered;
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].second.size(), delivered[i].second.size());
        for (std::size_t p = 0; p < first[i].second.size(); ++p) {
            EXPECT_EQ(first[i].second[p].x, delivered[i].second[p].x);
            EXPECT_EQ(first[i].second[p].angle, delivered[i].second[p].angle);
        }
    }
    // The straight run goes from the first point to the last, its points a step apart.
    const fish::PointList& line = first[1].second;
    // From (0, 0) to (400, 300) is a length of 500; at a step of 4 that is 125 steps, and the
    // starting point makes 126.
    EXPECT_EQ(line.size(), 126u);
    EXPECT_FLOAT_EQ(line.back().x, 400);
    EXPECT_FLOAT_EQ(line.back().y, 300);
}

TEST_F(TraceFishPathWorker, RequestsItCannotSampleAreDropped) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Serials 1 to 9 each break one rule. The height limit is tight: 2 * 768 + 1 = 1537 is
    // refused, while 1536 passes below.
    const std::vector<std::pair<const char*, PathRequest>> refused{
        {"one point", curve(1, 1)},
        {"six points", curve(2, 6)},
        {"a negative count", curve(3, -4)},
        {"an infinite coordinate", run(4, 0, 0, inf, 10)},
        {"not a number", run(5, nan, 0, 10, 10)},
        {"far beyond the screen", run(6, 0, 0, 1e7f, 10)},
        {"beyond the top", run(7, 0, 0, 10, 2 * kHeight + 1)},
        {"a single spot", run(8, 50, 50, 50, 50)},
        {"no step", run(9, 0, 0, 100, 100)},
    };
    for (const auto& [name, request] : refused) {
        PathRequest r = request;
        // run() sets the step to 4, so the case without a step is made here.
        if (r.serial == 9) r.step = 0;
        worker.enqueue(r);
    }
    // One visible size beyond each edge is still sampled.
    worker.enqueue(run(10, -kWidth, -kHeight, 2 * kWidth, 2 * kHeight));
    settle();
    ASSERT_EQ(delivered.size(), 1u) << refused.size() << " requests should have been refused";
    EXPECT_EQ(delivered[0].first, 10u);
}

TEST(TraceFishRequests, AtMostFivePointsAreCopied) {
    CMD_S_FishTrace record;
    // The coordinates are 1 to 10 in x, y order, so the fifth point is (9, 10), and the scales 2
    // and 3 make it (18, 30).
    for (std::size_t i = 0; i < record.points.size(); ++i)
        record.points[i] = static_cast<float>(i + 1);
    record.count = 9;
    record.curve = 0.5f;
    const PathRequest request = requestFor(record, 2, 3, 6, 44);
    EXPECT_EQ(request.count, 9); // kept, so that the worker drops it
    EXPECT_EQ(request.x[4], 9 * 2);
    EXPECT_EQ(request.y[4], 10 * 3);
    EXPECT_TRUE(request.curve);
    EXPECT_EQ(request.serial, 44u);
    EXPECT_EQ(request.step, 6);
    record.count = 2;
    const PathRequest two = requestFor(record, 1, 1, 1, 0);
    EXPECT_EQ(two.x[2], 0); // the unused points stay zero
}

TEST_F(TraceFishPathWorker, ASceneChangeDropsTheTakenWorkButKeepsTheQueue) {
    {
        PathWorker::Batch batch(worker);
        for (std::uint64_t serial = 1; serial <= 20; ++serial)
            batch.add(curve(serial));
    }
    waitUntilTaken();
    // Queued after the worker took the first message: it stays and is sampled.
    worker.enqueue(run(50, 0, 0, 300, 300));
    worker.discardTaken();
    settle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, 50u);
    // Lists already posted when the change comes are dropped as well.
    worker.enqueue(run(6, 0, 0, 300, 300));
    // Waits without draining, unlike settle(), so that the list is posted but undelivered when the
    // change comes.
    jobs.waitWhileBusy();
    worker.discardTaken();
    jobs.drain();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(TraceFishPathWorker, StoppingWhileItSamplesReturnsWithinAFrameAndDeliversNothing) {
    {
        PathWorker::Batch batch(worker);
        // The tiny step asks for far more points than the default of 3, which keeps the worker
        // busy when stop() is called.
        for (std::uint64_t serial = 1; serial <= 200; ++serial)
            batch.add(curve(serial, 5, 0.001f));
    }
    waitUntilTaken();
    const auto start = std::chrono::steady_clock::now();
    worker.stop();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(25));
    jobs.drain();
    EXPECT_TRUE(delivered.empty());
    // Nothing is queued once it has stopped.
    worker.enqueue(curve(300));
    EXPECT_EQ(worker.queued(), 0u);
    // A request counted as busy after the stop would leave waitWhileBusy() waiting for work that
    // no thread does.
    EXPECT_FALSE(jobs.isBusy());
}

} // namespace
