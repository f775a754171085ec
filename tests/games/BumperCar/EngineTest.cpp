/*
 * Drives the bumper-car client engine with encoded server messages and checks what it keeps and
 * what it asks of its screen. The fixture seats the player and two others on a fake kernel, a
 * scene message puts the table into a phase, and game messages then move it through betting,
 * result and free. Results are read back from the engine's own state, from the calls the recording
 * view listed and from the messages handed to the kernel for sending. Each test sends a scene
 * before its first game message, and the call list is cleared where only later calls matter.
 */
#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/BumperCar/RecordingView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace PENGPENGCAR;

namespace {

using test::tables::Bytes;
using test::tables::encoded;

constexpr ChairId kOwn = 5;
constexpr ChairId kOther = 9;

/// A bumper-car table with the player on chair 5 and the system as banker, its screen recorded.
class CarEngine : public test::tables::TableEngine<CGameClientEngine, test::CarRecordingView> {
protected:
    // The chairs are filled before any message arrives, because the bets, applications and banker
    // changes sent later refer to them.
    void SetUp() override {
        makeEngine();
        m_kernel.seat(kOwn, 10, 1, 500'000);
        for (const ChairId chair : {ChairId{0}, kOther})
            m_kernel.seat(chair, 20 + chair, 1, 900'000);
    }
    // The call list is emptied after the scene, so a test sees only what its own messages cause. A
    // failing ASSERT in here ends this helper alone; the calling test runs on.
    void enterFree() {
        ASSERT_TRUE(scene(GS_FREE, encoded(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                            .lUserMaxScore = 500'000,
                                                            .wBankerUser = kNoChair,
                                                            .lBankerScore = 50'000,
                                                            .bEnableSysBanker = 1,
                                                            .lApplyBankerCondition = 100'000,
                                                            .lAreaLimitScore = 200'000})));
        m_view->calls.clear();
    }
    // The banker's score given here replaces the scene's 50,000; otherwise the cap could not reach
    // the 200,000 that a later test expects. The player's allowance of 300,000 is above the area
    // limit, so it does not bind by default.
    void startBetting(ChairId banker = kNoChair, Score bankerScore = 1'000'000) {
        ASSERT_TRUE(game(
            SUB_S_GAME_START,
            encoded(CMD_S_GameStart{
                .wBankerUser = banker, .lBankerScore = bankerScore, .lUserMaxScore = 300'000, .cbTimeLeave = 15})));
    }
    // Passes on the engine's answer instead of asserting it, since some tests send areas that must
    // be refused. Areas count from 1.
    bool bet(ChairId chair, std::uint8_t area, Score score, bool robot = false) {
        return game(SUB_S_PLACE_JETTON,
                    encoded(CMD_S_PlaceJetton{
                        .wChairID = chair, .cbJettonArea = area, .lJettonScore = score, .cbAndroid = robot}));
    }
};

TEST_F(CarEngine, BetsAreDrawnAsEchoedAndOthersWaitInTheQueue) {
    enterFree();
    startBetting();
    EXPECT_FALSE(bet(kOther, 9, 100)) << "an area off the table is refused where it is decoded";
    EXPECT_FALSE(bet(kOther, 0, 100));
    ASSERT_TRUE(bet(kOwn, 3, 1'000));
    EXPECT_TRUE(m_view->called("own 3 1000")) << "the echoed amount, whatever is selected now";
    // The echo is what lowers the gold: 500,000 on the seat less the 1,000 just bet.
    EXPECT_EQ(m_engine->ownGold(), 499'000);
    EXPECT_EQ(m_engine->ownOn(3), 1'000);
    m_view->calls.clear();
    ASSERT_TRUE(bet(kOther, 4, 5'000));
    EXPECT_TRUE(m_view->called("queue 4 5000"));
    EXPECT_TRUE(m_view->called("sound ADD_GOLD_PPC.mp3")) << "an ordinary bet sounds as it arrives";
    m_view->calls.clear();
    ASSERT_TRUE(bet(0, 4, 100, true));
    EXPECT_EQ(m_view->calls, std::vector<std::string>{"queue 4 100"}) << "a robot's bet waits, nothing else";
    // Totals grow when a bet arrives, not when the screen draws it: 5,000 and 100 are both still
    // queued here, yet already counted.
    EXPECT_EQ(m_engine->allOn(4), 5'100);
}

TEST_F(CarEngine, TheCapIsTheLeastOfOwnRoomAreaLimitAndBankerRoom) {
    enterFree();
    startBetting(kNoChair, 1'000'000);
    EXPECT_EQ(m_engine->GetUserMaxJetton(), 200'000) << "the area limit";
    // Of the banker's 1,000,000 this leaves 100,000 uncovered by bets, which is now less than the
    // area limit of 200,000.
    ASSERT_TRUE(bet(kOther, 1, 900'000));
    EXPECT_EQ(m_engine->GetUserMaxJetton(), 100'000) << "what the banker still covers, with the system banking";
    // The last argument is the seconds left. With ten of them the amount alone decides, and
    // 1,000,000 is above the cap of 100,000.
    EXPECT_EQ(m_engine->placeBet(2, 1'000'000, 10), BetResult::OverCap);
    EXPECT_EQ(m_engine->placeBet(2, 100'000, 1), BetResult::Closed) << "under two seconds on the clock";
    // Counted just before the bet, so that exactly one new message proves both that the bet went
    // out and that the two refused ones are not mistaken for it. A bet equal to the cap is still
    // taken.
    const std::size_t sent = m_kernel.sent.size();
    EXPECT_EQ(m_engine->placeBet(2, 100'000, 10), BetResult::Sent);
    ASSERT_EQ(m_kernel.sent.size(), sent + 1);
    EXPECT_EQ(m_kernel.sent.back().data, encoded(CMD_C_PlaceJetton{.cbJettonArea = 2, .lJettonScore = 100'000}));
}

TEST_F(CarEngine, NeitherTheBankerNorALookerOnBets) {
    enterFree();
    // The round opens with the player's own chair as banker, which closes betting although time
    // and money would allow it.
    startBetting(kOwn);
    EXPECT_EQ(m_engine->placeBet(1, 100, 10), BetResult::Closed);
    EXPECT_EQ(m_engine->buttons().chips, (std::array<bool, 6>{}));
    EXPECT_FALSE(m_engine->playerBets());

    // Set before the scene is sent again, so that the scene and the start of betting are both
    // handled for someone who only watches.
    m_kernel.lookon = true;
    enterFree();
    startBetting();
    EXPECT_FALSE(m_engine->playerBets());
    EXPECT_EQ(m_engine->placeBet(1, 100, 10), BetResult::Closed);
    const ButtonState watching = m_engine->buttons();
    EXPECT_TRUE(watching.applyShown);
    EXPECT_FALSE(watching.applyEnabled);
    EXPECT_FALSE(watching.cancelShown);
}

TEST_F(CarEngine, AQueuedPlayerStaysAppliedThroughAnotherBankersChange) {
    enterFree();
    EXPECT_TRUE(m_engine->buttons().applyEnabled);
    // The other player applies first, so the bank can pass to that chair while the own application
    // is still waiting.
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{kOther})));
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{kOwn})));
    EXPECT_TRUE(m_engine->flags().applied);
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kOther, .lBankerScore = 900'000})));
    EXPECT_TRUE(m_engine->flags().applied) << "still in the queue";
    EXPECT_TRUE(m_engine->buttons().cancelEnabled) << "and may cancel";
    // Two had applied; the new banker has left the queue and only the own chair remains.
    EXPECT_EQ(m_engine->queue().chairs().size(), 1u);

    // From here the cancel button serves for stepping down, and whether it is enabled depends on
    // the phase.
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kOwn, .lBankerScore = 500'000})));
    ButtonState banker = m_engine->buttons();
    EXPECT_TRUE(banker.stepDown);
    EXPECT_TRUE(banker.cancelEnabled) << "a banker steps down in the free phase";
    startBetting(kOwn);
    EXPECT_FALSE(m_engine->buttons().cancelEnabled) << "but not while bets are taken";
    // Three bytes do not fit the record, so the message is refused by its size.
    EXPECT_FALSE(game(SUB_S_APPLY_BANKER, Bytes(3)));
}

// The result message itself adds no history row; that happens in onRoundOver, which may be called
// again without adding a second one.
TEST_F(CarEngine, TheResultComesOverEveryBetAndTheRoundEndsFifteenSecondsOn) {
    enterFree();
    startBetting();
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = 20,
                                                           .cbCarSlot = 3,
                                                           .lBankerScore = 700,
                                                           .lUserScore = -200,
                                                           .lUserReturnScore = 0,
                                                           .lBankerSecondScore = 0})));
    ASSERT_GE(m_view->calls.size(), 3u);
    EXPECT_EQ(m_view->calls.front(), "drain") << "queued bets first";
    EXPECT_TRUE(m_view->called("run 3"));
    // The view is given the player's score first and the banker's third, while the record carries
    // the banker's before the player's.
    EXPECT_TRUE(m_view->called("end -200 0 700 0"));
    EXPECT_EQ(m_engine->banker().winnings, 700);
    // The 1,000,000 from the start of betting plus the 700 won. A second addition would give
    // 1,001,400.
    EXPECT_EQ(m_engine->banker().score, 1'000'700) << "the banker's score grows once";
    EXPECT_EQ(m_engine->history().size(), 0u);
    m_engine->onRoundOver();
    ASSERT_EQ(m_engine->history().size(), 1u);
    EXPECT_EQ(m_engine->history().all().back(), DeduceWinner(3));
    m_engine->onRoundOver();
    EXPECT_EQ(m_engine->history().size(), 1u) << "once a round";
    // The wheel has 32 slots, so 33 is the first number above the range.
    EXPECT_FALSE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbCarSlot = 33})));

    // A result phase shorter than 15 s leaves no entry.
    ASSERT_TRUE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = 10, .cbCarSlot = 8})));
    // The free phase arrives before the round was declared over, so the late call below finds no
    // result to enter.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    m_engine->onRoundOver();
    EXPECT_EQ(m_engine->history().size(), 1u);
}

// Nine rows come in one message and 57 rounds add one each, 66 in all. With room for 64, the first
// two go and the strip then starts at 64 - 9 = 55 to show the newest nine.
TEST_F(CarEngine, TheHistoryKeeps64RowsAndPagesNineAtATime) {
    enterFree();
    Bytes records;
    for (int round = 0; round < 9; ++round) {
        tagServerGameRecord record;
        // Each row marks a different area, the ninth wrapping round to the first, which lets the
        // last check tell by its flag which row has become the oldest.
        record.bWinner[round % 8] = 1;
        const Bytes one = encoded(record);
        records.insert(records.end(), one.begin(), one.end());
    }
    ASSERT_TRUE(game(SUB_S_SEND_RECORD, records));
    EXPECT_EQ(m_engine->strip().first(), 0u);
    EXPECT_FALSE(m_engine->strip().canPageBack()) << "nine rows: both arrows off";
    EXPECT_FALSE(m_engine->strip().canPageOn());
    // One byte more than nine whole rows makes the length uneven, and the message is refused as a
    // whole.
    records.push_back(0);
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, records));
    for (int round = 0; round < 57; ++round) {
        ASSERT_TRUE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = 20, .cbCarSlot = 1})));
        m_engine->onRoundOver();
    }
    EXPECT_EQ(m_engine->history().size(), 64u) << "the 66th row overwrote the oldest";
    EXPECT_EQ(m_engine->strip().first(), 55u);
    // The call returns false once it can go no further, which ends the loop. As 55 is no multiple
    // of nine, full pages alone would not land on 0.
    while (m_engine->pageHistory(true)) {
    }
    EXPECT_EQ(m_engine->strip().first(), 0u) << "the left arrow stops at the new oldest row";
    EXPECT_EQ(m_engine->history().all().front()[2], 1) << "rows 1 and 2 were dropped";
}

TEST_F(CarEngine, JoiningInTheResultDisablesTheChipsAndOtherSubsAreTakenBySize) {
    CMD_S_StatusPlay play{.lUserMaxScore = 300'000,
                          .lAreaLimitScore = 200'000,
                          .lBankerScore = 1'000'000,
                          .bEnableSysBanker = 1,
                          .cbTimeLeave = 9,
                          .cbGameStatus = GS_GAME_END};
    // The arrays count from 0 and the areas from 1, so index 2 is read back as area 3.
    play.lAllJettonScore[2] = 2'345'600;
    play.lUserJettonScore[2] = 1'000;
    ASSERT_TRUE(scene(GS_GAME_END, encoded(play)));
    EXPECT_EQ(m_engine->status(), GS_GAME_END);
    EXPECT_EQ(m_engine->allOn(3), 2'345'600);
    EXPECT_EQ(m_engine->ownOn(3), 1'000);
    EXPECT_TRUE(m_view->called("snapshot"));
    EXPECT_EQ(m_engine->buttons().chips, (std::array<bool, 6>{}));
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 5, GS_GAME_END)) << "the clock named by the status byte";
    EXPECT_TRUE(game(SUB_S_CHECK_IMAGE, Bytes(4)));
    EXPECT_FALSE(game(SUB_S_CHECK_IMAGE, Bytes(5)));
    EXPECT_TRUE(game(SUB_S_PLACE_JETTON_FAIL, Bytes(11)));
    EXPECT_FALSE(game(SUB_S_PLACE_JETTON_FAIL, Bytes(12)));
    // A sub the engine does not know is accepted whatever its size, unlike the known ones above.
    // An unknown scene status is refused.
    EXPECT_TRUE(game(150, Bytes(3)));
    EXPECT_FALSE(scene(3, encoded(play)));
}

} // namespace
