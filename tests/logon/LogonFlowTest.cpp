// Version check, log-on, registration, the room list and the remembered accounts, against the stand-in.
#include "tests/logon/LogonFixture.h"
#include "tests/logon/PageRecorder.h"

#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Wire/Md5.h"

#include "engine/core/Log.h"

#include <mutex>

namespace logon_test {
namespace {

// Returns the names in stored order, which the tests rely on to check recency. The account name is
// kept under the key "logonCount", despite what that key suggests.
std::vector<std::string> rememberedAccounts(UDManager& store) {
    std::vector<std::string> names;
    const UDValue accounts = store.getValueByKey(kCfgRememberedAccounts);
    for (const UDValue& entry : accounts.asVector()) {
        names.push_back(getMapValue(entry.asMap(), "logonCount").asString());
    }
    return names;
}

class LogonFlow : public LogonTest {
protected:
    // The base constructor has already initialised the sink, so the pages can be attached here,
    // before a test sends its first request.
    LogonFlow() { m_pages.registerAll(m_sink); }
    PageRecorder m_pages;
};

TEST_F(LogonFlow, VersionCheckIsAnsweredAndEndsTheConversation) {
    ASSERT_EQ(m_sink.applySendPlatformVersion(0x01000105), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_pages.count("onUpdateNotify") == 1; }));
    EXPECT_EQ(m_pages.update, (std::pair{0, 0}));
    EXPECT_EQ(m_pages.downloadAddress, "");
    settle();
    EXPECT_FALSE(connected());
    // The splash asks again every few seconds until it has its answer; each ask closes whatever was open.
    ASSERT_EQ(m_sink.applySendPlatformVersion(0x01000105), 1);
    // Nothing is pumped between the two asks, so this one meets the previous ask still unanswered.
    // The count must nevertheless go from 1 to 2.
    ASSERT_EQ(m_sink.applySendPlatformVersion(0x01000105), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_pages.count("onUpdateNotify") == 2; }));
}

TEST_F(LogonFlow, LogOnFillsTheUserRecordAndTheRoomListAndMovesOnToTheLobby) {
    m_memory.save = true;
    m_memory.account = "demo";
    // The pending account and password feed the remembered list, not the log-on itself: logOnDemo
    // passes its own constants. The password is sealed here because the stored entry is opened
    // again further down.
    m_memory.password = m_memory.store.sealSecret(kDemoPassword);
    logOnDemo();
    EXPECT_EQ(m_user.account, "demo");
    EXPECT_EQ(m_user.nickName, "演示玩家");
    EXPECT_NE(m_user.userId, 0u);
    EXPECT_EQ(m_user.gold, 1000000);
    EXPECT_EQ(m_user.bankGold, 200000);
    EXPECT_EQ(m_user.faceId, 1);
    EXPECT_EQ(m_user.passwordDigest, md5(kDemoPassword));
    EXPECT_EQ(m_user.dynamicPassword, m_logonServer->dynamicPassword(m_user.userId));
    EXPECT_EQ(m_user.dynamicPassword.size(), 32u);
    EXPECT_EQ(m_user.propertyConfig.propertyCount, 25);
    // Slot 22 carries index 23, so a property's index is not its position in the array.
    EXPECT_EQ(m_user.propertyConfig.properties[22].index, 23);

    CServerListData& list = *CServerListData::shared();
    EXPECT_EQ(list.GetGameServerCount(), m_logonServer->rooms().size());
    const CGameServerItem* first = list.SearchGameServer(1);
    // An assertion rather than an expectation, because the pointer is dereferenced on the next
    // lines.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_GameServer.kindId, 200);
    EXPECT_EQ(first->m_GameServer.serverAddr, "127.0.0.1");
    EXPECT_EQ(first->m_GameServer.serverName, m_logonServer->rooms()[0].name);
    EXPECT_EQ(first->m_GameServer.cellScore, 1);
    EXPECT_EQ(m_lobby.lobbyEntered, 1);
    EXPECT_GE(m_lobby.hidden, 1);

    // The account is remembered with the password as the log-on scene sealed it.
    EXPECT_EQ(rememberedAccounts(m_memory.store), (std::vector<std::string>{"demo"}));
    const UDValue entry = m_memory.store.getValueByKey(kCfgRememberedAccounts).asVector()[0];
    EXPECT_EQ(m_memory.store.openSecret(getMapValue(entry.asMap(), "logonPassWord").asString()), kDemoPassword);
    // The pending values are dropped exactly once, after they have been used for the remembered
    // entry.
    EXPECT_EQ(m_memory.cleared, 1);
    // A second store opened on the same file sees the entry, which shows that the list was written
    // to disk and is not just held in memory by the first store.
    EXPECT_EQ(UDManager(m_dir.path() / UDManager::kFileName).getValueByKey(kCfgRememberedAccounts).asVector().size(),
              1u);
}

