/*
 * Feeds server messages to the Golden Flower engine and checks three things: the table state it
 * keeps, the status it sets in the fake kernel, and the calls it makes on a recording view. Those
 * calls are kept as text lines in the order they were made, and tests clear them to look at a
 * single message. The fixture seats five ready players with the own player on chair 2; start
 * deals, bet places a bet, and game and scene pass on other records. The engine and view can be
 * rebuilt within a test, but the kernel lasts for the whole of it.
 */
#include "Classes/Games/GoldenFlower/GameClientEngine.h"
#include "libQuenmarix/Storage/UserRecords.h"
#include "tests/games/GoldenFlower/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace SANSHUN;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// An engine at a table of five with the player on chair 2 (the fake kernel's seats are the chairs), its screen
/// recorded.
class GoldenFlowerEngine : public ::testing::Test {
protected:
    // Some tests call this again by hand for each of their cases. It replaces the engine and with
    // it the view, so m_view is set anew, while m_kernel keeps its status, which the caller has to
    // put back first.
    void SetUp() override {
        auto view = std::make_unique<test::GoldenRecordingView>();
        // Taken before the move below, because the engine owns the view from then on.
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(kOwnSeat, 10, 1, 500).GetUserInfo()->cbUserStatus = US_READY;
        for (ChairId chair : {0, 1, 3, 4})
            m_kernel.seat(chair, 20 + chair, 2).GetUserInfo()->cbUserStatus = US_READY;
        for (ChairId chair = 0; chair < kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        // Players entering already cause calls on the view; they are dropped so that a test sees
        // only those of its own messages.
        m_view->calls.clear();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const Bytes& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }
    // By default all five are dealt in, chair 0 is banker and chair 1 is to move. The ante equals
    // the cell score, so at 10 each player starts with 10 on the table.
    bool start(Score cell = 10, std::array<std::uint8_t, 5> playing = {1, 1, 1, 1, 1}) {
        return game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lMaxScore = 1000,
                                                              .lCellScore = cell,
                                                              .wBankerUser = 0,
                                                              .wCurrentUser = 1,
                                                              .cbPlayStatus = playing,
                                                              .lCurrentTimes = 1,
                                                              .lAnte = cell}));
    }
    // The chair bets the amount and the turn passes to next, which the caller names: no order of
    // play is worked out here.
    bool bet(ChairId chair, ChairId next, Score amount, BetKind kind = BetKind::Follow, Score times = 1) {
        return game(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = kind,
                                                            .wCurrentUser = next,
                                                            .wAddScoreUser = chair,
                                                            .lAddScoreCount = amount,
                                                            .lCurrentTimes = times}));
    }
    const TableState& state() const { return m_engine->state(); }

    test::FakeKernel m_kernel;
    test::GoldenRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
};

TEST_F(GoldenFlowerEngine, GameStartSeatsThePlayersAndDeals) {
    ASSERT_TRUE(start(10, {1, 0, 1, 1, 0}));
    EXPECT_EQ(state().liveCount, 3);
    // A chair that plays holds its own number, and the others hold kNoSeat. That is why chair 0's
    // entry is 0 although it is in the game.
    EXPECT_EQ(state().playStatus, (std::array<std::uint16_t, 5>{0, kNoSeat, 2, 3, kNoSeat}));
    // Three antes of 10; the two chairs not dealt in put nothing in the pot.
    EXPECT_EQ(state().potTotal(), 30);
    EXPECT_FALSE(state().endOfGame);
    EXPECT_TRUE(m_view->called("chips 2 10 10"));
    EXPECT_TRUE(m_view->called("deal true"));
    EXPECT_TRUE(m_view->called("start false")) << "a deal without the start button's press hides it too";
    EXPECT_EQ(m_kernel.status, GS_T_PLAY);

    m_view->calls.clear();
    // Had this been taken as a new deal, the chips and the deal would be recorded again and the
    // antes laid twice.
    ASSERT_TRUE(start());
    EXPECT_EQ(m_view->calls, std::vector<std::string>{"sound music/jss_start.mp3"}) << "a second start only sounds";
}

TEST_F(GoldenFlowerEngine, CellScoreOfZeroOrLessIsOneCell) {
    for (const Score cell : {Score{0}, Score{-4}}) {
        m_engine->OnResetGameEngine();
        // The start in the case before left the kernel in play, and SetUp does not change that.
        // Without this line the next start would count as a second one and only sound.
        m_kernel.status = GS_T_FREE;
        SetUp();
        ASSERT_TRUE(start(cell));
        EXPECT_EQ(state().cellScore, 1) << cell;
    }
}

