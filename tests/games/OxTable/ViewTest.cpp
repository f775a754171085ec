// The ox table's real screen on the built pack, driven through its engine: touches go through the hit test, what
// the screen sends is in the kernel's list.

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "Classes/Games/OxTable/TableLayout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/games/BankerTable/TableScreenKit.h"
#include "tests/games/common/Dialogs.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace DAZEZIRE;

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives an encoded record as plain bytes, so one helper serves both for feeding server messages in
// and for the expected bytes of what the screen sent.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

constexpr ChairId kOwn = 3;
constexpr TableCards kCards{0x01, 0x02, 0x04, 0x08, 0x19, 0x03, 0x17, 0x2D, 0x34, 0x06, 0x11, 0x12, 0x14,
                            0x18, 0x09, 0x0A, 0x1B, 0x2C, 0x3D, 0x05, 0x21, 0x13, 0x24, 0x28, 0x3C};

// The fixture seats the player on chair 3 with 5,000,000 and another on chair 8, then sends a
// free-phase scene. Tests drive the screen from there with server messages, taps and elapsed time,
// and read the result from the view, the engine and the kernel's list.
class OxView : public tables::TableScreen<CGameClientEngine, CGameClientView, &createGameClientView, &viewOf> {
protected:
    void SetUp() override {
        TableScreen::SetUp();
        m_kernel.seat(kOwn, 10, 1, 5'000'000);
        m_kernel.seat(8, 20);
        // The view has to hang in the scene before a test uses shows(), which searches downwards
        // from the running scene.
        m_scene->addChild(m_view);
        const auto scene = bytesOf(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                    .lUserMaxScore = 5'000'000,
                                                    .bEnableSysBanker = true,
                                                    .lApplyBankerCondition = 100'000,
                                                    .lAreaLimitScore = 10'000'000});
        ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size()));
        run(0.2f);
    }
    // Opens a round in which touches can bet. The start message alone is not the whole setup: the
    // seat's clock is written as well, because a table with a second left sends nothing. An ASSERT
    // that fails in here returns from this helper, not from the calling test.
    void startBetting() {
        ASSERT_TRUE(
            game(SUB_S_GAME_START,
                 bytesOf(CMD_S_GameStart{.lBankerScore = 100'000'000, .lUserMaxScore = 5'000'000, .cbTimeLeave = 10})));
        setClock(10);
        run(0.1f);
    }
    /// The betting clock at the player's seat, as the frame's clock writes it.
    void setClock(std::uint16_t seconds) { m_view->SetUserClock(m_engine->SwitchViewChairID(kOwn), seconds); }
    // Taps the middle of an area's touch box, so a box at x 40 that is 100 wide is hit at x 90.
    // Whatever lies over that point gets the touch first, which the popup test relies on. Numbers
    // start at 1 as in the messages, while the engine's totals start at 0: area 3 is
    // bets().all(2).
    void touchArea(std::uint8_t number) {
        const engine::Rect box = m_view->area(number)->touchRect();
        tap({box.x + box.width / 2, box.y + box.height / 2});
        step();
    }
    /// Whether some node on the running scene shows the text.
    static bool shows(std::string_view text) {
        // The lambda takes itself as a parameter because a lambda has no name to call itself by.
        // The search is depth first and stops at the first node whose whole text matches; a part
        // of a longer text does not count, and visibility is not looked at.
        const auto find = [text](const auto& self, const engine::Node& node) -> bool {
            if (node.describeText() == text) return true;
            return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return self(self, *child); });
        };
        const engine::Scene* scene = engine::director().runningScene();
        return scene && find(find, *scene);
    }
    // Counts from the start of the test, so a touch that must not bet is checked by the number
    // staying as it was.
    std::size_t bets() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            m_kernel.sent, [](const FakeKernel::Sent& sent) { return sent.sub == SUB_C_PLACE_JETTON; }));
    }
};