TEST_F(LogonFlow, AWrongPasswordIsRefusedWithTheServersTextAndNothingIsRemembered) {
    // Saving is switched on so that the empty list at the end is due to the refusal and not to the
    // setting.
    m_memory.save = true;
    m_memory.account = "demo";
    m_sink.setMissLogon(MissionSink_AccountLogon);
    ASSERT_EQ(m_logon.LoginAccount_Mut("demo", "wrong"), 1);
    ASSERT_TRUE(pumpUntil([&] { return !m_lobby.dialogs.empty(); }));
    settle();
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{"帐号不存在或者密码输入有误"}));
    EXPECT_EQ(m_pages.count("onLogonFailed"), 1);
    EXPECT_GE(m_lobby.removed, 1);
    EXPECT_EQ(m_user.userId, 0u);
    EXPECT_TRUE(rememberedAccounts(m_memory.store).empty());
    EXPECT_FALSE(connected());
}

TEST_F(LogonFlow, RegistrationLogsOnAndRemembersTheAccountsMostRecentLast) {
    m_memory.account = "second";
    m_memory.password = "sealed-2";
    ASSERT_EQ(m_sink.RegisterAccount("second", "pw2", "", "", "", "", ""), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_lobby.lobbyEntered == 1 && !connected(); }));
    // The setting starts out false and the test never sets it, so registration itself has to turn
    // it on.
    EXPECT_TRUE(m_memory.save);
    EXPECT_EQ(m_user.account, "second");
    EXPECT_EQ(m_user.passwordDigest, md5("pw2"));
    EXPECT_EQ(m_user.gold, m_logonServer->data().newAccountGold);

    // Logging on again moves an account to the end instead of adding it twice. Starting from
    // [second], the demo log-on gives [second, demo], and the next log-on of second gives [demo,
    // second].
    for (const char* account : {"demo", "second"}) {
        m_memory.account = account;
        m_memory.password = account == std::string("demo") ? kDemoPassword : "pw2";
        m_sink.setMissLogon(MissionSink_AccountLogon);
        ASSERT_EQ(m_logon.LoginAccount_Mut(account, account == std::string("demo") ? kDemoPassword : "pw2"), 1);
        // Read after the request but before any pumping, so it still holds the count from before
        // the reply. Waiting for the close as well keeps the next pass from starting inside an
        // open conversation.
        const int entered = m_lobby.lobbyEntered;
        ASSERT_TRUE(pumpUntil([&] { return m_lobby.lobbyEntered == entered + 1 && !connected(); }));
    }
    EXPECT_EQ(rememberedAccounts(m_memory.store), (std::vector<std::string>{"demo", "second"}));
    // A password that was handed over unsealed is sealed before it is stored.
    const UDValue accounts = m_memory.store.getValueByKey(kCfgRememberedAccounts);
    // Entry 1 is "second", the most recent of the two.
    const std::string stored = getMapValue(accounts.asVector()[1].asMap(), kRememberedPasswordKey).asString();
    EXPECT_NE(stored, "pw2");
    EXPECT_EQ(m_memory.store.openSecret(stored), "pw2");

    // The name is taken now.
    ASSERT_EQ(m_sink.RegisterAccount("second", "other", "", "", "", "", ""), 1);
    // The successful log-ons above showed no dialog, so the first one to appear belongs to this
    // refusal.
    ASSERT_TRUE(pumpUntil([&] { return !m_lobby.dialogs.empty(); }));
    EXPECT_EQ(m_lobby.dialogs.back(), "此帐号已被注册，请换一个帐号");
}

