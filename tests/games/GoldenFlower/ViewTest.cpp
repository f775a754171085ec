// Golden flower's real screen on the built pack: the deal, the pot, the betting panel's amounts, and a snapshot of
// a hand under way. With QUENMARIX_SHOTS naming a folder, the snapshot's picture is saved there to be looked at.

#include "Classes/Games/GoldenFlower/CardAction.h"
#include "Classes/Games/GoldenFlower/GameClientEngine.h"
#include "Classes/Games/GoldenFlower/GameClientView.h"
#include "Classes/Games/GoldenFlower/GameEndLayer.h"
#include "Classes/Games/GoldenFlower/JettonCotrolLayer.h"
#include "Classes/Kit/PKCard.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Notifications.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/games/common/Dialogs.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace SANSHUN;

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives a record the wire form that `game` hands to the engine as data and length. The copy into a
// vector lets tests treat records of different types alike.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

// Smallest rectangle holding both, with y growing upwards. For {0, 0, 10, 10} and {20, 5, 10, 10}
// the left and bottom are 0 and the far edges 30 and 15, so the result is {0, 0, 30, 15}. Only `a`
// is tested for emptiness, so the growing box belongs on the left.
engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    if (a.isEmpty()) return b;
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

/// Where a seat's cards lie on the screen.
engine::Rect handOf(const CardAction& cards, std::uint16_t seat) {
    // Starts without an extent so that the first card's box replaces it. A seat without cards gets
    // this starting box back, so tests that compare hands deal to the seats they ask about first.
    engine::Rect box;
    for (const CPKCard* card : cards.cardsOf(seat))
        box = unite(box, card->getWorldBoundingBox());
    return box;
}

/// The shown glyphs of a result number.
engine::Rect glyphsOf(const MBitmapFont& label) {
    // Measured from the glyphs, not from the label's own box, so hidden glyphs cannot widen the
    // area.
    engine::Rect box;
    for (const auto& glyph : label.glyphs())
        if (glyph->isVisible()) box = unite(box, glyph->getWorldBoundingBox());
    return box;
}

TEST(GoldenFlowerPot, ChipsCarryOnceAndSplitByCells) {
    // Counts run from the smallest denomination up: index 0 is worth one cell and each next index
    // ten times the one before.
    struct Case {
        PotCounts::Counts before;
        Score amount;
        PotCounts::Counts after;
    };
    const std::vector<Case> cases = {
        {{9, 9, 9, 9, 0}, 10, {0, 0, 0, 0, 1}},  // one chip fills every count on the way up
        {{5, 12, 0, 0, 0}, 10, {6, 2, 1, 0, 0}}, // the lowest full count carries, not the one added to
        {{0, 0, 0, 0, 0}, 25, {2, 0, 0, 0, 0}},  // what is less than a cell is not drawn
        {{1, 0, 0, 0, 0}, 1110, {2, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        PotCounts pot;
        pot.setCounts(c.before);
        // The second argument is the cell score. 1110 at a cell of 10 is 111 cells, which adds one
        // chip each of 100, 10 and 1 cells, while 25 is two cells with 5 left undrawn.
        pot.add(c.amount, 10);
        EXPECT_EQ(pot.counts(), c.after) << c.amount;
    }
    // Denominations are numbered from 1 here, unlike the counts, which are indexed from 0. 1000 /
    // 10 is 100 cells and gives 3; 99 / 10 is 9 whole cells and gives 1.
    EXPECT_EQ(PotCounts::denominationOf(1000, 10), 3) << "exactly 100 cells";
    EXPECT_EQ(PotCounts::denominationOf(99, 10), 1);
    // 2^62 over 2^61 is two cells, hence the lowest denomination. Ten times this cell no longer
    // fits in 64 bits, so finding the answer by multiplying the cell up would go wrong.
    EXPECT_EQ(PotCounts::denominationOf(Score{1} << 62, Score{1} << 61), 1) << "no overflow on huge cells";
}

/// The real engine and screen at a table of five with the player on chair 2 (seat 2).
class GoldenFlowerView : public KitTest {
protected:
    // The order matters: the engine takes the view and then the kernel, and all five chairs are
    // filled in the kernel before the loop reads their user items back. The other players get the
    // ids 20, 21, 23 and 24.
    void SetUp() override {
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(kOwnSeat, 10, 1, 100000);
        for (ChairId chair : {0, 1, 3, 4})
            m_kernel.seat(chair, 20 + chair, 2);
        m_scene->addChild(m_view);
        // Both sides need each user: the view to show him at his place, the engine to have him
        // enter as he would in a room.
        for (ChairId chair = 0; chair < kChairCount; ++chair) {
            m_view->SetClientUserItem(chair, m_kernel.GetTableUserItem(chair));
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        }
    }
    // The engine has to go while the singletons still exist. Left to the fixture's destructor it
    // would outlive them, since members are destroyed only after TearDown has run.
    void TearDown() override {
        m_engine.reset();
        engine::destroySingletons();
    }
    /// A touch at a place of the table: the table runs on its own design, not on the fixture's.
    void tapOnTable(engine::Vec2 at) {
        // Both phases use the same pixel, so the touch ends where it began and counts as a tap
        // rather than a drag.
        const engine::Vec2 pixel = engine::director().toWindow(at);
        engine::director().touch(0, engine::TouchPhase::Began, pixel);
        engine::director().touch(0, engine::TouchPhase::Ended, pixel);
    }
    // Plays the part of the server: the bytes go straight into the engine's message handler. The
    // result is the handler's own, and tests assert it so that a refused message is not mistaken
    // for one without effect.
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    /// `chair` follows with `amount` at multiple 1, and the turn comes to the player.
    bool followBeforePlayer(ChairId chair, Score amount) {
        // The turn can be given as `kOwnSeat` because the player's chair and seat are both 2 in
        // this fixture.
        return game(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = BetKind::Follow,
                                                            .wCurrentUser = kOwnSeat,
                                                            .wAddScoreUser = chair,
                                                            .lAddScoreCount = amount,
                                                            .lCurrentTimes = 1}));
    }
    // Starts a hand with cell and ante 10, ceiling 100, chair 0 as banker and the player first to
    // act. A 0 in `playing` leaves that chair out; index 2 must stay 1 for tests that expect the
    // player to hold cards.
    bool start(std::array<std::uint8_t, 5> playing = {1, 1, 1, 1, 1}) {
        return game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lMaxScore = 100,
                                                              .lCellScore = 10,
                                                              .wBankerUser = 0,
                                                              .wCurrentUser = 2,
                                                              .cbPlayStatus = playing,
                                                              .lCurrentTimes = 1,
                                                              .lAnte = 10}));
    }

    // Declared before the engine, which is given its address, so that it is also destroyed after
    // it.
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    // A plain pointer to the view that was moved into the engine; not to be used once the engine
    // has been reset.
    CGameClientView* m_view = nullptr;
};

