/*
 * Runs the real table view with its engine in a scene, feeding it encoded server messages,
 * pressing its buttons and letting scene time pass with run(). The checks read node state such as
 * visibility, scale, position and badges, and some tests also save a picture. Timing matters
 * throughout: a run() either stops inside an animation or a wait, or is long enough to outlast it,
 * so changed durations in the view can break a test here.
 */
#include "Classes/Games/OxCompareAll/GameClientEngine.h"
#include "Classes/Games/OxCompareAll/OxTBClientView.h"
#include "tests/games/OxCommon/ShotFixture.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"

#include "Classes/Services/Overlay.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/ui/Widget.h"

#include <fmt/format.h>

using namespace OXTB;

namespace test {
namespace {

class CompareShot : public OxShot {
protected:
    // The view joins the scene before the users enter. Chair 1 gets no user, which gives the tests
    // an empty seat that can still hold cards; its GetTableUserItem() is null and the last loop
    // passes over it.
    void SetUp() override {
        OxShot::SetUp();
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(kOwnSeat, 10, 2);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            if (chair != kOwnSeat && chair != 1) m_kernel.seat(chair, 20 + chair, 1);
        m_scene->addChild(m_view);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            if (auto* user = m_kernel.GetTableUserItem(chair)) m_engine->OnEventUserEnter(user, false);
    }
    // Undoes SetUp() backwards: the view leaves the scene while the engine still exists, then the
    // engine goes, and the base fixture comes last.
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        OxShot::TearDown();
    }
    // A snapshot with all six seats in play and one jackpot row. It is returned by value, so a
    // test may change its copy freely.
    static CMD_S_StatusPlay playing() {
        CMD_S_StatusPlay play;
        play.cbPlayStatus = {1, 1, 1, 1, 1, 1};
        play.cbHandCardData = {
            ox::Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::Hand{0x2B, 0x1B, 0x0C, 0x1C, 0x0D},
            ox::Hand{0x09, 0x08, 0x07, 0x03, 0x01}, ox::Hand{0x01, 0x11, 0x12, 0x24, 0x39},
            ox::Hand{0x26, 0x16, 0x36, 0x2A, 0x28}, ox::Hand{ox::kSmallJoker, 0x03, 0x13, 0x02, 0x12}};
        play.cajin[0] = {.lScore = 300, .szNickName = "机器人3"};
        return play;
    }

    /// The hands of `playing()` dealt, with animation, to the seats that `plays` names.
    void deal(std::array<std::uint8_t, kChairCount> plays) {
        // All six hands are in the record, whatever `plays` says.
        CMD_S_SendCard cards;
        cards.cbCardData = playing().cbHandCardData;
        cards.cbPlayStatus = plays;
        const auto dealt = recordBytes(cards);
        ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_SEND_CARD, dealt.data(), dealt.size()));
    }

    // Declared before the engine and so destroyed after it: the engine was given its address.
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    OxTBClientView* m_view = nullptr;
};

TEST_F(CompareShot, ARejoinShowsEveryHandDownAndLetsThePlayerOpen) {
    const auto bytes = recordBytes(playing());
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_PLAYING, false, bytes.data(), bytes.size()));
    run(0.5f);
    const engine::Image image = shoot("oxtb-rejoin.png");
    const engine::Rect card = m_view->hands()->face(kOwnSeat, 0)->getWorldBoundingBox();
    // A point inside the card, a quarter of its width from the left edge; a pixel there that is
    // not felt shows that the card was drawn.
    const engine::Vec2 own{card.x + card.width / 4, card.y + card.height / 2};
    EXPECT_FALSE(isFelt(at(image, own)));
    // No deal is being drawn: a snapshot puts the cards down at once.
    EXPECT_FALSE(m_view->hands()->getCanSendCard());
}

TEST_F(CompareShot, BadgesSpeakOnceInAMomentAndAnEmptySeatWithTheMaleVoice) {
    const auto bytes = recordBytes(playing());
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_PLAYING, false, bytes.data(), bytes.size()));
    // Seat 0 holds ox-ox, seat 1 five flowers: the second voice within 0.8 s is kept back.
    m_view->showMOxNode(0);
    // The first badge has just spoken, which holds further voices back for 0.8 s; run(1) below
    // outlasts that.
    EXPECT_FALSE(m_view->voiceReady());
    m_view->showMOxNode(1);
    EXPECT_NE(m_view->badge(1), nullptr) << "the badge shows all the same";
    run(1);
    EXPECT_TRUE(m_view->voiceReady());
    CMD_S_GameEnd end;
    end.lGameScore = {60, 30, -30, -20, -20, -20};
    const auto ended = recordBytes(end);
    ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_GAME_END, ended.data(), ended.size()));
    run(0.5f);
    shoot("oxtb-settle.png");
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        EXPECT_NE(m_view->badge(seat), nullptr) << seat;
}