TEST_F(GoldenFlowerEngine, PlaySnapshotStoresTheCellScoreBeforeItLaysChips) {
    EXPECT_EQ(state().cellScore, 1) << "one cell until the server names one";
    CMD_S_StatusPlay play;
    // A cell score of 0 arrives together with chips to lay. The engine has to turn it into 1
    // before it uses it for the chips.
    play.lCellScore = 0;
    play.lMaxScore = 1000;
    play.cbPlayStatus = {1, 1, 1, 0, 0};
    play.lTableScore = {5, 5, 15, 0, 0};
    // Chair 2, the player, has looked at the cards, so the three card bytes below are shown face
    // up at once.
    play.bMingZhu = {0, 0, 1, 0, 0};
    play.cbHandCardData = {0x01, 0x11, 0x21};
    play.wCurrentUser = 2;
    play.wLastBetUser = kNoChair;
    ASSERT_TRUE(scene(GS_T_PLAY, bytesOf(play)));
    EXPECT_EQ(state().cellScore, 1);
    EXPECT_TRUE(m_view->called("chips 2 15 15"));
    EXPECT_TRUE(m_view->called("open 2 01 11 21")) << "the player had looked";
    // A game start records this call with true, the snapshot with false.
    EXPECT_TRUE(m_view->called("deal false"));
    EXPECT_TRUE(m_view->called("panel true")) << "the player is on turn";
    EXPECT_EQ(state().liveCount, 3);

    m_view->calls.clear();
    ASSERT_TRUE(start());
    m_view->calls.clear();
    // Ignored does not mean refused: the message still returns true.
    ASSERT_TRUE(scene(GS_T_PLAY, bytesOf(play)));
    EXPECT_TRUE(m_view->calls.empty()) << "a snapshot after a game start is ignored";
}

TEST_F(GoldenFlowerEngine, MessagesOfTheWrongSizeOrWithBadChairsAreRefused) {
    // A chair record is two bytes long, which is the wrong size for each of the six messages in
    // the loop.
    const Bytes two = bytesOf(CMD_S_Chair{.wChair = 1});
    for (const std::uint16_t sub :
         {SUB_S_GAME_START, SUB_S_ADD_SCORE, SUB_S_GAME_END, SUB_S_COMPARE_CARD, SUB_S_LOOK_CARD, SUB_S_OPEN_CARD})
        EXPECT_FALSE(game(sub, two)) << sub;
    // The chair is sent low byte first, so this is chair 5, the first one past the last chair, 4.
    // The next line sends 65535 in the same way.
    EXPECT_FALSE(game(SUB_S_GIVE_UP, {5, 0}));
    EXPECT_FALSE(game(SUB_S_PLAYER_EXIT, {0xFF, 0xFF}));
    EXPECT_TRUE(game(SUB_S_KEEP, {}));
    EXPECT_TRUE(game(103, two));
    EXPECT_FALSE(scene(7, {}));
    // The messages are checked before anything is shown, so a refused one leaves no trace on the
    // screen. The two accepted ones here have nothing to show either.
    EXPECT_TRUE(m_view->calls.empty());
}

TEST_F(GoldenFlowerEngine, BetsGrowTheSeatAndThePot) {
    ASSERT_TRUE(start());
    m_view->calls.clear();
    ASSERT_TRUE(bet(1, 2, 10));
    // The ante of 10 and the bet of 10.
    EXPECT_EQ(state().tableScore[1], 20);
    EXPECT_EQ(state().currentChair, 2);
    EXPECT_EQ(state().lastBet.amount, 10);
    EXPECT_EQ(state().betCount, 1);
    EXPECT_TRUE(m_view->called("bubble 1 res/bombGoldFlower_icon_genzhu.png"));
    EXPECT_TRUE(m_view->called("voice 1 2"));
    EXPECT_TRUE(m_view->called("panel true"));
    // The player's 500 coins less the ante leave 490, and two bets at this multiple come to 20.
    EXPECT_FALSE(m_view->called("panel off")) << "500 coins cover two bets";
}

