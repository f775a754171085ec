// The trace games' stand-in table on its own, and the client against it.

#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/TraceFish/GameClientEngine.h"
#include "standin/games/TraceFish/TraceFishTable.h"
#include "tests/games/FishFramework/AgainstTable.h"
#include "tests/games/FishFramework/EngineFixture.h"
#include "tests/games/TraceFish/RecordingView.h"
#include "tests/games/common/FakeTable.h"

#include "engine/core/Jobs.h"

#include <gtest/gtest.h>

using namespace tracefish;
using standin::tracefish::TraceFishTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A table of the first game with the player on chair 6 (gold 50,000) and robots on 0 and 2.
class TraceFishStandin : public ::testing::Test {
protected:
    static constexpr ChairId kPlayer = 6;

    // Robots are marked and gold is handed out before anybody joins; the tests rely on the
    // player's seat holding 50,000 afterwards.
    void SetUp() override {
        m_context.continuous = true;
        for (ChairId robot : {0, 2}) {
            m_context.setRobot(robot, true);
            m_context.setScore(robot, 1000000);
        }
        m_context.setScore(kPlayer, 50000);
        for (ChairId chair : {ChairId{0}, ChairId{2}, kPlayer})
            m_table.onJoin(m_context, chair);
        // Drops what the joins sent, so a test sees only the messages it causes.
        m_context.sent.clear();
    }
    // Encodes a record and hands it to the table as if the given chair had sent it. The answer
    // says nothing about a shot being taken: a refused one returns true too, so tests look at the
    // echoes.
    template <class R> bool say(std::uint16_t sub, const R& record, ChairId chair = kPlayer) {
        return m_table.onMessage(m_context, chair, sub, bytesOf(record));
    }
    bool fire(std::int32_t multiple = 10, std::int32_t kind = 0, float angle = 1) {
        return say(SUB_C_USER_FIRE, CMD_C_TraceFire{.bulletKind = kind, .angle = angle, .multiple = multiple});
    }
    // Moves one kExchangeStep from coins to fish score, as the record's all flag is left unset.
    void deposit() { say(SUB_C_SCORE_EXCHANGE, CMD_C_ScoreExchange{.increase = true}); }
    // Holds the shots of robots as well as the player's; a test that wants only new ones clears
    // the sent messages first.
    std::vector<CMD_S_UserFire> echoes() const {
        std::vector<CMD_S_UserFire> out;
        for (const auto& sent : m_context.of(SUB_S_USER_FIRE))
            out.push_back(*decodeRecord<CMD_S_UserFire>(sent.data));
        return out;
    }
    /// A fish of a kind that the table knows, from its next list.
    std::int32_t fishOf(std::int32_t kind) {
        // Lets the table run a second at a time, up to 2,000 times, until such a fish is there. A
        // caught sweep stays among the fish until it is paid, so pending ones are passed over. An
        // answer of 0 means that none came.
        for (int i = 0; i < 2000; ++i) {
            for (const auto& [id, fish] : m_table.fish())
                if (fish.kind == kind && !m_table.pendingSweeps().contains(id)) return id;
            m_context.step(1);
        }
        return 0;
    }
    /// Fires and hits a fish until something is caught; the hits it took.
    int hitUntilCaught(std::int32_t fishID) {
        // The shot must come before the hit, because a hit without a bullet in flight pays
        // nothing. No time is stepped in between, so a fish that is gone was caught and did not
        // swim away.
        for (int hits = 1; hits <= 20000; ++hits) {
            fire(1);
            say(SUB_C_CATCH_FISH, CMD_C_TraceHit{.chair = kPlayer, .fishID = fishID, .multiple = 1});
            // An ordinary fish leaves the list when caught, while a sweep stays in it and becomes
            // pending, so both signs are checked.
            if (!m_table.fish().contains(fishID) || m_table.pendingSweeps().contains(fishID)) return hits;
            // Tops up as soon as a shot of 1 can no longer be paid.
            if (m_table.seat(kPlayer).fishScore < 1) deposit();
        }
        return 0;
    }
    /// The coins and fish score of a seat together: what the room's gold must come back to.
    Score held(ChairId chair) const { return m_table.seat(chair).coins + m_table.seat(chair).fishScore; }

    test::FakeTable m_context{kChairCount};
    TraceFishTable m_table{kRavivuru};
};

