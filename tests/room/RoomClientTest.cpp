/*
 * Runs the room client against a test peer and checks both directions: the exact bytes the client
 * sends and the state it builds from the server's messages. connect() returns the logon record,
 * finishLogon() sends the configuration and the users, and sitAndStart() goes on to a running
 * game. Since messages arrive while the client is pumped, a test has to wait with pumpUntil(),
 * sync() or expectRequest() before it looks at a result. The storage singletons are set before the
 * call that reads them.
 */
#include "engine/core/Log.h"
#include "libQuenmarix/Frame/ClientKernelSink.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "support/RoomFixture.h"

using namespace room_cmd;

namespace test {
namespace {

class RoomClient : public RoomFixture {};

// The numbers are written as raw bytes, low byte first, to pin the wire order: 70001 is 0x11171,
// whose low 16 bits 0x1171 become 71 11. They take 15 bytes, and three texts of 33 UTF-16 units
// take 66 each, together 15 + 198 = 213.
Bytes logonBytes(std::u16string_view roomPassword) {
    return ByteWriter()
        .bytes(Bytes{0x71, 0x11})             // low 16 bits of the game ID 70001
        .bytes(Bytes{0x05, 0x01, 0x00, 0x01}) // process version 0x01000105
        .bytes(Bytes{0x10})                   // device type 16
        .bytes(Bytes{0x01, 0x00, 0x01, 0x00}) // behaviour flags, 1
        .bytes(Bytes{0xE9, 0x03, 0x00, 0x00}) // user ID 1001
        .text(u"0123456789abcdef0123456789abcdef", 33)
        .text(roomPassword, 33)
        .text(u"1111111111", 33)
        .take();
}

TEST_F(RoomClient, LogsOnWithTheKeepAliveFirstThenTheLogonRecord) {
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so it has to be cleared before lines goes out of
    // scope.
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    Bytes logon = connect();
    finishLogon();
    engine::log::setListener({});
    // The searched text is half of the dynamic password, so a line that holds only part of it is
    // caught too.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << "the dynamic password was logged: " << line;
    EXPECT_EQ(logon.size(), 213u);
    EXPECT_EQ(logon, logonBytes(u"0"));
}

TEST_F(RoomClient, ARoomPasswordReplacesTheZero) {
    // The password must be set before connect(), because the logon record returned from there
    // already contains it.
    CGameSeverRoom::getInstance() = "pw1";
    EXPECT_EQ(connect(), logonBytes(u"pw1"));
}

TEST_F(RoomClient, AClosedRoomNeverConnects) {
    // Server ID 0 marks the closed room: entering fails at once and the service status stays at
    // its initial value.
    m_item.m_GameServer.serverId = 0;
    EXPECT_FALSE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    EXPECT_EQ(room().GetServiceStatus(), ServiceStatus_Unknow);
}

TEST_F(RoomClient, ConfigurationUsersAndTablesInTheServersOrder) {
    connect();
    finishLogon();
    EXPECT_EQ(room().GetServiceStatus(), ServiceStatus_ServiceIng);
    EXPECT_EQ(m_lobby.logonFinished, 1);
    EXPECT_EQ(m_lobby.configFinished, 1);
    const tagServerAttribute& server = room().GetServerAttribute();
    EXPECT_EQ(server.wTableCount, 10);
    EXPECT_EQ(server.wChairCount, 4);
    EXPECT_EQ(server.dwServerRule, 0x80u) << "the configured mark is added to rule 0";
    EXPECT_EQ(room().GetUserAttribute().dwUserID, kUserID);
    ASSERT_NE(room().GetMeUserItem(), nullptr);
    EXPECT_STREQ(room().GetMeUserItem()->GetNickName(), "自己");
    const CTableViewFrame& tables = room().GetTableViewFrame();
    // finishLogon() has put this user at table 5, chair 0, in a running game, which is why table 5
    // has its play flag and table 4 has none.
    EXPECT_EQ(tables.GetClientUserItem(5, 0), room().SearchUserByUserID(kOtherID));
    EXPECT_TRUE(tables.GetPlayFlag(5));
    EXPECT_FALSE(tables.GetPlayFlag(4));
}

TEST_F(RoomClient, TheListedRoomCountsItsUsers) {
    // The count is kept in the shared server list, so the room has to be listed there before users
    // arrive.
    CServerListData::shared()->InsertGameServer(&m_item.m_GameServer);
    connect();
    finishLogon();
    EXPECT_EQ(CServerListData::shared()->SearchGameServer(kServerID)->m_GameServer.onLineCount, 3u);
    // Status 0 removes the user from the room altogether, unlike status 1, which only leaves the
    // table. The count goes from 3 to 2, and the marker user that sync() brings in makes it 3
    // again.
    m_peer->send(kMainUser, kSubUserStatus, userStatus(kThirdID, 0xFFFF, 0xFFFF, 0));
    sync();
    EXPECT_EQ(CServerListData::shared()->SearchGameServer(kServerID)->m_GameServer.onLineCount, 3u)
        << "the one that left, and the marker that came";
    EXPECT_EQ(room().SearchUserByUserID(kThirdID), nullptr);
}

TEST_F(RoomClient, MatchNumbersStatusAndDescriptionAreKept) {
    connect();
    finishLogon();
    m_peer->send(kMainMatch, kSubMatchNumber, ByteWriter().u32(12).u32(34).take());
    m_peer->send(kMainMatch, kSubMatchStatus, Bytes{2});
    ByteWriter desc;
    // All four titles come before the four descriptions, each in a fixed field of 64 UTF-16 units.
    // With the two numbers at the end that is 8 * 128 + 8 = 1032 bytes.
    for (int i = 0; i < 4; ++i)
        desc.text(u"标题", 64);
    for (int i = 0; i < 4; ++i)
        desc.text(u"说明", 64);
    desc.u32(5).u32(6);
    m_peer->send(kMainMatch, kSubMatchDesc, desc.take());
    sync();
    EXPECT_EQ(room().GetTableViewFrame().GetMatchNumbers(), (std::array<std::uint32_t, 2>{12, 34}));
    EXPECT_EQ(room().GetTableViewFrame().GetMatchStatus(), 2);
    EXPECT_EQ(room().GetMatchDesc().titles[3], "标题");
    EXPECT_EQ(room().GetMatchDesc().descriptions[0], "说明");
    EXPECT_EQ(room().GetMatchDesc().second, 6u);
}

TEST_F(RoomClient, SitPlayStandAndTheSameAgain) {
    connect();
    finishLogon();
    // The second pass proves that nothing of the first game is left over: a new engine must start
    // with its own view, users and table. Table 5 is passed over because a game is running there.
    for (std::uint16_t table : {std::uint16_t{4}, std::uint16_t{6}}) {
        SCOPED_TRACE(table);
        sitAndStart(table, 2);
        TestGameEngine& engine = *game();
        EXPECT_EQ(engine.view->created, 1);
        EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, &engine);
        IClientKernel& kernel = *engine.GetClientKernel();
        EXPECT_EQ(kernel.GetGameAttribute().wKindID, TestGameEngine::kKind);
        EXPECT_EQ(kernel.GetUserAttribute().wTableID, table);
        EXPECT_EQ(engine.GetMeChairID(), 2);
        ASSERT_NE(engine.GetMeUserItem(), nullptr);
        EXPECT_EQ(engine.entered.front(), (std::pair<std::uint32_t, bool>{kUserID, false}));

        // The server's answer to the option: status, scene, then game messages.
        m_peer->send(kMainGameFrame, 100, Bytes{1, 1});
        m_peer->send(kMainGameFrame, 101, Bytes{9, 8, 7});
        m_peer->send(kMainGame, 5, Bytes{0xAA, 0xBB});
        // Messages arrive in the order sent, so once the last of the three is there, the status
        // and the scene have been handled as well.
        ASSERT_TRUE(pumpUntil([&] { return engine.messages.size() == 1; }));
        ASSERT_EQ(engine.scenes.size(), 1u);
        EXPECT_EQ(engine.scenes[0].status, 1);
        EXPECT_FALSE(engine.scenes[0].watching);
        EXPECT_EQ(engine.scenes[0].data, (Bytes{9, 8, 7}));
        EXPECT_EQ(engine.messages[0].sub, 5);
        EXPECT_EQ(engine.messages[0].data, (Bytes{0xAA, 0xBB}));

        // Another player sits at the own table while the game runs.
        m_peer->send(kMainUser, kSubUserStatus, userStatus(kThirdID, table, 0, 2));
        ASSERT_TRUE(pumpUntil([&] { return engine.SearchTableUserItem(kThirdID) != nullptr; }));
        EXPECT_EQ(engine.GetTableUserItem(0)->GetUserID(), kThirdID);
        EXPECT_EQ(engine.view->GetClientUserItem(engine.SwitchViewChairID(0)), engine.GetTableUserItem(0));
        // The chair stays the same and the status changes from 2 to 3, so the engine gets a status
        // report and no new entry.
        m_peer->send(kMainUser, kSubUserStatus, userStatus(kThirdID, table, 0, 3));
        ASSERT_TRUE(pumpUntil([&] { return !engine.statuses.empty(); }));
        EXPECT_EQ(engine.statuses.back(), (std::pair<std::uint32_t, std::uint8_t>{kThirdID, 3}));
        m_peer->send(kMainUser, kSubUserStatus, userStatus(kThirdID, 0xFFFF, 0xFFFF, 1));
        ASSERT_TRUE(pumpUntil([&] { return engine.SearchTableUserItem(kThirdID) == nullptr; }));

        // The clock reports at once and on each pulse of the heart-beat, and ends at zero.
        engine.clocks.clear();
        engine.killed.clear();
        ASSERT_TRUE(engine.SetGameClock(2, 9, 2));
        // Two beats of 0.5 s make 1.0 s, enough for one pulse of 0.98 s; the third beat completes
        // the second pulse and brings the clock to zero.
        center().HeartBeat(0.5f);
        center().HeartBeat(0.5f);
        center().HeartBeat(0.98f);
        EXPECT_EQ(engine.clocks, (std::vector<ClockReport>{{2, 2, 9}, {2, 1, 9}, {2, 0, 9}}));
        EXPECT_EQ(engine.killed, (std::vector<std::uint16_t>{2}));

        // The game sends through the kernel as main 200.
        EXPECT_TRUE(engine.SendSocketData(3, Bytes{1, 2, 3}.data(), 3));
        ReceivedFrame sent = expectRequest(kMainGame, 3);
        EXPECT_EQ(sent.payload, (Bytes{1, 2, 3}));

        // Standing up destroys the engine, so the references engine and kernel must not be used
        // from here on.
        standUp(table, 2);
        EXPECT_EQ(game(), nullptr);
    }
    EXPECT_EQ(m_lobby.gamesStarted, 2);
}

TEST_F(RoomClient, TheGameOptionAndTheSitDownRequestAsBytes) {
    connect();
    finishLogon();
    // A table password is stored, yet the request below for this table leaves the field of 33
    // UTF-16 units as 66 zero bytes.
    CTablePassword::getInstance() = "secret";
    ASSERT_TRUE(room().PerformSitDownAction(3, 1, false));
    EXPECT_EQ(expectRequest(kMainUser, kSubUserSitDown).payload, ByteWriter().u16(3).u16(1).zeros(66).take());
    EXPECT_FALSE(room().PerformSitDownAction(3, 2, false)) << "the table is pending";
    // The seat is merely requested until the server reports it. This status, with the requested
    // table and chair, is what starts the game.
    m_peer->send(kMainUser, kSubUserStatus, userStatus(kUserID, 3, 1, 2));
    ASSERT_TRUE(pumpUntil([&] { return game() != nullptr; }));
    // allow look-on; frame version 0x03030001; the game's version.
    EXPECT_EQ(expectRequest(kMainGameFrame, 1).payload, (Bytes{0x00, 0x01, 0x00, 0x03, 0x03, 0x01, 0x00, 0x07, 0x00}));
}

TEST_F(RoomClient, RoomRequestsAsBytes) {
    connect();
    finishLogon();
    CParameterGlobal::shared()->m_cbRuleFlags = 0x01;
    EXPECT_TRUE(room().SendUserRulePacket());
    EXPECT_EQ(expectRequest(kMainUser, kSubUserRule).payload,
              ByteWriter().u8(1).u16(0).u16(0).u32(0).u32(0).u16(33).u16(1).zeros(66).take());
    EXPECT_TRUE(room().PerformQuickSitDown());
    EXPECT_TRUE(expectRequest(kMainUser, kSubUserChairRequest).payload.empty());
    EXPECT_TRUE(room().PerformBuyProperty(2, 80002, 22, 3));
    EXPECT_EQ(expectRequest(kMainUser, kSubBuyProperty).payload,
              ByteWriter().u8(0).u8(2).u8(0).u16(22).u16(3).u32(kUserID).take());
    EXPECT_FALSE(room().PerformBuyProperty(2, 99999, 22, 3)) << "no such user";
    EXPECT_TRUE(room().PerformStandUpAction(5, 1));
    EXPECT_EQ(expectRequest(kMainUser, kSubUserStandUp).payload, ByteWriter().u16(5).u16(1).u8(1).take());
    // A status for a user the room does not know asks the server for it.
    m_peer->send(kMainUser, kSubUserStatus, userStatus(4242, 2, 1, 2));
    sync();
    // The request holds the user ID and the table from the status; the chair is not sent.
    EXPECT_EQ(expectRequest(kMainUser, kSubUserInfoRequest).payload, ByteWriter().u32(4242).u16(2).take());
}

TEST_F(RoomClient, SearchingATableSkipsTheOwnPlayingAndLockedOnes) {
    connect();
    finishLogon();
    // The start table itself is included in the search: table 4 is empty, so it is the result.
    tagSearchTable all{.bAllNull = true, .wStartTableID = 4};
    ASSERT_TRUE(room().SearchGameTable(all));
    EXPECT_EQ(all.wResultTableID, 4);
    EXPECT_EQ(all.wResultChairID, 0);
    tagSearchTable any{.bNotFull = true, .wStartTableID = 5};
    ASSERT_TRUE(room().SearchGameTable(any));
    EXPECT_EQ(any.wResultTableID, 6) << "table 5 plays";
    // No table has exactly one free chair, and the failed search writes kInvalidTable into the
    // result.
    tagSearchTable one{.bOneNull = true};
    EXPECT_FALSE(room().SearchGameTable(one));
    EXPECT_EQ(one.wResultTableID, kInvalidTable);
}

TEST_F(RoomClient, ChatTextsAreCheckedBeforeTheyGo) {
    connect();
    finishLogon();
    EXPECT_FALSE(room().EfficacyUserChat(std::string(64, 'a'), 0)) << "at most 63 characters";
    // Passing the check starts the waiting time, even though nothing is sent here, so the next
    // text is turned down. The refusal just before did not start it.
    EXPECT_TRUE(room().EfficacyUserChat("你好", 0));
    EXPECT_FALSE(room().EfficacyUserChat("又来", kOtherID)) << "too soon after the last";
}

TEST_F(RoomClient, ADislikedUserSittingAtTheOwnTableIsAskedAway) {
    connect();
    finishLogon();
    CParameterGlobal::shared()->m_bLimitDetest = 1;
    // The mark sits on the user's item, which exists only after finishLogon() has brought the
    // users in.
    room().SearchUserByUserID(kThirdID)->SetUserCompanion(CP_DETEST);
    sitAndStart(4, 1);
    // The dislike has no effect until the user sits down at the own table; this status triggers
    // the request to remove them from table 4, chair 0.
    m_peer->send(kMainUser, kSubUserStatus, userStatus(kThirdID, 4, 0, 2));
    sync();
    EXPECT_EQ(expectRequest(kMainUser, kSubUserRepulseSit).payload,
              ByteWriter().u16(4).u16(0).u32(kUserID).u32(kThirdID).take());
}

TEST_F(RoomClient, ReturningToAGameInProgressStartsItAtLogonFinish) {
    connect();
    // The own user comes back at table 5, chair 3, with status 5, which means playing. The game
    // then starts in place of the lobby's logon notice, so logonFinished stays 0.
    finishLogon(5, 3, 5);
    EXPECT_EQ(m_lobby.gamesStarted, 1);
    EXPECT_EQ(m_lobby.logonFinished, 0);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->GetMeChairID(), 3);
    EXPECT_EQ(expectRequest(kMainGameFrame, 1).payload.size(), 9u);
}

