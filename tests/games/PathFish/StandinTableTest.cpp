/*
 * Plays a whole table from the outside: tests encode client records, hand them to the table's
 * onMessage under a chair number, move the clock with the fake room's step, and then read what the
 * table sent back, picked out by message number. No time passes between steps, so shots and hits
 * sent in a row happen at one instant. The calls build on each other: a chair joins, turns gold
 * into fish score, shoots, and then reports a hit, which uses up one bullet in flight. The room
 * keeps what it was sent for the whole test, so later checks compare against a count or index
 * taken earlier.
 */
#include "standin/games/PathFish/PathFishTable.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pathfish;
using standin::pathfish::PathFishTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A table of the wide game with the player on chair 1 (gold 5,000) and robots on 0 and 2.
class PathFishStandin : public ::testing::Test {
protected:
    // Robot flags and gold are in the room before anyone joins, so each onJoin finds them there.
    // The player joins after both robots.
    void SetUp() override {
        m_context.setRobot(0, true);
        m_context.setRobot(2, true);
        m_context.setScore(0, 1000000);
        m_context.setScore(1, 5000);
        m_context.setScore(2, 1000000);
        // Only chairs 0-2 are seated in this table's eyes.
        for (ChairId chair : {0, 2, 1})
            m_table.onJoin(m_context, chair);
    }
    // Returns the table's verdict on the message. A true result means the message was accepted,
    // not that it had an effect: a shot without fish score is accepted and nothing flies. Most
    // callers ignore it and check the seat or the sent messages instead.
    template <class R> bool say(std::uint16_t sub, const R& record, ChairId chair = 1) {
        return m_table.onMessage(m_context, chair, sub, bytesOf(record));
    }
    bool shoot(ChairId chair = 1) { return say(SUB_C_USER_FIRE, CMD_C_FishShoot{.angle = 400, .timestamp = 1}, chair); }
    // Collects the shot echoes addressed to one chair, oldest first, from the start of the test.
    // The list is rebuilt on each call, so a test that wants new shots must remember the earlier
    // size. Each body is dereferenced unchecked, so a wide game is assumed.
    std::vector<CMD_S_UserShootWide> echoes(ChairId to) const {
        std::vector<CMD_S_UserShootWide> out;
        for (const auto& sent : m_context.of(62))
            if (sent.chair == to) out.push_back(*decodeRecord<CMD_S_UserShootWide>(sent.data));
        return out;
    }

    test::FakeTable m_context{6};
    PathFishTable m_table{kVeveredi};
};

TEST_F(PathFishStandin, TheSnapshotCarriesSpeedsAndMultiplesAboveZero) {
    const auto scene = decodeGameScene(Layout::Wide, m_table.scene(1));
    ASSERT_TRUE(scene);
    EXPECT_GT(scene->bulletSpeed, 0);
    EXPECT_GT(scene->minMultiple, 0);
    for (const auto multiple : scene->cannonMultiple)
        EXPECT_GT(multiple, 0);
    // This game sends the short layout, so its snapshot must have that size. Nobody has joined
    // this table, and a snapshot is still given.
    EXPECT_EQ(PathFishTable(kDerovezo).scene(0).size(), gameSceneSize(Layout::Short));
}

// The pairs sit on the edges of the two ranges. From kind 20 the multiple is 100 + 50 x (kind -
// 20): kind 23 gives 250 and kind 31 gives 650. Kind 40 gives 650 as well, so the ladder has
// stopped rising by then.
TEST(PathFishStandinPay, FishPayWhatTheRateHelpShowsForTheirKind) {
    // The help lists x2, x5 ... x59 for the twenty small kinds, then x100 in steps of 50.
    const std::pair<std::int32_t, std::int32_t> pays[] = {{0, 2},    {1, 5},    {6, 20},   {19, 59},
                                                          {20, 100}, {23, 250}, {31, 650}, {40, 650}};
    for (const auto& [kind, multiple] : pays)
        EXPECT_EQ(PathFishTable::fishMultiple(kind), multiple) << kind;
}

