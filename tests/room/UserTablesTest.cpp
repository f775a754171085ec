/*
 * Checks the client's records of users and tables on their own, without a connection. Users are
 * built by a small helper and fed into the two user managers, while a recording sink writes down
 * each notification as a line of text. Comparing the whole list at the end proves the order of the
 * calls and also that there were no others. The remaining tests work directly on a single user
 * item and on the table frame, mostly at the edges of their ranges.
 */
#include "libQuenmarix/Storage/TableViewFrame.h"
#include "libQuenmarix/Storage/UserManager.h"

#include <gtest/gtest.h>

namespace {

// The other fields follow from the id: user 2 has game id 50002 and nickname 玩家2. A user given a
// chair is put at table 3, and one without a chair has no table either, so the two do not
// contradict each other.
tagUserInfo user(std::uint32_t id, std::uint16_t chair = kInvalidChair, std::uint8_t status = US_FREE) {
    tagUserInfo info;
    info.dwUserID = id;
    info.dwGameID = id + 50000;
    info.szNickName = "玩家" + std::to_string(id);
    info.wTableID = chair == kInvalidChair ? kInvalidTable : 3;
    info.wChairID = chair;
    info.cbUserStatus = status;
    return info;
}

/// Records the order of the sink's calls.
struct RecordingSink : IUserManagerSink {
    std::vector<std::string> calls;
    void OnUserItemAcitve(IClientUserItem* item) override {
        calls.push_back("active " + std::to_string(item->GetUserID()));
    }
    void OnUserItemDelete(IClientUserItem* item) override {
        // Still readable here: the record is cleared after the call.
        calls.push_back("delete " + std::to_string(item->GetUserID()) + " " + item->GetNickName());
    }
    void OnUserFaceUpdate(IClientUserItem*) override { calls.push_back("face"); }
    // The three update overloads write down the value from before the change. The new value is
    // checked on the item itself, so a test sees both sides of an update.
    void OnUserItemUpdate(IClientUserItem*, const tagUserScore& previous) override {
        calls.push_back("score " + std::to_string(previous.lScore));
    }
    void OnUserItemUpdate(IClientUserItem*, const tagUserStatus& previous) override {
        calls.push_back("status " + std::to_string(previous.cbUserStatus));
    }
    void OnUserItemUpdate(IClientUserItem*, const tagUserAttrib& previous) override {
        calls.push_back("attrib " + std::to_string(previous.cbCompanion));
    }
};

} // namespace

TEST(ClientUserItem, RatesAndImportOrder) {
    struct Case {
        std::uint32_t win, lost, draw, flee;
        float winRate;
    };
    // The rate is the share of wins in all rounds, draws and flights included: 3 of 4 gives 75, 1
    // of 4 gives 25. With no rounds at all it is 0, not the result of a division by zero.
    for (Case c : {Case{3, 1, 0, 0, 75.0f}, Case{0, 0, 0, 0, 0.0f}, Case{1, 1, 1, 1, 25.0f}}) {
        CClientUserItem item;
        tagUserInfo& info = *item.GetUserInfo();
        info.dwWinCount = c.win, info.dwLostCount = c.lost, info.dwDrawCount = c.draw, info.dwFleeCount = c.flee;
        EXPECT_FLOAT_EQ(item.GetUserWinRate(), c.winRate);
        EXPECT_EQ(item.GetUserPlayCount(), c.win + c.lost + c.draw + c.flee);
    }
    CClientUserItem friendItem;
    friendItem.SetUserCompanion(CP_FRIEND);
    friendItem.GetUserInfo()->cbMemberOrder = 2;
    EXPECT_EQ(friendItem.GetImportOrder(), 1200);
    // Master order 1 adds 10,000 to the 1,200 that a friend with member order 2 already has, so it
    // outweighs both together.
    friendItem.GetUserInfo()->cbMasterOrder = 1;
    EXPECT_EQ(friendItem.GetImportOrder(), 11200);
}

