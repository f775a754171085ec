/*
 * Plays server messages into a two-eight bar engine and checks its state, the messages it sends
 * and the calls its recorded screen receives. A round goes from the start message through echoed
 * bets to the end message; then clock reports settle it and open the end panel, and the free phase
 * clears the table. The fixture's helpers send one such step each. Screen calls pile up in one
 * list shared by the whole test, so tests that count calls over several rounds empty it in
 * between.
 */
#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/TwoEightBar/RecordingView.h"

#include <gtest/gtest.h>

using namespace GANGBATTLE28;

namespace {

using test::tables::Bytes;
using test::tables::encoded;

constexpr ChairId kOwn = 5;
constexpr ChairId kOther = 9;
/// The player's user ID is above 16 bits; its low 16 bits are 5.
constexpr std::uint32_t kOwnUserId = 0x10005;
constexpr Score kGold = 1'000'000;

/// Banker 2 with nine points; the upper and lower doors win with a pair, the heaven door ties with nine points.
constexpr TableTiles kDoorsOneAndThreeWin{0x10, 0x09, 0x03, 0x03, 0x04, 0x05, 0x07, 0x07};

/// A two-eight bar table with the player on chair 5 among a few others, its screen recorded, the system banking.
class TwoEightBarEngine : public test::tables::TableEngine<CGameClientEngine, test::TwoEightBarRecordingView> {
protected:
    // Leaves the table in the free phase with the player at 1,000,000 gold. That is above the
    // 500,000 needed to apply for banker, and the area limit of 50,000,000 is far above the bets
    // placed here, so neither gets in the way of a test.
    void SetUp() override {
        makeEngine();
        // Kept because tests change the gold in this user item directly, as the room would.
        m_me = &m_kernel.seat(kOwn, kOwnUserId, 1, kGold);
        for (const ChairId chair : {ChairId{0}, ChairId{1}, kOther})
            m_kernel.seat(chair, 20 + chair);
        // A user ID sharing the player's low 16 bits.
        m_kernel.seat(2, 5);
        ASSERT_TRUE(scene(GS_FREE, encoded(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                            .lUserMaxScore = kGold,
                                                            .wBankerUser = kNoChair,
                                                            .lBankerScore = 100'000'000,
                                                            .bEnableSysBanker = true,
                                                            .lApplyBankerCondition = 500'000,
                                                            .lAreaLimitScore = 50'000'000})));
        // Drops the calls made while entering, so that a test sees just its own.
        m_view->calls.clear();
    }
    // Without a chair the system banks. The phase starts with 10 seconds on the clock.
    void startBetting(ChairId banker = kNoChair) {
        ASSERT_TRUE(
            game(SUB_S_GAME_START,
                 encoded(CMD_S_GameStart{
                     .wBankerUser = banker, .lBankerScore = 100'000'000, .lUserMaxScore = kGold, .cbTimeLeave = 10})));
    }
    // This is the server's echo of a bet and can name any chair; the player's own request goes
    // through placeBet() instead.
    bool bet(ChairId chair, std::uint8_t area, Score score, bool robot = false) {
        return game(SUB_S_PLACE_JETTON,
                    encoded(CMD_S_PlaceJetton{
                        .wChairID = chair, .cbJettonArea = area, .lJettonScore = score, .cbAndroid = robot}));
    }
    // Ends the round with the player's net result, which the banker's score mirrors. The dice 3
    // and 4 add up to 7, and the seconds given here are the length that the settling and panel
    // marks depend on.
    bool endRound(Score own, std::uint8_t seconds = 26, const TableTiles& tiles = kDoorsOneAndThreeWin) {
        return game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = seconds,
                                                          .cbTableCardArray = tiles,
                                                          .cbDice = {3, 4},
                                                          .lBankerScore = -own,
                                                          .lBankerTotallScore = 7'000,
                                                          .nBankerTime = 2,
                                                          .lUserScore = own}));
    }
    bool free() { return game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})); }
    /// The result clock reports these seconds (the screen shows each one less).
    void clock(std::initializer_list<std::uint32_t> seconds) {
        for (const std::uint32_t each : seconds)
            m_engine->OnEventGameClockInfo(kOwn, each, IDI_DISPATCH_CARD);
    }
    // The value is the low 16 bits of a user ID, not a chair. For the player both happen to be 5,
    // but a cancel of 5 also reaches the user with ID 5 on chair 2.
    bool cancel(std::uint16_t value) {
        return game(SUB_S_CANCEL_BANKER, encoded(CMD_S_CancelBanker{.wCancelUser = value}));
    }
    bool apply(ChairId chair) { return game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{chair})); }
    CClientUserItem* m_me = nullptr;

    // Counts what the engine sent to the server, so a request that was refused or held back does
    // not show up here.
    std::size_t sent(std::uint16_t sub) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(m_kernel.sent, [&](const auto& each) { return each.sub == sub; }));
    }
};