TEST_F(PathFishStandin, ExchangesAreClampedToTheGoldAndOnlyTheEchoLowersTheScore) {
    EXPECT_TRUE(shoot());
    EXPECT_TRUE(echoes(1).empty()); // no fish score yet: nothing flies
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.amount = kExchangeAll, .increase = true});
    // The first exchange already took all 5,000 gold. Repeating it with nothing left must neither
    // create fish score nor push the coins below zero.
    for (int i = 0; i < 10; ++i)
        say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.amount = kExchangeAll, .increase = true});
    EXPECT_EQ(m_table.seat(1).fishScore, 5000);
    EXPECT_EQ(m_table.seat(1).coins, 0);
    const auto count = decodeRecord<CMD_S_BulletCount>(m_context.of(64).back().data);
    EXPECT_EQ(count->chair, 1);
    EXPECT_EQ(count->fishScore, 5000);
    EXPECT_EQ(count->coins, 0);

    // Two shots more than the gun may have in flight, so the limit shows itself as twelve echoes
    // instead of fourteen.
    for (int i = 0; i < 14; ++i)
        shoot();
    // Twelve in flight block the gun; every echo goes to the shooter too.
    ASSERT_EQ(echoes(1).size(), 12u);
    // An echo carries the score after its shot. Twelve shots of 1 leave 5000 - 12 = 4988, and the
    // two blocked shots cost nothing.
    EXPECT_EQ(echoes(1).back().fishScore, 5000 - 12);
    EXPECT_EQ(m_table.seat(1).bulletsInFlight, 12u);
    // A body of the wrong size is refused with false, unlike the first shot of this test, which
    // was accepted though nothing flew.
    EXPECT_FALSE(m_table.onMessage(m_context, 1, SUB_C_USER_FIRE, Bytes(9)));
}

TEST_F(PathFishStandin, HitsSpendABulletAndSpeakOnlyForTheirOwnOrARobotsChair) {
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    // Time for several waves, so that there is a fish to name. The robots may fire meanwhile,
    // which does not matter because the checks look at chair 1's bullets.
    m_context.step(PathFishTable::kFishSeconds * 4);
    ASSERT_FALSE(m_table.fish().empty());
    const std::int32_t fishID = m_table.fish().begin()->first;
    shoot();
    // Chair 3 may not report for chair 1.
    m_table.onJoin(m_context, 3);
    // The sender is chair 3 while the record names chair 1. The table has to compare the two, or
    // one player could use up another's bullets.
    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fishID, .chair = 1}, 3);
    EXPECT_EQ(m_table.seat(1).bulletsInFlight, 1u);
    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fishID, .chair = 1});
    // The bullet is spent whether or not the fish was caught, so the check does not depend on the
    // draw.
    EXPECT_EQ(m_table.seat(1).bulletsInFlight, 0u);
    // A hit with no bullet in flight pays nothing.
    const auto captures = m_context.of(63).size();
    // A hit does not have to catch, so a single silent report would prove little. Fifty in a row
    // make an unpaid-for catch likely to show. The count of captures was taken after the genuine
    // hit, which may have caught something itself.
    for (int i = 0; i < 50; ++i)
        say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fishID, .chair = 1});
    EXPECT_EQ(m_context.of(63).size(), captures);
    EXPECT_FALSE(m_table.onMessage(m_context, 1, SUB_C_CATCH_FISH, Bytes(13)));
}

TEST_F(PathFishStandin, RobotsFireWhileAPlayerWatchesAndHisClientReportsTheirHits) {
    m_context.step(5);
    const auto toPlayer = echoes(1);
    ASSERT_FALSE(toPlayer.empty());
    // The player has not fired in this test, so every echo he receives must be marked as a
    // robot's.
    for (const auto& echo : toPlayer)
        EXPECT_TRUE(echo.robot) << echo.chair;
    // The robots' bullets are the player's client's to report, and it may.
    const ChairId robot = toPlayer.front().chair;
    const std::size_t before = m_table.seat(robot).bulletsInFlight;
    ASSERT_GT(before, 0u);
    // The point is the bullet, not the fish: a made-up fish id is enough for the robot's count to
    // fall by one.
    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = 99999, .chair = robot, .robot = true});
    EXPECT_EQ(m_table.seat(robot).bulletsInFlight, before - 1);
}