TEST_F(GoldenFlowerView, EveryDealStartsFromTheDeck) {
    ASSERT_TRUE(start({1, 0, 1, 1, 0}));
    // Lets the dealing animation finish, so that the counts below are of cards that have arrived.
    run(2);
    EXPECT_EQ(m_view->cards()->cardsOf(kOwnSeat).size(), 3u);
    // A watcher never presses start: the next deal comes onto the old one's table.
    m_engine->OnResetGameEngine();
    // Puts the room back between hands, as the second start must find it.
    m_kernel.status = GS_T_FREE;
    ASSERT_TRUE(start({1, 0, 1, 1, 0}));
    run(2);
    EXPECT_EQ(m_view->cards()->cardsOf(kOwnSeat).size(), 3u);
    // Three players with three cards each. Cards left over from the first deal would push this
    // above 9.
    EXPECT_EQ(m_view->cards()->dealtSeats().size(), 9u);
    ASSERT_TRUE(game(SUB_S_LOOK_CARD, bytesOf(CMD_S_LookCard{.wLookCardUser = 2, .cbCardData = {0x01, 0x12, 0x23}})));
    const auto own = m_view->cards()->cardsOf(kOwnSeat);
    // Bytes and cards run in the same order, so the third byte must show on the third card.
    EXPECT_EQ(own[2]->getRealCardData(), 0x23);
}

TEST_F(GoldenFlowerView, DealTellsHowManyPlayOnceTheirFirstCardsLand) {
    int told = 0;
    engine::Owner listener;
    // The callback writes to a local by reference, which is why the listener is removed before the
    // test ends. 0 stands for "not told yet".
    engine::notifications().observe(listener, CardAction::kDealtNotice,
                                    [&told](const engine::Value& players) { told = players.asInt(); });
    ASSERT_TRUE(start({1, 1, 1, 0, 0}));
    run(0.1f);
    EXPECT_EQ(told, 0);
    run(0.8f);
    // The value is the number of players, not of cards. The two readings at 0.1 and after a
    // further 0.8 bracket the moment when the first card of the third player lands.
    EXPECT_EQ(told, 3) << "after the third card, not the ninth";
    engine::notifications().forgetAll(listener);
}