TEST_F(TwoEightBarEngine, SizesAreComparedAndAreasOutsideOneToSixRefused) {
    // Three bytes are the length of none of these records.
    for (const std::uint16_t sub :
         {SUB_S_GAME_FREE, SUB_S_GAME_START, SUB_S_PLACE_JETTON, SUB_S_GAME_END, SUB_S_APPLY_BANKER,
          SUB_S_CHANGE_BANKER, SUB_S_PLACE_JETTON_FAIL, SUB_S_CANCEL_BANKER})
        EXPECT_FALSE(game(sub, Bytes(3, 0))) << sub;
    // The record list has no single fixed size: an empty payload and nine bytes are taken, ten are
    // not.
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, {}));
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, Bytes(9, 0)));
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, Bytes(10, 0)));
    EXPECT_TRUE(game(120, Bytes(7, 0))) << "a sub without a handler is taken";
    EXPECT_FALSE(scene(7, Bytes(155, 0)));
    EXPECT_TRUE(game(SUB_S_PLACE_JETTON_FAIL, encoded(CMD_S_PlaceJettonFail{.wPlaceUser = kOwn, .lJettonArea = 6})));
    Bytes refusal = encoded(CMD_S_PlaceJettonFail{.wPlaceUser = kOwn, .lJettonArea = 6});
    // The area follows the two-byte wPlaceUser, so this turns area 6, the last one, into 7 and
    // leaves the size right.
    refusal[2] = 7;
    EXPECT_FALSE(game(SUB_S_PLACE_JETTON_FAIL, refusal));
    startBetting();
    // Betting is open at this point, so it is the area that gets the bet refused and not the
    // phase.
    EXPECT_FALSE(bet(kOther, 7, 100));
}

