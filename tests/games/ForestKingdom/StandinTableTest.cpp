/*
 * Plays ForestTable on a fake table whose seconds are stepped by hand, and reads what it sends
 * back through the client's own records. The fixture starts the table, so the free phase is
 * already running when a test begins; 8 s later betting opens, and 15 s after that the round ends.
 * Sent messages pile up in m_context, and a test clears them when it wants to count its own. The
 * last test sets a real client engine against the table and carries the records both ways.
 */
#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "standin/games/ForestKingdom/ForestTable.h"
#include "tests/games/ForestKingdom/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

using namespace FORESETKINGDOM;
using standin::forest::ForestTable;

namespace {

// Being declared in this namespace, it is found before any kPlayer that the using directive brings
// in, so here the name means a chair.
constexpr ChairId kPlayer = 99;

template <class R> std::optional<R> decoded(const test::FakeTable::Sent& sent) {
    return decodeRecord<R>(std::span<const std::uint8_t>(sent.data));
}

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
class ForestStandin : public ::testing::Test {
protected:
    // Robots and golds are in place before onStart, which already sends the first free message.
    void SetUp() override {
        for (ChairId chair = 0; chair < kPlayer; ++chair)
            m_context.setRobot(chair, true);
        std::ranges::fill(m_context.golds, 2'000'000);
        m_context.continuous = true;
        m_table.onStart(m_context);
    }
    // Returns the table's verdict on the message, not on the bet: a zero, refused or unknown bet
    // still gives true, and a record of the wrong length gives false.
    bool bet(std::int32_t kind, std::int32_t animal, std::int32_t colour, std::int32_t side, std::int64_t amount) {
        return m_table.onMessage(
            m_context, kPlayer, SUB_C_PLACE_JETTON,
            test::recordBytes(CMD_C_PlaceJetton{
                .kind = kind, .animal = animal, .colour = colour, .side = side, .lJettonScore = amount}));
    }
    // Collects what the player would receive: messages to the player's own chair and those
    // addressed to kNoChair, which count as sent to everyone.
    std::vector<test::FakeTable::Sent> toPlayer(std::uint16_t sub) const {
        std::vector<test::FakeTable::Sent> found;
        for (const auto& sent : m_context.of(sub))
            if (sent.chair == kPlayer || sent.chair == kNoChair) found.push_back(sent);
        return found;
    }

    test::FakeTable m_context{kChairCount};
    ForestTable m_table;
};

TEST_F(ForestStandin, RoundsLoopWithRobotsBettingOnEveryItem) {
    EXPECT_EQ(decoded<CMD_S_GameFree>(toPlayer(SUB_S_GAME_FREE).at(0))->cbTimeLeave, 8);
    m_context.step(8);
    const auto start = decoded<CMD_S_GameStart>(toPlayer(SUB_S_GAME_START).at(0));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->cbTimeLeave, 15);
    EXPECT_GT(start->nRedCount, 0);
    EXPECT_GT(start->nGreenCount, 0);
    // The 24 bases that are neither red nor green are yellow.
    EXPECT_GT(24 - start->nRedCount - start->nGreenCount, 0) << "every colour on a base";
    for (const auto& item : start->animals)
        EXPECT_TRUE(item.multiplier > 0 && item.limit > 0);
    m_context.step(15);
    std::array<bool, kItemCount> items{};
    for (const auto& sent : toPlayer(SUB_S_PLACE_JETTON)) {
        const auto echoed = decoded<CMD_S_PlaceJetton>(sent);
        ASSERT_TRUE(echoed);
        // An echo that decoded has indices in range for its kind, which the unchecked dereference
        // relies on.
        items[*BetBoard::itemOf(echoed->kind, echoed->animal, echoed->colour, echoed->side)] = true;
    }
    EXPECT_GE(std::ranges::count(items, true), 10) << "robots bet on the items";
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).at(0));
    ASSERT_TRUE(end);
    // Each light adds 7 s to the phase: two of them give 15 + 14 = 29.
    EXPECT_EQ(end->cbTimeLeave, 15 + 7 * end->result.lightCount());
}