TEST_F(RoomClient, AClosingSystemMessageShowsTheServersTextAlone) {
    connect();
    finishLogon();
    // The first number is the message type, here one that closes the connection; the second is the
    // text length of 4 characters.
    m_peer->send(kMainSystem, kSubSystemMessage, ByteWriter().u16(0x0100).u16(4).textToEnd(u"房间关闭").take());
    ASSERT_TRUE(pumpUntil([&] { return room().GetServiceStatus() == ServiceStatus_NetworkDown; }));
    // Draining lets anything still on its way arrive, so that a second dialog about the lost
    // connection would be noticed.
    drain();
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{"房间关闭"}));
    ASSERT_TRUE(m_lobby.confirm);
    // Leaving for the root waits for the user to confirm the dialog; the callback is what triggers
    // it.
    m_lobby.confirm();
    EXPECT_EQ(m_lobby.shutdowns, 1);
    EXPECT_EQ(m_lobby.poppedToRoot, 1);
}

TEST_F(RoomClient, ARequestFailureClearsThePendingSeatAndShowsItsText) {
    connect();
    finishLogon();
    ASSERT_TRUE(room().PerformSitDownAction(2, 1, false));
    expectRequest(kMainUser, kSubUserSitDown);
    // The own user is shown on the chair before the server has answered, so a failure has to clear
    // both the pending table and this seat.
    EXPECT_EQ(room().GetTableViewFrame().GetClientUserItem(2, 1), room().GetMeUserItem());
    m_peer->send(kMainUser, kSubRequestFailure, ByteWriter().u32(1).textToEnd(u"座位已满").take());
    ASSERT_TRUE(pumpUntil([&] { return !m_lobby.dialogs.empty(); }));
    EXPECT_EQ(m_lobby.dialogs[0], "座位已满");
    EXPECT_EQ(room().GetPendingTable(), kInvalidTable);
    EXPECT_EQ(room().GetTableViewFrame().GetClientUserItem(2, 1), nullptr);
}