TEST_F(TwoEightBarEngine, ChipsFollowTheGoldWhileBettingRunsAndTheClockHasNotRunOut) {
    startBetting();
    EXPECT_EQ(m_engine->buttons().chips, (std::vector<bool>{true, true, true, true, true}));
    // The free phase has to come first: gold that arrives during a round is held back until the
    // round settles, and the chips would go by the old amount.
    ASSERT_TRUE(free());
    // One short of the largest chip. At exactly 1,000,000 it was still enabled, so the limit
    // includes the amount itself.
    m_me->GetUserInfo()->lScore = 999'999;
    m_engine->OnEventUserScore(m_me, false);
    startBetting();
    EXPECT_EQ(m_engine->buttons().chips, (std::vector<bool>{true, true, true, true, false}));
    // The last argument is the seconds left. Nine leave time enough, so the refusal comes from the
    // gold, 999,999 against 1,000,000.
    EXPECT_EQ(m_engine->placeBet(kFirstDoor, 1'000'000, 9), BetResult::TooPoor);
    EXPECT_EQ(m_engine->placeBet(kFirstDoor, 1'000, 3), BetResult::Sent);
    EXPECT_EQ(m_engine->placeBet(kFirstDoor, 1'000, 2), BetResult::Closed) << "two seconds or less";
    // Of the three tries just the one with three seconds left reached the server.
    EXPECT_EQ(sent(SUB_C_PLACE_JETTON), 1u);
    // A report of zero closes the betting for good: the bet below is refused although it claims
    // nine seconds.
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 0, IDI_PLACE_JETTON));
    EXPECT_EQ(m_engine->buttons().chips, (std::vector<bool>(5, false)));
    EXPECT_FALSE(m_engine->buttons().applyEnabled);
    EXPECT_EQ(m_engine->placeBet(kFirstDoor, 100, 9), BetResult::Closed);
}

TEST_F(TwoEightBarEngine, OwnBetsAreBookedFromTheEchoAndOneAboveTheGoldIsOnlyDrawn) {
    startBetting();
    ASSERT_TRUE(bet(kOwn, kSecondDoor, 1'000));
    EXPECT_EQ(m_engine->ownTotal(kSecondDoor), 1'000);
    EXPECT_EQ(m_engine->ownGold(), kGold - 1'000);
    EXPECT_TRUE(m_view->called("draw 4 1000"));
    EXPECT_TRUE(m_view->called("totals 4"));
    // The first bet left 999,000, so 5,000,000 cannot be paid from it. The chips are drawn, but
    // the player's total and gold stay as they were.
    ASSERT_TRUE(bet(kOwn, kSecondDoor, 5'000'000));
    EXPECT_EQ(m_engine->ownTotal(kSecondDoor), 1'000) << "above the gold";
    EXPECT_TRUE(m_view->called("draw 4 5000000"));

    ASSERT_TRUE(bet(kOther, kBridge, 1'000'000));
    EXPECT_TRUE(m_view->called("sound ADD_GOLD_EX.mp3"));
    // Robots wait in the queue, and are all drawn before the result.
    ASSERT_TRUE(bet(kOther, kThirdDoor, 100, true));
    EXPECT_EQ(m_view->count("robots"), 0u);
    ASSERT_TRUE(bet(kOther, kThirdDoor, 100, true));
    EXPECT_EQ(m_view->count("robots"), 1u);
    ASSERT_TRUE(endRound(0));
    EXPECT_EQ(m_engine->robotBetsWaiting(), 0u);
    // A missing draw would give end(), which is not before anything, so the comparison fails in
    // that case too.
    const auto drawn = std::ranges::find(m_view->calls, "draw 5 100");
    EXPECT_LT(drawn, std::ranges::find(m_view->calls, "show"));
}

TEST_F(TwoEightBarEngine, TheApplyRequestIsClearedWithTheEnginesFlagAndKeptWhileQueued) {
    // Plays both halves of an application: the player's request, then the server's echo that puts
    // the player in the queue.
    const auto applyNow = [&] {
        ASSERT_TRUE(m_engine->requestApply());
        ASSERT_TRUE(apply(kOwn));
    };
    applyNow();
    EXPECT_TRUE(m_engine->flags().applied);
    EXPECT_TRUE(m_engine->buttons().cancelShown);
    // Repeating the request reports success but sends nothing.
    EXPECT_TRUE(m_engine->requestApply());
    EXPECT_EQ(sent(SUB_C_APPLY_BANKER), 1u) << "sent once";

    // Still queued: the next round keeps both flags.
    startBetting();
    EXPECT_TRUE(m_engine->flags().applied);
    EXPECT_TRUE(m_engine->applySent());
    EXPECT_TRUE(m_engine->buttons().cancelShown);

    // Named by sub 108 (by the low 16 bits of its user ID): apply works again.
    ASSERT_TRUE(cancel(static_cast<std::uint16_t>(kOwnUserId & 0xFFFF)));
    EXPECT_FALSE(m_engine->flags().applied);
    EXPECT_FALSE(m_engine->applySent());
    applyNow();
    EXPECT_EQ(sent(SUB_C_APPLY_BANKER), 2u);

    // Banker, then the seat lost: apply works again.
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kOwn, .lBankerScore = kGold})));
    // The flag stays set while the player is banker, although the queue no longer holds the
    // player; it goes when another chair takes over.
    EXPECT_TRUE(m_engine->flags().applied);
    EXPECT_TRUE(m_engine->applicants().empty()) << "the new banker leaves the list";
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kOther})));
    EXPECT_FALSE(m_engine->applySent());
    applyNow();
    EXPECT_EQ(sent(SUB_C_APPLY_BANKER), 3u);

    // A round started while not queued clears both.
    ASSERT_TRUE(cancel(5));
    // Requested but not echoed, so the player is not in the queue when the round starts, and the
    // start drops the request.
    ASSERT_TRUE(m_engine->requestApply());
    startBetting(kOther);
    EXPECT_FALSE(m_engine->applySent());
    ASSERT_TRUE(m_engine->requestApply());
    // Three from applyNow(), one dropped by the round start and the one just made.
    EXPECT_EQ(sent(SUB_C_APPLY_BANKER), 5u);
}

