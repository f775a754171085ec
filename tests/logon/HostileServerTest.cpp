// Replies that are short, long, oversized, random, or cut off by a server that goes away, and the edges of the
// replies' sizes. None may crash, hang, or change the user record from a message too short for its numbers.
#include "tests/logon/LogonFixture.h"
#include "tests/logon/PageRecorder.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Storage/ServerListData.h"

#include <random>

namespace logon_test {
namespace {

using Frames = std::vector<std::pair<TCP_Command, std::vector<std::uint8_t>>>;

class HostileServer : public LogonTest {
protected:
    HostileServer() {
        useScripted();
        m_pages.registerAll(m_sink);
        m_user.userId = 77;
        m_user.gold = 500;
        m_user.bankGold = 600;
    }

    /// The scripted server answers the next request with these frames and then, when `vanish` is set, goes away.
    void answer(Frames frames, bool vanish = false) {
        m_scripted.reply = [frames = std::move(frames), vanish](standin::Connection& connection, TCP_Command,
                                                                std::span<const std::uint8_t>) {
            for (const auto& [command, payload] : frames)
                connection.send(command, payload);
            if (vanish) connection.closeAfterSending();
        };
    }

    /// Asks for something (what is asked does not matter: replies are dispatched by their own commands) and runs
    /// until the conversation has ended or the rounds are up.
    void exchange() {
        m_sink.applyLottery(m_user.userId);
        pumpUntil([&] { return !connected(); }, 20000);
        settle();
        m_logon.conclueMission();
    }

    PageRecorder m_pages;
};

TEST_F(HostileServer, RepliesTooShortForTheirNumbersChangeNothing) {
    using namespace logon;
    const struct {
        std::uint16_t main, sub;
        std::size_t numbersEnd;
    } replies[] = {
        {3, kSubBankInfo, 117},        {3, kSubBankSuccess, 284},       {3, kSubCharmExchangeResult, 43},
        {3, kSubExchangeResult, 20},   {3, kSubLotteryResult, 20},      {3, kSubWelfareClaimResult, 20},
        {3, kSubTaskRewardResult, 19}, {3, kSubRedPacketResult, 16},    {200, kSubShareAwardResult, 20},
        {200, kSubPropertySuccess, 5}, {3, kSubChangeProfileResult, 4}, {100, kSubLogonSuccess, 287},
        {3, kSubWelfareInfo, 28},      {3, kSubLevelInfo, 78},
    };
    std::mt19937 random(5);
    for (const auto& reply : replies) {
        for (const std::size_t size : {std::size_t{0}, reply.numbersEnd / 2, reply.numbersEnd - 1}) {
            std::vector<std::uint8_t> payload(size);
            for (auto& byte : payload)
                byte = static_cast<std::uint8_t>(random() | 1);
            answer({{{reply.main, reply.sub}, payload}});
            exchange();
            EXPECT_EQ(m_user.gold, 500) << reply.sub << " of " << size;
            EXPECT_EQ(m_user.bankGold, 600) << reply.sub << " of " << size;
            EXPECT_EQ(m_user.memberOrder, 0) << reply.sub << " of " << size;
            EXPECT_EQ(m_user.userId, 77u) << reply.sub << " of " << size;
        }
    }
    EXPECT_TRUE(m_lobby.dialogs.empty());
    EXPECT_TRUE(m_pages.calls.empty());
}

TEST_F(HostileServer, SizeEdgesOfTheReplies) {
    using namespace logon;
    // Bank information: 117 bytes is enough, 116 is refused (and the connection closes).
    answer({{{3, kSubBankInfo}, std::vector<std::uint8_t>(116, 1)}});
    exchange();
    EXPECT_EQ(m_user.bankGold, 600);
    answer({{{3, kSubBankInfo}, std::vector<std::uint8_t>(117, 0)}});
    exchange();
    EXPECT_EQ(m_user.bankGold, 0);

    // A ranking message of 817 bytes holds two entries; the odd byte is ignored.
    m_user.ranking.clear();
    std::vector<std::uint8_t> ranking(817, 0);
    ranking[0] = 1;
    ranking[408] = 1;
    answer({{{200, kSubRankingEntries}, ranking}, {{200, kSubRankingEnd}, {}}});
    exchange();
    EXPECT_EQ(m_user.ranking.size(), 2u);

    // A task-status count above what the record holds keeps 128; a count above what the message holds is refused.
    std::vector<std::uint8_t> status{200, 0};
    status.resize(2 + 200 * 9, 3);
    answer({{{3, kSubTaskStatus}, status}});
    exchange();
    EXPECT_EQ(m_user.taskStatusCount, 128);
    answer({{{3, kSubTaskStatus}, {0xFF, 0xFF, 1, 2, 3}}});
    exchange();
    EXPECT_EQ(m_user.taskStatusCount, 128);

    // A task longer than its record is cut; an entry that claims more bytes than are left is refused.
    std::vector<std::uint8_t> tasks{2, 0, 0x2C, 0x04}; // count 2; the first entry has 1,068 bytes
    tasks.resize(4 + 1068, 9);
    tasks.insert(tasks.end(), {3, 0, 1, 2, 3});
    answer({{{3, kSubTaskEntries}, tasks}});
    exchange();
    ASSERT_EQ(m_user.tasks.size(), 2u);
    EXPECT_EQ(m_user.tasks[0][812], 9);
    EXPECT_EQ(m_user.tasks[1][2], 3);
    EXPECT_EQ(m_user.tasks[1][3], 0);
    answer({{{3, kSubTaskEntries}, {1, 0, 0xFF, 0x00, 1}}});
    exchange();
    EXPECT_EQ(m_user.tasks.size(), 2u);

    // The room list takes whole records only; an empty one is a list without rooms.
    answer({{{101, kSubListServer}, std::vector<std::uint8_t>(181)}, {{101, kSubListServer}, {}}});
    exchange();
    EXPECT_EQ(CServerListData::shared()->GetGameServerCount(), 0u);

    // A log-on failure of exactly its code passes an empty text; an update notice with no flag calls nobody.
    answer({{{100, kSubLogonFailure}, {0, 0, 0, 0}}});
    exchange();
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{""}));
    answer({{{100, kSubUpdateNotify}, {0, 0, 0, 0, 0, 0}}});
    exchange();
    EXPECT_EQ(m_lobby.dialogs.size(), 1u);