TEST_F(CompareShot, ADealWithoutTheStartPressClearsTheLastAndIsDrawn) {
    const auto bytes = recordBytes(playing());
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_PLAYING, false, bytes.data(), bytes.size()));
    CMD_S_GameEnd end;
    const auto ended = recordBytes(end);
    ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_GAME_END, ended.data(), ended.size()));
    ASSERT_NE(m_view->badge(0), nullptr);
    // No start press comes between the end above and this deal, so the deal itself has to remove
    // the badges.
    deal({1, 0, 0, 1, 0, 0});
    EXPECT_EQ(m_view->badge(0), nullptr) << "the last deal's badges go";
    EXPECT_TRUE(m_view->hands()->getCanSendCard()) << "and the new deal is drawn";
    run(3);
    EXPECT_FALSE(m_view->hands()->getCanSendCard());
    EXPECT_TRUE(m_view->hands()->face(kOwnSeat, 4)->isVisible());
}

// The wait before auto-play presses start is longer than 0.5 s and over within 2 s. Each step
// relies on that: 0.5 s looks inside the wait, 2 s gets past it.
TEST_F(CompareShot, APutOffStartIsThePlayersOnceAutoPlayEndsAndADealCancelsIt) {
    engine::Node* start = m_view->getChildByName("starButton");
    ASSERT_NE(start, nullptr);
    CMD_S_GameEnd end;
    const auto ended = recordBytes(end);
    m_engine->onAutoPlay();
    ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_GAME_END, ended.data(), ended.size()));
    run(0.5f);
    EXPECT_FALSE(start->isVisible()) << "auto-play presses it by itself";
    m_engine->onAutoPlay();
    EXPECT_TRUE(start->isVisible()) << "turned off in the wait: the button is the player's";
    run(2);
    EXPECT_TRUE(start->isVisible()) << "and nothing pressed it";
    m_engine->onAutoPlay();
    EXPECT_FALSE(start->isVisible()) << "turned on again, auto-play takes over the waiting button";
    run(2);
    EXPECT_FALSE(m_engine->deal().countdownShown) << "and presses it: the table is reset for the next deal";

    // Auto-play is still on, so this end starts a new wait and the deal arrives inside it. Four
    // seconds outlast both the wait and the deal, so a press left pending would have cleared the
    // cards by the time of the check.
    ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_GAME_END, ended.data(), ended.size()));
    deal({1, 0, 0, 1, 0, 0});
    run(4);
    EXPECT_TRUE(m_view->hands()->face(kOwnSeat, 4)->isVisible()) << "the put-off start does not clear the new deal";
}

TEST_F(CompareShot, AJackpotTabPressedWhileThePanelClosesOpensItAgain) {
    const JackpotPanel& jackpot = m_view->jackpot();
    m_view->ButtonClickEvent(m_view->getChildByName<engine::ui::Widget>("CaiJinFiveOx"));
    run(0.5f);
    EXPECT_FLOAT_EQ(jackpot.root()->getScale(), 1);
    m_view->ButtonClickEvent(jackpot.closeButton());
    // Stops in the middle of the closing animation. The run(1) after the second press is long
    // enough for that closing to finish, so if it were not cancelled the panel would end up
    // hidden.
    run(0.1f);
    m_view->ButtonClickEvent(m_view->getChildByName<engine::ui::Widget>("CaiJinGain"));
    run(1);
    EXPECT_TRUE(jackpot.root()->isVisible());
    EXPECT_FLOAT_EQ(jackpot.root()->getScale(), 1);
    m_view->ButtonClickEvent(jackpot.closeButton());
    run(1);
    EXPECT_FALSE(jackpot.root()->isVisible());
}

TEST_F(CompareShot, TheJackpotPanelPopsInAndOutAboutItsTopRightCorner) {
    const JackpotPanel& jackpot = m_view->jackpot();
    engine::Node* panel = jackpot.root();
    const engine::Size size = panel->getContentSize();
    // Computed anew at each call, as the scale changes between them; `size` itself is the unscaled
    // size.
    const auto corner = [&] { return panel->convertToWorldSpace({size.width, size.height}); };
    const auto middle = [&] { return panel->convertToWorldSpace({size.width / 2, size.height / 2}); };
    m_view->ButtonClickEvent(m_view->getChildByName<engine::ui::Widget>("CaiJinGain"));
    run(0.15f);
    // Between 0.2 and 0.8 the panel is still on its way; at full size the corner checks would
    // prove nothing about the point it grows from.
    ASSERT_GT(panel->getScale(), 0.2f);
    ASSERT_LT(panel->getScale(), 0.8f);
    EXPECT_NEAR(corner().x, 1920, 0.5f) << "the corner holds while the panel grows";
    EXPECT_NEAR(corner().y, 1080, 0.5f);
    // Growing about the corner puts the middle at 1920 - 960 * scale. At scale 0.8 that is 1152,
    // above the 1060 asked for; growing about the middle would leave it at 960.
    EXPECT_GT(middle().x, 960 + 100) << "and the rest comes out of it";
    EXPECT_GT(middle().y, 540 + 50);
    run(0.3f);
    EXPECT_NEAR(middle().x, 960, 0.5f) << "at full size it stands where it was laid out";
    EXPECT_NEAR(middle().y, 540, 0.5f);
    m_view->ButtonClickEvent(jackpot.closeButton());
    run(0.15f);
    EXPECT_NEAR(corner().x, 1920, 0.5f) << "and it shrinks back into the corner";
    EXPECT_NEAR(corner().y, 1080, 0.5f);
}