TEST(ClientUserItem, NoteIsCutAtACharacterAndAlwaysEnds) {
    CClientUserItem item;
    item.SetUserNoteInfo("一二三四五六七八九十一二三四五");       // 45 bytes
    EXPECT_STREQ(item.GetUserNoteInfo(), "一二三四五六七八九十"); // 30 bytes: the 11th would cross 31
    // A null note is ignored: the text set before stays and is not cleared.
    item.SetUserNoteInfo(nullptr);
    EXPECT_STREQ(item.GetUserNoteInfo(), "一二三四五六七八九十");
}

TEST(PlazaUserManager, ArrivalOrderSearchAndReuse) {
    CPlazaUserManager users;
    RecordingSink sink;
    users.SetUserManagerSink(&sink);
    IClientUserItem* first = users.ActiveUserItem(user(1), {});
    users.ActiveUserItem(user(2), {});
    // A second arrival of the same id returns the same item and leaves the count at 2, but the
    // sink does hear "active 1" again.
    EXPECT_EQ(users.ActiveUserItem(user(1), {}), first) << "an active user is reported again, not added";
    EXPECT_EQ(users.GetActiveUserCount(), 2u);

    std::vector<std::uint32_t> order;
    // The enumeration has no separate end test: an index past the last user yields null, which
    // stops the loop.
    for (std::size_t i = 0; IClientUserItem* item = users.EnumUserItem(i); ++i)
        order.push_back(item->GetUserID());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(users.SearchUserByGameID(50002)->GetUserID(), 2u);
    EXPECT_EQ(users.SearchUserByNickName("玩家2")->GetUserID(), 2u);
    EXPECT_EQ(users.SearchUserByUserID(9), nullptr);

    // Leaves marks on the item that must not show up on the next user who gets it.
    first->SetUserCompanion(CP_FRIEND);
    first->GetUserInfo()->lScore = 77;
    EXPECT_TRUE(users.DeleteUserItem(first));
    // Deleting an item that is no longer active is refused, and the list at the end shows that the
    // sink is not told a second time.
    EXPECT_FALSE(users.DeleteUserItem(first));
    IClientUserItem* reused = users.ActiveUserItem(user(3), {});
    // A pointer kept after the deletion would now describe user 3, so nobody may hold on to an
    // item once its delete call is over.
    EXPECT_EQ(reused, first) << "the freed item is reused";
    EXPECT_EQ(reused->GetUserScore(), 0);
    EXPECT_EQ(reused->GetUserCompanion(), CP_NORMAL);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"active 1", "active 2", "active 1", "delete 1 玩家1", "active 3"}));
}

TEST(PlazaUserManager, UpdatesReportThePreviousValues) {
    CPlazaUserManager users;
    RecordingSink sink;
    users.SetUserManagerSink(&sink);
    IClientUserItem* item = users.ActiveUserItem(user(1), {});
    item->GetUserInfo()->lScore = 10;
    item->GetUserInfo()->lInsure = 99;
    tagUserScore score;
    score.lScore = 20;
    // Differs from the 99 already stored, so a copy of the whole score would be noticed below.
    score.lInsure = 5;
    score.dwWinCount = 4;
    users.UpdateUserItemScore(item, score);
    // Table 3, chair 1 and the new status, in that order.
    users.UpdateUserItemStatus(item, {3, 1, US_SIT});
    users.UpdateUserItemAttrib(item, {CP_DETEST});
    EXPECT_EQ(item->GetUserScore(), 20);
    EXPECT_EQ(item->GetUserInsure(), 99) << "only the score, counts and experience are taken";
    EXPECT_EQ(item->GetUserWinCount(), 4u);
    EXPECT_EQ(item->GetTableID(), 3);
    EXPECT_EQ(item->GetUserCompanion(), CP_DETEST);
    // All three entries show old values: score 10 and not 20, the free status from before the
    // sit-down, and the companion value from before `CP_DETEST`.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"active 1", "score 10", "status 1", "attrib 0"}));
}