TEST_F(PathFishStandin, WhenTheReportingPlayerLeavesTheRobotsGoOnFiringForTheNextOne) {
    // Chair 3 joins after chair 1, so chair 1 stays the one who reports for the robots.
    m_table.onJoin(m_context, 3);
    // Nobody reports a hit: the robots' guns fill up with bullets in flight and stop.
    m_context.step(60);
    ASSERT_EQ(m_table.seat(0).bulletsInFlight, 12u);
    ASSERT_EQ(m_table.seat(2).bulletsInFlight, 12u);
    // Robot echoes go to the reporting player, so counting them per chair tells who holds that
    // duty.
    const auto robotShotsTo = [&](ChairId to) {
        return std::ranges::count_if(echoes(to), [](const CMD_S_UserShootWide& echo) { return echo.robot; });
    };
    EXPECT_EQ(robotShotsTo(3), 0) << "chair 1 reports the robots' hits, not chair 3";

    // A player who was not reporting changes nothing for them.
    m_table.onJoin(m_context, 4);
    // Gives the robots time with chair 4 present. The count is read afterwards, so the next check
    // sees the effect of the leave alone.
    m_context.step(10);
    const std::size_t flying = m_table.seat(0).bulletsInFlight;
    ASSERT_GT(flying, 0u);
    m_table.onLeave(m_context, 4);
    EXPECT_EQ(m_table.seat(0).bulletsInFlight, flying);

    // The reporter goes: what he would have reported never will be, and chair 3 reports from now on.
    m_table.onLeave(m_context, 1);
    // The counts are cleared in the leave itself, before any time passes. Without that both guns
    // would stay full at twelve, since the reports that free them can no longer come, and the
    // robots would fall silent for chair 3.
    EXPECT_EQ(m_table.seat(0).bulletsInFlight, 0u);
    m_context.step(10);
    EXPECT_GT(robotShotsTo(3), 0);
}

TEST_F(PathFishStandin, LeavingBooksWhatThePlayerWonOrSpent) {
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    shoot();
    shoot();
    m_table.onLeave(m_context, 1);
    ASSERT_FALSE(m_context.settled.empty());
    // Two shots at 1 each and no catch make a result of -2. The exchange does not appear in it,
    // because turning gold into fish score is neither a win nor a loss.
    EXPECT_EQ(m_context.settled.back(), (std::pair<ChairId, Score>{1, -2}));
    EXPECT_FALSE(m_table.seat(1).seated);

    // Play is booked within the tick too, so a leave that comes after the room gave up the chair loses nothing.
    m_table.onJoin(m_context, 1);
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    // Taken after the exchange, so that what is booked from here on comes from the three shots.
    const std::size_t before = m_context.settled.size();
    shoot();
    shoot();
    shoot();
    // A step of no length still runs the tick's booking. The three shots arrive as one entry of
    // -3, not as three entries.
    m_context.step(0);
    ASSERT_EQ(m_context.settled.size(), before + 1);
    EXPECT_EQ(m_context.settled.back(), (std::pair<ChairId, Score>{1, -3}));
}

TEST_F(PathFishStandin, TheSceneChangesAndAFormationFollowsOnceTheWaveHasCrossed) {
    // The extra 0.1 carries the clock safely past the boundary, where a step of exactly
    // kSceneSeconds could fall on either side of it.
    m_context.step(PathFishTable::kSceneSeconds + 0.1);
    ASSERT_EQ(m_context.of(67).size(), 1u);
    // Also the index of the next fish message to be sent, which is how the formation is found
    // below.
    const std::size_t fishBefore = m_context.of(61).size();
    m_context.step(5);
    EXPECT_EQ(m_context.of(61).size(), fishBefore); // nothing during the wave
    // Five seconds of the delay have been used up, so only the rest is stepped. With the 0.1 from
    // above this ends just after the formation is due.
    m_context.step(PathFishTable::kFormationDelay - 5 + 0.1);
    ASSERT_GT(m_context.of(61).size(), fishBefore);
    const auto formation = decodeFishRecords(Layout::Wide, m_context.of(61)[fishBefore].data);
    ASSERT_EQ(formation.size(), 40u);
    EXPECT_EQ(formation.front().placement, PLACE_FORMATION_ONE);
}

