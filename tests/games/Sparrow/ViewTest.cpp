/*
 * Feeds packed server records into the real Sparrow engine and checks what reaches the table, the
 * outgoing messages and the widgets. The engine handles each record and updates the view; tests
 * then read tiles through the view's card manager and sent messages from the fake kernel. Clocks,
 * the deal and animations advance as a test steps the scene, so waiting is written as a run of
 * frames. One derived fixture adds an offscreen window to measure the layout, and a lighter one
 * tries the clock, the dice and the standalone scene without the engine. Many table tests start
 * from the same rejoined game and rely on its exact tiles.
 */
#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/GameClientView.h"
#include "Classes/Games/Sparrow/RuleState.h"
#include "Classes/Games/Sparrow/SparrowAudio.h"
#include "Classes/Games/Sparrow/TextCut.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/games/common/FakeKernel.h"

#include "tests/games/common/RecordBytes.h"
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace XZDDSPARROW;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The real engine and screen on the built pack, the player on chair 2 (the fake kernel's seats are the chairs).
class SparrowViewTest : public test::SceneTest {
protected:
    // The roots are set in the constructor, ahead of SetUp, so that they are in place when the
    // view is created there.
    SparrowViewTest() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    // The order matters: the engine gets its kernel and the seats are filled before it is
    // initialised, and the view joins the scene before the users are announced to it. The closing
    // step lets one frame pass, so a test starts from a settled table.
    void SetUp() override {
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        // The fake kernel takes the first user seated as the player, so the own seat must come
        // before the loop over the other three.
        m_kernel.seat(kOwnSeat, 10, 1, 500);
        for (const std::uint16_t chair : {0, 1, 3})
            m_kernel.seat(chair, 20 + chair, 0, 700);
        ASSERT_TRUE(m_engine->OnInitGameEngine());
        m_scene->addChild(m_view);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        step();
    }
    // The scene lets go of the view before the engine is destroyed, and a last frame then runs
    // with both gone.
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    // Returns the engine's own verdict on the message, so a test can assert that the record was
    // accepted before looking at its effect.
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    // The frame count is truncated and one frame added, so the time asked for has passed in full
    // and even a zero runs one frame.
    void run(float seconds) { step(int(seconds / kFrame) + 1); }
    /// A game in play with the own player to discard: eleven tiles and a peng of 0x07.
    void rejoin() {
        // Eleven tiles and the three of the peng make fourteen, one more than a resting hand of
        // thirteen: the own player has a tile to discard. No current user is named, yet the clock
        // must still land on the own seat.
        CMD_S_StatusPlay play;
        play.wCurrentUser = kNoChair;
        play.cbDiscardCount = {2, 1, 0, 1};
        play.cbDiscardCard[0][0] = 0x05, play.cbDiscardCard[0][1] = 0x06;
        play.cbDiscardCard[1][0] = 0x21, play.cbDiscardCard[3][0] = 0x19;
        play.cbCardCount = 11;
        play.cbCardData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x05, 0x11, 0x12, 0x13, 0x19, 0x19};
        // Indexed by chair: chair 0 gets a kong and chair 2, the own one, the peng. The other two
        // have no melds, so their hands stay at thirteen.
        play.cbWeaveCount = {1, 0, 1, 0};
        play.WeaveItemArray[0][0] = {WIK_GANG, 0x27, {}};
        play.WeaveItemArray[2][0] = {WIK_PENG, 0x07, {}};
        const Bytes bytes = test::recordBytes(play);
        ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_MJ_PLAY, false, bytes.data(), bytes.size()));
        step();
    }
    MCardManager& cards() { return m_view->cards(); }
    // Tiles come in slot order with empty and hidden places skipped, so an index into the result
    // is not a slot number: after rejoin() entry 0 is the tile in slot 3.
    std::vector<std::uint8_t> shownOwn() const {
        std::vector<std::uint8_t> tiles;
        for (const MCardNode* node : m_view->cards().hand(kOwnSeat))
            if (node && node->isVisible()) tiles.push_back(node->getNumber());
        return tiles;
    }
    /// Where a finger taps the own hand's slot.
    engine::Vec2 slot(std::size_t i) const {
        // The index counts all places of the hand, hidden ones included. In the rejoined game
        // slot(3) is the first tile, 0x01, and slot(13) the last, 0x19.
        const MCardNode* node = m_view->cards().hand(kOwnSeat)[i];
        const engine::Rect area = node->GetAreaRect();
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    // Gives the bodies in the order they were sent. The kernel's list keeps growing, so a test
    // clears it when it wants to see only what a later step sends.
    std::vector<Bytes> sentOf(std::uint16_t sub) const {
        std::vector<Bytes> found;
        for (const auto& sent : m_kernel.sent)
            if (sent.sub == sub) found.push_back(sent.data);
        return found;
    }

    // Declared before the engine, which holds its address, so that the kernel is destroyed after
    // it.
    test::FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    // Borrowed: the view was handed to the engine when that was made, and nothing here deletes it.
    CGameClientView* m_view = nullptr;
};

