/*
 * Feeds the ox table's client engine with encoded server records and checks three things: the
 * engine's own state (bets, queue, flags, history, gold), the lines its recorded screen kept and
 * the requests the kernel took. Messages go in through game() and snapshots through scene(), and
 * their result tells whether the engine accepted them. Each engine test starts from the fixture's
 * snapshot of the free phase, so a test about bets has to open the betting first. The last test
 * checks the choice of the banker button as a plain function, without an engine.
 */
#include "Classes/Games/OxTable/BankerButton.h"
#include "Classes/Games/OxTable/GameClientEngine.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/OxTable/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DAZEZIRE;

namespace {

using test::tables::Bytes;
using test::tables::encoded;

constexpr ChairId kOwn = 5;
constexpr ChairId kOther = 9;

/// An ox table with the player on chair 5 among a few others, its screen recorded.
class OxEngine : public test::tables::TableEngine<CGameClientEngine, test::OxRecordingView> {
protected:
    // Starts the player with 500,000 gold and an apply condition of 100,000, which later tests
    // rely on. The calls made by the snapshot are cleared, so a test sees only what it caused.
    void SetUp() override {
        makeEngine();
        m_kernel.seat(kOwn, 10, 1, 500'000);
        for (const ChairId chair : {ChairId{0}, ChairId{1}, kOther})
            m_kernel.seat(chair, 20 + chair);
        ASSERT_TRUE(scene(GS_FREE, encoded(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                            .lUserMaxScore = 500'000,
                                                            .wBankerUser = kNoChair,
                                                            .bEnableSysBanker = true,
                                                            .lApplyBankerCondition = 100'000,
                                                            .lAreaLimitScore = 1'000'000})));
        m_view->calls.clear();
    }
    // `maximum` is the player's own limit, of which a tenth may be bet: the default of 500,000
    // allows 50,000 at most.
    void startBetting(ChairId banker = kNoChair, Score maximum = 500'000) {
        ASSERT_TRUE(
            game(SUB_S_GAME_START,
                 encoded(CMD_S_GameStart{
                     .wBankerUser = banker, .lBankerScore = 10'000'000, .lUserMaxScore = maximum, .cbTimeLeave = 10})));
    }
    // Plays the server's echo of a bet, not the player's press, and returns whether the engine
    // accepted it.
    bool bet(ChairId chair, std::uint8_t area, Score score) {
        return game(SUB_S_PLACE_JETTON,
                    encoded(CMD_S_PlaceJetton{.wChairID = chair, .cbJettonArea = area, .lJettonScore = score}));
    }
    std::vector<ChairId> queued() const {
        return {m_engine->queue().chairs().begin(), m_engine->queue().chairs().end()};
    }
    std::vector<std::uint16_t> sentSubs() const {
        std::vector<std::uint16_t> subs;
        for (const auto& sent : m_kernel.sent)
            subs.push_back(sent.sub);
        return subs;
    }
};

TEST_F(OxEngine, AreasOutsideOneToFourAreRefused) {
    startBetting();
    for (const std::uint8_t area : {0, 5, 255}) {
        // The cast prints the area as a number; a std::uint8_t would be printed as a character.
        EXPECT_FALSE(bet(kOther, area, 100)) << int(area);
        EXPECT_FALSE(game(SUB_S_PLACE_JETTON_FAIL,
                          encoded(CMD_S_PlaceJettonFail{.wPlaceUser = kOwn, .lJettonArea = area, .lPlaceScore = 100})))
            << int(area);
    }
    EXPECT_FALSE(bet(150, 1, 100)) << "no chair of the table";
    for (std::uint8_t area = 1; area <= 4; ++area)
        EXPECT_TRUE(bet(kOther, area, 100));
    // 4 * 100: none of the refused messages left anything in the sums.
    EXPECT_EQ(m_engine->bets().allSum(), 400);
}

TEST_F(OxEngine, OwnEchoBooksTheSentScoreOnceAndOthersAreDrawn) {
    startBetting();
    const Score before = m_engine->ownGold();
    ASSERT_TRUE(bet(kOwn, 2, 10'000));
    EXPECT_EQ(m_engine->ownGold(), before - 10'000) << "lowered by the echoed score, whatever chip is selected";
    // Messages count areas from 1 and the sums here from 0, so area 2 is index 1.
    EXPECT_EQ(m_engine->bets().own(1), 10'000);
    EXPECT_EQ(m_engine->bets().all(1), 10'000);
    EXPECT_FALSE(m_view->called("draw 2 10000")) << "the touch drew the player's chip already";
    ASSERT_TRUE(bet(kOther, 2, 1'000));
    EXPECT_TRUE(m_view->called("draw 2 1000"));
    EXPECT_EQ(m_engine->bets().all(1), 11'000);
}

TEST_F(OxEngine, WatchingTheOwnChairsBetIsOnlyQueued) {
    // For a watcher, the echo of this chair is treated like another player's: it is drawn and
    // counted in the area's total, but neither booked as an own bet nor taken from the gold.
    m_kernel.lookon = true;
    startBetting();
    const Score before = m_engine->ownGold();
    ASSERT_TRUE(bet(kOwn, 3, 1'000));
    EXPECT_TRUE(m_view->called("draw 3 1000"));
    EXPECT_EQ(m_engine->bets().own(2), 0);
    EXPECT_EQ(m_engine->bets().all(2), 1'000) << "counted once";
    EXPECT_EQ(m_engine->ownGold(), before);
}

TEST_F(OxEngine, RefusedOwnChipComesOffTheArea) {
    startBetting();
    ASSERT_TRUE(game(SUB_S_PLACE_JETTON_FAIL,
                     encoded(CMD_S_PlaceJettonFail{.wPlaceUser = kOwn, .lJettonArea = 4, .lPlaceScore = 1'000})));
    EXPECT_TRUE(m_view->called("unchip 4 1000"));
    // Cleared because the second refusal, if it were shown, would log the same line as the first.
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_PLACE_JETTON_FAIL,
                     encoded(CMD_S_PlaceJettonFail{.wPlaceUser = kOther, .lJettonArea = 4, .lPlaceScore = 1'000})));
    EXPECT_FALSE(m_view->called("unchip 4 1000"));
}

TEST_F(OxEngine, QueueAndFlagsFollowTheServerByChair) {
    const auto apply = [this](ChairId chair) { return game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{chair})); };
    const auto change = [this](ChairId chair) {
        return game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = chair, .lBankerScore = 900'000}));
    };
    ASSERT_TRUE(apply(kOther));
    ASSERT_TRUE(apply(kOwn));
    // Returns true all the same, unlike a bet from a chair beyond the table, which is refused.
    ASSERT_TRUE(apply(200)) << "a chair beyond the table is ignored";
    EXPECT_EQ(queued(), (std::vector<ChairId>{kOther, kOwn}));
    EXPECT_TRUE(m_engine->flags().applied);

    // Somebody else becomes banker: the queued player stays applied.
    ASSERT_TRUE(change(kOther));
    // Becoming banker takes a chair out of the queue, and the next one moves up.
    EXPECT_EQ(queued(), (std::vector<ChairId>{kOwn}));
    EXPECT_TRUE(m_engine->flags().applied);
    EXPECT_FALSE(m_engine->flags().banker);

    // The player becomes banker: out of the queue, applied and banker.
    ASSERT_TRUE(change(kOwn));
    EXPECT_TRUE(queued().empty());
    // `applied` stays set for a banker although the queue is empty, so it does not by itself mean
    // that the player is queued.
    EXPECT_TRUE(m_engine->flags().applied);
    EXPECT_TRUE(m_engine->flags().banker);

    // And loses the seat while in no queue: nothing to cancel any more.
    ASSERT_TRUE(change(kOther));
    EXPECT_FALSE(m_engine->flags().applied);
    EXPECT_FALSE(m_engine->flags().banker);

    ASSERT_TRUE(apply(kOwn));
    ASSERT_TRUE(game(SUB_S_CANCEL_BANKER, encoded(CMD_S_CancelBanker{kOwn})));
    EXPECT_FALSE(m_engine->flags().applied);
    EXPECT_TRUE(queued().empty());
}

// The grabbing chair moves to the front and the rest keep their order: 0, 1, 5 becomes 1, 0, 5 and
// then 5, 1, 0. kNoChair is the value that opens the grab, while chair 100 is refused.
TEST_F(OxEngine, GrabMovesAChairToTheTop) {
    for (const ChairId chair : {ChairId{0}, ChairId{1}, kOwn})
        ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{chair})));
    ASSERT_TRUE(game(SUB_S_CATCH_BANKER, encoded(CMD_S_CatchBanker{kNoChair})));
    EXPECT_EQ(queued(), (std::vector<ChairId>{0, 1, kOwn})) << "opening the grab changes no list";
    EXPECT_TRUE(m_engine->flags().grab);
    EXPECT_TRUE(m_engine->grabOffered());
    ASSERT_TRUE(game(SUB_S_CATCH_BANKER, encoded(CMD_S_CatchBanker{1})));
    EXPECT_EQ(queued(), (std::vector<ChairId>{1, 0, kOwn}));
    ASSERT_TRUE(game(SUB_S_CATCH_BANKER, encoded(CMD_S_CatchBanker{kOwn})));
    EXPECT_EQ(queued(), (std::vector<ChairId>{kOwn, 1, 0}));
    EXPECT_FALSE(m_engine->flags().grab);
    EXPECT_FALSE(game(SUB_S_CATCH_BANKER, encoded(CMD_S_CatchBanker{100})));
}

TEST_F(OxEngine, ApplyConditionBlocksOnlyApplyingAndGrabbing) {
    // 50,000 is half of what the fixture's snapshot asks of an applicant.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5, .lUserScore = 50'000})));
    EXPECT_FALSE(m_engine->requestBanker(kRequestApply));
    EXPECT_FALSE(m_engine->requestBanker(kRequestGrab));
    EXPECT_TRUE(sentSubs().empty());
    // Cancelling has no gold condition. The single request in the list below also shows that the
    // two refusals above sent nothing.
    EXPECT_TRUE(m_engine->requestBanker(kRequestCancel));
    EXPECT_EQ(sentSubs(), (std::vector<std::uint16_t>{SUB_C_CANCEL_BANKER}));
}

TEST_F(OxEngine, BetsStayWithinTheRoom) {
    startBetting(kNoChair, 999);
    EXPECT_FALSE(m_view->called("firstChip")) << "an own maximum below 1,000";
    EXPECT_EQ(m_engine->placeBet(1, 100), BetResult::OverCap) << "a tenth of 999 is 99";
    startBetting(kNoChair, 1'000'000);
    EXPECT_TRUE(m_view->called("firstChip"));
    // 1,000,000 / 10. The bet placed next fills this room exactly and still passes.
    EXPECT_EQ(m_engine->chipRoom(), 100'000);
    EXPECT_EQ(m_engine->placeBet(1, 100'000), BetResult::Sent);
    EXPECT_EQ(m_engine->placeBet(1, 1'000'000), BetResult::OverCap);
    // Area 0 reports Closed, the same answer as a time when no bets are taken.
    EXPECT_EQ(m_engine->placeBet(0, 100), BetResult::Closed);
    // Only the accepted bet reached the kernel; the refused ones were stopped before sending.
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    EXPECT_EQ(m_kernel.sent[0].data, encoded(CMD_C_PlaceJetton{.cbJettonArea = 1, .lJettonScore = 100'000}));

    // The betting clock runs out before the server's result.
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 0, IDI_PLACE_JETTON));
    // The clock at 0 ends the betting on the client without any message from the server, so a late
    // press is turned down here.
    EXPECT_TRUE(m_view->called("closeBetting"));
    EXPECT_EQ(m_engine->placeBet(1, 100), BetResult::Closed);
    EXPECT_FALSE(m_engine->OnEventGameClockInfo(kOwn, 5, 7)) << "a clock of no phase stops";

    // The player as banker bets nothing.
    startBetting(kOwn);
    EXPECT_EQ(m_engine->chipRoom(), 0);
    // The room is 0, yet the answer is Closed and not OverCap: being banker counts before the cap.
    EXPECT_EQ(m_engine->placeBet(1, 100), BetResult::Closed);
}

TEST_F(OxEngine, ResultEntersTheHistoryWhenShownOrCutShort) {
    CMD_S_GameEnd end{.cbTimeLeave = 25, .cbFirstHand = 2, .lBankerScore = -300, .lUserScore = 300};
    // Banker no ox; areas: ox-ox, no ox lower, ox 5, no ox higher.
    const TableCards cards{0x01, 0x02, 0x04, 0x08, 0x19, 0x03, 0x17, 0x2D, 0x34, 0x06, 0x11, 0x12, 0x14,
                           0x18, 0x09, 0x0A, 0x1B, 0x2C, 0x3D, 0x05, 0x21, 0x13, 0x24, 0x28, 0x3C};
    // Twenty-five cards in a row: five for the banker, then five for each of the four areas.
    end.cbTableCardArray = cards;
    ASSERT_TRUE(game(SUB_S_GAME_END, encoded(end)));
    EXPECT_TRUE(m_view->called("deal 1")) << "codes 1 and 2 both start at hand 1";
    EXPECT_TRUE(m_engine->history().empty()) << "not before the cards are open";
    // The room books the round before the show ends: the gold shown is what it booked, not a sum of the client's.
    m_engine->GetMeUserItem()->GetUserInfo()->lScore = 512'345;
    m_engine->onShowComplete();
    EXPECT_EQ(m_engine->ownGold(), 512'345);
    ASSERT_EQ(m_engine->history().size(), 1u);
    // One flag an area, 1 where it beat the banker's no ox: ox-ox, ox 5 and the higher no ox win,
    // the lower one loses.
    EXPECT_EQ(m_engine->history().shown().back(), (RoundFlags{1, 0, 1, 1}));
    m_engine->onShowComplete();
    EXPECT_EQ(m_engine->history().size(), 1u) << "once a round";

    ASSERT_TRUE(game(SUB_S_GAME_END, encoded(end)));
    // No onShowComplete() came before this free phase, so the engine has to book the waiting round
    // itself.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    EXPECT_EQ(m_engine->history().size(), 2u) << "a show cut short still counts";

    // Spoils a single card. The refused end must not add a round, which the count of 4 below
    // confirms.
    end.cbTableCardArray[3] = 0x43;
    EXPECT_FALSE(game(SUB_S_GAME_END, encoded(end))) << "no such card";
    // Four bytes make a round, so 6 bytes are no whole number of rounds. The 8 bytes of the next
    // message add two rounds to the 2 already held, and an empty list is accepted as well.
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, Bytes(6)));
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, Bytes{1, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(m_engine->history().size(), 4u);
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, Bytes{}));
}

TEST_F(OxEngine, JoiningShowsTheRunningPhase) {
    // The sums are indexed by the area's number, with nothing at index 0: 5,000 lies on area 1 and
    // 20,000 on area 3.
    CMD_S_StatusPlay play{.lAllJettonScore = {0, 5'000, 0, 20'000, 0},
                          .lUserMaxScore = 100'000,
                          .lAreaLimitScore = 1'000'000,
                          .cbTimeLeave = 7,
                          .cbGameStatus = GS_PLACE_JETTON};
    ASSERT_TRUE(scene(GS_PLACE_JETTON, encoded(play)));
    EXPECT_EQ(m_kernel.status, GS_PLACE_JETTON);
    EXPECT_TRUE(m_view->called("draw 1 5000"));
    EXPECT_TRUE(m_view->called("draw 3 20000"));
    EXPECT_EQ(m_engine->bets().allSum(), 25'000);

    m_view->calls.clear();
    play.cbGameStatus = GS_GAME_END;
    play.cbTableCardArray = {0x01, 0x02, 0x04, 0x08, 0x19, 0x03, 0x17, 0x2D, 0x34, 0x06, 0x11, 0x12, 0x14,
                             0x18, 0x09, 0x0A, 0x1B, 0x2C, 0x3D, 0x05, 0x21, 0x13, 0x24, 0x28, 0x3C};
    ASSERT_TRUE(scene(GS_GAME_END, encoded(play)));
    EXPECT_TRUE(m_view->called("open"));
    EXPECT_FALSE(m_view->called("draw 1 5000")) << "chips are drawn only while betting";
    // The past rounds come after the snapshot; the round joined follows them when it ends.
    ASSERT_TRUE(game(SUB_S_SEND_RECORD, Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    EXPECT_EQ(m_engine->history().all(), (std::vector<RoundFlags>{RoundFlags{}, RoundFlags{}, RoundFlags{1, 0, 1, 1}}));
    // One byte short is refused; 250 bytes are refused too when the frame's status is no known
    // phase.
    EXPECT_FALSE(scene(GS_GAME_END, Bytes(249)));
    EXPECT_FALSE(scene(7, Bytes(250)));
    play.cbGameStatus = 0;
    play.wBankerUser = kOwn;
    ASSERT_TRUE(scene(GS_PLACE_JETTON, encoded(play)));
    EXPECT_EQ(m_kernel.status, GS_PLACE_JETTON) << "a status byte of no phase yields to the frame's";
    EXPECT_TRUE(m_engine->flags().banker && m_engine->flags().applied) << "a banker joining may only step down";
}

} // namespace

namespace {

// Each case gives the last button, the own flags, the banker's chair and the phase, and the button
// expected next. The last two cases differ in the phase alone: between rounds the banker gets the
// step-down button, while in play the button stays what it was, here the apply button.
TEST(OxBankerButton, FollowsTheFlagsAndKeepsItsStateForABankerInPlay) {
    struct Case {
        const char* what;
        BankerButton last;
        OwnFlags flags;
        ChairId banker;
        std::uint8_t status;
        BankerButton next;
    };
    const std::vector<Case> cases{
        {"no application", kCancelButton, {}, 4, GS_PLACE_JETTON, kApplyButton},
        {"no banker", kCancelButton, {.applied = true}, kNoChair, GS_FREE, kCancelButton},
        {"queued", kApplyButton, {.applied = true}, 4, GS_GAME_END, kCancelButton},
        {"the banker between rounds", kApplyButton, {.applied = true, .banker = true}, 5, GS_FREE, kStepDownButton},
        {"the banker in play keeps the last state",
         kApplyButton,
         {.applied = true, .banker = true},
         5,
         GS_PLACE_JETTON,
         kApplyButton},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextBankerButton(c.last, c.flags, c.banker, c.status), c.next) << c.what;
}

} // namespace
