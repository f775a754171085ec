// The lobby's menus and keys: the back key's question and the pages it closes, leaving for the log-on scene, the
// bank password kept across the settings, the grouping countdown, the table widget's places, and screenshots.
#include "Classes/Scenes/GDistribute.h"
#include "Classes/Scenes/RoomListPage.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/TrumPetHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/MissionServerSink.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "tests/lobby/LobbyFixture.h"

namespace lobby_test {
namespace {

// Sends the key through the engine's event dispatcher and never calls the lobby itself, so these
// tests also cover the listener that receives it.
void pressBack() {
    engine::eventDispatcher().dispatchKey(engine::KeyCode::Back, true);
}

TEST_F(LobbyTest, TheBackKeyAsksBeforeLeavingAndClosesOnlySomePages) {
    pressBack();
    EXPECT_EQ(dialogText(), "是否返回登录？");
    // The same key both opens and closes the question, so an even number of presses leaves the
    // lobby as it was.
    pressBack();
    EXPECT_FALSE(dialogText()) << "a second press closes the question";

    engine::Scene* scene = engine::director().runningScene();
    struct Case {
        int tag;
        bool closed;
    };
    // The lottery (1120) and shop (1122) pages stay: the back key does nothing there.
    for (const Case& c : {Case{1112, true}, Case{1119, true}, Case{1120, false}, Case{1122, false}}) {
        // A bare node under the page's tag is enough here, because the back key finds the page to
        // close by its tag alone. The case needs neither the page's class nor its layout.
        scene->addChild(engine::Node::create(), 1, c.tag);
        pressBack();
        EXPECT_EQ(scene->getChildByTag(c.tag) == nullptr, c.closed) << c.tag;
        // One press does one thing: a press that closes a page must not go on to ask about
        // leaving, and a page that ignores the key must not let the question through either.
        EXPECT_FALSE(dialogText()) << c.tag;
        // The pages that ignored the key are still on the scene, and one left behind would take
        // the press meant for the next case.
        scene->removeChildByTag(c.tag);
    }
}

TEST_F(LobbyTest, LeavingForTheLogonSceneClosesTheRoomAndForgetsTheLobby) {
    openRooms("landlord");
    enterFirstRoom("landlord");
    ASSERT_TRUE(run([&] { return lobby().tablesPanel()->isVisible(); }));
    step(0.6f);
    tapNode(find("btnList"));
    // Fatal, since the lines below dereference existing() without another check.
    ASSERT_NE(RoomListPage::existing(), nullptr);
    // The list fills from the room's reply, which a loaded machine may bring some frames later.
    EXPECT_TRUE(run([] { return RoomListPage::existing()->list()->getItemCount() > 0; }));
    RoomListPage::existing()->close();
    // The overlay is put up so that leaving has something to take down. Without it the check on
    // GDistribute::existing() at the end would hold even if leaving ignored the overlay.
    GDistribute::getInstance()->show();

    // The grouping overlay does not swallow the key, and the question still comes up over it.
    pressBack();
    ASSERT_EQ(dialogText(), "是否返回登录？");
    step(0.6f);
    tapNode(find("Button_ok"));
    ASSERT_TRUE(run([] { return engine::director().runningScene()->getName() == kLogonScene; }));
    EXPECT_EQ(CGPlazaCenter::share()->currentRoom(), nullptr);
    EXPECT_EQ(CGSceneHelper::getInstance()->serverSink(), nullptr) << "the room's receiver goes with the lobby";
    EXPECT_EQ(RoomListPage::existing(), nullptr);
    EXPECT_EQ(GDistribute::existing(), nullptr);
    // The lobby can still be read after its scene was replaced because the fixture's m_lobby holds
    // a reference to it.
    EXPECT_EQ(lobby().carousel().pageView()->getPageCount(), 0u);
}

TEST_F(LobbyTest, ALobbyThatGoesOtherwiseIsNoLongerTheRoomsReceiversLobby) {
    openRooms("landlord");
    enterFirstRoom("landlord");
    ASSERT_TRUE(run([&] { return lobby().tablesPanel()->isVisible(); }));
    CMissionServerSink* sink = CGSceneHelper::getInstance()->serverSink();
    ASSERT_NE(sink, nullptr);
    // The receiver knows its lobby by a plain pointer, which is why the lobby has to take itself
    // out of it when it goes.
    EXPECT_EQ(sink->plazaSink(), m_lobby.get());
    // The scene is swapped directly, without the question or leaveForLogon(), so only the lobby's
    // own departure can clear the pointer.
    engine::director().replaceScene(engine::Scene::create());
    // Both steps are needed: the replaced scene lets go of the lobby, but the fixture's reference
    // would keep it alive and the receiver's pointer set.
    m_lobby = nullptr;
    step(0.1f);
    // The receiver is read after the lobby is gone, so on this path it has to outlive it. On the
    // way to the log-on scene the navigator lets go of it instead.
    EXPECT_EQ(sink->plazaSink(), nullptr);
}

TEST_F(LobbyTest, TheSettingsKeepTheBankPasswordAndLoggingOutForgetsIt) {
    CGlobalUserInfo& user = *CGPlazaCenter::share()->userInfo();
    // One character is enough to stand for a password, since a first unit of 0 is what counts as
    // having none.
    user.bankPassword[0] = u'8';
    lobby().mainPanel().setBottomMenuVisible(false);
    step(0.6f);
    engine::ui::Button* settings = lobby().mainPanel().moreList().back();
    // The button is picked by position, as the last of the list, so its name is checked first. If
    // the order changes, the test stops here and does not tap some other button.
    ASSERT_EQ(settings->getName(), "btnSet");
    tapNode(settings);
    EXPECT_EQ(user.bankPassword[0], u'8');
    // Called directly, which skips the back key's question but takes the same way out.
    lobby().leaveForLogon();
    EXPECT_EQ(user.bankPassword[0], 0);
}

TEST_F(LobbyTest, AClosedRoomBringsBackItsRoomList) {
    openRooms("landlord");
    enterFirstRoom("landlord");
    ASSERT_TRUE(run([&] { return lobby().tablesPanel()->isVisible(); }));
    // The call is made on the lobby itself, and the panels are read with no step in between, so
    // the switch back to the room list has to be complete when it returns.
    lobby().serverShutdown();
    EXPECT_TRUE(lobby().roomsPanel()->isVisible());
    EXPECT_FALSE(lobby().tablesPanel()->isVisible());
    EXPECT_EQ(lobby().carousel().pageView()->getPageCount(), 0u);

    step(0.6f);
    tapNode(find("btnBack"));
    EXPECT_TRUE(lobby().gamesPanel()->isVisible());
    EXPECT_FALSE(lobby().inRoomsOrTables());
    // The room is given up at the latest on the way back to the games, after which a new room can
    // be entered from a clean state.
    EXPECT_EQ(CGPlazaCenter::share()->currentRoom(), nullptr);
}

TEST_F(LobbyTest, TheGroupingTextCountsDownAndStartsAgainWhenNoMatchWasFound) {
    GDistribute& grouping = *GDistribute::getInstance();
    grouping.show();
    // The count starts at 15 and each step takes one off, so the first text seen says 14 and the
    // fifteenth says 0.
    for (int second = 14; second >= 0; --second) {
        step(1);
        ASSERT_EQ(grouping.text(), fmt::format("系统正在进行分组...{}s", second));
    }
    // The sixteenth step does not go below 0: it puts the count back to 15 and changes the
    // wording.
    step(1);
    EXPECT_EQ(grouping.text(), "暂无匹配玩家系统重新分组...15s");
    EXPECT_TRUE(grouping.regrouping());
    grouping.closeDistibute();
    // The count stood at 15 when the overlay closed, so a timer still running would bring it to 14
    // here.
    step(1);
    EXPECT_EQ(grouping.countdown(), 15) << "the countdown stops with the overlay";
}

TEST(TablePlaces, ChairsTakeTheirPlacesAndCountsWithoutARowGetNoTable) {
    using Places = std::array<int, CGTable::kPlaces>;
    // The places are optional because one chair's row is all zeros and could not otherwise be told
    // from a count that has no row.
    struct Case {
        std::uint16_t chairs;
        std::uint32_t mask;
        std::optional<Places> places;
    };
    // A short list such as {6, 2} is filled up with zeros to kPlaces, and the comparison covers
    // those too, so unused entries have to be 0. Mask 10 swaps the places within each pair of the
    // four-chair row: 1, 2, 5, 6 becomes 2, 1, 6, 5.
    for (const Case& c :
         {Case{1, 0, Places{0}}, Case{2, 0, Places{6, 2}}, Case{4, 0, Places{1, 2, 5, 6}},
          Case{4, 10, Places{2, 1, 6, 5}}, Case{8, 0, Places{0, 1, 2, 3, 4, 5, 6, 7}}, Case{0, 0, std::nullopt},
          Case{9, 0, std::nullopt}, Case{99, 0, std::nullopt}, Case{100, 0, std::nullopt}}) {
        EXPECT_EQ(CGTable::placesFor(c.chairs, c.mask), c.places) << c.chairs << " chairs, mask " << c.mask;
    }
}

TEST_F(LobbyTest, AFourChairTableWithMaskTenOffersTwoChairsAndTheTwoPeoplePicture) {
    // Mask 10 is binary 1010, with bits 1 and 3 set, and those are the chairs that get no button.
    auto table = CGTable::create(4, 4, 10, nullptr, {});
    ASSERT_TRUE(table);
    EXPECT_NE(table->chairButton(0), nullptr);
    EXPECT_EQ(table->chairButton(1), nullptr);
    EXPECT_NE(table->chairButton(2), nullptr);
    EXPECT_EQ(table->chairButton(3), nullptr);
    // Tables are numbered from 1 for the player and padded to three digits, so id 4 reads "005".
    EXPECT_EQ(static_cast<engine::ui::Text*>(table->getChildByName("tableNum"))->getString(), "005");
    // A chair count without a row of places gives no widget at all, so callers have to check what
    // create() returns.
    EXPECT_FALSE(CGTable::create(0, 0, 0, nullptr, {}));
    EXPECT_FALSE(CGTable::create(0, 12, 0, nullptr, {}));
}

/// The lobby with the stand-in's broadcast texts, as a person sees it.
class ShotsTest : public LobbyTest {
protected:
    bool webService() const override { return true; }
};

TEST_F(ShotsTest, Screenshots) {
    // The broadcast texts come from a web request, so they are awaited before the first picture.
    // Otherwise the bar could be empty in it.
    ASSERT_TRUE(run([] { return !TrumPetHelper::getInstance()->texts().empty(); }, 10));
    step(1.5f);
    screenshot("lobby");
    openRooms("landlord");
    step(1);
    screenshot("rooms");
    enterFirstRoom("landlord");
    ASSERT_TRUE(run([&] { return lobby().tablesPanel()->isVisible(); }));
    step(1);
    screenshot("tables");
    tapNode(find("btnBack"));
    step(1);
    GDistribute::getInstance()->show();
    step(1);
    screenshot("grouping");
}

} // namespace
} // namespace lobby_test