TEST_F(TwoEightBarEngine, OneCancelRemovesEveryEntryOfItsLow16Bits) {
    // The queue becomes chairs 5, 2, 9 and 5, as a second application from the same chair is
    // listed again. User IDs 0x10005 and 5 share their low 16 bits, so cancelling 5 removes three
    // entries and leaves chair 9.
    ASSERT_TRUE(apply(kOwn));
    ASSERT_TRUE(apply(2));
    ASSERT_TRUE(apply(kOther));
    ASSERT_TRUE(apply(kOwn));
    ASSERT_TRUE(apply(42)) << "an empty chair is taken and not listed";
    ASSERT_EQ(m_engine->applicants().size(), 4u);
    ASSERT_TRUE(cancel(5));
    ASSERT_EQ(m_engine->applicants().size(), 1u);
    EXPECT_EQ(m_engine->applicants()[0].chair, kOther);
    // The banker's own seat is never listed.
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = 1})));
    ASSERT_TRUE(apply(1));
    EXPECT_EQ(m_engine->applicants().size(), 1u);
}

// With 26 seconds the settling comes at 13 but not at 14, and the panel at 9 but not at 10. With 9
// seconds the settling comes at 5 but not at 8, and the panel at 3 but not at 5. A report that
// jumps over a mark still triggers it, as 11 does after 20.
TEST_F(TwoEightBarEngine, SettlingAndTheEndPanelComeOnceEachAtTheFirstSecondAtOrBelowTheirMarks) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> seconds;
        /// Index of the report that settles, and that opens the panel.
        std::size_t settles;
        std::size_t opens;
    };
    const std::vector<Case> cases{
        {"every second", {26, 25, 24, 14, 13, 12, 10, 9, 8}, 4, 7},
        {"seconds skipped", {26, 20, 11, 6, 3}, 2, 3},
        // Shorter than the first round: its own longest second counts.
        {"a short result", {9, 8, 5, 3, 2}, 2, 3},
    };
    for (const Case& each : cases) {
        // The cases share one engine, so each also shows that nothing of the round before carries
        // over.
        startBetting();
        ASSERT_TRUE(endRound(0, static_cast<std::uint8_t>(each.seconds.front())));
        for (std::size_t index = 0; index < each.seconds.size(); ++index) {
            clock({each.seconds[index]});
            // Checked after each report, so coming too early fails as well as not coming at all.
            EXPECT_EQ(m_engine->settled(), index >= each.settles) << each.name << " " << index;
            EXPECT_EQ(m_engine->endPanelOpen(), index >= each.opens) << each.name << " " << index;
        }
        // Two more reports below both marks must not settle or open the panel again.
        clock({1, 1});
        EXPECT_EQ(m_view->count("settled"), 1u) << each.name;
        EXPECT_EQ(m_view->count("panel open"), 1u) << each.name;
        ASSERT_TRUE(free());
        EXPECT_TRUE(m_view->called("panel closed"));
        // Without this the counts of the next case would include this one.
        m_view->calls.clear();
    }
}