TEST_F(ForestStandin, BetsAreEchoedRefusedAndClearedAsTheClientCountsThem) {
    m_context.step(8.1);
    // Drops what the table sent before, so the counts below start with this test's own bets.
    m_context.sent.clear();
    EXPECT_TRUE(bet(kAnimalBet, 1, 2, -1, 1'000));
    EXPECT_TRUE(bet(kAnimalBet, 1, 2, -1, 0)) << "a zero bet is ignored";
    EXPECT_TRUE(bet(kSideBet, 0, 0, 2, 3'000'000)) << "above the score: refused";
    EXPECT_TRUE(bet(kSideBet, 0, 0, 7, 100)) << "no item";
    // 23 bytes are one short of the bet record.
    EXPECT_FALSE(m_table.onMessage(m_context, kPlayer, SUB_C_PLACE_JETTON, std::vector<std::uint8_t>(23, 0)));
    const auto echoes = m_context.of(SUB_S_PLACE_JETTON);
    ASSERT_EQ(std::ranges::count_if(echoes, [](const auto& sent) { return sent.chair == kPlayer; }), 1);
    const auto echo = decoded<CMD_S_PlaceJetton>(echoes.at(0));
    EXPECT_EQ(echo->lOwnScore, 1'000);
    EXPECT_EQ(echo->lTotalScore, m_table.stake(kPlayer, 5) + 0 * 1);
    const auto refused = m_context.of(SUB_S_PLACE_JETTON_FAIL);
    ASSERT_EQ(refused.size(), 1u);
    // A refusal carries the bet's side back. There is just one, for the bet above the score; the
    // zero bet and the unknown side get no answer.
    EXPECT_EQ(decoded<CMD_S_PlaceJettonFail>(refused[0])->side, 2);

    m_context.sent.clear();
    EXPECT_TRUE(m_table.onMessage(m_context, kPlayer, SUB_C_CLEAR_JETTON, std::vector<std::uint8_t>(24, 0)));
    EXPECT_EQ(m_context.of(SUB_S_CLEAR_JETTON).size(), 1u);
    EXPECT_EQ(m_table.stake(kPlayer, 5), 0);
}

TEST_F(ForestStandin, EachModePaysItsItems) {
    ForestTable::Stakes stakes{};
    std::array<std::int32_t, kItemCount> mult{};
    mult.fill(2);
    // The stakes are different powers of ten, so a payout shows by its digits which items were
    // paid. Together they make the 1'111 taken off in each case.
    stakes[itemIndex(1, 0)] = 100; // red panda
    stakes[itemIndex(1, 2)] = 10;  // yellow panda
    stakes[itemIndex(3, 0)] = 1;   // red rabbit
    stakes[sideItem(kTie)] = 1'000;
    struct Case {
        tagResult result;
        std::int32_t side;
        std::int64_t change;
    };
    tagResult lights{.animal = 0, .colour = 0, .mode = kModeLights, .parameter = 2};
    lights.lights[0] = {1, 2};
    lights.lights[1] = {3, 0};
    // A paid item returns stake x 2. Red pays panda and rabbit, 101 x 2 = 202; the animal mode
    // pays both pandas, 110 x 2, and the tie's 2'000. The crown adds its 5'000 only where the
    // winning item has a stake. The lights pay 10 x 2 + 1 x 2 = 22, and lightning multiplies
    // again: 100 x 2 x 3 = 600.
    const Case cases[] = {
        {{.animal = 1, .colour = 0, .mode = kModeSingle}, kBanker, 200 - 1'111},
        {{.animal = 2, .colour = 0, .mode = kModeColour}, kBanker, 202 - 1'111},
        {{.animal = 1, .colour = 1, .mode = kModeAnimal}, kTie, 220 + 2'000 - 1'111},
        {{.animal = 1, .colour = 0, .mode = kModeCrown, .parameter = 5'000}, kBanker, 5'200 - 1'111},
        {{.animal = 0, .colour = 0, .mode = kModeCrown, .parameter = 5'000}, kBanker, -1'111},
        {lights, kBanker, 22 - 1'111},
        {{.animal = 1, .colour = 0, .mode = kModeLightning, .parameter = 3}, kBanker, 600 - 1'111},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForestTable::change(stakes, mult, c.result, c.side), c.change) << c.result.mode;
}

TEST_F(ForestStandin, TheScoreShownAfterEachRoundIsTheLedgers) {
    // The client plays against the table: its kept score follows the golds the table concludes.
    test::FakeKernel kernel;
    auto view = std::make_unique<test::ForestRecordingView>();
    CGameClientEngine engine(std::move(view));
    engine.CreateGameFrameEngine(&kernel);
    kernel.seat(kPlayer, 1, 1, 2'000'000);
    const auto sceneBytes = m_table.scene(kPlayer);
    ASSERT_TRUE(engine.OnEventSceneMessage(m_table.gameStatus(), false, sceneBytes.data(), sceneBytes.size()));
    // The scene has brought the client up to date, so delivery starts after the messages already
    // sent.
    std::size_t next = m_context.sent.size();
    for (int round = 0; round < 6; ++round) {
        m_context.step(8.5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        kernel.sent.clear();
        // With 12 animal items and 3 sides this goes to items 0, 5 and 10 and then round again,
        // while the side changes each round.
        engine.placeBet(static_cast<std::size_t>(round * 5 % kItemCount), 10'000);
        engine.placeBet(sideItem(round % 3), 1'000);
        for (const auto& sent : kernel.sent)
            m_table.onMessage(m_context, kPlayer, sent.sub, sent.data);
        m_context.step(15 + 7 * 3 + 1);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        EXPECT_EQ(engine.keptScore(), m_context.golds[kPlayer]) << "round " << round;
    }
}

} // namespace