TEST_F(TraceFishStandin, TheConfigurationAndSnapshotAreOfTheGamesSizesWithSpeedsAboveZero) {
    for (const GameTable* game : {&kRavivuru, &kZadaduzi}) {
        TraceFishTable table(*game);
        // Going through the game's own encoding shows that the values survive its record size, not
        // just that the table holds them.
        const auto config = decodeGameConfig(game->game, encodeGameConfig(game->game, TraceFishTable::config()));
        ASSERT_TRUE(config);
        EXPECT_GT(config->exchangeFirst, 0);
        EXPECT_GT(config->minMultiple, 0);
        for (const auto speed : config->fishSpeed)
            EXPECT_GT(speed, 0);
        for (const auto speed : config->bulletSpeed)
            EXPECT_GT(speed, 0);
        EXPECT_EQ(table.scene(0).size(), gameStatusSize(game->game));
    }
    // A player who takes the scene gets the configuration before any fish.
    m_table.onSceneTaken(m_context, kPlayer);
    // SetUp emptied the list, so its front is the first message that taking the scene caused.
    ASSERT_FALSE(m_context.sent.empty());
    EXPECT_EQ(m_context.sent.front().sub, SUB_S_GAME_CONFIG);
    EXPECT_FALSE(m_context.of(SUB_S_FISH_TRACE).empty());
}

TEST_F(TraceFishStandin, FishComeOnTwoToFivePointsWithinReachOfTheScreenWithIdsOfTheirOwn) {
    m_context.step(30);
    std::set<std::int32_t> ids;
    std::size_t records = 0;
    for (const auto& sent : m_context.of(SUB_S_FISH_TRACE)) {
        const auto traces = decodeFishTraces(sent.data);
        ASSERT_TRUE(traces);
        EXPECT_GE(traces->size(), 2u);
        EXPECT_LE(traces->size(), 4u);
        for (const auto& trace : *traces) {
            ++records;
            ids.insert(trace.fishID);
            EXPECT_GE(trace.count, 2);
            EXPECT_LE(trace.count, 5);
            EXPECT_TRUE(isServerKind(trace.kind));
            // Only the first count points are part of the path; point i has its x at 2 * i and its
            // y at 2 * i + 1.
            for (std::int32_t i = 0; i < trace.count; ++i) {
                // The allowed range is one screen beyond each edge: from minus one width to two
                // widths, and likewise for the height.
                EXPECT_GE(trace.points[2 * i], -kDesignWidth);
                EXPECT_LE(trace.points[2 * i], 2 * kDesignWidth);
                EXPECT_GE(trace.points[2 * i + 1], -kDesignHeight);
                EXPECT_LE(trace.points[2 * i + 1], 2 * kDesignHeight);
            }
        }
    }
    EXPECT_GE(records, 60u);
    // The set drops repeated ids, so equal sizes mean that no two records shared one.
    EXPECT_EQ(ids.size(), records);
}

TEST_F(TraceFishStandin, AnExchangeIsSignedAndMovesCoinsAndFishScoreWithoutChangingWhatIsHeld) {
    const Score before = held(kPlayer);
    deposit();
    say(SUB_C_SCORE_EXCHANGE, CMD_C_ScoreExchange{.increase = true, .all = true});
    EXPECT_EQ(m_table.seat(kPlayer).coins, 0);
    // Taking back returns the whole fish score even without the all flag, which is why a single
    // message of -50,000 is expected.
    say(SUB_C_SCORE_EXCHANGE, CMD_C_ScoreExchange{.increase = false});
    const auto moves = m_context.of(SUB_S_EXCHANGE_FISHSCORE);
    ASSERT_EQ(moves.size(), 3u);
    // Amounts are signed from the fish score's side: the step, the rest of the 50,000, then all of
    // it back. They add up to zero.
    const std::int64_t amounts[] = {TraceFishTable::kExchangeStep, 50000 - TraceFishTable::kExchangeStep, -50000};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(decodeRecord<CMD_S_ExchangeFishScore>(moves[i].data)->amount, amounts[i]);
    EXPECT_EQ(held(kPlayer), before);
    EXPECT_EQ(m_table.seat(kPlayer).fishScore, 0);
}

