/*
 * Feeds encoded server messages to the fish engine for either of its two tables and checks what
 * they leave in the global fish store, in the shared game data, on the recorded screen and in the
 * kernel's list of sent messages. A test starts an engine, usually configures it, and then sends
 * its messages. Paths are sampled by a worker, so fish stay hidden until the finished jobs are
 * drained on the test's thread; the tests either settle the jobs to see the result or hold off to
 * catch the state in between. The stores and path tables outlive a single engine, so what a test
 * leaves in them matters to the next one.
 */
#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/TraceFish/GameClientEngine.h"
#include "tests/games/FishFramework/EngineFixture.h"
#include "tests/games/TraceFish/RecordingView.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace tracefish;
using tracefish::testing::RecordingView;

namespace {

using fish::testing::Bytes;

/// An engine of one of the two games at a table of eight, its screen recorded, on a 1366 x 768 screen.
class TraceFishEngineTest : public fish::testing::FishEngineFixture<TraceFishEngine> {
protected:
    // The flag is static and would carry over into the next test. It is lowered after the
    // fixture's own teardown, so nothing that runs there can leave it raised.
    void TearDown() override {
        FishEngineFixture::TearDown();
        fish::MathAide::exit_game_ = false;
    }

    // Keeps a plain pointer to the recording view, which the engine then owns; it is good while
    // this engine lives. Without an own chair the engine is joined to a kernel where nobody is
    // seated, otherwise the whole table is filled.
    void start(const GameTable& table, std::optional<std::uint16_t> ownChair, Score gold = 10000) {
        freshTable({1366, 768});
        auto view = std::make_unique<RecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<TraceFishEngine>(table, std::move(view));
        if (ownChair)
            seatAll(kChairCount, *ownChair, gold);
        else
            m_engine->CreateGameFrameEngine(&m_kernel);
    }

    // The two arguments are the terms of the exchange between gold and coins, 1 to 1 unless a test
    // wants another rate. The record is encoded for the game of the current table, so `start` has
    // to come first.
    bool configure(std::int32_t first = 1, std::int32_t second = 1) {
        CMD_S_GameConfig config;
        config.exchangeFirst = first;
        config.exchangeSecond = second;
        config.minMultiple = 10;
        config.maxMultiple = 1000;
        config.fishSpeed.fill(4);
        config.bulletSpeed.fill(10);
        config.netRadius.fill(20);
        return game(SUB_S_GAME_CONFIG, encodeGameConfig(m_engine->table().game, config));
    }

    /// What stepped time does between frames.
    void settle() {
        // Waiting and draining take turns until no job is left, so fish whose paths were being
        // sampled have them when this returns.
        engine::Jobs& jobs = engine::jobs();
        while (jobs.isBusy()) {
            jobs.waitWhileBusy();
            jobs.drain();
        }
    }

    // Five points as x and y pairs, of which `count` says how many belong to the path. The default
    // of 2 uses the first two, and 1 is too few to make a path at all.
    static CMD_S_FishTrace trace(std::int32_t id, std::int32_t kind, std::int32_t count = 2) {
        CMD_S_FishTrace r;
        r.points = {100, 100, 400, 300, 700, 100, 900, 500, 1200, 400};
        r.count = count;
        r.kind = kind;
        r.fishID = id;
        return r;
    }
    // Sets the records end to end with nothing between them, the form in which one message brings
    // several fish.
    static Bytes traces(std::initializer_list<CMD_S_FishTrace> records) {
        Bytes out;
        for (const auto& r : records) {
            const Bytes b = bytesOf(r);
            out.insert(out.end(), b.begin(), b.end());
        }
        return out;
    }