TEST_F(SparrowViewTest, ARejoinedGameShowsEveryHandDiscardAndMeld) {
    rejoin();
    const auto& own = cards().hand(kOwnSeat);
    EXPECT_EQ(shownOwn(),
              (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04, 0x05, 0x05, 0x11, 0x12, 0x13, 0x19, 0x19}));
    // The hand is filled towards the right: 14 places less 11 tiles leaves slots 0 to 2 without a
    // tile, and the last tile sits in slot 13.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(own[i]->isVisible()) << "eleven tiles fill slots 3-13: " << i;
    EXPECT_TRUE(own[13]->isVisible());
    EXPECT_TRUE(own[0]->inMeld() && own[2]->inMeld() && !own[3]->inMeld()) << "the peng covers three slots";
    for (std::uint16_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(cards().discards(seat).size(), std::vector<std::size_t>({2, 1, 0, 1})[seat]) << seat;
    ASSERT_EQ(cards().melds(0).size(), 1u);
    // The snapshot gave the kong with its last field at the default, and that is shown as an
    // exposed one.
    EXPECT_EQ(cards().melds(0)[0]->kind(), MCardGroup::kExposedKong);
    ASSERT_EQ(cards().melds(kOwnSeat).size(), 1u);
    EXPECT_EQ(cards().melds(kOwnSeat)[0]->kind(), MCardGroup::kPeng);
    const auto shownOf = [&](std::uint16_t seat) {
        return std::ranges::count_if(cards().hand(seat), [](const MCardNode* node) { return node->isVisible(); });
    };
    // A kong holds four tiles but costs the hand only three, since a draw replaces the fourth: 13
    // - 3 = 10. Seat 1 has no meld and keeps all thirteen.
    EXPECT_EQ(shownOf(0), 10) << "thirteen less the kong's three";
    EXPECT_EQ(shownOf(1), 13);
    EXPECT_EQ(m_view->clockSeat(), kOwnSeat);
}

TEST_F(SparrowViewTest, AConfirmedDiscardTakesTheTileItNamesWhicheverTapOrClockSentIt) {
    rejoin();
    // One tap discards at once; the hand changes when the server confirms.
    tap(slot(13));
    // Slot 13 holds the second 0x19. One message with that single byte has gone out, and the hand
    // still shows eleven because sending removes nothing.
    ASSERT_EQ(sentOf(SUB_C_OUT_CARD), std::vector<Bytes>{{0x19}});
    EXPECT_EQ(shownOwn().size(), 11u);
    // A second tap before the confirmation names another tile; the confirmed one leaves, the tapped one stays.
    tap(slot(3));
    ASSERT_TRUE(
        game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = kOwnSeat, .cbOutCardData = 0x19})));
    // Only one of the two 0x19 leaves, and the 0x01 tapped last is still there: the tile is taken
    // from the server's message, not from the latest tap.
    EXPECT_EQ(shownOwn(), (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04, 0x05, 0x05, 0x11, 0x12, 0x13, 0x19}));
    EXPECT_EQ(cards().discards(kOwnSeat).size(), 1u);

    // The clock's discard empties the newest place at once; its confirmation clears nothing more.
    ASSERT_TRUE(game(SUB_S_SEND_CARD, test::recordBytes(CMD_S_SendCard{.cbCardData = 0x22, .wCurrentUser = kOwnSeat})));
    // Earlier discards are dropped from the record, so the check below sees only what the clock
    // sends.
    m_kernel.sent.clear();
    run(kDrawSeconds + 0.5f);
    ASSERT_EQ(sentOf(SUB_C_OUT_CARD), std::vector<Bytes>{{0x22}});
    // The ten tiles and the drawn 0x22 made eleven; the clock's own discard has already taken the
    // 0x22 away.
    EXPECT_EQ(shownOwn().size(), 10u);
    ASSERT_TRUE(
        game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = kOwnSeat, .cbOutCardData = 0x22})));
    // The same ten as before the draw. If the confirmation removed a tile a second time, one of
    // these would be missing.
    EXPECT_EQ(shownOwn(), (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04, 0x05, 0x05, 0x11, 0x12, 0x13, 0x19}));

    // A disabled tile takes no tap.
    m_kernel.sent.clear();
    tap(slot(5));
    // The discard just confirmed ended the own turn, so a tap on the hand must send nothing.
    EXPECT_TRUE(sentOf(SUB_C_OUT_CARD).empty());
}