TEST_F(TwoEightBarEngine, TheGoldGetsTheNetAndEveryStakeBackWhateverTheNet) {
    struct Case {
        Score net;
        const char* sound;
    };
    // The stakes of 600 and 400 leave 999,000. Settling gives back the 1,000 and adds the net, so
    // -500 ends at 999,500 and 1,000 at 1,001,000. The sound follows the sign of the net.
    for (const Case& each :
         {Case{-500, "sound END_LOST.mp3"}, Case{0, "sound END_DRAW.mp3"}, Case{1'000, "sound END_WIN.mp3"}}) {
        // Puts the user's gold back to 1,000,000, so that the cases count from the same amount.
        m_me->GetUserInfo()->lScore = kGold;
        ASSERT_TRUE(free());
        startBetting();
        ASSERT_TRUE(bet(kOwn, kFirstDoor, 600));
        ASSERT_TRUE(bet(kOwn, kSecondDoor, 400));
        ASSERT_EQ(m_engine->ownGold(), kGold - 1'000);
        ASSERT_TRUE(endRound(each.net));
        clock({26, 12});
        EXPECT_EQ(m_engine->ownGold(), kGold + each.net) << each.net;
        EXPECT_TRUE(m_view->called(each.sound)) << each.net;
        m_view->calls.clear();
    }
}

TEST_F(TwoEightBarEngine, TheServersGoldSentDuringTheRoundWaitsForTheSettling) {
    startBetting();
    ASSERT_TRUE(bet(kOwn, kFirstDoor, 1'000));
    // The room books the round before the result: its gold arrives while betting still shows.
    m_me->GetUserInfo()->lScore = kGold + 1'000;
    m_engine->OnEventUserScore(m_me, false);
    EXPECT_EQ(m_engine->ownGold(), kGold - 1'000);
    ASSERT_TRUE(endRound(1'000));
    // Both reports are above the settling mark of a 26-second result.
    clock({26, 20});
    EXPECT_EQ(m_engine->ownGold(), kGold - 1'000) << "not before the settling";
    clock({12});
    EXPECT_EQ(m_engine->ownGold(), kGold + 1'000) << "once, not twice";
    m_me->GetUserInfo()->lScore = kGold + 5'000;
    m_engine->OnEventUserScore(m_me, false);
    EXPECT_EQ(m_engine->ownGold(), kGold + 5'000) << "after it, the server's gold shows at once";
}

TEST_F(TwoEightBarEngine, TheWinningDoorsBlinkTheirAreasAndFillTheHistory) {
    startBetting();
    ASSERT_TRUE(bet(kOwn, kFirstDoor, 100));
    ASSERT_TRUE(bet(kOwn, kSecondDoor, 100));
    ASSERT_TRUE(endRound(0));
    EXPECT_EQ(m_engine->startSlot(), 4) << "dice 3 and 4: the heaven door first";
    clock({26, 12});
    EXPECT_EQ(m_engine->doorWins(), (DoorWins{true, false, true}));
    // The flags count from area 1, so index 4 is area 5, the third door, and the dark index 3 is
    // area 4, the second door.
    EXPECT_EQ(m_engine->winningAreas(), (AreaWins{true, false, true, false, true, false}));
    // The history begins with five columns of -1, which mean no round yet; the first result
    // replaces the first of them.
    ASSERT_EQ(m_engine->history().size(), 5u);
    // Lower door won unstaked, upper door won staked, heaven door tied (the banker's) with a stake.
    EXPECT_EQ(m_engine->history()[0], (HistoryColumn{1, 3, 2}));
    EXPECT_EQ(m_engine->history()[1], (HistoryColumn{-1, -1, -1}));

    // The first round and these five make six: four fill the remaining empty columns and the last
    // needs a new one.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(free());
        startBetting();
        ASSERT_TRUE(endRound(0));
        clock({26, 12});
    }
    EXPECT_EQ(m_engine->history().size(), 6u) << "the sixth round appends a column";
    // No stakes this time. Against the 1, 3, 2 of the first round this shows the coding: 0 lost, 1
    // won, and 2 more if the player had a stake on the door.
    EXPECT_EQ(m_engine->history()[5], (HistoryColumn{1, 1, 0}));
}

TEST_F(TwoEightBarEngine, AStartSlotByTheDiceSum) {
    // These pairs all fit (sum - 1) % 4 * 2: a sum of 7 gives 6 % 4 * 2 = 4, and 12 gives 11 % 4 *
    // 2 = 6.
    const std::vector<std::pair<int, int>> cases{{2, 2}, {3, 4}, {4, 6}, {5, 0}, {7, 4}, {9, 0}, {12, 6}};
    // The slot passed in is 9, which no case expects, so a sum that merely kept it would be
    // noticed.
    for (const auto& [sum, first] : cases)
        EXPECT_EQ(CGameClientEngine::startSlotFor(sum, 9), first) << sum;
    EXPECT_EQ(CGameClientEngine::startSlotFor(13, 2), 2) << "another sum keeps the slot";
}

TEST_F(TwoEightBarEngine, ANewcomerDuringTheResultSettlesNothing) {
    // The snapshot puts the player into the result phase without an end message, so there is no
    // result to settle.
    CMD_S_StatusPlay play{.lUserMaxScore = kGold,
                          .wBankerUser = kNoChair,
                          .bEnableSysBanker = true,
                          .cbTimeLeave = 20,
                          .cbGameStatus = GS_GAME_END};
    ASSERT_TRUE(scene(GS_GAME_END, encoded(play)));
    // Passes both marks of a 20-second result, where a round that had been played would settle.
    clock({20, 10, 5, 1});
    EXPECT_FALSE(m_view->called("settled"));
    EXPECT_EQ(m_engine->history()[0], (HistoryColumn{-1, -1, -1}));
    ASSERT_TRUE(free());
    EXPECT_FALSE(m_view->called("settled"));
    EXPECT_EQ(m_engine->ownGold(), kGold);
}

TEST_F(TwoEightBarEngine, TheFreePhaseStopsTheShowAndSettlesARoundItCutShort) {
    startBetting();
    ASSERT_TRUE(bet(kOwn, kFirstDoor, 1'000));
    // With eight seconds in all, the one report at 8 is still above the settling mark, so the
    // round is unsettled when the free phase arrives.
    ASSERT_TRUE(endRound(1'000, 8));
    clock({8});
    ASSERT_FALSE(m_engine->settled());
    // The room's gold changes without a score event, and the total below must come out as
    // 1,001,000 with the net counted once.
    m_me->GetUserInfo()->lScore = kGold + 1'000;
    ASSERT_TRUE(free());
    EXPECT_EQ(m_view->count("settled"), 1u);
    const auto stop = std::ranges::find(m_view->calls, "stop");
    ASSERT_NE(stop, m_view->calls.end());
    // The running show has to stop before the table is cleaned.
    EXPECT_LT(stop, std::ranges::find(m_view->calls, "clean"));
    EXPECT_EQ(m_engine->ownGold(), kGold + 1'000);
    EXPECT_EQ(m_engine->ownTotals(), 0);
}

TEST_F(TwoEightBarEngine, APlaySnapshotDuringBettingLeavesTheChipsOffUntilTheNextUpdate) {
    CMD_S_StatusPlay play{.lUserMaxScore = kGold,
                          .wBankerUser = kNoChair,
                          .bEnableSysBanker = true,
                          .cbTimeLeave = 8,
                          .cbGameStatus = GS_PLACE_JETTON};
    // Indexed by the area number itself, not by the number less one.
    play.lUserJettonScore[kThirdDoor] = 300;
    ASSERT_TRUE(scene(GS_PLACE_JETTON, encoded(play)));
    EXPECT_EQ(m_engine->status(), GS_PLACE_JETTON);
    EXPECT_EQ(m_engine->ownTotal(kThirdDoor), 300);
    EXPECT_FALSE(m_view->called("draw 5 300")) << "no chips for earlier bets";
    // The gold would cover all five chips, so it is the snapshot that leaves them off.
    EXPECT_EQ(m_engine->buttons().chips, (std::vector<bool>(5, false)));
    // Another player's application has nothing to do with the chips, but handling it updates the
    // buttons, and that turns them on.
    ASSERT_TRUE(apply(kOther));
    EXPECT_EQ(m_engine->buttons().chips, (std::vector<bool>(5, true)));
}

} // namespace