TEST_F(GoldenFlowerEngine, PlayerWhoCannotCoverTwoBetsOnlyGivesUp) {
    // Cell 10, multiple 3: two bets are 60. The player has 10 on the table, so 65 coins leave 55, 70 leave 60.
    for (const auto& [coins, off] : std::vector<std::pair<Score, bool>>{{65, true}, {70, false}}) {
        m_engine->OnResetGameEngine();
        m_kernel.status = GS_T_FREE;
        SetUp();
        // Set after SetUp, which seats the player with 500 coins, and before the start, so that
        // the whole game is played with this amount.
        m_kernel.GetTableUserItem(kOwnSeat)->GetUserInfo()->lScore = coins;
        ASSERT_TRUE(start());
        m_view->calls.clear();
        ASSERT_TRUE(bet(1, 2, 30, BetKind::Raise, 3));
        // Exactly enough is enough: with 60 left for two bets of 30 the panel stays on, with 55 it
        // goes off.
        EXPECT_EQ(m_view->called("panel off"), off) << coins;
    }
}

TEST_F(GoldenFlowerEngine, GiveUpAndExitLowerTheLiveCountOnceAChair) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(game(SUB_S_GIVE_UP, bytesOf(CMD_S_Chair{.wChair = 3})));
    EXPECT_EQ(state().liveCount, 4);
    EXPECT_TRUE(m_view->called("grey 3"));
    EXPECT_TRUE(m_view->called("flag 3 res/icon_giveupCard.png"));
    // Leaving after giving up must not count the chair out twice, or the live count would fall to
    // 3 with four players still in.
    ASSERT_TRUE(game(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_Chair{.wChair = 3})));
    EXPECT_EQ(state().liveCount, 4) << "the chair was out already";
    EXPECT_TRUE(m_view->called("status")) << "the screen withdraws what it offered of the chair";
    // A second give-up of a chair that is out shows as one, without counting it out again.
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_GIVE_UP, bytesOf(CMD_S_Chair{.wChair = 3})));
    EXPECT_EQ(state().liveCount, 4);
    EXPECT_TRUE(m_view->called("bubble 3 res/bombGoldFlower_icon_qipai.png"));
    EXPECT_TRUE(m_view->called("flag 3 res/icon_giveupCard.png"));
    EXPECT_EQ(m_view->count("voice 4"), 1u);
    ASSERT_TRUE(game(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_Chair{.wChair = 1})));
    EXPECT_EQ(state().liveCount, 3);
    EXPECT_FALSE(state().plays(1)) << "nobody offers the chair that left for a comparison";
    // Chairs 1 and 3 are out. Going back from 2, the search passes over 1 and stops at 0.
    EXPECT_EQ(state().previousLive(2), 0);

    ASSERT_TRUE(game(SUB_S_GIVE_UP, bytesOf(CMD_S_Chair{.wChair = 2})));
    // Chairs 0 and 4 still play, so this flag is about the player's own game and not about the
    // table's.
    EXPECT_TRUE(state().endOfGame);
    EXPECT_TRUE(m_view->called("panel false"));
}

TEST_F(GoldenFlowerEngine, PreviousLiveChairEndsWhenNobodyElsePlays) {
    ASSERT_TRUE(start(10, {0, 0, 1, 0, 0}));
    // The search comes round to the chair it started from without finding another, and answers
    // kNoChair instead of that chair.
    EXPECT_EQ(state().previousLive(2), kNoChair);
    m_engine->OnResetGameEngine();
    // After the reset not even the starting chair is live, so a search that waited to meet a live
    // chair would never end.
    EXPECT_EQ(state().previousLive(2), kNoChair) << "no chair is live at all";
}

TEST_F(GoldenFlowerEngine, ComparisonMarksTheLoserOut) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(
        game(SUB_S_COMPARE_CARD,
             bytesOf(CMD_S_CompareCard{
                 .wCompareUser = 1, .wCurrentUser = 2, .wComparedUser = {1, 2}, .wLostUser = 2, .wWinUser = 1})));
    EXPECT_TRUE(m_view->called("compare 1 2 1 2 1"));
    EXPECT_EQ(state().liveCount, 4);
    EXPECT_FALSE(state().plays(2));
    // The player lost the comparison, so the own game is over while four chairs are still live and
    // the kernel stays in play.
    EXPECT_TRUE(state().endOfGame);
    EXPECT_EQ(m_kernel.status, GS_T_PLAY) << "the others play on";
}

TEST_F(GoldenFlowerEngine, CompareVoiceForNobodyIsSilent) {
    ASSERT_TRUE(start());
    m_view->calls.clear();
    // The message names nobody as the next to move. The comparison is carried out all the same,
    // only without a voice.
    ASSERT_TRUE(game(
        SUB_S_COMPARE_CARD,
        bytesOf(CMD_S_CompareCard{
            .wCompareUser = 1, .wCurrentUser = kNoChair, .wComparedUser = {1, 3}, .wLostUser = 3, .wWinUser = 1})));
    EXPECT_EQ(m_view->count("voice"), 0u);
    EXPECT_TRUE(m_view->called("waitCompare false"));
}