TEST_F(SparrowViewTest, TheRuleStatesCardStatusFollowsTheOwnTurnToDiscard) {
    rejoin();
    MRuleAuxManager& rules = *MSingleton<MRuleAuxManager>::instance();
    // The rule state is a singleton shared by the whole process. It is forced to false first, so
    // that the true found below must come from the peng and not from an earlier test.
    rules.setCardStatus(false);
    // The rejoined hand holds the two 0x05 that this peng needs; chair 0 provides the third.
    ASSERT_TRUE(
        game(SUB_S_OPERATE_RESULT,
             test::recordBytes(CMD_S_OperateResult{
                 .wOperateUser = kOwnSeat, .wProvideUser = 0, .cbOperateCode = WIK_PENG, .cbOperateCard = 0x05})));
    EXPECT_TRUE(rules.getCardStatus()) << "a peng leaves the own player to discard";
    ASSERT_TRUE(
        game(SUB_S_OUT_CARD, test::recordBytes(CMD_S_OutCard{.wOutCardUser = kOwnSeat, .cbOutCardData = 0x19})));
    EXPECT_FALSE(rules.getCardStatus()) << "the confirmed discard ends the turn";
}

TEST_F(SparrowViewTest, TheExchangeTakesExactlyThreePicks) {
    CMD_S_GameStart start{.wBankerUser = 0};
    // Chair 0 is the banker, so the own hand has thirteen tiles and the fourteenth byte is zero,
    // for no tile. The tiles fill the places from 0, so slot(i) is the i-th value here.
    start.cbCardData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0};
    ASSERT_TRUE(game(SUB_S_GAME_START, test::recordBytes(start)));
    // Long enough for the deal to play out; picks are taken only once the exchange has begun.
    run(7.5f);
    ASSERT_TRUE(cards().exchanging()) << "the deal has ended";
    EXPECT_EQ(m_view->clockSeat(), kOwnSeat);
    for (const std::size_t i : {0, 1})
        tap(slot(i));
    m_view->onTradeCard();
    EXPECT_TRUE(sentOf(SUB_C_CHANGE_CARD).empty()) << "two picks";
    tap(slot(2));
    tap(slot(3));
    // The newest pick stands first. Taps on slots 0 to 3 pick 0x01, 0x02, 0x03 and 0x04; the
    // fourth pushes out 0x01 and leaves 0x04, 0x03, 0x02.
    EXPECT_EQ(cards().picks(), (std::vector<std::uint8_t>{0x04, 0x03, 0x02})) << "a fourth pick drops the first";
    m_view->onTradeCard();
    ASSERT_EQ(sentOf(SUB_C_CHANGE_CARD).size(), 1u);
    // The message carries the picks in that same order, and the exchange closes on sending,
    // without waiting for an answer.
    EXPECT_EQ(sentOf(SUB_C_CHANGE_CARD)[0], (Bytes{0x04, 0x03, 0x02}));
    EXPECT_FALSE(cards().exchanging());
}