TEST_F(GoldenFlowerView, AHugePotKeepsItsCountsButDrawsBoundedStacks) {
    ASSERT_TRUE(start());
    // Chips already on the table from the antes, as a floor for the count after the raise.
    const std::size_t before = m_view->pot().drawn();
    ASSERT_TRUE(game(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = BetKind::Raise,
                                                             .wCurrentUser = 3,
                                                             .wAddScoreUser = 2,
                                                             .lAddScoreCount = Score{1} << 60,
                                                             .lCurrentTimes = 2})));
    // 2^60 at a cell of 10 is about 1.15 * 10^17 cells. At 10000 cells a chip, that puts some 1.15
    // * 10^13 chips in the top count, far beyond what could be drawn one by one.
    EXPECT_GT(m_view->pot().counts().counts()[4], PotChips::kMaxDrawn);
    // The drawing limit holds for each denomination's stack, so the whole pot is bounded by the
    // number of stacks times that limit.
    EXPECT_LE(m_view->pot().drawn(), PotCounts::kDenominations * PotChips::kMaxDrawn);
    EXPECT_GE(m_view->pot().drawn(), before);
}

TEST_F(GoldenFlowerView, RaiseAmountsStopAtTheCeiling) {
    ASSERT_TRUE(start());
    // The last bet, 20, came from a player who had looked; the player has not.
    ASSERT_TRUE(game(SUB_S_LOOK_CARD, bytesOf(CMD_S_LookCard{.wLookCardUser = 1, .cbCardData = {0, 0, 0}})));
    // Chair 1 must have looked before this bet arrives, because a looked player's 20 counts as 10
    // for one who has not looked.
    ASSERT_TRUE(followBeforePlayer(1, 20));
    JettonCotrolLayer* panel = m_view->panel();
    // 20 / 2 gives the base of 10, and two cells of 10 bring it to 30. The cap is half the ceiling
    // of 100, so it does not bite yet.
    EXPECT_EQ(panel->AddArithmeticProcessing(2), 30) << "base 10, two cells, under the cap of 50";
    // The engine hands out its state as const; the test writes through it to reach a situation
    // without playing up to it.
    auto& state = const_cast<TableState&>(m_engine->state());
    state.maxScore = 50;
    // The same sum of 30 now meets a cap of 50 / 2 = 25, and the cap wins.
    EXPECT_EQ(panel->AddArithmeticProcessing(2), 25) << "half the ceiling before looking";
    // Enabled first, so that a disabled button afterwards can only be the work of the update that
    // follows.
    panel->setBtnAddJettonEnable(true);
    panel->updateBtnEnaledByGameMutilple(30);
    EXPECT_FALSE(panel->button(JCT_ADD)->isEnabled());
}

TEST_F(GoldenFlowerView, FollowSendsTheCurrentBetAndComparisonWithNobodySendsNothing) {
    ASSERT_TRUE(start({0, 0, 1, 1, 0}));
    // Drops whatever was sent while the hand started, so that the counts and indices below refer
    // to this action alone.
    m_kernel.sent.clear();
    m_view->sendScoketFollwCard(0, kNoChair);
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    const auto bet = decodeRecord<CMD_C_AddScore>(m_kernel.sent[0].data);
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->wState, 1);
    EXPECT_EQ(bet->lScore, 10);

    // The only other player left: the clock runs out while choosing, and nobody is there to compare with.
    ASSERT_TRUE(game(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_Chair{.wChair = 3})));
    m_kernel.sent.clear();
    auto& state = const_cast<TableState&>(m_engine->state());
    state.choosingTarget = true;
    state.clockID = IDI_USER_ADD_SCORE;
    // Zero is the clock running out. With `clockID` set to the turn clock, the view acts as it
    // would on the last tick.
    m_view->setTime(0);
    EXPECT_TRUE(m_kernel.sent.empty());
    // The choice has to be closed even though nothing was sent, or the table would go on waiting
    // for a target.
    EXPECT_FALSE(state.choosingTarget);
}