TEST_F(GoldenFlowerEngine, LookTurnsUpOnlyTheOwnCards) {
    ASSERT_TRUE(start());
    // Another player's look comes without cards, only zeros. It marks the chair as having looked
    // and must not turn anything up.
    ASSERT_TRUE(game(SUB_S_LOOK_CARD, bytesOf(CMD_S_LookCard{.wLookCardUser = 1, .cbCardData = {0, 0, 0}})));
    ASSERT_TRUE(game(SUB_S_LOOK_CARD, bytesOf(CMD_S_LookCard{.wLookCardUser = 2, .cbCardData = {1, 2, 3}})));
    EXPECT_EQ(m_view->count("open"), 1u);
    EXPECT_TRUE(m_view->called("open 2 01 02 03"));
    EXPECT_TRUE(state().looked[1] && state().looked[2]);
}

TEST_F(GoldenFlowerEngine, GameEndShowsTheHandsAndClearsTheTable) {
    ASSERT_TRUE(start());
    // One of the five is out before the end, which is why four hands are opened below.
    ASSERT_TRUE(game(SUB_S_GIVE_UP, bytesOf(CMD_S_Chair{.wChair = 4})));
    CMD_S_GameEnd end;
    end.lGameTax = 50;
    // The player's own entry is the third, -10, so the losing sound is played although chair 0
    // won.
    end.lGameScore = {40, -10, -10, -10, -10};
    end.cbCardData[2] = {0x01, 0x02, 0x03};
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    EXPECT_EQ(m_view->count("open"), 4u) << "the chair that gave up keeps its cards down";
    EXPECT_TRUE(m_view->called("sound music/jss_lose.mp3"));
    // The chair that gave up is still in the list with its loss; only its cards stay hidden.
    EXPECT_TRUE(m_view->called("end [0, 1, 2, 3, 4] [40, -10, -10, -10, -10] 50"));
    EXPECT_TRUE(m_view->called("start true"));
    EXPECT_EQ(state().liveCount, 0);
    EXPECT_EQ(state().potTotal(), 0);
    EXPECT_EQ(m_kernel.status, GS_T_FREE);
}

TEST_F(GoldenFlowerEngine, ClockTicksWarnInTheLastSeconds) {
    // Seconds left -> warned, for the ready, turn and target clocks alike; the disabled clock never warns.
    const std::vector<std::tuple<std::uint16_t, std::uint32_t, bool>> cases = {
        {IDI_USER_ADD_SCORE, 5, false}, {IDI_USER_ADD_SCORE, 4, true}, {IDI_USER_ADD_SCORE, 0, true},
        {IDI_START_GAME, 1, true},      {IDI_START_GAME, 10, false},   {IDI_USER_COMPARE_CARD, 3, true},
        {IDI_DISABLE, 2, false},
    };
    // The warning starts at 4 seconds and lasts down to 0, while 5 is still quiet.
    for (const auto& [id, seconds, warned] : cases) {
        m_view->calls.clear();
        ASSERT_TRUE(m_engine->OnEventGameClockInfo(2, seconds, id));
        EXPECT_EQ(m_view->called("sound music/jss_timewaring.mp3"), warned) << id << " " << seconds;
        // The clock's id and the seconds are taken over on every tick, warned or not, and for the
        // disabled clock too.
        EXPECT_EQ(state().clockID, id);
        EXPECT_TRUE(m_view->called(fmt::format("time {}", seconds)));
    }
}

TEST_F(GoldenFlowerEngine, SettlementAfterTheEndShowsOnTheSeat) {
    m_engine->OnEventUserScore(m_kernel.GetTableUserItem(3), false);
    EXPECT_TRUE(m_view->called("coins 3 in"));
    m_view->calls.clear();
    // The same user as above, but this time marked as a watcher by the second argument, so chair
    // 3's coins must not change.
    m_engine->OnEventUserScore(m_kernel.GetTableUserItem(3), true);
    EXPECT_TRUE(m_view->calls.empty()) << "a watcher has no seat";
}

TEST_F(GoldenFlowerEngine, PlayerSittingOutADealLeavesWithoutAForfeit) {
    ASSERT_TRUE(start(10, {1, 1, 0, 1, 0}));
    // A player who is not dealt in counts as finished from the start. Giving up and losing a
    // comparison set the same flag.
    EXPECT_TRUE(state().endOfGame) << "the player was not dealt in";
    EXPECT_FALSE(state().plays(kOwnSeat));
}

} // namespace
