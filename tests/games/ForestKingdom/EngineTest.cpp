// The forest wheel's engine against a recorded screen: what each message keeps, the stakes it sends, and the
// refusals of sizes.

#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "tests/games/ForestKingdom/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

using namespace FORESETKINGDOM;
using test::recordBytes;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A start of betting with 15 seconds on the clock and the same limit on each item. The animals are
// filled in item order, animal = k / 3 and colour = k % 3, which `placed` relies on to turn an
// item back into its names.
CMD_S_GameStart startRecord(std::int32_t score, std::int64_t limit = 1'000'000) {
    CMD_S_GameStart start{.lUserScore = score, .cbTimeLeave = 15, .nRedCount = 8, .nGreenCount = 8};
    for (std::size_t k = 0; k < kAnimalItems; ++k)
        start.animals[k] = {
            .animal = std::int32_t(k / 3), .colour = std::int32_t(k % 3), .multiplier = 5, .limit = limit};
    for (std::int32_t z = 0; z < kSideCount; ++z)
        start.sides[z] = {.side = z, .multiplier = 2, .limit = limit};
    return start;
}

// Runs the real engine between a fake kernel, which keeps what is sent, and a view that records
// its calls. The kernel is declared before the engine, so it is destroyed after it and the
// engine's pointer to it stays valid to the end.
class ForestEngine : public ::testing::Test {
protected:
    void SetUp() override {
        auto view = std::make_unique<test::ForestRecordingView>();
        // The plain pointer has to be taken before the move. The engine owns the view from then
        // on, so `m_view` is good only as long as the engine lives.
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_kernel.seat(3, 10, 1, 1'000'000);
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const Bytes& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }
    // A failed ASSERT inside a helper leaves only the helper: the test is marked as failed but
    // goes on with its next line.
    void start(std::int32_t score = 100'000) { ASSERT_TRUE(game(SUB_S_GAME_START, recordBytes(startRecord(score)))); }
    // Plays the server's report of a bet on one item. Item 7 becomes animal 2, colour 1; an item
    // past the animals becomes a side bet, numbered from 0 again.
    bool placed(std::size_t item, std::int64_t own, std::int64_t total) {
        CMD_S_PlaceJetton bet{.lOwnScore = own, .lTotalScore = total};
        if (item < kAnimalItems) {
            bet.animal = std::int32_t(item / 3);
            bet.colour = std::int32_t(item % 3);
        } else {
            bet.kind = kSideBet;
            bet.side = std::int32_t(item - kAnimalItems);
        }
        return game(SUB_S_PLACE_JETTON, recordBytes(bet));
    }
    // `change` is what the round won or lost, not a new balance: the end message carries it in
    // `lUserScore`, while the start message uses that name for the whole score.
    void end(std::int32_t change, tagResult result = {.animal = 1, .colour = 2}, std::int32_t side = 1) {
        ASSERT_TRUE(
            game(SUB_S_GAME_END,
                 recordBytes(CMD_S_GameEnd{.cbTimeLeave = 15, .result = result, .side = side, .lUserScore = change})));
    }
    // The bets sent so far, in the order of sending, with other messages such as the clearing left
    // out.
    std::vector<CMD_C_PlaceJetton> sentBets() const {
        std::vector<CMD_C_PlaceJetton> bets;
        for (const auto& sent : m_kernel.sent)
            if (sent.sub == SUB_C_PLACE_JETTON) bets.push_back(*decodeRecord<CMD_C_PlaceJetton>(sent.data));
        return bets;
    }

    test::FakeKernel m_kernel;
    test::ForestRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
};

TEST_F(ForestEngine, SizesAndPayloadsAreCheckedByEachHandler) {
    struct Case {
        std::uint16_t sub;
        std::size_t good;
    };
    // The sizes are written out as numbers and not taken from `kSize`, so a record whose layout
    // changes by accident fails here.
    for (const Case& c : {Case{99, 162}, Case{100, 454}, Case{101, 35}, Case{102, 356}, Case{107, 28}, Case{109, 4}}) {
        for (const std::size_t size : {c.good - 1, c.good + 1, std::size_t{0}})
            EXPECT_FALSE(game(c.sub, Bytes(size, 0))) << c.sub << " of " << size;
    }
    // The history is a list, so an empty one is valid, while one byte off a whole number of
    // records is not. The 192 bytes with a null pointer have a size that fits, which leaves the
    // pointer as the reason for the refusal.
    EXPECT_TRUE(game(106, {}));
    EXPECT_FALSE(game(106, Bytes(191, 0)));
    EXPECT_FALSE(game(106, Bytes(193, 0)));
    EXPECT_FALSE(m_engine->OnEventGameMessage(106, nullptr, 192)) << "a missing payload";
    EXPECT_FALSE(m_engine->OnEventGameMessage(109, nullptr, 4));
    // Messages the game has no use for are accepted whatever their size; returning false is kept
    // for malformed ones.
    for (const std::uint16_t sub : {103, 104, 105, 108, 110, 1})
        EXPECT_TRUE(game(sub, Bytes(3, 0))) << sub;
    EXPECT_FALSE(scene(GS_FREE, Bytes(452, 0)));
    EXPECT_FALSE(scene(GS_PLACE_JETTON, Bytes(637, 0)));
    EXPECT_FALSE(scene(7, Bytes(453, 0)));
    // A refused message must leave no trace, neither a call to the view nor a running clock.
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_EQ(m_engine->clock().phase(), kPhaseNone);
}

TEST_F(ForestEngine, ARoundKeepsTheScoreTheServerSends) {
    start(100'000);
    EXPECT_EQ(m_engine->clock().phase(), kPhaseBetting);
    EXPECT_EQ(m_engine->clock().total(), 15'000);
    ASSERT_TRUE(placed(4, 1'000, 1'300));
    ASSERT_TRUE(placed(sideItem(kTie), 500, 500));
    // 100,000 less the own stakes of 1,000 and 500. The 1,300 on item 4 includes the others' bets
    // and does not touch the player's score.
    EXPECT_EQ(m_engine->shownScore(), 98'500);
    EXPECT_EQ(m_engine->bets().item(4).total, 1'300);
    end(3'500);
    // The change is added to the 100,000 the round began with, not to the 98,500 shown: the stakes
    // are already accounted for in it.
    EXPECT_EQ(m_engine->keptScore(), 103'500);
    EXPECT_EQ(m_engine->last().scoreChange, 3'500);
    // -1 stands for no crown bonus, which keeps it apart from a bonus of 0.
    EXPECT_EQ(m_engine->last().crownBonus, -1);
    EXPECT_EQ(m_engine->clock().phase(), kPhaseResult);
    // The next start of betting moves the result into the history.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 8})));
    EXPECT_EQ(m_engine->clock().phase(), kPhaseFree);
    start(103'500);
    ASSERT_EQ(m_engine->history().size(), 1u);
    EXPECT_EQ(m_engine->history().row(0).animal, 1);
    EXPECT_EQ(m_engine->history().row(0).side, 1);
    EXPECT_TRUE(m_view->called("history"));
}

// The message is accepted and the view is told, but the phase stays as it was. After a result the
// same message does switch the clock to the free phase, as the round above shows.
TEST_F(ForestEngine, AFreeMessageBeforeAnyResultLeavesTheClock) {
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 8})));
    EXPECT_EQ(m_engine->clock().phase(), kPhaseNone);
    EXPECT_TRUE(m_view->called("free false"));
}

TEST_F(ForestEngine, AChipSendsWhatTheItemHasRoomFor) {
    // The score of 500,000 opens the chips used here, so a refusal below comes from the item's
    // limit, the clock or the seat.
    ASSERT_TRUE(game(SUB_S_GAME_START, recordBytes(startRecord(500'000, 10'000))));
    ASSERT_TRUE(placed(7, 0, 9'700));
    EXPECT_TRUE(m_engine->placeBet(7, 1'000));
    EXPECT_TRUE(m_engine->placeBet(sideItem(kBanker), 100));
    ASSERT_TRUE(placed(8, 0, 10'000));
    EXPECT_FALSE(m_engine->placeBet(8, 100)) << "a full item sends nothing";
    const auto bets = sentBets();
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].kind, kAnimalBet);
    EXPECT_EQ(bets[0].animal, 2);
    EXPECT_EQ(bets[0].colour, 1);
    // The part of the record that does not apply has a fixed filling: side -1 in an animal bet,
    // animal 0 in a side bet.
    EXPECT_EQ(bets[0].side, -1);
    EXPECT_EQ(bets[0].lJettonScore, 300);
    EXPECT_EQ(bets[1].kind, kSideBet);
    EXPECT_EQ(bets[1].side, kBanker);
    EXPECT_EQ(bets[1].animal, 0);

    // Outside betting, in its last second, or only watching: nothing goes.
    m_engine->clock().tick(1000);
    // With the tick before the loop this makes 14 seconds of the 15, leaving exactly 1,000 ms. A
    // bet still goes at that point; one millisecond later, at 999, it is refused.
    for (int frame = 0; frame < 13; ++frame)
        m_engine->clock().tick(1000);
    EXPECT_EQ(m_engine->clock().left(), 1'000);
    EXPECT_TRUE(m_engine->placeBet(0, 100));
    m_engine->clock().tick(1);
    EXPECT_FALSE(m_engine->placeBet(0, 100));
    EXPECT_TRUE(m_engine->clearBets()) << "clearing runs to the end of betting";
    // A fresh round puts the clock back to full time, so the two refusals that follow can come
    // only from watching.
    start();
    m_kernel.lookon = true;
    EXPECT_FALSE(m_engine->placeBet(0, 100));
    EXPECT_FALSE(m_engine->clearBets());
}

TEST_F(ForestEngine, ClearingOwnStakesKeepsTheOthers) {
    start(100'000);
    ASSERT_TRUE(placed(0, 2'000, 5'000));
    ASSERT_TRUE(game(SUB_S_CLEAR_JETTON, Bytes(4, 0)));
    EXPECT_EQ(m_engine->bets().item(0).own, 0);
    // Only the own 2,000 leave the total of 5,000, and the shown score gets them back.
    EXPECT_EQ(m_engine->bets().item(0).total, 3'000);
    EXPECT_EQ(m_engine->shownScore(), 100'000);
    // A refusal sets the own stake back.
    ASSERT_TRUE(placed(1, 700, 700));
    ASSERT_TRUE(game(SUB_S_PLACE_JETTON_FAIL, recordBytes(CMD_S_PlaceJettonFail{
                                                  .kind = kAnimalBet, .animal = 0, .colour = 1, .lOwnScore = 200})));
    // `lOwnScore` in a refusal is the stake that still stands, not the amount refused: the 700
    // become 200 and the score shows 100,000 - 200.
    EXPECT_EQ(m_engine->bets().item(1).own, 200);
    EXPECT_EQ(m_engine->shownScore(), 99'800);
}

// The stakes come from the first round, because the second had none of the player's own. Repeating
// clears the table first and then sends one bet for each item, so the new stakes replace whatever
// lay there and are not added to it.
TEST_F(ForestEngine, RepeatSendsTheLastRoundThePlayerStakedIn) {
    start();
    ASSERT_TRUE(placed(5, 1'000, 1'000));
    ASSERT_TRUE(placed(sideItem(kPlayer), 100, 100));
    end(0);
    start();
    ASSERT_TRUE(placed(5, 0, 9'000)); // only others bet this round
    end(0);
    start();
    // Drops what was sent earlier, so the 16 counted below are the clearing and 15 bets.
    m_kernel.sent.clear();
    EXPECT_TRUE(m_engine->repeatBets());
    ASSERT_EQ(m_kernel.sent.size(), 16u);
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_CLEAR_JETTON);
    EXPECT_EQ(m_kernel.sent[0].data, Bytes(24, 0));
    const auto bets = sentBets();
    ASSERT_EQ(bets.size(), 15u) << "zeros included";
    // Bets go out in item order, so the index here is the item: 5 is an animal item, and 13 is the
    // second of the sides after the 12 animal items.
    EXPECT_EQ(bets[5].lJettonScore, 1'000);
    EXPECT_EQ(bets[13].lJettonScore, 100);
    EXPECT_EQ(bets[13].side, kPlayer);
    EXPECT_EQ(bets[0].lJettonScore, 0);
}

// Entering in mid-round has to rebuild from one record what a player present from the start
// gathered from several messages: score, limits, clock and, once the wheel has stopped, the
// result.
TEST_F(ForestEngine, JoiningShowsThePhaseUnderWay) {
    CMD_S_StatusPlay play{.lUserScore = 40'000,
                          .cbTimeLeave = 9,
                          .cbGameStatus = 101,
                          .result = {.animal = 0, .colour = 0, .mode = kModeCrown, .parameter = 8'000},
                          .side = 2};
    for (std::size_t k = 0; k < kAnimalItems; ++k)
        play.animals[k] = {.animal = std::int32_t(k / 3), .colour = std::int32_t(k % 3), .multiplier = 3, .limit = 900};
    ASSERT_TRUE(scene(GS_GAME_END, recordBytes(play)));
    EXPECT_EQ(m_engine->clock().phase(), kPhaseResult);
    EXPECT_EQ(m_engine->clock().total(), 9'000);
    // In crown mode the result's `parameter` is the bonus itself, 8,000 here.
    EXPECT_EQ(m_engine->last().crownBonus, 8'000);
    EXPECT_EQ(m_engine->keptScore(), 40'000);
    EXPECT_EQ(m_engine->bets().item(11).limit, 900);
    EXPECT_TRUE(m_engine->resultSeen());

    // The same record with only its status changed, now taken as betting under way.
    play.cbGameStatus = 100;
    ASSERT_TRUE(scene(GS_PLACE_JETTON, recordBytes(play)));
    EXPECT_EQ(m_engine->clock().phase(), kPhaseBetting);
    EXPECT_TRUE(m_view->called("scene play 100"));

    ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.lUserScore = 7, .cbTimeLeave = 4})));
    EXPECT_EQ(m_engine->clock().phase(), kPhaseFree);
    EXPECT_EQ(m_engine->clock().left(), 4'000);
    // Each scene replaces the score outright: nothing of the earlier 40,000 is left.
    EXPECT_EQ(m_engine->shownScore(), 7);
}

} // namespace