TEST_F(TraceFishStandin, OnlyTheEchoLowersTheScoreAndShotsThatCannotFlyOrTwelveInFlightAreNotTaken) {
    deposit();
    // Not a bullet kind, an angle that is no number, a multiple the table does not offer.
    EXPECT_TRUE(fire(10, 8));
    EXPECT_TRUE(fire(10, 0, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(fire(TraceFishTable::kMaxMultiple + 1));
    EXPECT_TRUE(echoes().empty());
    // Thirteen shots are tried with no time in between, so none can land and the thirteenth finds
    // no free place.
    for (int i = 0; i < 13; ++i)
        fire(10);
    const auto shots = echoes();
    ASSERT_EQ(shots.size(), TraceFishTable::kMaxBulletsInFlight);
    // Twelve echoed shots of 10 cost 120. The thirteenth and the three refused ones above cost
    // nothing.
    EXPECT_EQ(shots.back().fishScore, TraceFishTable::kExchangeStep - 120);
    EXPECT_EQ(shots.back().chair, kPlayer);
    EXPECT_EQ(shots.back().handler, kNoHandler);
    EXPECT_EQ(m_table.seat(kPlayer).fishScore, TraceFishTable::kExchangeStep - 120);
    // A hit frees a gun's place, hit or miss.
    say(SUB_C_CATCH_FISH, CMD_C_TraceHit{.chair = kPlayer, .fishID = -5, .multiple = 10});
    // Takes the place freed by the hit, although that hit named a fish that does not exist.
    fire(10);
    EXPECT_EQ(echoes().size(), TraceFishTable::kMaxBulletsInFlight + 1);
}

TEST_F(TraceFishStandin, AHitWithNoBulletInFlightOrOnAnotherPersonsChairPaysNothing) {
    const std::int32_t fish = fishOf(0);
    ASSERT_NE(fish, 0);
    deposit();
    // The fish is real and the score is there, but no shot was fired, so a hundred reports must
    // leave it alive.
    for (int i = 0; i < 100; ++i)
        say(SUB_C_CATCH_FISH, CMD_C_TraceHit{.chair = kPlayer, .fishID = fish, .multiple = 1});
    EXPECT_TRUE(m_context.of(SUB_S_CATCH_FISH).empty());
    EXPECT_TRUE(m_table.fish().contains(fish));
}

TEST_F(TraceFishStandin, AFishWorthMShotsIsCaughtOnceInAboutMHitsAndPaysMTimesTheShot) {
    deposit();
    int hits = 0, catches = 0;
    // Being caught is a matter of chance, so one fish proves little; forty are taken and their
    // hits averaged.
    while (catches < 40) {
        const std::int32_t fish = fishOf(5);
        ASSERT_NE(fish, 0);
        const int taken = hitUntilCaught(fish);
        ASSERT_GT(taken, 0);
        hits += taken;
        ++catches;
    }
    const double mean = double(hits) / catches;
    // With a chance of one in m for each hit, the mean of forty catches spreads by about 16
    // percent of m. The limits of 0.6 and 1.5 therefore lie roughly two and a half to three
    // spreads away.
    EXPECT_GT(mean, TraceFishTable::fishMultiple(5) * 0.6);
    EXPECT_LT(mean, TraceFishTable::fishMultiple(5) * 1.5);
    const auto caught = decodeRecord<CMD_S_CatchFish>(m_context.of(SUB_S_CATCH_FISH).front().data);
    EXPECT_EQ(caught->kind, 5);
    // The pay is the fish's multiple times the shot, so dividing by the multiple leaves nothing.
    EXPECT_EQ(caught->score % TraceFishTable::fishMultiple(5), 0);
}

TEST_F(TraceFishStandin, ASweepPaysItselfAndTheFishItsCatcherNamesEachOnceOrItselfAloneAfterThreeSeconds) {
    m_table.onSceneTaken(m_context, kPlayer);
    // Both ways a caught sweep ends: the catcher names its fish, or nobody does and the wait runs
    // out.
    for (const bool named : {true, false}) {
        const std::int32_t sweep = fishOf(22);
        ASSERT_NE(sweep, 0);
        deposit();
        ASSERT_GT(hitUntilCaught(sweep), 0);
        ASSERT_TRUE(m_table.pendingSweeps().contains(sweep));
        const auto told = decodeCatchSweep(kRavivuru.game, m_context.of(SUB_S_CATCH_SWEEP_FISH).back().data);
        ASSERT_TRUE(told);
        EXPECT_EQ(told->chair, kPlayer);
        EXPECT_EQ(told->fishID, sweep);
        std::vector<std::int32_t> others;
        // Shots are of 1, so a fish pays exactly its multiple. The sweep's own is paid either way,
        // the others' only when they are named.
        Score worth = TraceFishTable::fishMultiple(22);
        // Picks two ordinary fish. Other sweeps are left out, which keeps the expected sum to
        // plain multiples.
        for (const auto& [id, fish] : m_table.fish())
            if (id != sweep && others.size() < 2 && !isSweepKind(fish.kind)) {
                others.push_back(id);
                if (named) worth += fish.multiple;
            }
        ASSERT_EQ(others.size(), 2u);
        // Read while the sweep is pending: its pay arrives with the result, so the difference
        // below is that pay alone.
        const Score before = m_table.seat(kPlayer).fishScore;
        if (named) {
            CMD_C_SweepCatchList list{.chair = kPlayer, .fishID = sweep, .count = 5};
            // Twice the same fish, one the table does not know, and the sweep itself.
            list.caught = {others[0], others[1], others[0], 999999, sweep};
            // Nobody but the catcher names the sweep's fish.
            say(SUB_C_CATCH_SWEEP_FISH, list, 0);
            // The list came from chair 0 although it names the player's chair, so the sender
            // decides and the sweep still waits.
            EXPECT_TRUE(m_table.pendingSweeps().contains(sweep));
            say(SUB_C_CATCH_SWEEP_FISH, list);
        } else {
            // A little past the wait, so that the table settles the sweep by itself.
            m_context.step(TraceFishTable::kSweepSeconds + 0.1);
        }
        EXPECT_FALSE(m_table.pendingSweeps().contains(sweep));
        const auto result =
            decodeRecord<CMD_S_CatchSweepFishResult>(m_context.of(SUB_S_CATCH_SWEEP_FISH_RESULT).back().data);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->fishID, sweep);
        // Five ids were named and two count: the repeated one, the unknown one and the sweep
        // itself are left out, and the order of the list is kept.
        EXPECT_EQ(result->count, named ? 2 : 0);
        if (named) {
            EXPECT_EQ(result->caught[0], others[0]);
            EXPECT_EQ(result->caught[1], others[1]);
        }
        // Each hit was a shot of 1.
        EXPECT_EQ(result->score, worth);
        EXPECT_EQ(m_table.seat(kPlayer).fishScore, before + result->score);
        EXPECT_FALSE(m_table.fish().contains(sweep));
    }
}

TEST_F(TraceFishStandin, RobotsFireWithThePersonAsHandlerAskForLocksAndAreEachPaidOnce) {
    // The player fires nothing in these two minutes, so each echo must come from a robot on chair
    // 0 or 2.
    m_context.step(120);
    const auto shots = echoes();
    ASSERT_GT(shots.size(), 60u);
    bool asked = false;
    for (const auto& shot : shots) {
        EXPECT_TRUE(shot.chair == 0 || shot.chair == 2);
        EXPECT_EQ(shot.handler, kPlayer);
        EXPECT_TRUE(std::isfinite(shot.angle));
        // Not each shot asks for a lock, so it is enough that one of them did.
        asked = asked || shot.lockFishID == kAskForLock;
    }
    EXPECT_TRUE(asked);
    // The handler's choice is the robot's lock; anybody else's is not taken.
    const std::int32_t target = fishOf(3);
    // Sent from chair 2, which is not the handler, so robot 0 must remain without a lock.
    say(SUB_C_ROBOT_LOCK, CMD_C_RobotLockChoice{.chair = 0, .hasTarget = true, .fishID = target}, 2);
    EXPECT_EQ(m_table.seat(0).lockedFish, 0);
    say(SUB_C_ROBOT_LOCK, CMD_C_RobotLockChoice{.chair = 0, .hasTarget = true, .fishID = target});
    EXPECT_EQ(m_table.seat(0).lockedFish, target);
    // A robot bullet reported twice is spent once; unreported, it lands by itself.
    m_context.sent.clear();
    m_context.step(1.5);
    const auto latest = echoes();
    ASSERT_FALSE(latest.empty());
    const CMD_S_UserFire shot = latest.front();
    const std::size_t inFlight = m_table.seat(shot.chair).robotBullets.size();
    // Names no fish: the bullet is spent by its id, whether or not it struck something.
    const CMD_C_TraceHit hit{.chair = shot.chair, .fishID = -1, .bulletID = shot.bulletID, .multiple = 1};
    say(SUB_C_CATCH_FISH, hit);
    say(SUB_C_CATCH_FISH, hit);
    // Two reports of the same bullet take away one entry, since the second finds the id already
    // gone.
    EXPECT_EQ(m_table.seat(shot.chair).robotBullets.size(), inFlight - 1);
    // Nobody reports the remaining bullets, so they must go once their flight time is over;
    // otherwise the guns would fill up and fall silent.
    m_context.step(TraceFishTable::kRobotBulletSeconds + 2);
    EXPECT_LT(m_table.seat(shot.chair).robotBullets.size(), TraceFishTable::kMaxBulletsInFlight);
}

TEST_F(TraceFishStandin, EveryFewMinutesTheFishHurryOutAndAFormationOfItsExactCountComes) {
    // Five full scenes, and 30 seconds more so that the fifth change is surely included.
    m_context.step(TraceFishTable::kSceneSeconds * 5 + 30);
    const auto changes = m_context.of(SUB_S_SWITCH_SCENE);
    ASSERT_EQ(changes.size(), 5u);
    std::set<std::int32_t> formations;
    for (const auto& sent : changes) {
        const auto change = decodeRecord<CMD_S_SwitchScene>(sent.data);
        formations.insert(change->scene);
        // The client places each member of a formation by its index, so the count must match the
        // formation's own number exactly.
        EXPECT_EQ(change->count, kFormationMembers[std::size_t(change->scene)]);
    }
    // Five changes must have gone through all the formations rather than repeating one.
    EXPECT_EQ(formations.size(), kFormationCount);
    // Each change comes after a fish-out, and no fish list in between.
    std::size_t ends = 0;
    // Raised by the fish-out and lowered by the change. A fish list that comes while it is raised
    // would put new fish into a sea that is being emptied.
    bool ended = false;
    for (const auto& sent : m_context.sent) {
        if (sent.sub == SUB_S_SCENE_END) ++ends, ended = true;
        if (sent.sub == SUB_S_FISH_TRACE) {
            EXPECT_FALSE(ended);
        }
        if (sent.sub == SUB_S_SWITCH_SCENE) {
            EXPECT_TRUE(ended);
            ended = false;
        }
    }
    // Each change needs the flag raised and lowers it again, so five of both means that they
    // alternate one for one.
    EXPECT_EQ(ends, 5u);
}

TEST_F(TraceFishStandin, LeavingBooksWhatTheSeatWonAndLostIntoTheRoomsGold) {
    deposit();
    for (int i = 0; i < 5; ++i)
        fire(10);
    m_context.step(0.1);
    const std::int32_t fish = fishOf(0);
    say(SUB_C_CATCH_FISH, CMD_C_TraceHit{.chair = kPlayer, .fishID = fish, .multiple = 10});
    // Five shots of 10 cost 50, and a catch adds its pay. The test holds whether or not the hit
    // caught the fish, as it compares only the change.
    const Score change = held(kPlayer) - 50000;
    m_table.onLeave(m_context, kPlayer);
    // Adds up what was settled for this chair alone, as other seats may have entries too.
    Score booked = 0;
    for (const auto& [chair, amount] : m_context.settled)
        if (chair == kPlayer) booked += amount;
    EXPECT_EQ(booked, change);
    EXPECT_FALSE(m_table.seat(kPlayer).seated);
}

/// The client of one of the two games against its table: what the table holds for the player, the client shows.
class TraceFishAgainstTable : public fish::testing::FishEngineFixture<TraceFishEngine> {
protected:
    static constexpr ChairId kPlayer = 6;

    // Sets up both sides with the same seats and gold: the table with its joins first, then the
    // client. The snapshot is handed to the client directly, while the messages from onSceneTaken
    // wait for exchange() to carry them over.
    void start(const GameTable& game) {
        freshTable({1366, 768});
        m_table = std::make_unique<TraceFishTable>(game);
        m_context.continuous = true;
        // Robots take all six chairs below the player, so their shots and hits also pass through
        // the client.
        for (ChairId robot = 0; robot < kPlayer; ++robot) {
            m_context.setRobot(robot, true);
            m_context.setScore(robot, 1000000);
        }
        m_context.setScore(kPlayer, 50000);
        for (ChairId chair = 0; chair <= kPlayer; ++chair)
            m_table->onJoin(m_context, chair);
        // The engine owns the view from here on; tests reach it through view().
        m_engine = std::make_unique<TraceFishEngine>(game, std::make_unique<tracefish::testing::RecordingView>());
        seatAll(kPlayer + 1, kPlayer, 50000);
        const auto scene = m_table->scene(kPlayer);
        ASSERT_TRUE(m_engine->OnEventSceneMessage(GAME_STATUS_FREE, false, scene.data(), scene.size()));
        m_table->onSceneTaken(m_context, kPlayer);
    }
    /// The table's messages to the client, and the client's back to the table, until both are quiet.
    void exchange() { fish::testing::tradeMessages(m_context, m_kernel, *m_engine, *m_table, kPlayer, m_delivered); }
    // Draining can start further jobs, so the loop goes on until none is running. The last drain
    // takes in results that were finished before the first look.
    void settle() {
        engine::Jobs& jobs = engine::jobs();
        while (jobs.isBusy()) {
            jobs.waitWhileBusy();
            jobs.drain();
        }
        jobs.drain();
    }
    // Runs table and client frame by frame, with messages traded in both directions, and compares
    // the player's money after each frame.
    void playAgainst(const GameTable& game) {
        start(game);
        exchange();
        expectSame();
        std::size_t catches = 0, sweeps = 0;
        // At 40 frames a second this allows four minutes, and it ends early once 20 catches and
        // one sweep have been paid to the player.
        for (int frame = 0; frame < 40 * 240 && (catches < 20 || sweeps < 1); ++frame) {
            m_context.step(1.0 / 40);
            exchange();
            // Background work is finished before the frame goes on, so the result does not depend
            // on how fast the threads are.
            settle();
            // The player fires at the middle of the sea once in a while, as a held trigger would.
            if (frame % 14 == 0) {
                // The panel's exchange, as its button sends it, whenever the score runs out.
                if (fish::gameData().m_lFishScore[kPlayer] < 1)
                    m_table->onMessage(m_context, kPlayer, SUB_C_SCORE_EXCHANGE,
                                       bytesOf(CMD_C_ScoreExchange{.increase = true}));
                // Varies the aim between -60 and 58: frame 0 gives -60, frame 14 gives -46, and
                // frame 126 starts over at -54.
                m_engine->view().setCannonGunNodeRotation(kPlayer, float(frame % 120) - 60);
                m_engine->OnShoot();
            }
            m_engine->runGameRender(1.0f / 40);
            m_engine->runContactTimer(1.0f / 40);
            // Shots and hits made in this frame are still on their way. Without a second exchange
            // the two sides would be compared at different moments.
            exchange();
            expectSame();
            // Counted anew from all messages so far; adding to the old totals would count the same
            // catch again in each frame.
            catches = sweeps = 0;
            for (const auto& sent : m_context.of(SUB_S_CATCH_FISH))
                catches += decodeRecord<CMD_S_CatchFish>(sent.data)->chair == kPlayer;
            for (const auto& sent : m_context.of(SUB_S_CATCH_SWEEP_FISH_RESULT))
                sweeps += decodeRecord<CMD_S_CatchSweepFishResult>(sent.data)->chair == kPlayer;
        }
        EXPECT_GE(catches, 20u);
        EXPECT_GE(sweeps, 1u) << "no sweep came in four minutes";
        // Robot hits are answered: the robots' bullets land and their guns stay free.
        for (ChairId robot = 0; robot < kPlayer; ++robot)
            EXPECT_LT(m_table->seat(robot).robotBullets.size(), TraceFishTable::kMaxBulletsInFlight);
        // Closed while the table and the context are still there, since both belong to the
        // fixture.
        m_engine->OnCloseGame();
    }
    // Compares score and coins separately, because an exchange booked on one side only could leave
    // their sum unchanged.
    void expectSame() {
        const fish::C3DGameDataHelper& data = fish::gameData();
        ASSERT_EQ(data.m_lFishScore[kPlayer], m_table->seat(kPlayer).fishScore);
        ASSERT_EQ(data.m_lCoins[kPlayer], m_table->seat(kPlayer).coins);
    }

    test::FakeTable m_context{kChairCount};
    std::unique_ptr<TraceFishTable> m_table;
    // Kept between calls of exchange() and handed to tradeMessages each time.
    std::size_t m_delivered = 0;
};

TEST_F(TraceFishAgainstTable, TheOwnCoinsAndFishScoreEqualTheFirstGamesTableAfterEveryExchangeShotCatchAndSweep) {
    playAgainst(kRavivuru);
}

// The same play with the other game, whose configuration, snapshot and sweep catch have other
// sizes.
TEST_F(TraceFishAgainstTable, TheOwnCoinsAndFishScoreEqualTheSecondGamesTableAfterEveryExchangeShotCatchAndSweep) {
    playAgainst(kZadaduzi);
}

} // namespace