TEST_F(GoldenFlowerView, WithTwoLeftTheCompareButtonAsksForTheShowdown) {
    ASSERT_TRUE(start({0, 0, 1, 0, 1}));
    run(2);
    // Seat 4's bet hands the turn to the player, which brings up the panel with its buttons.
    ASSERT_TRUE(followBeforePlayer(4, 10));
    JettonCotrolLayer* panel = m_view->panel();
    ASSERT_TRUE(panel->isVisible());
    engine::ui::Button* open = panel->button(JCT_OPEN);
    ASSERT_EQ(open->getTag(), JCT_OPEN);
    EXPECT_TRUE(open->isEnabled());
    m_kernel.sent.clear();
    const engine::Size size = open->getContentSize();
    // The middle of the button in its own coordinates, turned into a place on the table;
    // `tapOnTable` then turns that into a window pixel. The tap thus takes the same path as a real
    // touch.
    tapOnTable(open->convertToWorldSpace({size.width / 2, size.height / 2}));
    // The bet goes first and the request for the showdown second, and the checks below rely on
    // that order.
    ASSERT_EQ(m_kernel.sent.size(), 2u);
    const auto bet = decodeRecord<CMD_C_AddScore>(m_kernel.sent[0].data);
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->wState, kBetBeforeAction);
    EXPECT_EQ(bet->lScore, 20) << "twice the cell score at multiple 1";
    EXPECT_EQ(bet->wFlag, BetFlag::Open);
    EXPECT_EQ(m_kernel.sent[1].sub, SUB_C_OPEN_CARD);
    // Set by the tap itself: no answer from the table has been delivered at this point.
    EXPECT_TRUE(m_engine->state().openCard);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(GoldenFlowerView, ComparisonOnTheFirstRoundTakesThePreviousChairAndTapsPickOtherwise) {
    // Chair 1 sits out, so the chair before the player's is 0 and not 1. This shows that the
    // search passes over chairs that do not play.
    ASSERT_TRUE(start({1, 0, 1, 1, 0}));
    // The player has put in the ante alone: no choice, the chair before his.
    m_kernel.sent.clear();
    m_view->sendCompareCard(0, kNoChair);
    ASSERT_EQ(m_kernel.sent.size(), 2u);
    EXPECT_EQ(m_kernel.sent[1].sub, SUB_C_COMPARE_CARD);
    EXPECT_EQ(decodeRecord<CMD_C_CompareCard>(m_kernel.sent[1].data)->wCompareUser, 0);

    // Later on, the markers are offered and a tap on one picks it.
    ASSERT_TRUE(game(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = BetKind::Follow,
                                                             .wCurrentUser = 2,
                                                             .wAddScoreUser = 2,
                                                             .lAddScoreCount = 10,
                                                             .lCurrentTimes = 1})));
    // The player's extra 10 takes him beyond the ante, which is what turns the automatic pick into
    // a choice.
    m_kernel.sent.clear();
    m_view->sendCompareCard(0, kNoChair);
    ASSERT_EQ(m_kernel.sent.size(), 2u);
    // The second message only tells the table that he is choosing. The comparison itself is sent
    // after a marker has been tapped.
    EXPECT_EQ(m_kernel.sent[1].sub, SUB_C_WAIT_COMPARE);
    ASSERT_TRUE(m_view->seats().offering());
    // Chair 0 leaves while the markers are already on offer, so the tap must be judged by who is
    // playing now and not by who was when they appeared.
    ASSERT_TRUE(game(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_Chair{.wChair = 0})));
    m_view->onTouchEnded(m_view->seats().chipPoint(0));
    EXPECT_EQ(m_kernel.sent.size(), 2u) << "the chair that left is not compared with";
    m_view->onTouchEnded(m_view->seats().chipPoint(3));
    // Only the comparison is added, since the bet went out before the choice began.
    ASSERT_EQ(m_kernel.sent.size(), 3u);
    EXPECT_EQ(decodeRecord<CMD_C_CompareCard>(m_kernel.sent[2].data)->wCompareUser, 3);
    EXPECT_FALSE(m_view->seats().offering());
}

TEST_F(GoldenFlowerView, TurnClockRunningOutOnAnotherTurnDoesNothingAndOnTheOwnGivesUp) {
    ASSERT_TRUE(start());
    auto& state = const_cast<TableState&>(m_engine->state());
    state.clockID = IDI_USER_ADD_SCORE;
    // Chair and seat are changed together to keep the state consistent; they are equal here
    // because the player's chair and seat coincide.
    state.currentChair = 1;
    state.currentSeat = 1;
    m_kernel.sent.clear();
    m_view->setTime(0);
    EXPECT_TRUE(m_kernel.sent.empty());
    state.currentChair = state.currentSeat = kOwnSeat;
    m_view->setTime(0);
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_GIVE_UP);

    // Choosing whom to compare with when the turn runs out: the chair before the player's is taken.
    state.tableScore[kOwnSeat] = 20;
    m_view->sendCompareCard(0, kNoChair);
    ASSERT_TRUE(m_view->seats().offering());
    m_kernel.sent.clear();
    // Set again so that the expiry below is the turn clock's, whatever clock the choice has put
    // there.
    state.clockID = IDI_USER_ADD_SCORE;
    m_view->setTime(0);
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_COMPARE_CARD);
    // All five play here, so the chair before 2 is 1.
    EXPECT_EQ(decodeRecord<CMD_C_CompareCard>(m_kernel.sent[0].data)->wCompareUser, 1);
    EXPECT_FALSE(m_view->seats().offering());
    EXPECT_FALSE(state.choosingTarget);
}