    RecordingView* m_view = nullptr;
};

TEST_F(TraceFishEngineTest, TracedFishWaitHiddenUntilTheirListsComeAndBadRecordsAreSkipped) {
    start(kRavivuru, 5);
    ASSERT_TRUE(configure());
    fish::C3DFishRender* store = fish::C3DFishRender::getInstance();
    // A king, a negative kind, a kind above 39, a fish of one point and a plain fish.
    ASSERT_TRUE(
        game(SUB_S_FISH_TRACE, traces({trace(1, 33), trace(2, -1), trace(3, 40), trace(4, 5, 1), trace(5, 20, 5)})));
    // Five records make four fish: the king brings two, itself and its base ring, the kinds -1 and
    // 40 none, and the last two records one each.
    EXPECT_EQ(store->liveCount(), 4u);
    EXPECT_EQ(m_view->banners, std::vector<int>{3});
    // Nothing has been drained yet, so not even a fish with a good path may show.
    for (const auto& list : store->live())
        for (const auto& fish : list)
            EXPECT_FALSE(fish->m_visible);
    settle();
    std::size_t shown = 0;
    for (const auto& list : store->live())
        for (const auto& fish : list) {
            // Fish 4 has a single point, so no list ever comes for it and it stays hidden, though
            // it is in the store.
            const bool listed = fish->m_attribute.fishID != 4;
            EXPECT_EQ(fish->m_visible, listed) << fish->m_attribute.fishID;
            shown += fish->m_visible;
            if (listed) {
                EXPECT_GE(fish->m_trace.size(), 2u);
            }
        }
    // The king and its base ring share a path.
    EXPECT_EQ(shown, 3u);
    // A message that is not whole records is refused; during a scene change fish are ignored.
    EXPECT_FALSE(game(SUB_S_FISH_TRACE, Bytes(100)));
    ASSERT_TRUE(game(SUB_S_SCENE_END, Bytes()));
    ASSERT_TRUE(game(SUB_S_FISH_TRACE, traces({trace(9, 1)})));
    EXPECT_EQ(store->liveCount(), 4u);
    EXPECT_EQ(m_engine->paths()->queued(), 0u);
}

TEST_F(TraceFishEngineTest, WireNumbersOutOfRangeSkipTheirEvent) {
    start(kZadaduzi, 5);
    ASSERT_TRUE(configure());
    fish::C3DGameDataHelper& data = fish::gameData();
    // A copy of the scores and the number of screen calls, to prove that none of the messages
    // below changed either.
    const auto before = data.m_lFishScore;
    const std::size_t calls = m_view->calls.size();
    // The chairs run from 0 to 7, so 8 is the first one outside. These messages are well formed
    // and are answered with true; the bad number inside drops the event, not the message.
    EXPECT_TRUE(game(SUB_S_EXCHANGE_FISHSCORE, CMD_S_ExchangeFishScore{.chair = 8, .amount = 100}));
    EXPECT_TRUE(game(SUB_S_USER_FIRE, CMD_S_UserFire{.bulletKind = 1, .chair = 9, .multiple = 10}));
    EXPECT_TRUE(game(SUB_S_CATCH_FISH, CMD_S_CatchFish{.chair = 0xFFFF, .fishID = 1, .kind = 27, .score = 5}));
    EXPECT_TRUE(game(SUB_S_BULLET_ION_TIMEOUT, CMD_S_Chair{.chair = 8}));
    CMD_S_CatchSweepFishResult sweep;
    sweep.chair = 12;
    sweep.count = 5;
    EXPECT_TRUE(game(SUB_S_CATCH_SWEEP_FISH_RESULT, sweep));
    EXPECT_EQ(data.m_lFishScore, before);
    EXPECT_EQ(m_view->calls.size(), calls);
    // Sub 102 shorter than its chair and amount is refused; a longer one is read.
    EXPECT_FALSE(game(SUB_S_EXCHANGE_FISHSCORE, Bytes{1, 0, 5, 0, 0, 0, 0, 0, 0}));
    Bytes longer = bytesOf(CMD_S_ExchangeFishScore{.chair = 1, .amount = 30});
    longer.push_back(0);
    EXPECT_TRUE(game(SUB_S_EXCHANGE_FISHSCORE, longer));
    EXPECT_EQ(data.m_lFishScore[1], 30);
    // A formation member of a negative kind is skipped, the others still made.
    CMD_S_SwitchScene scene{.scene = 3, .count = 64};
    scene.kinds.fill(2);
    scene.kinds[5] = -7;
    ASSERT_TRUE(game(SUB_S_SWITCH_SCENE, scene));
    EXPECT_EQ(fish::C3DFishRender::getInstance()->liveCount(), 63u);
}

TEST_F(TraceFishEngineTest, AShotThatCannotFlyFiresNothingButItsScoresAreKept) {
    start(kRavivuru, 5);
    ASSERT_TRUE(configure());
    fish::C3DGameDataHelper& data = fish::gameData();
    // Two kinds outside the range and two angles that are no finite number. Each shot brings its
    // own coins and fish score, so a value left over from the shot before would show.
    const std::vector<CMD_S_UserFire> shots{
        {.bulletKind = 8, .chair = 2, .multiple = 10, .coins = 700, .fishScore = 90},
        {.bulletKind = -1, .chair = 2, .multiple = 10, .coins = 701, .fishScore = 91},
        {.bulletKind = 1, .chair = 2, .angle = std::numeric_limits<float>::quiet_NaN(), .coins = 702, .fishScore = 92},
        {.bulletKind = 1, .chair = 2, .angle = std::numeric_limits<float>::infinity(), .coins = 703, .fishScore = 93},
    };
    for (const CMD_S_UserFire& shot : shots) {
        ASSERT_TRUE(game(SUB_S_USER_FIRE, shot));
        EXPECT_EQ(data.m_lCoins[2], shot.coins);
        EXPECT_EQ(data.m_lFishScore[2], shot.fishScore);
    }
    EXPECT_EQ(data.m_nLiveBullets[2], 0);
    EXPECT_EQ(m_view->count("bulletKind") - 1, 0u); // only the configuration's own style
    // A good one flies and turns chair 1's gun by its frame.
    ASSERT_TRUE(game(SUB_S_USER_FIRE, CMD_S_UserFire{.bulletKind = 1, .chair = 1, .angle = 0.5f, .multiple = 10}));
    EXPECT_EQ(data.m_nLiveBullets[1], 1);
    // 0.5 radians are 28.65 degrees, and chair 1's frame adds 180.
    EXPECT_NEAR(m_view->gunAngles[1], 208.65f, 0.01f);
}

TEST_F(TraceFishEngineTest, RobotShotsAskingForALockAreAnsweredByTheirHandler) {
    start(kRavivuru, 5);
    ASSERT_TRUE(configure());
    // Chair 2 already has a lock, so its answer must name this fish and not a newly picked one.
    fish::gameData().m_nLockedFishID[2] = 57;
    ASSERT_TRUE(game(SUB_S_USER_FIRE, CMD_S_UserFire{.bulletKind = 1, .chair = 2, .handler = 5, .lockFishID = -1}));
    // Handled by another client: not answered here.
    ASSERT_TRUE(game(SUB_S_USER_FIRE, CMD_S_UserFire{.bulletKind = 1, .chair = 3, .handler = 4, .lockFishID = -1}));
    // A lock on a fish this table does not have is answered with no target.
    ASSERT_TRUE(game(SUB_S_USER_FIRE, CMD_S_UserFire{.bulletKind = 1, .chair = 6, .handler = 5, .lockFishID = 99}));
    // With no lock and no fish to pick, the answer names none.
    ASSERT_TRUE(game(SUB_S_USER_FIRE, CMD_S_UserFire{.bulletKind = 1, .chair = 7, .handler = 5, .lockFishID = -1}));
    const auto answers = sent(SUB_C_ROBOT_LOCK);
    // From the chairs 2, 6 and 7, in the order of their shots; chair 3's handler is 4, while this
    // client sits at 5.
    ASSERT_EQ(answers.size(), 3u);
    const auto first = decodeRecord<CMD_C_RobotLockChoice>(answers[0]);
    EXPECT_EQ(first->chair, 2);
    EXPECT_TRUE(first->hasTarget);
    EXPECT_EQ(first->fishID, 57);
    for (const std::size_t i : {1u, 2u}) {
        // An answer without a target still goes out, with a fish number of 0 in place of the one
        // asked for.
        const auto none = decodeRecord<CMD_C_RobotLockChoice>(answers[i]);
        EXPECT_FALSE(none->hasTarget);
        EXPECT_EQ(none->fishID, 0);
    }
}

TEST_F(TraceFishEngineTest, WithNoOwnChairNoOwnChairStepIsTaken) {
    start(kZadaduzi, std::nullopt);
    EXPECT_TRUE(configure());
    // A default status, encoded in the layout of this game. It must be accepted though there is no
    // own seat to fill from it.
    const Bytes status = encodeGameStatus(Game::Zadaduzi, {});
    EXPECT_TRUE(m_engine->OnEventSceneMessage(GAME_STATUS_FREE, false, status.data(), status.size()));
    EXPECT_TRUE(game(SUB_S_SERVICE_FLEE, CMD_S_ServiceFlee{.amount = 10}));
    // 0xFFFF is the usual number for no chair, and a client without a chair must not take it for
    // its own.
    EXPECT_TRUE(game(SUB_S_CATCH_SWEEP_FISH, encodeCatchSweep(Game::Zadaduzi, 0xFFFF, 3)));
    m_engine->OnShoot();
    // Neither the messages nor the shot put coins on the panel or sent anything to the server.
    EXPECT_EQ(m_view->panelCoins, -1);
    EXPECT_TRUE(m_kernel.sent.empty());
}

TEST_F(TraceFishEngineTest, CoinsFollowTheGoldExactlyAndAZeroTermLeavesThem) {
    // 16,777,217 is 2 to the 24th plus 1, the first whole number a float cannot hold. Coins worked
    // out in floats would come to 16,777,216.
    start(kRavivuru, 5, 16'777'217);
    ASSERT_TRUE(configure(1, 1));
    EXPECT_EQ(m_view->panelCoins, 16'777'217);
    // A rate with a zero term gives no amount to work out, so the coins keep their last value, and
    // so they do when the service fee comes next.
    ASSERT_TRUE(configure(0, 1));
    EXPECT_EQ(fish::gameData().m_lCoins[5], 16'777'217);
    ASSERT_TRUE(game(SUB_S_SERVICE_FLEE, CMD_S_ServiceFlee{.amount = 17}));
    EXPECT_EQ(fish::gameData().m_lCoins[5], 16'777'217);
    ASSERT_TRUE(configure(1, 1));
    ASSERT_TRUE(game(SUB_S_SERVICE_FLEE, CMD_S_ServiceFlee{.amount = 17}));
    // 16,777,217 less 17. The fee that came under the zero rate has left no trace in the coins.
    EXPECT_EQ(fish::gameData().m_lCoins[5], 16'777'200);
}

TEST_F(TraceFishEngineTest, ASweepAddsItsWinToTheFishScoreAndItsCountIsBounded) {
    start(kZadaduzi, 5);
    ASSERT_TRUE(configure());
    fish::gameData().m_lFishScore[5] = 400;
    CMD_S_CatchSweepFishResult sweep;
    sweep.chair = 5;
    sweep.fishID = 8;
    sweep.score = 1000;
    // The count comes off the wire and is far too large to be true. The win must be booked all the
    // same: 400 + 1,000 = 1,400.
    sweep.count = 100000;
    ASSERT_TRUE(game(SUB_S_CATCH_SWEEP_FISH_RESULT, sweep));
    EXPECT_EQ(fish::gameData().m_lFishScore[5], 1400);
    EXPECT_EQ(m_view->panelScore, 1400);
    EXPECT_EQ(m_view->calls.back().what, "bingo");
    // The screen is given the win alone, not the new total.
    EXPECT_EQ(m_view->calls.back().value, 1000);
}

TEST_F(TraceFishEngineTest, AWatcherLeavingBlanksNoBattery) {
    start(kRavivuru, 5);
    // The calls below pass true, the mark of a watcher. The chair number 2 belongs to a player's
    // place too, so an engine that looked at the chair alone would touch that player's battery.
    CClientUserItem& watcher = m_kernel.seat(2, 99);
    const std::size_t calls = m_view->calls.size();
    m_engine->OnEventUserEnter(&watcher, true);
    m_engine->OnEventUserStatus(&watcher, true);
    m_engine->OnEventUserLeave(&watcher, true);
    EXPECT_EQ(m_view->calls.size(), calls);
    // The player at that chair leaving does.
    m_engine->OnEventUserLeave(m_kernel.GetTableUserItem(2), false);
    EXPECT_EQ(m_view->count("exchangeScore"), 1u);
}

TEST_F(TraceFishEngineTest, ASceneChangeSendsTheOldFishOutAndDropsTheirTakenPaths) {
    start(kZadaduzi, 5);
    ASSERT_TRUE(configure());
    fish::C3DFishRender* store = fish::C3DFishRender::getInstance();
    // Fish 1 has its path before the change, so it is the one that can be seen hurrying out.
    ASSERT_TRUE(game(SUB_S_FISH_TRACE, traces({trace(1, 3)})));
    settle();
    CMD_S_FishTrace late = trace(2, 4, 5);
    late.curve = 1;
    ASSERT_TRUE(game(SUB_S_FISH_TRACE, traces({late})));
    // An empty queue means the worker has taken the path. Nothing is drained here, so fish 2 is
    // still waiting when the scene changes, and settling afterwards would bring it a path that is
    // no longer wanted.
    while (m_engine->paths()->queued() != 0)
        std::this_thread::yield();
    // A formation of the wrong member count makes no fish, yet the old fish hurry out and the background changes.
    CMD_S_SwitchScene scene{.scene = 3, .count = 63};
    ASSERT_TRUE(game(SUB_S_SWITCH_SCENE, scene));
    settle();
    // The same two fish as before the change: the formation added none, and the old ones are still
    // on their way out.
    EXPECT_EQ(store->liveCount(), 2u);
    EXPECT_EQ(store->findFishByID(1)->m_speedBoost, 5);
    EXPECT_FALSE(store->findFishByID(2)->m_visible) << "its path was taken before the change";
    EXPECT_EQ(m_view->calls.back().what, "background");
    EXPECT_EQ(m_view->calls.back().value, 3);
    EXPECT_TRUE(fish::gameData().m_bSceneSwitch);
}

TEST_F(TraceFishEngineTest, AFormationWaitsOnItsOwnListsUntilTheWaveHasCrossed) {
    // The tables are the engine's own, built for its screen: no other test has made them.
    for (fish::PointList& list : fish::MathAide::scene_kind_4_trace_)
        list.clear();
    start(kRavivuru, 6);
    ASSERT_TRUE(configure());
    CMD_S_SwitchScene scene{.scene = 3, .count = 64};
    scene.kinds.fill(2);
    // Numbers 100 to 163, so member i can be found again and compared with list i.
    for (std::int32_t i = 0; i < scene.count; ++i)
        scene.fishIDs[std::size_t(i)] = 100 + i;
    ASSERT_TRUE(game(SUB_S_SWITCH_SCENE, scene));
    fish::C3DFishRender* store = fish::C3DFishRender::getInstance();
    ASSERT_EQ(store->liveCount(), 64u);
    const auto& lists = fish::MathAide::scene_kind_4_trace_;
    for (std::int32_t i = 0; i < scene.count; ++i) {
        const fish::C3DFish* member = store->findFishByID(100 + i);
        // Asserted before the member is used, since a missing fish would otherwise be read through
        // a null pointer.
        ASSERT_NE(member, nullptr);
        ASSERT_GE(member->m_trace.size(), 2u);
        EXPECT_EQ(member->m_trace.size(), lists[std::size_t(i)].size());
        // The path is there from the start, but the fish cannot be hit until the wave has passed.
        EXPECT_FALSE(member->m_attribute.hittable);
    }
    // Called directly in place of playing the wave through to its end.
    m_engine->waterWaveActionCallback();
    // The first and the last member stand for the whole formation.
    EXPECT_TRUE(store->findFishByID(100)->m_attribute.hittable);
    EXPECT_TRUE(store->findFishByID(163)->m_visible);
}

TEST_F(TraceFishEngineTest, ClosingWhileTheWorkerSamplesTouchesNoFishAfter) {
    start(kRavivuru, 5);
    ASSERT_TRUE(configure());
    // A hundred curved paths of five points in a single message, so that the worker still has
    // plenty to sample when the game closes.
    Bytes many;
    for (std::int32_t id = 1; id <= 100; ++id) {
        CMD_S_FishTrace r = trace(id, 3, 5);
        r.curve = 1;
        const Bytes b = bytesOf(r);
        many.insert(many.end(), b.begin(), b.end());
    }
    ASSERT_TRUE(game(SUB_S_FISH_TRACE, many));
    const auto start = std::chrono::steady_clock::now();
    m_engine->OnCloseGame();
    // Closing has to give up the paths still queued; waiting for all of them to be sampled could
    // take longer than this.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
    // Runs whatever the worker still handed back. The fish are gone by then, so a result that
    // reached for one would fail here, and no path may be left waiting.
    engine::jobs().drain();
    EXPECT_FALSE(engine::jobs().isBusy());
    EXPECT_EQ(m_engine->waitingForPaths(), 0u);
}

} // namespace