TEST(GameUserManager, ChairsAndWatchers) {
    CGameUserManager users;
    RecordingSink sink;
    users.SetUserManagerSink(&sink);
    // Chairs run from 0 to 99, so 100 is the first one refused. No item is made and the sink hears
    // nothing.
    EXPECT_EQ(users.ActiveUserItem(user(1, 100, US_SIT), {}, 0, ""), nullptr) << "no chair above 99";
    IClientUserItem* seated = users.ActiveUserItem(user(2, 1, US_SIT), {}, CP_FRIEND, "备注");
    // The watcher names chair 2 but is kept in a list of its own: it is found by id and among the
    // watchers, while the chair itself stays empty.
    IClientUserItem* watcher = users.ActiveUserItem(user(3, 2, US_LOOKON), {}, 0, "");
    EXPECT_EQ(users.GetTableUserItem(1), seated);
    EXPECT_EQ(seated->GetUserCompanion(), CP_FRIEND);
    EXPECT_STREQ(seated->GetUserNoteInfo(), "备注");
    EXPECT_EQ(users.GetTableUserItem(2), nullptr) << "a watcher holds no chair";
    EXPECT_EQ(users.SearchUserByUserID(3), watcher);
    EXPECT_EQ(users.EnumLookonUserItem(0), watcher);
    // Asking for a chair out of range gives null, just like asking for an empty one.
    EXPECT_EQ(users.GetTableUserItem(200), nullptr);

    // A new user on an occupied chair: the one held there leaves first, so nobody keeps its item.
    users.ActiveUserItem(user(4, 1, US_SIT), {}, 0, "");
    EXPECT_EQ(users.GetTableUserItem(1)->GetUserID(), 4u);
    EXPECT_EQ(users.SearchUserByUserID(2), nullptr);

    EXPECT_TRUE(users.DeleteUserItem(watcher));
    EXPECT_EQ(users.EnumLookonUserItem(0), nullptr);
    EXPECT_TRUE(users.ResetUserItem());
    EXPECT_EQ(users.GetTableUserItem(1), nullptr);
    // The last call is still the deletion of the watcher. The reset removed user 4 as well, but
    // without reporting it to the sink.
    EXPECT_EQ(sink.calls.back(), "delete 3 玩家3");
}

TEST(TableViewFrame, SeatsFlagsAndBounds) {
    CTableViewFrame tables;
    tables.ConfigTableFrame(3, 120, 0, 0x80, 1, 7);
    EXPECT_EQ(tables.GetChairCount(), 100) << "chair counts above 100 are taken as 100";
    // Configuring again replaces the earlier layout. Now tables 0 to 2 and chairs 0 to 3 are
    // valid, and the three refusals below go just past those limits or use the invalid table
    // number.
    tables.ConfigTableFrame(3, 4, 0, 0x80, 1, 7);
    CClientUserItem item;
    EXPECT_TRUE(tables.SetClientUserItem(1, 2, &item));
    EXPECT_FALSE(tables.SetClientUserItem(1, 4, &item));
    EXPECT_FALSE(tables.SetClientUserItem(kInvalidTable, 0, &item));
    EXPECT_FALSE(tables.SetClientUserItem(3, 0, &item));
    std::uint16_t firstFree = 0;
    // One of four chairs is taken, so three are free. The second argument receives the lowest free
    // chair, which is 0 because the user sits on chair 2.
    EXPECT_EQ(tables.GetNullChairCount(1, firstFree), 3);
    EXPECT_EQ(firstFree, 0);
    tables.SetTableStatus(1, true, false);
    EXPECT_TRUE(tables.GetPlayFlag(1));
    EXPECT_FALSE(tables.GetLockerFlag(1));
    // A table outside the range reads as not playing.
    EXPECT_FALSE(tables.GetPlayFlag(9));
    EXPECT_TRUE(tables.VisibleTable(2));
    EXPECT_FALSE(tables.VisibleTable(3));
}