TEST_F(GoldenFlowerView, AComparisonShownPastTheEndOffersNoTurn) {
    ASSERT_TRUE(start({1, 1, 1, 0, 0}));
    run(2);
    ASSERT_TRUE(
        game(SUB_S_COMPARE_CARD,
             bytesOf(CMD_S_CompareCard{
                 .wCompareUser = 0, .wCurrentUser = 2, .wComparedUser = {0, 1}, .wLostUser = 1, .wWinUser = 0})));
    // The end arrives while the comparison is still being shown. That comparison named chair 2 as
    // next to act, and the turn must not be handed out once the display finishes.
    CMD_S_GameEnd end;
    end.lGameScore = {20, -10, -10, 0, 0};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    // Long enough for the comparison and the winner's sign to run out, which is when a late turn
    // would appear.
    run(3.5f);
    EXPECT_FALSE(m_view->panel()->isVisible()) << "the winner's sign ran out after the hand";
    EXPECT_EQ(m_engine->state().currentSeat, kNoSeat);
}

TEST_F(GoldenFlowerView, ComparisonTurnsUpOnlyThePlayersOwnCardsAgain) {
    ASSERT_TRUE(start({1, 1, 1, 0, 0}));
    run(2);
    // The player looks first, so his cards are known to the screen and can be turned up again
    // after a comparison.
    ASSERT_TRUE(game(SUB_S_LOOK_CARD, bytesOf(CMD_S_LookCard{.wLookCardUser = 2, .cbCardData = {0x01, 0x12, 0x23}})));
    ASSERT_TRUE(
        game(SUB_S_COMPARE_CARD,
             bytesOf(CMD_S_CompareCard{
                 .wCompareUser = 0, .wCurrentUser = 2, .wComparedUser = {0, 1}, .wLostUser = 1, .wWinUser = 0})));
    run(2.5f);
    EXPECT_EQ(m_view->cards()->cardsOf(kOwnSeat)[0]->getRealCardData(), 0x01) << "the player's cards stay up";
    // A comparison does not reveal the others' cards: both hands read 0xFF, the value of a card
    // lying face down.
    for (const std::uint16_t seat : {0, 1})
        for (const CPKCard* card : m_view->cards()->cardsOf(seat))
            EXPECT_EQ(card->getRealCardData(), 0xFF) << "seat " << seat;
    ASSERT_TRUE(
        game(SUB_S_COMPARE_CARD,
             bytesOf(CMD_S_CompareCard{
                 .wCompareUser = 2, .wCurrentUser = 0, .wComparedUser = {2, 0}, .wLostUser = 0, .wWinUser = 2})));
    // Stops in the middle of the comparison. Now the player is one of the two compared, so his
    // known cards are hidden for its length.
    run(0.7f);
    EXPECT_EQ(m_view->cards()->cardsOf(kOwnSeat)[0]->getRealCardData(), 0xFF) << "face down while compared";
    run(2);
    EXPECT_EQ(m_view->cards()->cardsOf(kOwnSeat)[2]->getRealCardData(), 0x23) << "turned up again";
}

TEST_F(GoldenFlowerView, EndPanelKeepsTheWinFlagHomeWhenNobodyWins) {
    // Row by row the seat shown there; `kNoSeat` makes row 3 an empty one. None of the scores
    // passed with it is above zero, so no row can claim the flag.
    GameEndLayer::Seats seats{0, 1, 2, kNoSeat, 4};
    auto layer = GameEndLayer::create(seats, {-10, 0, -5, 0, -20}, 0);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->winFlag()->getPosition(), layer->winFlagHome());
    EXPECT_EQ(layer->nameText(3)->getString(), "空位");
    EXPECT_EQ(layer->scoreText(1)->getString(), "+0");
    layer->updateData(seats, {-10, -10, 30, 0, -10}, 0);
    // Row 2 has the only positive score. Rows go downwards while y grows upwards, so the flag sits
    // two row heights below its home.
    EXPECT_EQ(layer->winFlag()->getPosition(), (layer->winFlagHome() - engine::Vec2{0, 2 * GameEndLayer::kRowHeight}));
}