TEST(PathFishStandinFormations, EachGameOpensWithItsOwnFormationAndTheTurnOfThreeComesInTwoMessages) {
    // The placement constant serves as the mark by which a game's formation is told from its
    // ordinary fish.
    struct Case {
        const GameTable* game;
        std::int32_t first;
        std::size_t members;
    };
    for (const Case& c : {Case{&kVeveredi, PLACE_FORMATION_ONE, 40}, Case{&kDerovezo, PLACE_FORMATION_TWO, 191},
                          Case{&kDuzoredi, PLACE_FORMATION_THREE, 402}}) {
        test::FakeTable context{6};
        context.setScore(1, 1000);
        PathFishTable table{*c.game};
        table.onJoin(context, 1);
        // One step spans the scene change and the wave, so the message list also holds the fish of
        // the normal game before them.
        context.step(PathFishTable::kSceneSeconds + PathFishTable::kFormationDelay + 0.1);
        std::size_t members = 0, messages = 0;
        for (const auto& sent : context.of(61)) {
            const auto records = decodeFishRecords(c.game->layout, sent.data);
            // The first record speaks for the whole message. Ordinary fish have another placement
            // and are passed over.
            if (records.empty() || records.front().placement != c.first) continue;
            members += records.size();
            ++messages;
            EXPECT_LE(sent.data.size(), 16376u);
            // Formation three's time is on the last record of the second message only.
            if (c.first == PLACE_FORMATION_THREE) {
                // The running total is already raised here. After the first of the two messages it
                // is below 402, so the time must be zero; after the second it is 402, so the time
                // must be set.
                EXPECT_EQ(records.back().formationTime > 0, members == 402);
            }
        }
        EXPECT_EQ(members, c.members) << c.game->kind;
        EXPECT_EQ(messages, c.first == PLACE_FORMATION_THREE ? 2u : 1u) << c.game->kind;
    }
}

TEST_F(PathFishStandin, ALaserEndsOnTheTablesOwnTimer) {
    m_table.onJoin(m_context, 1);
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    // Many waves at once, so that one of them is likely to hold a fish large enough for the laser.
    m_context.step(PathFishTable::kFishSeconds * 40);
    std::int32_t big = 0;
    // Keeps the last match, which is the highest id of that size.
    for (const auto& [id, fish] : m_table.fish())
        if (fish.multiple >= PathFishTable::kLaserMultiple) big = id;
    ASSERT_NE(big, 0);
    // Shots at the big fish until it is caught.
    for (int i = 0; i < 4000 && m_table.fish().contains(big); ++i) {
        // Shot and hit go in pairs, so the bullets in flight return to zero each round and the
        // limit of twelve is not met. The 5,000 fish score covers all 4,000 shots at 1 each, and
        // without a step the fish cannot swim away.
        shoot();
        say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = big, .chair = 1});
    }
    ASSERT_TRUE(m_table.seat(1).laser);
    EXPECT_EQ(m_context.of(80).size(), 1u);
    // No client message ends the laser here. The clock alone must bring both closing messages and
    // clear the flag.
    m_context.step(PathFishTable::kLaserSeconds + 1.1);
    EXPECT_EQ(m_context.of(81).size(), 1u);
    EXPECT_EQ(m_context.of(82).size(), 1u);
    EXPECT_FALSE(m_table.seat(1).laser);
}