TEST_F(OxView, TouchingAnAreaBetsTheSelectedChipAndARefusalTakesItBack) {
    startBetting();
    ASSERT_EQ(m_view->selectedChip(), 100) << "the first chip, for an own maximum of 1,000 and more";
    // The third chip button selects 10,000, as the sent record below shows; the first stood for
    // 100.
    m_view->OnTouchJettonBtn(kTagFirstChip + 2);
    touchArea(2);
    ASSERT_EQ(bets(), 1u);
    EXPECT_EQ(m_kernel.sent.back().data, bytesOf(CMD_C_PlaceJetton{.cbJettonArea = 2, .lJettonScore = 10'000}));
    // The server has not answered yet, so this chip comes from the touch itself.
    EXPECT_EQ(m_view->area(2)->chipCount(), 1u) << "drawn at the touch";

    // The refusal names the player's own chair and repeats the area and score of the bet, which is
    // what lets the chip drawn at the touch be taken off again.
    ASSERT_TRUE(game(SUB_S_PLACE_JETTON_FAIL,
                     bytesOf(CMD_S_PlaceJettonFail{.wPlaceUser = kOwn, .lJettonArea = 2, .lPlaceScore = 10'000})));
    EXPECT_EQ(m_view->area(2)->chipCount(), 0u);

    // With a second left a chip would reach the server after it closed the betting.
    setClock(1);
    // Another area is used here, so a chip on it could come from this touch alone; the count of 1
    // below is still the earlier bet.
    touchArea(3);
    EXPECT_EQ(bets(), 1u);
    EXPECT_EQ(m_view->area(3)->chipCount(), 0u);
}

TEST_F(OxView, NoBetGoesThroughAPopup) {
    startBetting();
    m_view->openBankerQueue();
    step();
    // One touch has two effects to check: the popup swallows it, so no bet is sent, and closes
    // because the point lies outside its frame.
    touchArea(1);
    EXPECT_EQ(bets(), 0u) << "the queue popup lay over the table";
    EXPECT_EQ(m_view->getChildByTag(kTagApplyPopup), nullptr) << "a touch outside its frame closes it";
    m_view->openHistory();
    step();
    touchArea(1);
    EXPECT_EQ(bets(), 0u) << "the history lies over the table";
    // Some time passes between the touch that closes the history and the next, so the second touch
    // finds the table uncovered.
    run(0.1f);
    touchArea(1);
    EXPECT_EQ(bets(), 1u) << "the touch that closed the history was not a bet; this one is";
}

TEST_F(OxView, HugeBetsDrawABoundedPileWithExactTotals) {
    startBetting();
    // Half the largest score is far beyond what could be drawn chip by chip, yet leaves room in
    // the total: doubling it still does not overflow.
    const Score huge = std::numeric_limits<Score>::max() / 2;
    ASSERT_TRUE(
        game(SUB_S_PLACE_JETTON, bytesOf(CMD_S_PlaceJetton{.wChairID = 8, .cbJettonArea = 3, .lJettonScore = huge})));
    step();
    // The pile stops at the limit for one bet while the engine's total keeps the exact amount, so
    // a drawn pile must not be read back as a sum.
    EXPECT_EQ(m_view->area(3)->chipCount(), BANKER::kMaxChipsPerBet);
    EXPECT_EQ(m_engine->bets().all(2), huge);
    ASSERT_TRUE(game(SUB_S_PLACE_JETTON,
                     bytesOf(CMD_S_PlaceJetton{.wChairID = 8, .cbJettonArea = 4, .lJettonScore = 1'234'567})));
    step();
    // 1,234,567 splits into one chip of 1,000,000, two of 100,000, three of 10,000, four of 1,000
    // and five of 100, which makes 15. The remaining 67 is less than the smallest chip and draws
    // nothing.
    EXPECT_EQ(m_view->area(4)->chipCount(), 15u);
}

TEST_F(OxView, ABurstOfBetsIsDrawnAFewAFrameAndAllBeforeTheResult) {
    startBetting();
    // Three frames' worth of bets, so that one frame leaves two thirds waiting whatever the limit
    // per frame is.
    const std::size_t burst = 3 * CGameClientView::kDrawnPerFrame;
    for (std::size_t bet = 0; bet < burst; ++bet)
        ASSERT_TRUE(game(SUB_S_PLACE_JETTON,
                         bytesOf(CMD_S_PlaceJetton{.wChairID = 8, .cbJettonArea = 1, .lJettonScore = 100})));
    step();
    EXPECT_EQ(m_view->area(1)->chipCount(), CGameClientView::kDrawnPerFrame);
    EXPECT_EQ(m_view->queuedBets(), burst - CGameClientView::kDrawnPerFrame);
    // The engine books a bet when its message arrives; the queue delays the drawing alone.
    EXPECT_EQ(m_engine->bets().all(0), static_cast<Score>(burst * 100)) << "the totals do not wait";
    ASSERT_TRUE(
        game(SUB_S_PLACE_JETTON, bytesOf(CMD_S_PlaceJetton{.wChairID = 8, .cbJettonArea = 2, .lJettonScore = 11'000})));
    ASSERT_TRUE(
        game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.cbTimeLeave = 25, .cbTableCardArray = kCards, .cbFirstHand = 1})));
    // No step() stands between the end message and these checks, so handling the message has to
    // empty the queue. Bets still waiting at that point would otherwise land on top of the cards.
    EXPECT_EQ(m_view->area(1)->chipCount(), burst) << "every bet lies under the cards";
    EXPECT_EQ(m_view->area(2)->chipCount(), 2u) << "one 10,000 and one 1,000 chip";
    EXPECT_EQ(m_view->queuedBets(), 0u);
}

TEST_F(OxView, ANoticeShowsByItsBits) {
    // The two texts differ, so the second check cannot be met by something the first notice left
    // behind.
    m_view->OnNotifyMsg(1, "只滚动的通知");
    EXPECT_FALSE(shows("只滚动的通知")) << "bit 1 goes to the message bar alone";
    m_view->OnNotifyMsg(2, "对话框里的通知");
    EXPECT_TRUE(shows("对话框里的通知"));
}

TEST_F(OxView, AClosingNoticeLeavesTheTableByItsOkAlone) {
    // The shared check knows nothing of this view's class and works through four callbacks. They
    // capture by reference and are valid while this test body runs.
    expectClosingNoticeLeavesByOkAlone(
        {.notify = [&](std::uint16_t type, std::string_view text) { m_view->OnNotifyMsg(type, text); },
         .closing = [&] { return m_view->isClosing(); },
         .tap = [&](engine::Vec2 at) { tap(at); },
         .run = [&](float seconds) { run(seconds); }});
}

TEST_F(OxView, AMessageOfTheWrongSizeIsNamed) {
    // A message of fixed size must match exactly; one byte short is refused, and the dialog names
    // the condition that failed.
    EXPECT_FALSE(game(SUB_S_GAME_FREE, Bytes(CMD_S_GameFree::kSize - 1)));
    EXPECT_TRUE(shows("wDataSize == sizeof(CMD_S_GameFree)"));
    // The history has no fixed length but must hold whole records, and six bytes do not divide
    // into them. The text is compared character by character, including the missing spaces around
    // the percent sign.
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, Bytes(6)));
    EXPECT_TRUE(shows("wDataSize%sizeof(tagServerGameRecord) == 0"));
}

TEST_F(OxView, ADealCutShortStopsWithTheRound) {
    startBetting();
    ASSERT_TRUE(
        game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.cbTimeLeave = 25, .cbTableCardArray = kCards, .cbFirstHand = 1})));
    // Three seconds in, the deal is still under way, which the next check confirms before the free
    // phase interrupts it.
    run(3);
    ASSERT_TRUE(m_view->cardShow().running());
    ASSERT_TRUE(game(SUB_S_GAME_FREE, bytesOf(CMD_S_GameFree{.cbTimeLeave = 5, .lUserScore = 5'000'000})));
    // Long enough for further cards to appear if the deal were still ticking after the hands had
    // been cleared.
    run(20);
    for (std::size_t hand = 0; hand < CGameClientView::kHands; ++hand)
        EXPECT_EQ(m_view->hand(hand)->dealtCount(), 0u) << "hand " << hand;
    EXPECT_FALSE(m_view->cardShow().running());
    EXPECT_EQ(m_engine->history().size(), 1u) << "the round still counts";
}

TEST_F(OxView, AWholeShowDealsOpensAndRecordsTheRound) {
    startBetting();
    ASSERT_TRUE(
        game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.cbTimeLeave = 25, .cbTableCardArray = kCards, .cbFirstHand = 4})));
    // The two runs bracket the length of the show: still going after 12 seconds, over after 26. A
    // change to the dealing or opening pace has to stay inside that or move these numbers.
    run(12);
    EXPECT_TRUE(m_view->cardShow().running()) << "25 cards one by one, then five openings";
    run(14);
    EXPECT_FALSE(m_view->cardShow().running());
    for (std::size_t hand = 0; hand < CGameClientView::kHands; ++hand)
        EXPECT_TRUE(m_view->hand(hand)->isOpenCardFinish()) << "hand " << hand;
    ASSERT_EQ(m_engine->history().size(), 1u);
    // These flags follow from kCards, so other cards there need other flags here.
    EXPECT_EQ(m_engine->history().shown().back(), (RoundFlags{1, 0, 1, 1}));
}

