// The two-eight bar table's real screen on the built pack, driven through its engine and its clock: the dice box,
// the deal from the slot the dice chose, the flips and values, the settling and the end panel, what the free phase
// stops of a show cut short, the bet touch against the clock, and the volumes left as they were.

#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "Classes/Games/TwoEightBar/GameClientView.h"
#include "Classes/Games/TwoEightBar/SiceLayer.h"
#include "Classes/Games/TwoEightBar/TileFaces.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "tests/games/BankerTable/TableScreenKit.h"
#include "tests/games/common/Dialogs.h"
#include "tests/games/common/RecordBytes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace GANGBATTLE28;

namespace test {
namespace {

constexpr ChairId kOwn = 5;
constexpr Score kGold = 1'000'000;
constexpr Score kStake = 1'000;
/// Banker 2 and 8 (the two-eight bar); the upper door's pair of five and the lower door's pair of three beat it,
/// the heaven door's white board and nine loses.
constexpr TableTiles kTiles{0x02, 0x08, 0x05, 0x05, 0x10, 0x09, 0x03, 0x03};
/// Dice 3 and 4: the deal starts at slot 4, the heaven door.
constexpr std::array<std::uint8_t, 2> kDice{3, 4};
/// The show: the box shakes and opens (2.96 s), waits 2.5 s, the first hand comes 1.5 s later and one each 0.5 s.
constexpr float kFirstHand = 6.96f;

// Runs the real screen with its engine on a fake kernel. SetUp leaves each test in the betting
// phase, with the player seated on chair 5 holding 1,000,000 and nobody on the banker's seat.
class TwoEightBarView : public tables::TableScreen<CGameClientEngine, CGameClientView, &createGameClientView, &viewOf> {
protected:
    void SetUp() override {
        TableScreen::SetUp();
        m_kernel.seat(kOwn, 10, 1, kGold);
        m_scene->addChild(m_view);
        // A table is entered with a snapshot before it gets round messages, so the free scene
        // comes first and the start of the round second.
        ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                                .lUserMaxScore = kGold,
                                                                .wBankerUser = kNoChair,
                                                                .lBankerScore = 100'000'000,
                                                                .bEnableSysBanker = true,
                                                                .lApplyBankerCondition = 500'000,
                                                                .lAreaLimitScore = 50'000'000})));
        ASSERT_TRUE(game(
            SUB_S_GAME_START,
            recordBytes(CMD_S_GameStart{
                .wBankerUser = kNoChair, .lBankerScore = 100'000'000, .lUserMaxScore = kGold, .cbTimeLeave = 10})));
    }
    // Shows a second on the view's clock and then tells the engine of the same second, as the
    // touch test goes by the clock shown and the settling by the engine's event.
    void clock(std::uint32_t seconds, std::uint16_t id) {
        m_view->SetUserClock(m_engine->SwitchViewChairID(kOwn), static_cast<std::uint16_t>(seconds));
        m_engine->OnEventGameClockInfo(kOwn, seconds, id);
    }
    // Plays the server's echo of a bet, not the player's request: it books the stake and draws the
    // chip without anything being sent.
    void ownBet(std::uint8_t area, Score score) {
        ASSERT_TRUE(game(SUB_S_PLACE_JETTON, recordBytes(CMD_S_PlaceJetton{
                                                 .wChairID = kOwn, .cbJettonArea = area, .lJettonScore = score})));
    }
    // The result of a 1,000 stake on the upper door: 1,000 won and the 1,000 stake returned. The
    // figures are fixed, so they fit only a round in which that one bet was made.
    void endRound() {
        ASSERT_TRUE(game(SUB_S_GAME_END, recordBytes(CMD_S_GameEnd{.cbTimeLeave = 26,
                                                                   .cbTableCardArray = kTiles,
                                                                   .cbDice = kDice,
                                                                   .lBankerScore = -kStake,
                                                                   .lUserScore = kStake,
                                                                   .lUserReturnScore = kStake})));
    }
    std::size_t tilesShown() const {
        std::size_t shown = 0;
        for (std::size_t slot = 0; slot < kTableTiles; ++slot)
            shown += m_view->tile(slot)->isVisible() ? 1 : 0;
        return shown;
    }
    // The column of a picture strip that a sprite shows. The half is there to round: a left edge a
    // hair below 2 widths gives 2 instead of being cut to 1.
    static int column(const engine::Sprite* sprite, float width) {
        return static_cast<int>(sprite->getTextureRect().x / width + 0.5f);
    }
    // The kernel keeps everything the engine sends, so only the bet requests are counted.
    std::size_t betsSent() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            m_kernel.sent, [](const FakeKernel::Sent& each) { return each.sub == SUB_C_PLACE_JETTON; }));
    }
    // A sprite's position is in its parent's space, so the parent has to convert it.
    engine::Vec2 areaCentre(std::uint8_t area) const {
        const engine::Node* sprite = m_view->areaSprite(area);
        return sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    }
};