TEST_F(LogonFlow, AWeChatLogOnStoresNothing) {
    m_lobby.wechat = true;
    m_memory.account = "kept";
    m_sink.setMissLogon(MissionSink_WeChatLogon);
    ASSERT_EQ(m_logon.LoginAccount_WeChat("open-9", "union-9", 1, 0, "微信用户"), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_lobby.lobbyEntered == 1 && !connected(); }));
    EXPECT_EQ(m_user.nickName, "微信用户");
    // There is no password in this kind of log-on; the digest is the MD5 of the second identifier
    // passed in, "union-9".
    EXPECT_EQ(m_user.passwordDigest, md5("union-9"));
    // The pending account survives and the clear count stays at 0, so this path leaves the log-on
    // scene's values alone as well as the remembered list.
    EXPECT_EQ(m_memory.account, "kept");
    EXPECT_EQ(m_memory.cleared, 0);
    EXPECT_TRUE(rememberedAccounts(m_memory.store).empty());
}

TEST_F(LogonFlow, ConnectionLossesShowTheirDialogs) {
    // Each row pairs a shut reason with the dialog it must produce; nullptr means that no dialog
    // may appear. The handler is called directly, so no connection is needed to reach every row.
    const struct {
        std::uint8_t reason;
        const char* dialog;
    } cases[] = {
        {4, "目前您的网络信号不稳定"}, {1, "连接失败 请重试！"}, {3, "连接超时 请重试！"}, {2, nullptr}, {0, nullptr}};
    for (const auto& item : cases) {
        m_lobby.dialogs.clear();
        const int removed = m_lobby.removed;
        m_sink.OnTCPSocketShut(item.reason, false);
        // The waiting display is removed once for every reason, including the two that show no
        // dialog.
        EXPECT_EQ(m_lobby.removed, removed + 1);
        EXPECT_EQ(m_lobby.dialogs, item.dialog ? std::vector<std::string>{item.dialog} : std::vector<std::string>{});
    }
    // A refused link sends nothing, whatever is pending.
    m_sink.setMissLogon(MissionSink_Lottery);
    EXPECT_FALSE(m_sink.OnTCPSocketLink(3, 111));
}

TEST_F(LogonFlow, NoPasswordDigestOrDynamicPasswordReachesTheLog) {
    // The listener locks around each append, so lines may be logged from more than one thread.
    std::mutex mutex;
    std::vector<std::string> lines;
    engine::log::setListener([&](engine::log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
    });
    logOnDemo();
    m_sink.applyTakeScore(m_user.userId, 10, "888888");
    // Each request is settled before the next is sent, so every conversation runs to its end and
    // its replies are logged too.
    settle();
    m_sink.applyLoginBank(m_user.userId, "888888");
    settle();
    m_sink.sendChangeLoginPasswd(m_user.userId, kDemoPassword, "newpass1");
    settle();
    // Confirms that the password change went through. Otherwise the search for the new password
    // and its digest would prove little.
    ASSERT_EQ(m_user.passwordDigest, md5("newpass1"));
    m_sink.RegisterAccount("third", "pw3", "", "", "", "", "");
    settle();
    engine::log::setListener({});

    // Passwords are listed both as plain text and as MD5 digests, since either form in a log line
    // would give the secret away.
    const std::vector<std::string> secrets{
        kDemoPassword, md5(kDemoPassword), "888888",
        md5("888888"), "newpass1",         md5("newpass1"),
        "pw3",         md5("pw3"),         m_logonServer->dynamicPassword(m_user.userId)};
    // With no captured lines the loop below would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

} // namespace
} // namespace logon_test