TEST_F(OxView, EveryOpenedHandsBadgeStaysOnTheFelt) {
    startBetting();
    ASSERT_TRUE(
        game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.cbTimeLeave = 25, .cbTableCardArray = kCards, .cbFirstHand = 4})));
    // The same 26 seconds that the whole show is given above, so the hands are open and have their
    // badges.
    run(26);
    for (std::size_t hand = 0; hand < CGameClientView::kHands; ++hand) {
        const engine::Node* badge = m_view->hand(hand)->getChildByTag(DaZezireCardCCardControl::kBadgeTag);
        // An ASSERT rather than an EXPECT, because the next step reads through the pointer.
        ASSERT_NE(badge, nullptr) << "hand " << hand;
        const engine::Rect box = badge->getBoundingBox();
        EXPECT_GE(box.y, layout::kFeltBottom) << "hand " << hand << "'s badge runs onto the rim";
        EXPECT_LE(box.top(), layout::kH) << "hand " << hand;
    }
}

/// The text of a node named `name` under `box` of the bottom panel.
std::string boxText(const engine::Node& view, std::string_view box, std::string_view name) {
    // Walks the tree depth first and returns the first node with the name, or null when there is
    // none.
    const auto find = [](const auto& self, const engine::Node& node, std::string_view wanted) -> const engine::Node* {
        if (node.getName() == wanted) return &node;
        for (const auto& child : node.getChildren())
            if (const engine::Node* found = self(self, *child, wanted)) return found;
        return nullptr;
    };
    // The box is found first and the label is then sought inside it, so a label of the same name
    // in another box is not picked up.
    const engine::Node* holder = find(find, view, box);
    const engine::Node* label = holder ? find(find, *holder, name) : nullptr;
    // A missing box or label gives an empty text, so the comparison in the test fails instead of
    // reading through null.
    return label ? label->describeText() : std::string();
}