    // A transfer record longer than its record is ignored but accepted.
    answer({{{3, kSubTransferRecord}, std::vector<std::uint8_t>(185)}, {{3, kSubTransferRecordEnd}, {}}});
    exchange();
    EXPECT_EQ(m_pages.count("showTransRecord"), 0);
}

TEST_F(HostileServer, OnLineCountsAreBoundedByTheMessage) {
    tagGameServer room;
    room.serverId = 9;
    CServerListData::shared()->InsertGameServer(&room);
    EXPECT_TRUE(m_logon.OnSocketServerOnline(std::vector<std::uint8_t>{1, 0, 9, 0, 44, 0, 0, 0}));
    EXPECT_EQ(CServerListData::shared()->SearchGameServer(9)->m_GameServer.onLineCount, 44u);
    EXPECT_FALSE(m_logon.OnSocketServerOnline(std::vector<std::uint8_t>{2, 0, 9, 0, 45, 0, 0, 0}));
    EXPECT_FALSE(m_logon.OnSocketServerOnline({}));
    EXPECT_EQ(CServerListData::shared()->SearchGameServer(9)->m_GameServer.onLineCount, 44u);
}

TEST_F(HostileServer, AnUnlistedSubIsIgnoredAndLeavesTheConnectionOpen) {
    answer({{{3, 999}, {1, 2, 3}}});
    m_sink.applyLottery(m_user.userId);
    ASSERT_TRUE(pumpUntil([&] { return m_scripted.received.size() == 1; }));
    int rounds = 0;
    pumpUntil([&] { return ++rounds > 500; });
    EXPECT_TRUE(connected());
    // An unknown main command is refused, which closes.
    answer({{{55, 1}, {}}});
    m_sink.searchLottery(m_user.userId);
    EXPECT_TRUE(pumpUntil([&] { return !connected(); }));
}

TEST_F(HostileServer, APageMayAskAgainFromInsideAClosingReply) {
    struct BankPage : IMissionBankLogin {
        void OnGetBankLogin(bool, std::string_view) override { asked = sink->applyQueryBankInfo(77, "digest"); }
        CMissionLogonSink* sink = nullptr;
        int asked = -1;
    } page;
    page.sink = &m_sink;
    m_sink.SetBankLogin(&page);
    answer({{{3, logon::kSubBankLogonSuccess}, {}}});
    m_sink.applyLoginBank(77, "x");
    ASSERT_TRUE(pumpUntil([&] { return m_scripted.received.size() == 2; }));
    EXPECT_EQ(page.asked, 1);
    EXPECT_EQ(m_scripted.received[1].command, (TCP_Command{3, 165}));
}

TEST_F(HostileServer, AnOversizedFrameClosesWithTheUnstableNetworkDialog) {
    m_scripted.reply = [](standin::Connection& connection, TCP_Command, std::span<const std::uint8_t>) {
        const std::uint8_t header[] = {2, 0, 0x01, 0x40, 0, 0, 0, 0}; // announces 16,385 bytes
        connection.sendRaw(header);
    };
    m_sink.applyLottery(m_user.userId);
    ASSERT_TRUE(pumpUntil([&] { return !connected(); }));
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{"目前您的网络信号不稳定"}));
}

