#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Storage/TextField.h"

#include <gtest/gtest.h>

namespace {

tagGameServer room(std::uint16_t serverId, std::uint16_t kindId, std::uint32_t onLine = 0) {
    tagGameServer server;
    server.serverId = serverId;
    server.kindId = kindId;
    server.onLineCount = onLine;
    server.serverName = fmt::format("room {}", serverId);
    return server;
}

class RoomList : public testing::Test {
protected:
    ~RoomList() override { CServerListData::purge(); }
    CServerListData& list = *CServerListData::shared();
};

TEST_F(RoomList, KeepsOneItemPerServerIdAndWalksInAscendingOrder) {
    for (const std::uint16_t id : {12, 5, 9}) {
        const tagGameServer server = room(id, 104);
        ASSERT_EQ(list.InsertGameServer(&server), 1);
    }
    tagGameServer second = room(9, 104);
    second.serverName = "second";
    CGameServerItem* before = list.SearchGameServer(9);
    EXPECT_EQ(list.InsertGameServer(&second), 1);
    EXPECT_EQ(list.SearchGameServer(9), before);
    EXPECT_EQ(list.SearchGameServer(9)->m_GameServer.serverName, "second");
    EXPECT_EQ(list.InsertGameServer(nullptr), 0);

    std::vector<std::uint16_t> walked;
    auto position = list.ServerBegin();
    while (CGameServerItem* item = list.EmunGameServerItem(position))
        walked.push_back(item->m_GameServer.serverId);
    EXPECT_EQ(walked, (std::vector<std::uint16_t>{5, 9, 12}));
}

TEST_F(RoomList, OnLineCountsSumPerKindAndIgnoreUnknownRooms) {
    tagGameKind kind;
    kind.kindId = 104;
    list.InsertGameKind(&kind);
    for (const tagGameServer& server : {room(1, 104, 10), room(2, 104, 20)})
        list.InsertGameServer(&server);
    EXPECT_EQ(list.SearchGameServer(1)->GetParentListItem(), list.SearchGameKind(104));

    EXPECT_EQ(list.SetServerOnLineCount(2, 25), 0);
    EXPECT_EQ(list.SearchGameServer(2)->m_GameServer.onLineCount, 25u);
    EXPECT_EQ(list.SearchGameKind(104)->m_GameKind.onLineCount, 35u);
    EXPECT_EQ(list.GetAllOnLineCount(), 35u);

    EXPECT_EQ(list.SetServerOnLineCount(77, 5), 0);
    EXPECT_EQ(list.SearchGameServer(77), nullptr);
    EXPECT_EQ(list.DeleteGameKind(104), 1);
    EXPECT_EQ(list.SearchGameServer(1)->m_pGameKindItem, nullptr);
}

TEST(RoomParameters, ProcessNameStopsAtTheDotOrFifteenCharacters) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"LandCrazy.exe", "LandCrazy"},
                 {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
                 {"斗地主斗地主斗地主斗地主斗地主斗地主", "斗地主斗地主斗地主斗地主斗地主"},
                 {"", ""}};
    CParameterGlobal global;
    std::uint16_t kindId = 1;
    for (const auto& item : cases) {
        tagGameKind kind;
        kind.kindId = kindId++;
        kind.processName = item.name;
        EXPECT_EQ(global.GetParameterGame(kind)->m_szProcessName, item.expected) << item.name;
    }
    EXPECT_EQ(global.GetParameterGame(tagGameKind{})->m_wFleeLimit, 5000);
    EXPECT_EQ(global.m_bNotifyFriendCome, 1);
}

TEST(TextField, ClipsAtACharacterBoundaryAndLeavesRoomForTheTerminator) {
    EXPECT_EQ(storage::clipUtf8("abc", 4), "abc");
    EXPECT_EQ(storage::clipUtf8("abcd", 4), "abc");
    EXPECT_EQ(storage::clipUtf8("a中文", 5), "a中"); // the second character would need bytes 4 to 6
    EXPECT_EQ(storage::clipUtf8("中", 3), "");
    EXPECT_EQ(storage::clipUtf8(std::string_view("ab\0cd", 5), 10), "ab");
    EXPECT_EQ(storage::clipUtf8("abc", 0), "");
}

TEST(GlobalUnits, MachineIdAndKindTable) {
    CGlobalUnits& units = *CGlobalUnits::shared();
    units.init(CGlobalUnits::kOfferedKinds, CGlobalUnits::kOfferedPlayers, CGlobalUnits::kPlazaVersion, "", 200);
    EXPECT_EQ(units.GetMachineID(), "");
    units.SetMachineID(std::string(40, '7'));
    EXPECT_EQ(units.GetMachineID(), std::string(32, '7'));
    EXPECT_EQ(units.GetPlatformID(), 200);
    const auto& kinds = units.GetGameKindIDs();
    EXPECT_EQ(std::count_if(kinds.begin(), kinds.end(), [](auto id) { return id != 0; }), 22);
    EXPECT_EQ(kinds[0], 200);
    EXPECT_EQ(kinds[21], 2030);
    EXPECT_EQ(units.GetGamePlayers()[21], 1u);
    EXPECT_EQ(kinds[22], 0);
}

TEST(GlobalUserInfo, StartsEmptyWithResultCodesUnsetAndOneElementPerList) {
    EXPECT_EQ(CGlobalUserInfo::GetInstance(), nullptr);
    {
        CGlobalUserInfo info;
        EXPECT_EQ(CGlobalUserInfo::GetInstance(), &info);
        EXPECT_EQ(info.account, "");
        EXPECT_EQ(info.gold, 0);
        EXPECT_EQ(info.lotteryResult, CGlobalUserInfo::kNoResult);
        EXPECT_EQ(info.welfareQueryResult, CGlobalUserInfo::kNoResult);
        EXPECT_EQ(info.welfareClaimResult, CGlobalUserInfo::kNoResult);
        EXPECT_EQ(info.ranking.size(), 1u);
        EXPECT_EQ(info.tasks.size(), 1u);
        EXPECT_EQ(info.scoreGoods.size(), 1u);
        info.account = "demo";
        info.gold = 5;
        info.ResetUserInfoData();
        EXPECT_EQ(info.account, "");
        EXPECT_EQ(info.gold, 5);
    }
    EXPECT_EQ(CGlobalUserInfo::GetInstance(), nullptr);
}

} // namespace
