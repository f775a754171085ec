#include "standin/games/PathFish/PathFishTable.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

using namespace pathfish;
using standin::pathfish::PathFishTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A table of the wide game with the player on chair 1 (gold 5,000) and robots on 0 and 2.
class PathFishStandin : public ::testing::Test {
protected:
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
    template <class R> bool say(std::uint16_t sub, const R& record, ChairId chair = 1) {
        return m_table.onMessage(m_context, chair, sub, bytesOf(record));
    }
    bool shoot(ChairId chair = 1) { return say(SUB_C_USER_FIRE, CMD_C_FishShoot{.angle = 400, .timestamp = 1}, chair); }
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
    EXPECT_EQ(PathFishTable(kDerovezo).scene(0).size(), gameSceneSize(Layout::Short));
}

TEST_F(PathFishStandin, ExchangesAreClampedToTheGoldAndOnlyTheEchoLowersTheScore) {
    EXPECT_TRUE(shoot());
    EXPECT_TRUE(echoes(1).empty()); // no fish score yet: nothing flies
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.amount = kExchangeAll, .increase = true});
    for (int i = 0; i < 10; ++i)
        say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.amount = kExchangeAll, .increase = true});
    EXPECT_EQ(m_table.seat(1).fishScore, 5000);
    EXPECT_EQ(m_table.seat(1).coins, 0);
    const auto count = decodeRecord<CMD_S_BulletCount>(m_context.of(64).back().data);
    EXPECT_EQ(count->chair, 1);
    EXPECT_EQ(count->fishScore, 5000);
    EXPECT_EQ(count->coins, 0);

    for (int i = 0; i < 14; ++i)
        shoot();
    // Twelve in flight block the gun; every echo goes to the shooter too.
    ASSERT_EQ(echoes(1).size(), 12u);
    EXPECT_EQ(echoes(1).back().fishScore, 5000 - 12);
    EXPECT_EQ(m_table.seat(1).bulletsInFlight, 12u);
    EXPECT_FALSE(m_table.onMessage(m_context, 1, SUB_C_USER_FIRE, Bytes(9)));
}

TEST_F(PathFishStandin, HitsSpendABulletAndSpeakOnlyForTheirOwnOrARobotsChair) {
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    m_context.step(PathFishTable::kFishSeconds * 4);
    ASSERT_FALSE(m_table.fish().empty());
    const std::int32_t fishID = m_table.fish().begin()->first;
    shoot();
    // Chair 3 may not report for chair 1.
    m_table.onJoin(m_context, 3);
    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fishID, .chair = 1}, 3);
    EXPECT_EQ(m_table.seat(1).bulletsInFlight, 1u);
    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fishID, .chair = 1});
    EXPECT_EQ(m_table.seat(1).bulletsInFlight, 0u);
    // A hit with no bullet in flight pays nothing.
    const auto captures = m_context.of(63).size();
    for (int i = 0; i < 50; ++i)
        say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fishID, .chair = 1});
    EXPECT_EQ(m_context.of(63).size(), captures);
    EXPECT_FALSE(m_table.onMessage(m_context, 1, SUB_C_CATCH_FISH, Bytes(13)));
}

TEST_F(PathFishStandin, RobotsFireWhileAPlayerWatchesAndHisClientReportsTheirHits) {
    m_context.step(5);
    const auto toPlayer = echoes(1);
    ASSERT_FALSE(toPlayer.empty());
    for (const auto& echo : toPlayer)
        EXPECT_TRUE(echo.robot) << echo.chair;
    // The robots' bullets are the player's client's to report, and it may.
    const ChairId robot = toPlayer.front().chair;
    const std::size_t before = m_table.seat(robot).bulletsInFlight;
    ASSERT_GT(before, 0u);
    say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = 99999, .chair = robot, .robot = true});
    EXPECT_EQ(m_table.seat(robot).bulletsInFlight, before - 1);
}

TEST_F(PathFishStandin, LeavingBooksWhatThePlayerWonOrSpent) {
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    shoot();
    shoot();
    m_table.onLeave(m_context, 1);
    ASSERT_FALSE(m_context.settled.empty());
    EXPECT_EQ(m_context.settled.back(), (std::pair<ChairId, Score>{1, -2}));
    EXPECT_FALSE(m_table.seat(1).seated);
}

TEST_F(PathFishStandin, TheSceneChangesAndAFormationFollowsOnceTheWaveHasCrossed) {
    m_context.step(PathFishTable::kSceneSeconds + 0.1);
    ASSERT_EQ(m_context.of(67).size(), 1u);
    const std::size_t fishBefore = m_context.of(61).size();
    m_context.step(5);
    EXPECT_EQ(m_context.of(61).size(), fishBefore); // nothing during the wave
    m_context.step(PathFishTable::kFormationDelay - 5 + 0.1);
    ASSERT_GT(m_context.of(61).size(), fishBefore);
    const auto formation = decodeFishRecords(Layout::Wide, m_context.of(61)[fishBefore].data);
    ASSERT_FALSE(formation.empty());
    EXPECT_EQ(formation.front().placement, PLACE_FORMATION_TWO);

    // Formation three: 402 fish in two messages small enough to send, the time on the last record.
    m_context.step(PathFishTable::kSceneSeconds + PathFishTable::kFormationDelay);
    const auto messages = m_context.of(61);
    std::size_t three = 0;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const auto records = decodeFishRecords(Layout::Wide, messages[i].data);
        if (records.empty() || records.front().placement != PLACE_FORMATION_THREE) continue;
        three += records.size();
        EXPECT_LE(messages[i].data.size(), 16376u);
        if (three == 402) {
            EXPECT_GT(records.back().formationTime, 0);
        }
    }
    EXPECT_EQ(three, 402u);
}

TEST_F(PathFishStandin, ALaserEndsOnTheTablesOwnTimer) {
    m_table.onJoin(m_context, 1);
    say(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.increase = true});
    m_context.step(PathFishTable::kFishSeconds * 40);
    std::int32_t big = 0;
    for (const auto& [id, fish] : m_table.fish())
        if (fish.multiple >= 30) big = id;
    ASSERT_NE(big, 0);
    // Shots at the big fish until it is caught.
    for (int i = 0; i < 4000 && m_table.fish().contains(big); ++i) {
        shoot();
        say(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = big, .chair = 1});
    }
    ASSERT_TRUE(m_table.seat(1).laser);
    EXPECT_EQ(m_context.of(80).size(), 1u);
    m_context.step(PathFishTable::kLaserSeconds + 1.1);
    EXPECT_EQ(m_context.of(81).size(), 1u);
    EXPECT_EQ(m_context.of(82).size(), 1u);
    EXPECT_FALSE(m_table.seat(1).laser);
}

} // namespace