TEST_F(GoldenFlowerView, EndPanelNamesEachRowAsItsSeatDoes) {
    m_kernel.GetTableUserItem(0)->GetUserInfo()->szNickName = "机器人3";
    m_kernel.GetTableUserItem(kOwnSeat)->GetUserInfo()->szNickName = "演示玩家";
    const GameEndLayer::Seats seats{0, 1, 2, kNoSeat, 4};
    auto layer = GameEndLayer::create(seats, {-10, -10, 30, 0, -10}, 0);
    ASSERT_TRUE(layer);
    layer->setMeChairID(kOwnSeat);
    // The rows were filled by `create` before the player's chair was known, so they are filled
    // once more.
    layer->updateData(seats, {-10, -10, 30, 0, -10}, 0);
    EXPECT_EQ(layer->nameText(0)->getString(), "机器人3");
    EXPECT_EQ(layer->nameText(2)->getString(), "演示玩家");
    // A room that hides its players numbers the others by their seats.
    m_kernel.server.dwServerRule = SR_ANONYMOUS;
    // The room's rule has just changed, and this refresh applies it to the rows. Seat 0 becomes
    // number 1, as the numbering starts at 1, and the player still sees his own name.
    layer->updateData(seats, {-10, -10, 30, 0, -10}, 0);
    EXPECT_EQ(layer->nameText(0)->getString(), "游戏玩家1");
    EXPECT_EQ(layer->nameText(2)->getString(), "演示玩家");
}

TEST_F(GoldenFlowerView, EverySeatKeepsToItsOwnPlaceOnTheTable) {
    TableSeats& seats = m_view->seats();
    // The three nodes of a seat that must stay clear of every other seat's. Parts of the same seat
    // may overlap, which is why the loop skips a == b.
    const auto parts = [&seats](std::uint16_t seat) {
        return std::array<engine::Node*, 3>{seats.box(seat), seats.panel(seat), seats.clock(seat)};
    };
    for (std::uint16_t a = 0; a < kSeatCount; ++a) {
        EXPECT_TRUE(seats.box(a)->getWorldBoundingBox().contains(seats.chipPoint(a))) << "seat " << a;
        for (std::uint16_t b = 0; b < kSeatCount; ++b) {
            if (a == b) continue;
            for (const engine::Node* mine : parts(a))
                for (const engine::Node* theirs : parts(b))
                    EXPECT_FALSE(mine->getWorldBoundingBox().intersects(theirs->getWorldBoundingBox()))
                        << mine->getName() << " over " << theirs->getName();
        }
    }
    // On his turn the player's clock stands left of his cards, clear of his panel.
    ASSERT_TRUE(start());
    // The cards must have landed before their place can be compared with the clock's.
    run(2);
    auto& state = const_cast<TableState&>(m_engine->state());
    state.clockID = IDI_USER_ADD_SCORE;
    m_view->setTime(7);
    const engine::Rect clock = seats.clock(kOwnSeat)->getWorldBoundingBox();
    const engine::Rect own = handOf(*m_view->cards(), kOwnSeat);
    EXPECT_LT(clock.right(), own.x);
    // Together with the check before it, this keeps the clock beside the cards: its top edge
    // reaches above their bottom edge, so it does not stand wholly below them.
    EXPECT_GT(clock.top(), own.y);
    EXPECT_FALSE(clock.intersects(seats.panel(kOwnSeat)->getWorldBoundingBox()));
}

TEST_F(GoldenFlowerView, FlagsSitOnTheirOwnHands) {
    ASSERT_TRUE(start());
    run(2);
    // All flags are set before any is measured, so that each is checked with the others in place.
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        m_view->setFlag(seat, picture::kLookFlag);
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        const engine::Rect flag = m_view->seats().flag(seat)->getWorldBoundingBox();
        // One comparison covers both demands: the flag must touch its own hand and must miss the
        // other hands.
        for (std::uint16_t other = 0; other < kSeatCount; ++other)
            EXPECT_EQ(flag.intersects(handOf(*m_view->cards(), other)), seat == other)
                << "flag " << seat << ", hand " << other;
    }
}