TEST_F(HostileServer, RandomFramesAndRandomBytes) {
    const std::uint16_t mains[] = {3, 100, 101, 200, 300};
    std::mt19937 random(11);
    for (int round = 0; round < 150; ++round) {
        Frames frames;
        for (int i = 0, count = 1 + static_cast<int>(random() % 4); i < count; ++i) {
            const std::uint16_t main = mains[random() % std::size(mains)];
            const auto sub = static_cast<std::uint16_t>(round % 3 == 0 ? random() % 500 : 100 + random() % 370);
            std::vector<std::uint8_t> payload(random() % 600);
            for (auto& byte : payload)
                byte = static_cast<std::uint8_t>(random());
            frames.push_back({{main, sub}, std::move(payload)});
        }
        answer(std::move(frames), round % 2 == 0);
        exchange();
    }
    for (int round = 0; round < 30; ++round) {
        std::vector<std::uint8_t> noise(1 + random() % 3000);
        for (auto& byte : noise)
            byte = static_cast<std::uint8_t>(random());
        if (round % 2 == 0) noise[0] = 2; // a plausible cipher kind, so the header is read further
        m_scripted.reply = [noise](standin::Connection& connection, TCP_Command, std::span<const std::uint8_t>) {
            connection.sendRaw(noise);
            connection.closeAfterSending();
        };
        exchange();
    }
    SUCCEED();
}

class VanishingServer : public LogonTest {};

TEST_F(VanishingServer, TheLogOnServerMayGoAwayAfterAnyReply) {
    // The log-on answer is four messages; the server goes away after each number of them.
    for (std::size_t kept = 0; kept <= 4; ++kept) {
        useScripted();
        const std::size_t frames = kept;
        m_scripted.reply = [this, frames](standin::Connection& connection, TCP_Command, std::span<const std::uint8_t>) {
            logon::CMD_GP_LogonSuccess success;
            success.userId = 42;
            success.account = std::string("demo");
            const Frames all{{{100, 100}, {}}, {{101, 101}, {}}, {{101, 200}, {}}, {{300, 301}, {}}};
            for (std::size_t i = 0; i < frames; ++i) {
                if (i == 0) {
                    connection.send(all[i].first, encodeRecord(success));
                } else {
                    connection.send(all[i].first, all[i].second);
                }
            }
            connection.closeAfterSending();
        };
        const int entered = m_lobby.lobbyEntered;
        m_sink.setMissLogon(MissionSink_AccountLogon);
        ASSERT_EQ(m_logon.LoginAccount_Mut("demo", "pw"), 1);
        ASSERT_TRUE(pumpUntil([&] { return !connected(); })) << kept;
        settle();
        EXPECT_EQ(m_lobby.lobbyEntered, entered + (kept >= 3 ? 1 : 0)) << kept;
        if (kept >= 1) {
            EXPECT_EQ(m_user.userId, 42u);
        }
    }
    // And before it even answers a service request.
    m_scripted.reply = [](standin::Connection& connection, TCP_Command, std::span<const std::uint8_t>) {
        connection.close();
    };
    m_lobby.dialogs.clear();
    ASSERT_EQ(m_sink.applySaveScore(42, 1), 1);
    ASSERT_TRUE(pumpUntil([&] { return !connected(); }));
    EXPECT_TRUE(m_lobby.dialogs.empty()); // a plain close shows nothing
}

TEST_F(VanishingServer, AListOrAChainCutShortEndsQuietly) {
    useScripted();
    PageRecorder pages;
    pages.registerAll(m_sink);
    m_user.userId = 5;
    // Ranking entries, then the server goes before the list's end: the entries are kept, the page is not told.
    std::vector<std::uint8_t> entry(408, 0);
    entry[0] = 1;
    m_scripted.reply = [&](standin::Connection& connection, TCP_Command, std::span<const std::uint8_t>) {
        connection.send({200, 214}, entry);
        connection.closeAfterSending();
    };
    m_user.ranking.clear();
    ASSERT_EQ(m_sink.applyRankInfo(30), 1);
    ASSERT_TRUE(pumpUntil([&] { return !connected(); }));
    EXPECT_EQ(m_user.ranking.size(), 1u);
    EXPECT_EQ(pages.count("onRankCheckSuccess"), 0);

    // A successful welfare claim, and the server goes before answering the query the claim chains.
    std::vector<std::uint8_t> claim(276, 0);
    claim[12] = 100; // the new gold
    m_scripted.reply = [&](standin::Connection& connection, TCP_Command command, std::span<const std::uint8_t>) {
        if (command.subCommand == 451) {
            connection.send({3, 237}, claim);
        } else {
            connection.close();
        }
    };
    ASSERT_EQ(m_sink.applyGetWelfare(5, "digest"), 1);
    ASSERT_TRUE(pumpUntil([&] { return !connected(); }));
    EXPECT_EQ(m_user.gold, 100);
    EXPECT_EQ(pages.count("OnGetWelfareSuccess"), 1);
    EXPECT_EQ(pages.count("OnQueryWelfareSuccess"), 0);
    EXPECT_EQ(m_scripted.received.back().command, (TCP_Command{3, 450}));
}

TEST_F(VanishingServer, AReconnectRightAfterAnAbruptCloseWorks) {
    for (int round = 0; round < 20; ++round) {
        m_sink.applySendPlatformVersion(1);
        m_logon.conclueMission();
    }
    PageRecorder pages;
    m_sink.SetUpdateNotifySink(&pages);
    ASSERT_EQ(m_sink.applySendPlatformVersion(1), 1);
    ASSERT_TRUE(pumpUntil([&] { return pages.count("onUpdateNotify") == 1; }));
}

} // namespace
} // namespace logon_test