TEST_F(OxView, TheBoxesKeepTheirFiguresUntilTwoSecondsAfterTheCardsAreOpen) {
    // A second scene message replaces the figures from SetUp: the banker is now the player on
    // chair 8, with a result of 7,000 and 90,000,000 in gold.
    const auto scene = bytesOf(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                .lUserMaxScore = 5'000'000,
                                                .wBankerUser = 8,
                                                .lBankerWinScore = 7'000,
                                                .lBankerScore = 90'000'000,
                                                .lApplyBankerCondition = 100'000,
                                                .lAreaLimitScore = 10'000'000});
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size()));
    ASSERT_TRUE(
        game(SUB_S_GAME_START,
             bytesOf(CMD_S_GameStart{
                 .wBankerUser = 8, .lBankerScore = 90'000'000, .lUserMaxScore = 5'000'000, .cbTimeLeave = 10})));
    setClock(10);
    run(0.1f);
    touchArea(1);
    ASSERT_EQ(bets(), 1u);
    // The server's echo of the touch above. The coin figure is then 5,000,000 less the 100 staked,
    // hence 4999900 below.
    ASSERT_TRUE(
        game(SUB_S_PLACE_JETTON, bytesOf(CMD_S_PlaceJetton{.wChairID = kOwn, .cbJettonArea = 1, .lJettonScore = 100})));
    // The figures that must stand until the delay is over. The lambda is called after each event
    // that could redraw the boxes too early and so give the result away.
    const auto before = [&] {
        EXPECT_EQ(boxText(*m_view, "dazezire_banker", "bankerWin"), "成绩 7000");
        EXPECT_EQ(boxText(*m_view, "dazezire_banker", "bankerCoin"), "金币 90000000");
        EXPECT_EQ(boxText(*m_view, "playerPanel", "coinNum"), "4999900");
    };
    before();

    // Brings the new figures while the old ones must stay on screen: the banker's total goes from
    // 7,000 to 6,100 by the loss of 900.
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.cbTimeLeave = 25,
                                                           .cbTableCardArray = kCards,
                                                           .cbFirstHand = 1,
                                                           .lBankerScore = -900,
                                                           .lBankerTotallScore = 6'100,
                                                           .nBankerTime = 3,
                                                           .lUserScore = 900})));
    // The table's server books the round before the cards are open.
    dynamic_cast<CClientUserItem*>(m_kernel.GetMeUserItem())->GetUserInfo()->lScore = 5'000'900;
    before();
    run(2);
    // Queue changes during the deal redraw the box.
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, bytesOf(CMD_S_ApplyBanker{.wApplyUser = kOwn})));
    // Applying and cancelling form a pair, so the queue ends as it began although the box has had
    // two occasions to be redrawn.
    ASSERT_TRUE(game(SUB_S_CANCEL_BANKER, bytesOf(CMD_S_CancelBanker{.wCancelUser = kOwn})));
    before();
    // Steps frame by frame to find the moment the show ends, since the two seconds count from
    // there. The limit of 3,000 frames makes a show that does not end fail at the next check
    // instead of hanging the test.
    for (int frame = 0; frame < 3000 && m_view->cardShow().running(); ++frame)
        step();
    ASSERT_FALSE(m_view->cardShow().running());
    before();
    run(1.5f);
    before();
    // 1.5 and 0.7 seconds make 2.2, just past the delay, so the new figures must be there now.
    run(0.7f);
    EXPECT_EQ(boxText(*m_view, "dazezire_banker", "bankerWin"), "成绩 6100");
    EXPECT_EQ(boxText(*m_view, "playerPanel", "coinNum"), "5000900");
}