TEST_F(GoldenFlowerView, ComparisonFliesTheTwoHandsToTheMiddleClearOfTheOthersAndBack) {
    ASSERT_TRUE(start());
    run(2);
    // The resting place of each card, kept to compare with twice: for the hands that stay put, and
    // for the two that have to come back.
    std::array<std::vector<engine::Rect>, kSeatCount> dealt;
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        for (const CPKCard* card : m_view->cards()->cardsOf(seat))
            dealt[seat].push_back(card->getWorldBoundingBox());
    ASSERT_TRUE(
        game(SUB_S_COMPARE_CARD,
             bytesOf(CMD_S_CompareCard{
                 .wCompareUser = 0, .wCurrentUser = 1, .wComparedUser = {0, 4}, .wLostUser = 0, .wWinUser = 4})));
    // Caught while the two hands are in the middle: seat 0 wholly in the left half, seat 4 wholly
    // in the right.
    run(0.8f);
    const engine::Rect first = handOf(*m_view->cards(), 0);
    const engine::Rect second = handOf(*m_view->cards(), 4);
    const engine::Size visible = engine::director().visibleSize();
    EXPECT_LT(first.right(), visible.width / 2);
    EXPECT_GT(second.x, visible.width / 2);
    for (const std::uint16_t other : {1, 2, 3})
        for (const engine::Rect& card : dealt[other])
            EXPECT_FALSE(card.intersects(first) || card.intersects(second)) << "the hand of seat " << other;
    run(1.5f);
    for (const std::uint16_t seat : {0, 4}) {
        const auto cards = m_view->cards()->cardsOf(seat);
        // Compared card by card and not as one box, so two cards that changed places on the way
        // back would be noticed.
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(cards[i]->getWorldBoundingBox(), dealt[seat][i]) << "seat " << seat << " card " << i;
    }
}

TEST_F(GoldenFlowerView, ResultNumbersRiseOverTheirOwnSeats) {
    ASSERT_TRUE(start());
    run(2);
    CMD_S_GameEnd end;
    end.lGameScore = {-10, 560, -20, -30, -500};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    // Run twice, at the start of the rise and after it. An ASSERT inside returns from the lambda
    // only, so the test itself goes on to the next step.
    const auto check = [this, &end](const char* when) {
        for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
            // Each seat has one label for losses and one for the rest; zero counts with the wins.
            const MBitmapFont* label =
                end.lGameScore[seat] < 0 ? m_view->seats().loseLabel(seat) : m_view->seats().winLabel(seat);
            ASSERT_TRUE(label->isVisible()) << when << " seat " << seat;
            const engine::Rect box = glyphsOf(*label);
            const engine::Rect own = handOf(*m_view->cards(), seat);
            // Only the horizontal place is tied to the hand, since the number moves upwards.
            EXPECT_TRUE(box.centre().x > own.x && box.centre().x < own.right()) << when << " seat " << seat;
            for (std::uint16_t other = 0; other < kSeatCount; ++other) {
                if (other == seat) continue;
                EXPECT_FALSE(box.intersects(handOf(*m_view->cards(), other)))
                    << when << ": the number of seat " << seat << " over the hand of seat " << other;
            }
        }
    };
    check("rising");
    run(1.2f);
    check("risen");
    // Risen, the numbers of the top seats stop under the message bar along the top (50 high).
    const float barBottom = CGameClientView::kMessageBarCentre.y - 25;
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        const MBitmapFont* label =
            end.lGameScore[seat] < 0 ? m_view->seats().loseLabel(seat) : m_view->seats().winLabel(seat);
        EXPECT_LT(glyphsOf(*label).top(), barBottom) << "seat " << seat;
    }
}

TEST_F(GoldenFlowerView, EndPanelShowsTheRecordsValueOnTheRowsThatDidNotLose) {
    ASSERT_TRUE(start());
    CMD_S_GameEnd end;
    end.lGameTax = 640;
    // Covers the three cases: losses, a win in row 1 and an even result in row 2. The even row
    // shows the 640 as well, while a losing row leaves the field blank.
    end.lGameScore = {-10, 560, 0, -30, -520};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    GameEndLayer* panel = m_view->endLayer();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->costText(1)->getString(), "640");
    EXPECT_EQ(panel->costText(2)->getString(), "640");
    EXPECT_EQ(panel->costText(0)->getString(), "");
    EXPECT_EQ(panel->scoreText(1)->getString(), "+560");
    // The win flag stands on the first winner's row.
    const engine::Rect row = panel->nameText(1)->getParent()->getWorldBoundingBox();
    // Compared by the row's middle with a tolerance of 2, so small differences in the pictures'
    // heights do not matter.
    EXPECT_NEAR(panel->winFlag()->getWorldBoundingBox().centre().y, row.centre().y, 2);
}