TEST_F(TwoEightBarView, TheShowDealsFromTheDiceSlotFlipsEveryHandAndSettlesOnTheClock) {
    ownBet(kFirstDoor, kStake);
    endRound();
    run(2.5f);
    const SiceLayer* dice = m_view->dice();
    ASSERT_NE(dice, nullptr) << "the dice come 0.6 s into the opening";
    // Dice 3 and 4: faces in the lower row, columns 2 and 3.
    const float face = dice->die(0)->getTexture()->size().width / 6;
    // Columns count from 0, so the face 3 is in column 2 and the face 4 in column 3.
    EXPECT_EQ(column(dice->die(0), face), 2);
    EXPECT_EQ(column(dice->die(1), face), 3);
    EXPECT_GT(dice->die(0)->getTextureRect().y, 0);
    // Runs on to 7.16 s, between the first hand at 6.96 s and the second at 7.46 s, so exactly one
    // hand of two tiles may lie on the table.
    run(kFirstHand - 2.5f + 0.2f);
    EXPECT_EQ(m_view->dice(), nullptr) << "the dice go once they have been seen";
    EXPECT_TRUE(m_view->tile(4)->isVisible() && m_view->tile(5)->isVisible()) << "the heaven door comes first";
    EXPECT_EQ(tilesShown(), 2u);
    // Reaches 13.16 s. The last of the four hands comes at 8.46 s, which leaves time for the flips
    // and values.
    run(6);
    EXPECT_EQ(tilesShown(), kTableTiles);
    // In the order of the hands: banker, upper door, heaven door, lower door. The white board
    // counts 0, so the heaven door shows 0 + 9 = 9; the two pairs show the pair frame instead of
    // their points.
    const std::array<int, kHandCount> values{kTwoEightFrame, kPairFrame, 9, kPairFrame};
    for (std::size_t hand = 0; hand < kHandCount; ++hand) {
        EXPECT_TRUE(m_view->value(hand)->isVisible()) << "hand " << hand;
        EXPECT_EQ(column(m_view->value(hand), kValueWidth), values[hand]) << "hand " << hand;
        for (std::size_t tile = 0; tile < kHandTiles; ++tile) {
            // Two tiles to a hand: the heaven door is hand 2 and takes slots 4 and 5.
            const std::size_t slot = hand * kHandTiles + tile;
            EXPECT_EQ(column(m_view->tile(slot), kTileWidth), tileColumn(kTiles[slot])) << "slot " << slot;
        }
    }
    // The settling at the first second at or below half the longest, the end panel at a third.
    for (std::uint32_t seconds = 26; seconds >= 14; --seconds)
        clock(seconds, IDI_DISPATCH_CARD);
    // Half of 26 is 13, so nothing may be settled at 14. The clock then jumps to 12, which shows
    // that the settling does not depend on seeing the second 13 itself.
    EXPECT_FALSE(m_engine->settled());
    clock(12, IDI_DISPATCH_CARD);
    ASSERT_TRUE(m_engine->settled());
    // The upper and the lower door beat the banker, and so does the bridge that joins them.
    for (const std::uint8_t area : {kFirstDoor, kThirdDoor, kBridge})
        EXPECT_GT(m_view->areaSprite(area)->getNumberOfRunningActions(), 0u) << "area " << int(area);
    // The heaven door lost, and both corners include it, so none of the three is lit.
    for (const std::uint8_t area : {kSecondDoor, kFirstCorner, kSecondCorner})
        EXPECT_FALSE(m_view->areaSprite(area)->isVisible()) << "area " << int(area);
    // The bet took the gold to 999,000; 1,000 won and 1,000 returned make it 1,001,000. Leaving
    // out either one would show here.
    EXPECT_EQ(m_engine->ownGold(), kGold + kStake) << "the net change and the stake";
    // A third of 26 is about 8.67, so 8 is a second at which the panel has to be open.
    clock(8, IDI_DISPATCH_CARD);
    // The panel grows as it opens; its scale is read only after it has had time to reach 1.
    run(0.4f);
    const engine::Node* panel = m_view->getChildByName("gameEndBg");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
    EXPECT_EQ(m_view->historyList()->getItemCount(), 5u) << "the first column of the five empty ones took the round";
}

TEST_F(TwoEightBarView, TheResultPutsOutABettingTipStillShowing) {
    // The tip has to be visible first, or its being gone after the result would prove nothing.
    run(1.5f);
    const engine::Node* tip = m_view->getChildByName("tip");
    ASSERT_NE(tip, nullptr);
    ASSERT_GT(tip->getOpacity(), 0) << "the betting began with its tip";
    endRound();
    run(0.5f);
    EXPECT_EQ(tip->getOpacity(), 0) << "nothing of it over the dice box";
}