TEST_F(OxView, JoiningWhileTheCardsAreOpenShowsTheBoxesAtOnce) {
    // The player joins with the result already on the table. The banker's win is drawn as sent,
    // 4,200; the round's own 1,500 travels separately and is not added to it.
    const auto scene = bytesOf(CMD_S_StatusPlay{.lUserMaxScore = 5'000'000,
                                                .lApplyBankerCondition = 100'000,
                                                .lAreaLimitScore = 10'000'000,
                                                .cbTableCardArray = kCards,
                                                .wBankerUser = 8,
                                                .cbBankerTime = 2,
                                                .lBankerWinScore = 4'200,
                                                .lBankerScore = 80'000'000,
                                                .lEndBankerScore = 1'500,
                                                .cbTimeLeave = 9,
                                                .cbGameStatus = GS_GAME_END});
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_GAME_END, false, scene.data(), scene.size()));
    // One frame is enough here, unlike the two seconds after a round watched from its deal.
    step();
    // Nothing of this round is held back: the cards are open already.
    EXPECT_EQ(boxText(*m_view, "dazezire_banker", "bankerWin"), "成绩 4200");
    EXPECT_EQ(boxText(*m_view, "dazezire_banker", "bankerCoin"), "金币 80000000");
    EXPECT_EQ(boxText(*m_view, "playerPanel", "coinNum"), "5000000");
    // A queue change afterwards still draws the same figures.
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, bytesOf(CMD_S_ApplyBanker{.wApplyUser = kOwn})));
    EXPECT_EQ(boxText(*m_view, "dazezire_banker", "bankerWin"), "成绩 4200");
}

} // namespace
} // namespace test