TEST_F(SparrowViewTest, ARaisedPickTappedAgainDropsAndTheClockGivesPlacesTwelveElevenAndTen) {
    CMD_S_GameStart start{.wBankerUser = 0};
    start.cbCardData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0};
    ASSERT_TRUE(game(SUB_S_GAME_START, test::recordBytes(start)));
    run(7.5f);
    // The spot is taken while the tile is still down. Once picked it stands higher by kPickRise,
    // so the second tap adds that rise to hit it.
    const engine::Vec2 first = slot(4);
    tap(first);
    tap(first + engine::Vec2{0, MCardManager::kPickRise});
    EXPECT_TRUE(cards().picks().empty());
    // With no picks left, the clock chooses for the player, counting down from place 12: the hand
    // holds 0x23 there, 0x22 in 11 and 0x21 in 10. The run covers the whole exchange time although
    // part of it may have gone already.
    run(kExchangeSeconds + 0.5f);
    ASSERT_EQ(sentOf(SUB_C_CHANGE_CARD).size(), 1u);
    EXPECT_EQ(sentOf(SUB_C_CHANGE_CARD)[0], (Bytes{0x23, 0x22, 0x21}));
}

TEST_F(SparrowViewTest, DiscardsRunNineARowAndOnlyDeckTilesAreLaid) {
    rejoin();
    // The rejoined game left this seat one discard, at index 0. Ten more make eleven, so index 10
    // is the last of those added here.
    for (int k = 0; k < 10; ++k)
        cards().addOutCard(1, 0x11);
    const auto& right = cards().discards(1);
    ASSERT_EQ(right.size(), 11u);
    EXPECT_EQ(right[10]->getPosition().x, right[0]->getPosition().x - right[0]->GetCardSize().width)
        << "the tenth of this batch starts the right seat's second row";
    // Neither 0x31 nor 0 is a tile of the deck, so both are passed over and the count stays at
    // eleven.
    cards().addOutCard(1, 0x31);
    cards().addOutCard(1, 0);
    EXPECT_EQ(cards().discards(1).size(), 11u);
}

/// The table drawn on a real context, at the client's window size. With QUENMARIX_SHOTS naming a folder, its
/// pictures are saved there.
class SparrowShot : public SparrowViewTest {
protected:
    // The window opens before the base SetUp builds the view, so that all of it is made with a
    // context in place. If no window can be had, the assertion leaves here and the test body is
    // skipped.
    void SetUp() override {
        std::string error;
        m_window = test::openOffscreenWindow("sparrow", 1280, 720, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(1280, 720);
        SparrowViewTest::SetUp();
        engine::director().setDesignSize(CGameClientView::kDesign);
    }
    void TearDown() override {
        // The view and the engine go while the context still exists; the window is closed only
        // after them.
        SparrowViewTest::TearDown();
        m_window.reset();
    }
    // The frame is drawn and read back in every run; only the saving depends on the environment
    // variable.
    void shoot(const char* name) {
        engine::director().draw(engine::renderer());
        engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
    }
    std::unique_ptr<engine::GlWindow> m_window;
};

/// The world boxes of the shown pictures under `node`, itself included.
void shownPictures(const engine::Node* node, std::vector<engine::Rect>& boxes) {
    // A hidden node hides its whole branch, so its children are not visited even when their own
    // flags say visible.
    if (!node->isVisible()) return;
    // Only sprites give a box. Other nodes, such as groups, are just walked through to reach the
    // pictures inside.
    if (dynamic_cast<const engine::Sprite*>(node)) boxes.push_back(node->getWorldBoundingBox());
    for (const auto& child : node->getChildren())
        shownPictures(child.get(), boxes);
}

TEST_F(SparrowShot, AnOfferLiesOnNoTileAndNoClockPlaceOfAFullTable) {
    rejoin();
    // Three rows of own discards, two of every other seat's, melds at every seat, the own peng made a kong.
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        for (std::size_t k = cards().discards(seat).size(); k < (seat == kOwnSeat ? 27u : 18u); ++k)
            cards().addOutCard(seat, std::uint8_t(0x21 + k % 9));
    cards().onOperateWanGang(kOwnSeat, 0x07);
    cards().onOperatePeng(1, 0x13, 0);
    cards().onOperatePeng(3, 0x14, 0);
    ASSERT_TRUE(game(SUB_S_OPERATE_NOTIFY, test::recordBytes(CMD_S_OperateNotify{
                                               .cbActionCard = 0x19, .cbActionMask = WIK_CHI_HU | WIK_GANG})));
    step();
    shoot("sparrow-offer-full-table.png");

    std::vector<engine::Rect> tiles;
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        for (const MCardNode* node : cards().hand(seat))
            shownPictures(node, tiles);
        for (const MCardNode* node : cards().discards(seat))
            shownPictures(node, tiles);
        for (const MCardGroup* group : cards().melds(seat))
            shownPictures(group, tiles);
    }
    // Guards the overlap checks, which would pass on an empty list. The discards are 27 + 3 * 18 =
    // 81, so passing 100 means that hands and melds were collected as well.
    ASSERT_GT(tiles.size(), 100u);
    // The top seat's discards stand clear of its hand.
    for (const MCardNode* hand : cards().hand(0)) {
        if (!hand->isVisible()) continue;
        for (const MCardNode* discard : cards().discards(0))
            EXPECT_FALSE(hand->getWorldBoundingBox().intersects(discard->getWorldBoundingBox()));
    }
    // Every place the clock can take counts as occupied, not just the present one. Each box is
    // centred on its place, hence half the size taken off on both axes.
    const engine::Size clock = m_view->clock()->getContentSize();
    for (const engine::Vec2 place : CGameClientView::kClockPlaces)
        tiles.push_back({place.x - clock.width / 2, place.y - clock.height / 2, clock.width, clock.height});
    // All four buttons are expected although the mask offers only a win and a kong, so each must
    // find free room.
    for (const char* name : {"btnHu", "btnGang", "btnPeng", "btnPass"}) {
        const auto* button = m_view->getChildByName<engine::ui::Button>(name);
        ASSERT_TRUE(button && button->isVisible()) << name;
        const engine::Rect box = button->getWorldBoundingBox();
        for (const engine::Rect& tile : tiles)
            EXPECT_FALSE(box.intersects(tile))
                << name << " lies on [" << tile.x << ", " << tile.y << ", " << tile.width << ", " << tile.height << "]";
    }
}