TEST_F(PathFishStandin, ABigCatchMayBringTheIonCannonWhichPaysDoubleUntilItsTimeIsUp) {
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    // Searches all catches since the start and returns the earliest one with the flag, or nothing.
    const auto ionCatch = [&]() -> std::optional<CMD_S_CaptureFishWide> {
        for (const auto& sent : m_context.of(63))
            if (const auto capture = decodeRecord<CMD_S_CaptureFishWide>(sent.data); capture->ion) return capture;
        return std::nullopt;
    };
    for (int wave = 0; wave < 200 && !ionCatch(); ++wave) {
        m_context.step(PathFishTable::kFishSeconds);
        // Walks a copy, because a catch removes the fish from the table's own map and would break
        // the loop over it. The contains check then drops fish that are already gone.
        for (const auto& [id, fish] : std::map(m_table.fish()))
            for (int i = 0; i < 40 && fish.multiple >= PathFishTable::kIonMultiple && m_table.fish().contains(id);
                 ++i) {
                shoot();
                say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = id, .chair = 1});
            }
    }
    const auto first = ionCatch();
    ASSERT_TRUE(first);
    // The catch that brings the cannon is itself paid double: with shots of 1, a multiple of 100
    // scores 200.
    EXPECT_EQ(first->score, first->multiple * 2);
    // Still set, since no time has passed after the catch: the clock moves with step, not with
    // shots.
    EXPECT_TRUE(m_table.seat(1).ion);
    const std::size_t before = m_context.of(63).size();
    m_context.step(PathFishTable::kIonSeconds + 0.1);
    EXPECT_FALSE(m_table.seat(1).ion);
    // The end is a catch of nothing without the flag, which puts the client's cannon back.
    bool ended = false;
    // Looks only at what came after the mark and skips catches by others or of real fish. If
    // several fit, the last one decides.
    for (std::size_t i = before; i < m_context.of(63).size(); ++i) {
        const auto capture = decodeRecord<CMD_S_CaptureFishWide>(m_context.of(63)[i].data);
        if (capture->chair == 1 && capture->fishID == 0)
            ended = !capture->ion && capture->score == 0 && capture->fishScore == m_table.seat(1).fishScore;
    }
    EXPECT_TRUE(ended);
}

TEST_F(PathFishStandin, RobotsAskThePlayersClientForALockAndThenFireLocked) {
    // Long enough for the robots' guns to fill up as well, because nobody reports their hits.
    m_context.step(60);
    const auto asks = m_context.of(76);
    ASSERT_FALSE(asks.empty());
    EXPECT_EQ(asks.front().chair, 1);
    // The question is sent to the player, and its body names the robot that wants a target.
    const ChairId robot = decodeRecord<CMD_S_Chair>(asks.front().data)->chair;
    ASSERT_TRUE(robot == 0 || robot == 2);
    // A choice for a fish that is gone, or for a chair that is no robot, locks nothing.
    say(SUB_C_ANDROID_LOCK, CMD_C_RobotLockChoice{.chair = robot, .fishID = 999999});
    say(SUB_C_ANDROID_LOCK, CMD_C_RobotLockChoice{.chair = 1, .fishID = m_table.fish().rbegin()->first});
    EXPECT_EQ(m_table.seat(robot).lockedFish, 0);
    EXPECT_EQ(m_table.seat(1).lockedFish, 0);
    const std::int32_t target = m_table.fish().rbegin()->first;
    say(SUB_C_ANDROID_LOCK, CMD_C_RobotLockChoice{.chair = robot, .fishID = target});
    const auto lock = decodeRecord<CMD_S_LockFishWide>(m_context.of(72).back().data);
    EXPECT_EQ(lock->fishID, target);
    EXPECT_EQ(lock->chair, robot);
    // The player's client reports the robot's bullets in flight, which frees its gun.
    for (int i = 0; i < 12; ++i)
        say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = 999999, .chair = robot, .robot = true});
    const std::size_t before = echoes(1).size();
    m_context.step(3);
    const auto after = echoes(1);
    std::size_t locked = 0;
    for (std::size_t i = before; i < after.size(); ++i)
        if (after[i].chair == robot) {
            // After the choice each of this robot's shots must carry the lock. The check below
            // makes sure that there was at least one, or the loop could pass on nothing.
            EXPECT_TRUE(after[i].locked);
            ++locked;
        }
    EXPECT_GT(locked, 0u);
}