TEST_F(GoldenFlowerView, AClosingNoticeIsDismissedByItsCloseButtonAndClosesTheTableByItsOk) {
    // Waits for the dialog to open, taps the named button where it really stands, then takes one
    // step for the tap to have its effect. If the button is missing, the ASSERT leaves the lambda
    // before the position is used.
    const auto press = [this](const char* name) {
        run(0.5f);
        const auto at = dialogButton(name);
        ASSERT_TRUE(at) << name;
        tapOnTable(*at);
        step();
    };
    m_view->OnNotifyMsg(0x200, "您已被请出房间");
    press("Button_close");
    EXPECT_FALSE(m_view->isClosing());
    EXPECT_EQ(m_scene->getChildByTag(services::kDialogTag), nullptr);
    // Raised again, because the close button has taken the first notice off the scene.
    m_view->OnNotifyMsg(0x200, "您已被请出房间");
    press("Button_ok");
    EXPECT_TRUE(m_view->isClosing());
}

/// The snapshot of a hand under way, as a player who comes back sees it, drawn on a real context.
class GoldenFlowerShot : public GoldenFlowerView {
protected:
    // The window and its context come first, and the director learns the size before the base
    // fixture builds the screen. If the window cannot be opened, the failed ASSERT makes the test
    // framework skip the test body.
    void SetUp() override {
        std::string error;
        m_window = openOffscreenWindow("goldenflower", 1280, 720, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(1280, 720);
        GoldenFlowerView::SetUp();
    }
    // The reverse of SetUp: the screen and the singletons go while the context still exists, and
    // the window last.
    void TearDown() override {
        GoldenFlowerView::TearDown();
        m_window.reset();
    }
    std::unique_ptr<engine::GlWindow> m_window;
};

TEST_F(GoldenFlowerShot, PlaySnapshotShowsTheHandUnderWay) {
    // No start message is sent in this test. The whole table, cards and turn included, has to be
    // built from this one record.
    CMD_S_StatusPlay play;
    play.lCellScore = 10;
    play.lMaxScore = 1000;
    play.lCurrentTimes = 2;
    play.wBankerUser = 0;
    play.wCurrentUser = 2;
    play.cbPlayStatus = {1, 1, 1, 0, 1};
    // The player's entry, index 2, is 1, so he has looked: his cards come face up and the look
    // button is off.
    play.bMingZhu = {1, 0, 1, 0, 0};
    play.lTableScore = {50, 30, 70, 0, 30};
    play.cbHandCardData = {0x3D, 0x2D, 0x0D};
    play.lBetTimes = 2;
    play.lAnte = 10;
    play.wLastBetUser = 1;
    play.lLastBetScore = 20;
    const Bytes bytes = bytesOf(play);
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_T_PLAY, false, bytes.data(), bytes.size()));
    run(0.5f);
    EXPECT_TRUE(m_view->panel()->isVisible()) << "the player is on turn";
    EXPECT_FALSE(m_view->panel()->button(JCT_LOOK)->isEnabled()) << "he has looked";
    EXPECT_EQ(m_view->cards()->cardsOf(kOwnSeat)[0]->getRealCardData(), 0x3D);
    EXPECT_TRUE(m_view->cards()->cardsOf(3).empty()) << "the chair out of the hand has no cards";
    engine::director().draw(engine::renderer());
    // Read back after drawing even when no folder is set, so drawing and reading are exercised on
    // every run and only the saving is optional.
    engine::Image image = engine::renderer().readScreen();
    if (const char* folder = std::getenv("QUENMARIX_SHOTS"))
        image.savePng(std::filesystem::path(folder) / "goldenflower_snapshot.png");
}

TEST_F(GoldenFlowerShot, APlayersShowdownPopsItsBannerOverTheMiddle) {
    ASSERT_TRUE(start({1, 0, 1, 0, 0}));
    run(2);
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wOpenUser = 2, .wKeptUser = kNoChair})));
    // Long enough for the banner to finish popping up, so that the full scale and the final
    // position can be checked.
    run(0.6f);
    // The banner is found by its picture's name among the view's direct children; it stays null if
    // none carries it.
    const engine::Sprite* banner = nullptr;
    for (const auto& child : m_view->getChildren())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            sprite && sprite->getFileName() == "bombGoldFlower_playerOpen.png")
            banner = sprite;
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->getScale(), 1);
    const engine::Size visible = engine::director().visibleSize();
    // 100 above the middle of the visible area, as y grows upwards.
    EXPECT_EQ(banner->getPosition(), (engine::Vec2{visible.width / 2, visible.height / 2 + 100}));
    engine::director().draw(engine::renderer());
    engine::Image image = engine::renderer().readScreen();
    if (const char* folder = std::getenv("QUENMARIX_SHOTS"))
        image.savePng(std::filesystem::path(folder) / "goldenflower_showdown.png");
}

} // namespace
} // namespace test