TEST_F(SparrowViewTest, ReadyAfterTheEndPanelClearsTheTableAndLeavingAsksByTheGamesState) {
    rejoin();
    // The end message only sets the ended state; it is the continue step below that empties melds
    // and discards.
    CMD_S_GameEnd end;
    end.lGameScore = {-10, -10, 20, 0};
    ASSERT_TRUE(game(SUB_S_GAME_END, test::recordBytes(end)));
    EXPECT_TRUE(m_view->state().gameEnded);
    m_view->onGameEndContinue();
    step();
    EXPECT_TRUE(cards().melds(0).empty());
    EXPECT_TRUE(cards().discards(0).empty());
    EXPECT_FALSE(m_view->gameRunning()) << "a free table asks the plain question";

    // The free scene is accepted with no data at all.
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_MJ_FREE, false, nullptr, 0));
    EXPECT_FALSE(m_view->gameRunning());
    m_view->onReady();
    CMD_S_GameStart start{.wBankerUser = 0};
    start.cbCardData = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0};
    ASSERT_TRUE(game(SUB_S_GAME_START, test::recordBytes(start)));
    EXPECT_TRUE(m_view->gameRunning()) << "leaving now warns of the penalty";
}

// Checks two lookups that need no scene: names shortened to ten bytes plus dots, and sound paths
// built from the speaker's kind. Chinese characters take three bytes each in UTF-8, so "ab" and
// two of them use eight, and a third would reach eleven and is dropped whole. A name of exactly
// ten bytes already gets the dots.
TEST(SparrowTexts, NamesAreCutAtACharacterBoundaryWithinTenBytes) {
    EXPECT_EQ(seatName("abcdefghi"), "abcdefghi") << "nine bytes";
    EXPECT_EQ(seatName("abcdefghij"), "abcdefghij...");
    EXPECT_EQ(seatName("一二三四"), "一二三...") << "twelve bytes: three characters fit in ten";
    EXPECT_EQ(seatName("ab一二三四"), "ab一二...");
    EXPECT_EQ(MAudioManager::pathOf("hu.mp3", MAudioManager::kMan), "man/hu.mp3");
    // A kind that does not exist falls back to the man's folder.
    EXPECT_EQ(MAudioManager::pathOf("hu.mp3", 5), "man/hu.mp3");
    EXPECT_EQ(MAudioManager::pathOf("hu.mp3", MAudioManager::kWoman), "woman/hu.mp3");
    EXPECT_EQ(MAudioManager::pathOf("sezi.mp3", MAudioManager::kCommon), "common/sezi.mp3");
    EXPECT_EQ(MAudioManager::voiceLines().front(), "1_wan.mp3");
    EXPECT_EQ(MAudioManager::voiceLines().back(), "zimo.mp3");
}