/// The bomb game with the player alone on chair 1.
class PathFishBombStandin : public ::testing::Test {
protected:
    // The large amount of gold pays for the thousands of shots that catching a bomb fish may take.
    // With no robots seated, all catches are the player's.
    void SetUp() override {
        m_context.setScore(1, 1000000);
        m_table.onJoin(m_context, 1);
        say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    }
    // The sender is fixed at chair 1, so a test that wants a false chair writes it into the
    // record.
    template <class R> void say(std::uint16_t sub, const R& record) {
        m_table.onMessage(m_context, 1, sub, bytesOf(record));
    }
    // Ids of the caught fish in the order they were sent, which is what shows that the bomb goes
    // last.
    std::vector<std::int32_t> caught() const {
        std::vector<std::int32_t> ids;
        for (const auto& sent : m_context.of(63))
            ids.push_back(decodeRecord<CMD_S_CaptureFishWide>(sent.data)->fishID);
        return ids;
    }
    /// Waits for the next bomb fish and fires at it until the table asks what it takes.
    std::int32_t catchABomb() {
        // Runs one wave more than kBombEvery, so a bomb fish must come up wherever in the cycle
        // the search starts.
        for (int wave = 0; wave <= PathFishTable::kBombEvery; ++wave) {
            m_context.step(PathFishTable::kFishSeconds);
            for (const auto& [id, fish] : m_table.fish()) {
                if (fish.kind != 24 || m_table.pendingBombs().contains(id)) continue;
                // Stops as soon as any bomb is pending, so an earlier bomb has to be finished
                // before this is called again.
                for (int i = 0; i < 4000 && m_table.pendingBombs().empty(); ++i) {
                    say(SUB_C_USER_FIRE, CMD_C_FishShoot{.timestamp = 1});
                    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = id, .chair = 1});
                }
                // Returns at once, because catches inside the loop may have changed the map being
                // walked. A result of 0 means that no bomb was caught.
                return m_table.pendingBombs().contains(id) ? id : 0;
            }
        }
        return 0;
    }

    test::FakeTable m_context{6};
    PathFishTable m_table{kDuzoredi};
};

TEST_F(PathFishBombStandin, ABombTakesOnlyWhatItsReporterNamesAndGoesLast) {
    const std::int32_t bomb = catchABomb();
    ASSERT_NE(bomb, 0);
    ASSERT_EQ(m_context.of(84).size(), 1u);
    EXPECT_EQ(m_context.of(84).back().chair, 1);
    EXPECT_EQ(decodeRecord<CMD_S_HitBomb>(m_context.of(84).back().data)->bombID, bomb);
    EXPECT_TRUE(m_table.fish().contains(bomb)) << "the client measures from the bomb fish";
    std::int32_t other = 0;
    for (const auto& [id, fish] : m_table.fish())
        if (id != bomb) other = id;
    ASSERT_NE(other, 0);

    const auto before = caught();
    // Three false reports, each wrong in one field: the bomb id, the chair, and the fish.
    say(SUB_C_BOMB_HIT_FISH, CMD_C_BombHitFish{.chair = 1, .bombID = bomb + 1, .fishID = other});
    say(SUB_C_BOMB_HIT_FISH, CMD_C_BombHitFish{.chair = 2, .bombID = bomb, .fishID = other});
    say(SUB_C_BOMB_HIT_FISH, CMD_C_BombHitFish{.chair = 1, .bombID = bomb, .fishID = bomb});
    EXPECT_EQ(caught(), before) << "no bomb the table caught, another chair's, or the bomb itself";
    say(SUB_C_BOMB_HIT_FISH, CMD_C_BombHitFish{.chair = 1, .bombID = bomb, .fishID = other});
    say(SUB_C_BOMB_HIT_END, CMD_C_BombHitEnd{.chair = 1, .bombID = bomb});
    const auto after = caught();
    // Exactly two new catches, the named fish and then the bomb. The end message lets the bomb go
    // without waiting for the timer.
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[after.size() - 2], other);
    EXPECT_EQ(after.back(), bomb);
    // Also needed for the second half: a bomb still pending would end catchABomb's shooting before
    // it began.
    EXPECT_TRUE(m_table.pendingBombs().empty());

    // A reporter that stays silent: the bomb goes alone, and names that come later take nothing.
    const std::int32_t second = catchABomb();
    ASSERT_NE(second, 0);
    // Neither a fish nor an end is reported, so the table's own time limit has to finish the bomb.
    m_context.step(PathFishTable::kBombSeconds + 0.1);
    EXPECT_EQ(caught().back(), second);
    const auto late = caught().size();
    if (!m_table.fish().empty())
        say(SUB_C_BOMB_HIT_FISH,
            CMD_C_BombHitFish{.chair = 1, .bombID = second, .fishID = m_table.fish().begin()->first});
    EXPECT_EQ(caught().size(), late);
}

} // namespace