TEST_F(RoomClient, AnAnonymousRoomHidesOtherNames) {
    connect();
    RoomPeer& peer = *m_peer;
    peer.send(kMainLogon, kSubLogonSuccess, ByteWriter().u32(0).u32(0).take());
    // Rule 0x40 makes the room anonymous. It has to arrive before the users, because their names
    // are replaced as they enter, so the messages are sent by hand instead of through
    // finishLogon().
    peer.send(kMainConfig, kSubConfigServer, ByteWriter().u16(2).u16(4).u16(1).u32(0x40).u32(0).take());
    peer.send(kMainUser, kSubUserEnter, userEnter(kUserID, kGameID, 0xFFFF, 0xFFFF, 1, u"自己"));
    peer.send(kMainUser, kSubUserEnter, userEnter(kOtherID, 80002, 0xFFFF, 0xFFFF, 1, u"对手"));
    ASSERT_TRUE(pumpUntil([&] { return room().SearchUserByUserID(kOtherID) != nullptr; }));
    EXPECT_STREQ(room().SearchUserByUserID(kOtherID)->GetNickName(), "游戏玩家");
    EXPECT_STREQ(room().GetMeUserItem()->GetNickName(), "自己");
}

TEST_F(RoomClient, DeletingTheOwnUserLeavesNoPointerToItsItem) {
    connect();
    finishLogon();
    m_peer->send(kMainUser, kSubUserStatus, userStatus(kUserID, 0xFFFF, 0xFFFF, 0));
    ASSERT_TRUE(pumpUntil([&] { return room().GetMeUserItem() == nullptr; }));
    // The new user takes over the freed item. A leftover pointer to the own user would now show
    // this person, which the final check would notice.
    m_peer->send(kMainUser, kSubUserEnter, userEnter(5555, 85555, 0xFFFF, 0xFFFF, 1, u"新人"));
    ASSERT_TRUE(pumpUntil([&] { return room().SearchUserByUserID(5555) != nullptr; }));
    EXPECT_EQ(room().GetMeUserItem(), nullptr) << "the reused item is somebody else";
}

} // namespace
} // namespace test