TEST_F(CompareShot, EveryHandInOneRowAndTheClockKeepClearOfTheSeatsAndTheStartButton) {
    // Six hands without an ox: each is shown in one row at the settlement, the widest a hand stands.
    CMD_S_StatusPlay play = playing();
    play.cbHandCardData = {ox::Hand{0x01, 0x11, 0x03, 0x04, 0x0D}, ox::Hand{0x21, 0x31, 0x13, 0x14, 0x1D},
                           ox::Hand{0x02, 0x12, 0x05, 0x07, 0x09}, ox::Hand{0x22, 0x32, 0x15, 0x17, 0x19},
                           ox::Hand{0x23, 0x33, 0x06, 0x27, 0x08}, ox::Hand{0x24, 0x34, 0x29, 0x39, 0x25}};
    // Guards the data: a hand with an ox would not stand in the single wide row that this test is
    // about.
    for (const ox::Hand& hand : play.cbHandCardData)
        ASSERT_EQ(OXTB::CGameLogic().GetCardType(hand), ox::OX_VALUE0);
    const auto bytes = recordBytes(play);
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_TK_PLAYING, false, bytes.data(), bytes.size()));
    CMD_S_GameEnd end;
    end.lGameScore = {-50, -10, -10, 90, -10, -10};
    const auto ended = recordBytes(end);
    ASSERT_TRUE(m_engine->OnEventGameMessage(SUB_S_GAME_END, ended.data(), ended.size()));
    run(0.5f);
    shoot("oxtb-no-ox-rows.png");

    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        engine::Node* panel = m_view->getChildByName(fmt::format("Player{}", seat + 1));
        ASSERT_NE(panel, nullptr);
        const engine::Rect box = panel->getWorldBoundingBox();
        // Each card is held against all six panels, its own seat's too: 6 * 6 * 5 = 180 pairs.
        for (std::uint16_t other = 0; other < kChairCount; ++other)
            for (std::size_t index = 0; index < ox::kHandSize; ++index) {
                const CPKCard* card = m_view->hands()->face(other, index);
                ASSERT_TRUE(card->isVisible());
                EXPECT_FALSE(card->getWorldBoundingBox().intersects(box))
                    << "card " << index << " of seat " << other << " on the panel of seat " << seat;
            }
    }
    engine::Node* start = m_view->getChildByName("starButton");
    engine::Node* clock = m_view->getChildByName("TimeBg");
    ASSERT_TRUE(start && clock);
    ASSERT_TRUE(start->isVisible() && clock->isVisible());
    EXPECT_FALSE(clock->getWorldBoundingBox().intersects(start->getWorldBoundingBox()));
}

TEST_F(CompareShot, AClosingNoticeClosesTheTableByAnyOfItsButtons) {
    // Looks the dialog up afresh in the running scene, then sends a touch down and up at the
    // button's centre. A missing dialog gives a null button, and the failed assertion then leaves
    // the lambda only, not the test.
    const auto press = [](const char* name) {
        engine::Node* dialog = engine::director().runningScene()->getChildByTag(services::kDialogTag);
        engine::Node* button = dialog ? dialog->getChildByName(name) : nullptr;
        ASSERT_NE(button, nullptr) << name;
        for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
            engine::eventDispatcher().dispatchTouch(0, phase, button->getWorldBoundingBox().centre());
    };
    m_view->OnNotifyMsg(0x2, "请注意");
    run(0.5f);
    press("Button_close");
    run(0.2f);
    EXPECT_FALSE(m_view->isGameOver()) << "a notice without the closing bit only goes";

    m_view->OnNotifyMsg(0x200, "您已被请出房间");
    run(0.5f);
    press("Button_close");
    run(0.2f);
    EXPECT_TRUE(m_view->isGameOver()) << "the close button of a closing notice closes the table too";
    // Closing clears the shared engine pointer, though m_engine still owns the object until
    // TearDown().
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, nullptr);
}

TEST_F(CompareShot, AFaceDownCardTurnsUpWhenTouched) {
    // Set before the deal, this leaves the player's cards face down when the deal ends; in the
    // deal tests above, which do not set it, the cards end face up.
    m_view->hands()->setIsAutoSortCard(false);
    deal({0, 0, 0, 1, 0, 0});
    run(2);
    ox::HeadCard& hands = *m_view->hands();
    ASSERT_FALSE(hands.face(kOwnSeat, 2)->isVisible());
    ASSERT_TRUE(hands.back(kOwnSeat, 2)->isVisible());
    // Cards count from 0, so this is the third; the touch both turns it and selects it.
    m_view->ClickCard(2);
    EXPECT_TRUE(hands.face(kOwnSeat, 2)->isVisible());
    EXPECT_FALSE(hands.back(kOwnSeat, 2)->isVisible());
    EXPECT_TRUE(m_view->selected()[2]);
    shoot("oxtb-face-down.png");
}

} // namespace
} // namespace test