// Counts the ends a clock reports, so that a test can tell one report from a repeated one.
class CountingReceiver final : public ClockEvent {
public:
    void ClockEnd() override { ++ends; }
    int ends = 0;
};

class SparrowWidgets : public test::SceneTest {
protected:
    SparrowWidgets() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    void run(float seconds) { step(int(seconds / kFrame) + 1); }
    // Puts the resource folder on the search path, so that the tests can name pictures by their
    // bare file names.
    void SetUp() override { engine::files().addSearchPath((m_home.path() / "xlchsparrow_res").string() + "/", true); }
};

TEST_F(SparrowWidgets, TheClockWarnsShakesOnlyWhenAskedAndReportsOnceAfterItsSeconds) {
    auto clock = SparrowClockCtrl::create("xlch_aux_clock.png", "xlch_aux_clock_num.png", "0123456789");
    ASSERT_TRUE(clock);
    m_scene->addChild(clock);
    CountingReceiver receiver;
    clock->setClockEvent(&receiver);
    int warnings = 0;
    clock->onWarning = [&] { ++warnings; };
    // Twenty seconds, with warnings from three on. The text shows whole seconds left in two
    // digits: after 16.5 s it reads 04, after 17.5 s 03, and that change brings the first warning
    // and the shaking.
    clock->StartClock(20, 3);
    EXPECT_EQ(clock->describeText(), "20");
    run(16.5f);
    EXPECT_EQ(clock->describeText(), "04");
    EXPECT_FALSE(clock->shaking());
    run(1);
    EXPECT_EQ(clock->describeText(), "03");
    EXPECT_TRUE(clock->shaking());
    EXPECT_EQ(warnings, 1);
    run(2);
    EXPECT_EQ(clock->describeText(), "01");
    EXPECT_EQ(receiver.ends, 0);
    run(1);
    EXPECT_EQ(receiver.ends, 1);
    // One warning each at 03, 02 and 01. Reaching zero gives none; it reports the end and hides
    // the clock.
    EXPECT_EQ(warnings, 3);
    EXPECT_FALSE(clock->isVisible());

    warnings = 0;
    // Warnings come as the number changes, and this clock already starts at its threshold, so 03
    // itself passes without one.
    clock->StartClock(3, 3);
    run(3.2f);
    EXPECT_EQ(warnings, 2) << "a clock of three warns at 02 and 01";
    EXPECT_FALSE(clock->shaking());
    EXPECT_EQ(receiver.ends, 2);

    clock->StartClock(5, 5);
    run(2);
    // Closed after two of its five seconds. The five run afterwards go past the original end, so a
    // clock still counting would have reported a third time.
    clock->CloseClock();
    run(5);
    EXPECT_EQ(receiver.ends, 2) << "closed before zero";
}

