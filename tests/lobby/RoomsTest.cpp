// From a game's room list to a seat: the rows, entering a room, the table carousel, sitting down, the rooms that
// seat the player directly, and the password panels.
#include "Classes/Scenes/GDistribute.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "tests/lobby/LobbyFixture.h"

namespace lobby_test {
namespace {

// Accepts a null row, and answers "(none)" when the row or the label is missing, so that a
// comparison fails with a readable text and does not crash.
std::string textOf(engine::Node* row, std::string_view name) {
    auto* text = row ? row->getChildByName<engine::ui::Text>(name) : nullptr;
    return text ? text->getString() : std::string("(none)");
}

// Asked anew each time and not kept, because the current room is null before a connection and
// changes as rooms are entered and left.
CMServerCenter* room() {
    return CGPlazaCenter::share()->currentRoom();
}

class TablesTest : public LobbyTest {
protected:
    /// Enters the first landlord room and waits for its carousel.
    void enterLandlordTables() {
        openRooms("landlord");
        enterFirstRoom("landlord");
        ASSERT_TRUE(run([&] { return lobby().tablesPanel()->isVisible(); }));
        step(0.6f);
    }
    // Gives the table ids from left to right, with -1 for a page that holds no table, so a whole
    // carousel state compares as one list.
    std::vector<int> shownTables() const {
        std::vector<int> ids;
        for (std::size_t page = 0; page < PlazaTableCarousel::kPages; ++page) {
            CGTable* table = lobby().carousel().tableOnPage(page);
            ids.push_back(table ? table->tableID() : -1);
        }
        return ids;
    }
};

TEST_F(LobbyTest, TheRoomListShowsTheGamesListedRoomsInSortOrder) {
    openRooms("landlord");
    engine::ui::ListView* list = lobby().roomLists().listOf("landlord");
    // Fatal, because the rows below are fetched by index.
    ASSERT_EQ(list->getItemCount(), 4u);
    EXPECT_EQ(textOf(list->getItem(0), "roomName"), "斗地主 初级场");
    EXPECT_EQ(textOf(list->getItem(1), "roomName"), "斗地主 中级场");
    EXPECT_EQ(textOf(list->getItem(2), "roomName"), "斗地主 私人场");
    EXPECT_EQ(textOf(list->getItem(3), "roomName"), "斗地主 匹配场");
    EXPECT_EQ(textOf(list->getItem(0), "peopleNum"), "120");
    EXPECT_EQ(textOf(list->getItem(1), "condtitionalNum"), "5000");
    // Every game of the lobby has its list, the filled ones tagged; "jxh" has no kind and so no rows.
    EXPECT_EQ(list->getTag(), PlazaRoomLists::kFilledTag);
    EXPECT_EQ(lobby().roomLists().listOf("jxh")->getItemCount(), 0u);
}

TEST(RoomOccupancy, ThePictureFollowsHowFullTheRoomIs) {
    struct Case {
        std::uint32_t onLine, full;
        const char* picture;
    };
    // The upper bounds are inclusive: 20 of 100 is still "Xian" and 21 is "Liang", 80 is "Ji" and
    // 81 is "Man". A capacity of 0 gives the emptiest picture, so it must not be divided by, and
    // more players than places stay at the fullest one.
    for (const Case& c : {Case{0, 0, "Xian"}, Case{20, 100, "Xian"}, Case{21, 100, "Liang"}, Case{41, 100, "Mang"},
                          Case{61, 100, "Ji"}, Case{80, 100, "Ji"}, Case{81, 100, "Man"}, Case{500, 100, "Man"}}) {
        EXPECT_EQ(PlazaRoomLists::statusPicture(c.onLine, c.full),
                  fmt::format("imgPlazaGameRoomItem/imgPlazaGameRoomItem_{}.png", c.picture))
            << c.onLine << "/" << c.full;
    }
}

TEST_F(TablesTest, TheCarouselShowsTheLastFirstAndSecondTableAndTurnsRoundTheRoom) {
    enterLandlordTables();
    EXPECT_FALSE(lobby().gamesPanel()->isVisible());
    EXPECT_FALSE(lobby().roomsPanel()->isVisible());
    // The room has ten tables, ids 0 to 9. Table 0 starts in the middle, so its left neighbour
    // wraps round to 9.
    EXPECT_EQ(shownTables(), (std::vector<int>{9, 0, 1}));
    EXPECT_EQ(lobby().carousel().pageView()->getCurrentPageIndex(), 1u);

    tapNode(find("Button_toLeft"));
    step(1.5f);
    // One turn to the left brings 9 to the middle, with 8 before it and 0 after it across the
    // wrap.
    EXPECT_EQ(lobby().carousel().indexes(), (std::array<int, 3>{8, 9, 0}));
    EXPECT_EQ(shownTables(), (std::vector<int>{8, 9, 0}));
    // The middle page is the current one again after the turn: the three pages are refilled around
    // the new table, which is how three pages serve a room of any size.
    EXPECT_EQ(lobby().carousel().pageView()->getCurrentPageIndex(), 1u);
    tapNode(find("Button_toRight"));
    step(1.5f);
    tapNode(find("Button_toRight"));
    step(1.5f);
    // Two turns to the right from 9 pass 0 and stop at 1, so the three indexes are 0, 1 and 2.
    EXPECT_EQ(lobby().carousel().indexes(), (std::array<int, 3>{0, 1, 2}));
}

TEST_F(TablesTest, ATypedTableNumberIsCheckedAndBroughtToTheMiddle) {
    enterLandlordTables();
    auto* field = static_cast<engine::ui::TextField*>(find("EnterTextField"));
    struct Case {
        const char* typed;
        const char* dialog;
    };
    // Numbers are typed from 1, so in a room of ten tables 0 and 11 are the nearest ones outside.
    // Text that is not wholly a number gets the same answer as a number out of range.
    for (const Case& c : {Case{"", "请输入桌子号!"}, Case{"0", "您输入的桌子号不存在!"},
                          Case{"11", "您输入的桌子号不存在!"}, Case{"x3", "您输入的桌子号不存在!"}}) {
        field->setString(c.typed);
        tapNode(find("Button_EnterByIndex"));
        EXPECT_EQ(dialogText(), c.dialog) << c.typed;
        // The dialog is closed before the next case so that its answer is not mistaken for the new
        // one and the button can be tapped again.
        closeDialog();
        step(0.3f);
    }
    field->setString("7");
    tapNode(find("Button_EnterByIndex"));
    EXPECT_EQ(dialogText(), std::nullopt);
    // Typed number 7 is index 6. It is first put on the right-hand page, while 9 and 0 keep their
    // places, and the carousel then turns to it.
    EXPECT_EQ(lobby().carousel().indexes(), (std::array<int, 3>{9, 0, 6}));
    step(1.5f);
    // Once the turn is over the wanted table is in the middle, and the page's widget agrees with
    // the index.
    EXPECT_EQ(lobby().carousel().indexes()[1], 6);
    EXPECT_EQ(shownTables()[1], 6);
}

TEST_F(TablesTest, ATapOnAFreeChairSitsDownAndStartsTheGame) {
    enterLandlordTables();
    // Page 1 is the middle one and shows table 0 on entering, which is the table id expected of
    // the seat below.
    CGTable* table = lobby().carousel().tableOnPage(1);
    ASSERT_NE(table, nullptr);
    engine::ui::Button* chair = table->chairButton(2);
    ASSERT_NE(chair, nullptr);
    // The tag is the chair number plus one. The seat reported by the room has to be 2 again, so
    // the tag must be turned back before the request.
    EXPECT_EQ(chair->getTag(), 3);
    tapNode(chair);
    ASSERT_TRUE(run([] { return TestGame::created == 1; }));
    const std::uint32_t self = CGPlazaCenter::share()->userInfo()->userId;
    // The game's creation and the seat in the room's user data are awaited separately, as the test
    // does not depend on which of them comes first. The user item is null-checked because it may
    // not be there yet.
    ASSERT_TRUE(run([&] { return room()->GetMeUserItem() && room()->GetMeUserItem()->GetTableID() == 0; }));
    EXPECT_EQ(room()->GetMeUserItem()->GetChairID(), 2);
    EXPECT_EQ(room()->GetMeUserItem()->GetUserID(), self);
    // The chair now shows its player and takes no touch.
    step(1);
    EXPECT_FALSE(chair->isEnabled());
}

TEST_F(LobbyTest, HundredAndOneChairRoomsSeatThePlayerWithoutTables) {
    // Both games run in one lobby, so the second round also shows that the first room was left
    // properly.
    for (const char* game : {"dazezire", "baccaratnew"}) {
        SCOPED_TRACE(game);
        openRooms(game);
        enterFirstRoom(game);
        // A table id of 0xFFFF means the player has no seat yet, so the wait ends once the server
        // has given one. No chair is tapped here.
        ASSERT_TRUE(
            run([] { return room() && room()->GetMeUserItem() && room()->GetMeUserItem()->GetTableID() != 0xFFFF; }));
        EXPECT_FALSE(lobby().tablesPanel()->isVisible());
        EXPECT_EQ(lobby().carousel().tableOnPage(1), nullptr);
        EXPECT_EQ(TestGame::created, 0);
        // The entered game's folder alone comes first on the search path.
        const auto& paths = engine::files().searchPaths();
        EXPECT_TRUE(paths.front().ends_with(fmt::format("{}_res/", game))) << paths.front();
        // In the second round this proves that the first game's folder was taken off the path
        // again. Left there, its files could be found in place of another game's.
        EXPECT_EQ(std::ranges::count_if(paths, [](const std::string& path) { return path.ends_with("_res/"); }), 1);
        step(3.1f);
        tapNode(find("btnBack"));
        step(0.6f);
    }
}

TEST_F(LobbyTest, APasswordRoomAsksForItAndHoldsExactlyTheLastOneTyped) {
    openRooms("oxnewfour");
    enterFirstRoom("oxnewfour");
    engine::Node* panel = find("Panel_PWD");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(room(), nullptr) << "nothing is connected before the password";
    // Nothing is awaited while the panel asks: it is usable once the touch mask has gone, with no waiting sign over it.
    step(0.6f);

    tapNode(find("ButtonOk"));
    // Confirming with nothing typed is answered by the dialog and the panel stays open, so the
    // player can go on typing.
    EXPECT_EQ(dialogText(), "请输入密码");
    closeDialog();
    EXPECT_TRUE(panel->isVisible());

    lobby().passwords().passwordField()->setString("longer-password");
    tapNode(find("ButtonOk"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(CGameSeverRoom::getInstance(), "longer-password");
    // Checked without a step in between: confirming creates the room at once, and only its tables
    // have to be awaited.
    ASSERT_NE(room(), nullptr);
    EXPECT_TRUE(run([&] { return lobby().tablesPanel()->isVisible(); })) << "the room takes its password";

    step(3.1f);
    // Shows the panel directly for a room password, without leaving the room and entering it
    // again.
    lobby().passwords().showPassword(CPlazaScene::kRoomPasswordOk);
    // The second password is shorter on purpose. If it were only written over the first, the store
    // would hold "shortr-password".
    lobby().passwords().passwordField()->setString("short");
    tapNode(find("ButtonOk"));
    EXPECT_EQ(CGameSeverRoom::getInstance(), "short");
}

TEST_F(TablesTest, ALockedTableAsksForItsPasswordBeforeTheSitDown) {
    enterLandlordTables();
    ASSERT_NE(room(), nullptr);
    CTableViewFrame& frame = room()->GetTableViewFrame();
    // The lock is set straight in the client's table frame, so the test needs no second player to
    // lock table 0.
    frame.SetTableStatus(0, false, true);
    CGTable* table = lobby().carousel().tableOnPage(1);
    tapNode(table->chairButton(0));
    engine::Node* panel = find("Panel_PWD");
    ASSERT_TRUE(panel->isVisible());
    // The tap must stop at the panel: the game starts only after the password has been given.
    EXPECT_EQ(TestGame::created, 0);
    step(0.3f);

    // 32 characters are one of the lengths refused. The field can be filled again afterwards,
    // since the refusal ends neither the panel nor the pending seat.
    lobby().passwords().passwordField()->setString(std::string(32, 'x'));
    tapNode(find("ButtonOk"));
    EXPECT_EQ(dialogText(), "您输入的密码过长!");
    closeDialog();
    lobby().passwords().passwordField()->setString("opensesame");
    tapNode(find("ButtonOk"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(CTablePassword::getInstance(), "opensesame");
    // The chair is not tapped a second time. The panel remembers which seat was wanted and carries
    // on with it.
    EXPECT_TRUE(run([] { return TestGame::created == 1; }));
}

TEST_F(TablesTest, TheTableLockSetsAndClearsTheRoomsTablePassword) {
    enterLandlordTables();
    tapNode(find("Button_Lock"));
    engine::Node* layer = lobby().passwords().lockLayer();
    ASSERT_TRUE(layer->isVisible());
    EXPECT_EQ(static_cast<engine::ui::Text*>(find("SetLockText1"))->getString(), "请输入桌子密码");
    // Both password fields show dots, not what is typed.
    EXPECT_TRUE(lobby().passwords().lockField()->isPasswordEnabled());
    EXPECT_TRUE(lobby().passwords().passwordField()->isPasswordEnabled());

    lobby().passwords().lockField()->setString("secret");
    tapNode(find("Button_Sure"));
    EXPECT_FALSE(layer->isVisible());
    // Looked up by the room's server and fetched once. The checks after the second change read
    // through the same pointer, so the lock has to alter this entry in place.
    CParameterServer* parameter = CParameterGlobal::shared()->GetParameterServer(lobby().currentRoom()->m_GameServer);
    EXPECT_EQ(parameter->m_szPassword, "secret");
    EXPECT_EQ(parameter->m_cbTakePassword, 1);

    step(0.3f);
    tapNode(find("Button_Lock"));
    // The prompt depends on the stored password, so it is chosen anew each time the layer opens.
    EXPECT_EQ(static_cast<engine::ui::Text*>(find("SetLockText1"))->getString(), "已设置密码, 如需更改请重新输入!");
    lobby().passwords().lockField()->setString("");
    // The same button also takes the lock away, and the flag has to drop to 0 together with the
    // text.
    tapNode(find("Button_Sure"));
    EXPECT_EQ(parameter->m_szPassword, "");
    EXPECT_EQ(parameter->m_cbTakePassword, 0);
}

TEST_F(LobbyTest, AGroupingRoomShowsTheOverlayAndTheServerSeatsThePlayer) {
    openRooms("twobeef");
    enterFirstRoom("twobeef");
    // The overlay hangs on the running scene under its own tag and not inside the lobby's panels.
    engine::Node* overlay = engine::director().runningScene()->getChildByTag(GDistribute::kTag);
    ASSERT_NE(overlay, nullptr);
    auto* text = overlay->getChildByName<engine::ui::Text>("txt");
    // The hidden layout text is still kept up to date, so it can be read here although the player
    // sees only the copy.
    EXPECT_EQ(text->getString(), "系统正在进行分组...15s");
    // What shows is the hopping copy in the layout text's place.
    EXPECT_FALSE(text->isVisible());
    ASSERT_NE(GDistribute::existing()->jumpingText(), nullptr);
    EXPECT_EQ(GDistribute::existing()->jumpingText()->getString(), "系统正在进行分组...15s");
    EXPECT_TRUE(GDistribute::existing()->jumpingText()->isVisible());
    // The room's log-on ends with a sit-down at no particular seat, which the server chooses.
    ASSERT_TRUE(
        run([] { return room() && room()->GetMeUserItem() && room()->GetMeUserItem()->GetTableID() != 0xFFFF; }));
    // Having a seat does not bring up the carousel: in a grouping room the player never picks a
    // table.
    EXPECT_FALSE(lobby().tablesPanel()->isVisible());
}

} // namespace
} // namespace lobby_test