TEST_F(TwoEightBarView, TheFreePhaseStopsAShowCutShortAndTakesTheDiceAway) {
    endRound();
    // Three seconds in, the box is open with its dice and no hand has been dealt, so the free
    // phase cuts the show in its middle.
    run(3);
    ASSERT_NE(m_view->dice(), nullptr);
    const engine::Node* box = m_view->getChildByName("handAnimate");
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
    // Checked before any time runs: the dice and the box must go with the message itself.
    EXPECT_EQ(m_view->dice(), nullptr);
    EXPECT_FALSE(box->isVisible());
    // Longer than the whole deal takes, so a step of the old show that was still waiting would
    // come due and put tiles on the table.
    run(12);
    EXPECT_EQ(tilesShown(), 0u) << "nothing of the last round is dealt into the next";
    for (std::size_t hand = 0; hand < kHandCount; ++hand)
        EXPECT_FALSE(m_view->value(hand)->isVisible()) << "hand " << hand;
}

TEST_F(TwoEightBarView, ATouchOnAnAreaBetsTheChipWhileTheClockShowsMoreThanTwoSeconds) {
    m_view->selectChip(1001);
    ASSERT_EQ(m_view->selectedChip(), 1'000);
    // Three seconds is the last value at which a touch still bets; at two the same touch must send
    // nothing.
    clock(3, IDI_PLACE_JETTON);
    m_view->touchAt(areaCentre(kSecondDoor));
    EXPECT_EQ(betsSent(), 1u);
    clock(2, IDI_PLACE_JETTON);
    m_view->touchAt(areaCentre(kSecondDoor));
    EXPECT_EQ(betsSent(), 1u) << "too late in the round";
    // Nothing is drawn until the echo.
    EXPECT_EQ(m_view->chipsOn(kSecondDoor), 0u);
    // The chip appears with the echo, so a bet the table refuses leaves no chip to take away.
    ownBet(kSecondDoor, 1'000);
    EXPECT_EQ(m_view->chipsOn(kSecondDoor), 1u);
}

TEST_F(TwoEightBarView, TheHistoryGainsACellARoundAndScrollsToTheNewest) {
    // Five empty columns take the first five rounds; each later one adds a cell, past what the grid shows at once.
    for (int round = 0; round < 9; ++round) {
        // Every round needs its stake again: the flags tell a door that won with a stake from one
        // that won without.
        ownBet(kFirstDoor, kStake);
        endRound();
        // Stops at 12, past the 13 at which the round is settled and enters the history.
        for (std::uint32_t seconds = 26; seconds >= 12; --seconds)
            clock(seconds, IDI_DISPATCH_CARD);
        // The free phase and a new start are both needed to open the betting for the next pass.
        ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
        ASSERT_TRUE(game(
            SUB_S_GAME_START,
            recordBytes(CMD_S_GameStart{
                .wBankerUser = kNoChair, .lBankerScore = 100'000'000, .lUserMaxScore = kGold, .cbTimeLeave = 10})));
    }
    const engine::ui::ListView* list = m_view->historyList();
    // Five rounds fill the empty columns and four more add one each, which makes nine.
    ASSERT_EQ(list->getItemCount(), 9u);
    EXPECT_GT(list->getInnerContainerSize().width, list->getContentSize().width) << "more than it shows: it scrolls";
    const engine::Node* newest = list->getItem(8);
    // The cell's box lies in the inner container, which moves as the list scrolls. Adding the
    // container's position gives the edge as seen in the list, and at the far end this equals the
    // list's width.
    const float right = list->getInnerContainerPosition().x + newest->getBoundingBox().right();
    EXPECT_NEAR(right, list->getContentSize().width, 1) << "the newest at the right edge";
    // The column's flags from the bottom: the lower door won without a stake (1), the upper with one (3), heaven
    // lost without (0).
    std::vector<std::pair<float, std::string>> flags;
    // Children are kept in the order they were added, so the flags are picked out by type and
    // sorted by height, lowest first.
    for (const auto& child : newest->getChildren())
        if (const auto* flag = dynamic_cast<const engine::Sprite*>(child.get()))
            flags.emplace_back(flag->getPositionY(), flag->getTexture()->path());
    std::ranges::sort(flags);
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_NE(flags[0].second.find("WinFlag1"), std::string::npos);
    EXPECT_NE(flags[1].second.find("WinFlag2"), std::string::npos);
    EXPECT_NE(flags[2].second.find("LoseFlag1"), std::string::npos);
}

TEST_F(TwoEightBarView, TheChipPilesGreyWithTheirButtonsAndGoWhileThePlayerBetsWithoutGold) {
    // Betting with a million: every chip up to 100,000 is enabled, its pile in colour.
    for (std::size_t chip = 0; chip < CGameClientView::kPiles; ++chip) {
        // The checks below take front(), which needs a pile with at least one chip in it.
        ASSERT_FALSE(m_view->pile(chip).empty());
        EXPECT_TRUE(m_view->pile(chip).front()->isVisible()) << "pile " << chip;
        EXPECT_TRUE(m_view->pile(chip).front()->isFrameDisplayed(
            engine::spriteFrameCache().getSpriteFrameByName(fmt::format("28Gang_Jetton{}.png", chip + 1))));
    }
    // The whole gold on an area.
    ownBet(kFirstDoor, kGold);
    // The stake was the whole 1,000,000, so no chip can be paid for any more.
    ASSERT_EQ(m_engine->ownGold(), 0);
    run(1.1f);
    for (std::size_t chip = 0; chip < CGameClientView::kPiles; ++chip)
        EXPECT_FALSE(m_view->pile(chip).front()->isVisible()) << "pile " << chip;
}

TEST_F(TwoEightBarView, TheVolumeSlidersStartAtThePlayersVolumesAndEnteringChangesNeither) {
    CGAudioHelper* audio = CGAudioHelper::getInstance();
    // Set before the view is built, and to two different values, so that sliders which swapped
    // their volumes would show.
    audio->setMusicVolume(0.3f);
    audio->setVoiceVolume(0.7f);
    // The fixture's view was built before these volumes were set, so a second one is made to read
    // them.
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    CGameClientView* view = viewOf(engine->view());
    // Volumes run from 0 to 1 and sliders in percent: 0.3 is 30.
    EXPECT_EQ(view->slider(true)->getPercent(), 30);
    EXPECT_EQ(view->slider(false)->getPercent(), 70);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->getVoiceVolume(), 0.7f);
    // The helper is one for the whole process, so the volumes are put back to full for the tests
    // that follow.
    audio->setMusicVolume(1);
    audio->setVoiceVolume(1);
}

TEST_F(TwoEightBarView, EachVolumeSliderSetsOnlyItsOwnVolumeAsItMoves) {
    CGAudioHelper* audio = CGAudioHelper::getInstance();
    engine::Node* panel = m_view->slider(true)->getParent();
    // The sliders lie on a panel that has to be open to take a touch. It is opened by hand at full
    // scale, so that the points worked out from a slider's size land on it.
    panel->setVisible(true);
    panel->setScale(1);
    // Touches a slider at a fraction of its width, halfway up. The point goes from the slider's
    // space to the world and then to window pixels, which is what touch() takes.
    const auto press = [](engine::ui::Slider* slider, float along) {
        const engine::Size size = slider->getContentSize();
        const engine::Vec2 pixel =
            engine::director().toWindow(slider->convertToWorldSpace({size.width * along, size.height / 2}));
        engine::director().touch(0, engine::TouchPhase::Began, pixel);
        engine::director().touch(0, engine::TouchPhase::Ended, pixel);
    };
    audio->setMusicVolume(0.5f);
    audio->setVoiceVolume(0.5f);
    press(m_view->slider(true), 0.1f);
    // The thumb follows a pixel position, so the volume is only near the fraction touched: 0.1
    // give or take 0.02.
    EXPECT_NEAR(audio->getMusicVolume(), 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(audio->getVoiceVolume(), 0.5f) << "the music slider leaves the effects";
    press(m_view->slider(false), 0.9f);
    EXPECT_NEAR(audio->getVoiceVolume(), 0.9f, 0.02f);
    // The music keeps the value of the first press, not the 0.5 set at the start.
    EXPECT_NEAR(audio->getMusicVolume(), 0.1f, 0.02f) << "the effects slider leaves the music";
    audio->setMusicVolume(1);
    audio->setVoiceVolume(1);
}

TEST_F(TwoEightBarView, ANoticeThatClosesTheTableClosesItWhicheverWayItsDialogCloses) {
    for (const char* button : {"Button_close", "Button_ok"}) {
        // A new engine and view for each button, as the first pass leaves its table closing.
        auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
        CGameClientView* view = viewOf(engine->view());
        m_scene->addChild(view);
        view->OnNotifyMsg(0x200, "您已被请出房间");
        // Gives the dialog time to come up before its button is looked for and touched.
        run(0.5f);
        const auto at = dialogButton(button);
        ASSERT_TRUE(at) << button;
        engine::director().touch(0, engine::TouchPhase::Began, engine::director().toWindow(*at));
        engine::director().touch(0, engine::TouchPhase::Ended, engine::director().toWindow(*at));
        // The close is looked for after a short run, not straight after the touch.
        run(0.05f);
        EXPECT_TRUE(view->isClosing()) << button;
        // Takes the view off the scene, so that the next pass has no old table in the way of its
        // touch.
        view->removeFromParent();
    }
}

} // namespace
} // namespace test