TEST_F(SparrowWidgets, TheDiceReportTheirEndOnceAfterAboutThreeSeconds) {
    auto dice = SparrowSiceLayer::create(2, 5);
    ASSERT_TRUE(dice);
    m_scene->addChild(dice);
    int ends = 0;
    dice->Funend = [&] { ++ends; };
    // Points are held to 1 to 6: 9 becomes 6 and 0 becomes 1.
    dice->setPoint(9, 0);
    EXPECT_EQ(dice->first(), 6) << "a point off the die shows its nearest face";
    EXPECT_EQ(dice->second(), 1);
    dice->showSice();
    // The two runs bracket the end: not yet after 3.1 s, done by about 3.5 s. The later three
    // seconds show that it does not report again.
    run(3.1f);
    EXPECT_EQ(ends, 0);
    run(0.4f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(dice->isVisible());
    run(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(SparrowWidgets, TheStandaloneSceneBuildsItsControlsAndReportsTheOfferedOperations) {
    MSceneManager scenes;
    engine::Scene* scene = scenes.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scenes.scene(), scene) << "made once";
    MGameRender* render = scenes.getGameRender();
    ASSERT_NE(render, nullptr);
    MRuleAuxManager rules;
    rules.initGame(render);
    EXPECT_NE(render->getChildByName("btn_change_table.png"), nullptr);
    // Pairs an operation mask with the bits the rules report for it. Both 0x10 and 0x40 count as a
    // kong, and 0x98 is 0x80 + 0x10 + 0x08, so it reports all three bits. A mask of zero reports
    // nothing, yet the menu still opens.
    const struct {
        int mask;
        int reported;
    } masks[] = {{0x80, MRuleAuxManager::kWinBit},
                 {0x10, MRuleAuxManager::kKongBit},
                 {0x40, MRuleAuxManager::kKongBit},
                 {0x08, MRuleAuxManager::kPengBit},
                 {0x98, MRuleAuxManager::kWinBit | MRuleAuxManager::kKongBit | MRuleAuxManager::kPengBit},
                 {0x00, 0}};
    for (const auto& c : masks) {
        rules.setOperateCtrl(c.mask);
        EXPECT_EQ(rules.getOperateCtrl(), c.reported) << c.mask;
        EXPECT_TRUE(rules.operateMenu()->isVisible());
    }
    rules.setOperatePass();
    EXPECT_FALSE(rules.operateMenu()->isVisible());
    // A chair is set first, so that changing the table has something to clear.
    rules.setChairID(2);
    rules.changeTable();
    EXPECT_EQ(rules.getChairID(), MRuleAuxManager::kNoChair);
    EXPECT_FALSE(rules.getLackCardMode()) << "nothing sets the missing-suit mode";
}

TEST_F(SparrowWidgets, TheStandaloneSceneDiscardsDrawsAndAchievesItsTask) {
    auto render = MGameRender::create();
    m_scene->addChild(render, 2);
    MRuleAuxManager rules;
    rules.initGame(render.get());
    MCardManager& cards = render->cards();
    cards.initCard(render.get(), nullptr);
    // Fourteen tiles: a pair of 0x01 for the discard by value, and 0x29 last, which must still be
    // the newest tile after the hand has been put in order.
    const std::vector<std::uint8_t> hand{0x01, 0x01, 0x02, 0x03, 0x11, 0x12, 0x13,
                                         0x14, 0x15, 0x21, 0x22, 0x23, 0x24, 0x29};
    cards.setSelfStandCard(hand);
    cards.restoreStandCard();
    cards.selfCardSequence(false);
    ASSERT_EQ(cards.ownNewest(), 0x29);
    rules.setCardStatus(true);

    // The call returns the tile it discarded and ends the turn. A second call finds the newest
    // place empty and returns 0.
    EXPECT_EQ(rules.cbOutCard(), 0x29) << "the clock's discard is the newest tile";
    EXPECT_FALSE(rules.getCardStatus());
    EXPECT_EQ(cards.ownTiles().size(), 13u);
    EXPECT_EQ(cards.ownNewest(), 0);
    EXPECT_EQ(rules.cbOutCard(), 0) << "no newest tile: nothing goes";
    // A tile from the hand: the first place that holds it, one of the pair.
    rules.outCard(kOwnSeat, 0x01);
    auto own = cards.ownTiles();
    EXPECT_EQ(own.size(), 12u);
    EXPECT_EQ(std::ranges::count(own, 0x01), 1);
    ASSERT_EQ(cards.discards(kOwnSeat).size(), 2u);
    EXPECT_EQ(cards.discards(kOwnSeat)[1]->getNumber(), 0x01);

    rules.getCard(1);
    ASSERT_TRUE(cards.hand(1)[MCardManager::kSlots - 1]->isVisible()) << "another seat's draw shows";
    // For another seat the drawn tile in the last place goes, and the value named in the call is
    // what lands among the discards.
    rules.outCard(1, 0x05);
    EXPECT_FALSE(cards.hand(1)[MCardManager::kSlots - 1]->isVisible());
    EXPECT_EQ(cards.discards(1).size(), 1u);

    // The flag depends on the task's text: the bare name leaves it unset even after the check at
    // 2.5 s, while the text ending in 已达成 sets it.
    rules.setTask("任务一");
    rules.taskAchievedAnim();
    run(3);
    EXPECT_FALSE(rules.taskAchieved());
    rules.setTask("任务一 已达成");
    rules.taskAchievedAnim();
    run(2);
    EXPECT_FALSE(rules.taskAchieved()) << "checked after 2.5 s";
    run(1);
    EXPECT_TRUE(rules.taskAchieved());
}

} // namespace
