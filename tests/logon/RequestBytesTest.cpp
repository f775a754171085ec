// Every request of the log-on connection, pinned byte for byte. The expected bodies are written out here from the
// protocol's layout, not read back with the shared declarations, so that a wrong offset cannot pass unseen.
#include "tests/logon/LogonFixture.h"

#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Wire/Md5.h"
#include "tests/logon/PageRecorder.h"

namespace logon_test {
namespace {

struct Bytes {
    std::vector<std::uint8_t> v;
    Bytes& u8(unsigned x) {
        v.push_back(static_cast<std::uint8_t>(x));
        return *this;
    }
    Bytes& u16(unsigned x) { return u8(x & 0xFF).u8(x >> 8 & 0xFF); }
    Bytes& u32(std::uint32_t x) { return u16(x & 0xFFFF).u16(x >> 16); }
    Bytes& i64(std::int64_t x) {
        const auto bits = static_cast<std::uint64_t>(x);
        return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
    }
    /// An ASCII text in a field of `count` UTF-16 units.
    Bytes& text(std::string_view ascii, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            u16(i < ascii.size() ? static_cast<unsigned char>(ascii[i]) : 0);
        return *this;
    }
    Bytes& zeros(std::size_t count) {
        v.insert(v.end(), count, 0);
        return *this;
    }
};

constexpr std::uint32_t kUserId = 0x11223344;
const std::string kDynamic = "0123456789abcdef0123456789abcdef";
constexpr const char* kMachine = "MACHINE-7";
constexpr std::uint16_t kKinds[] = {200, 104,  27,   20,   122,  120,  11,   6,   1003, 401, 14,
                                    301, 2007, 2010, 2009, 2013, 2005, 2043, 614, 123,  108, 2030};

Bytes kindTable() {
    Bytes bytes;
    for (std::size_t i = 0; i < 50; ++i)
        bytes.u16(i < std::size(kKinds) ? kKinds[i] : 0);
    return bytes;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.v.insert(a.v.end(), b.v.begin(), b.v.end());
    return a;
}

class RequestBytes : public LogonTest {
protected:
    RequestBytes() {
        useScripted();
        CGlobalUnits::shared()->SetMachineID(kMachine);
        m_user.userId = kUserId;
        m_user.dynamicPassword = kDynamic;
        m_user.passwordDigest = md5("pw");
    }

    /// Runs a request and returns the frame the server received for it.
    ScriptedServer::Received capture(const std::function<int()>& request) {
        const std::size_t before = m_scripted.received.size();
        EXPECT_EQ(request(), 1);
        EXPECT_TRUE(pumpUntil([&] { return m_scripted.received.size() > before; }));
        m_logon.conclueMission();
        if (m_scripted.received.size() <= before) return {};
        return m_scripted.received.back();
    }
};

TEST_F(RequestBytes, LogOnRequests) {
    const std::string pw = md5("secret");
    const struct {
        const char* name;
        std::function<int()> request;
        std::uint16_t sub;
        Bytes body;
    } cases[] = {
        {"multi-kind account", [&] { return m_logon.LoginAccount_Mut("alice", "secret"); }, 20,
         kindTable() + Bytes().u32(0x03030001).u8(16).text(pw, 33).text("alice", 32).text(kMachine, 33).text("", 12)},
        {"account", [&] { return m_logon.LoginAccount("alice", "secret"); }, 2,
         Bytes().u16(0).u32(0x03030001).u8(16).text(pw, 33).text("alice", 32).text(kMachine, 33).text("", 12)},
        {"game ID", [&] { return m_logon.LoginGameID(0x0A0B0C0D, "secret"); }, 1,
         Bytes().u8(0).u32(0x03030001).u8(16).u32(0x0A0B0C0D).text(pw, 33).text(kMachine, 33).text("", 12)},
        {"WeChat", [&] { return m_logon.LoginAccount_WeChat("open-1", "union-1", 1, 0, "nick"); }, 21,
         kindTable() + Bytes()
                           .u32(0x03030001)
                           .u8(16)
                           .text(md5("union-1"), 33)
                           .u16(1)
                           .u8(0)
                           .text("open-1", 32)
                           .text("nick", 32)
                           .text(kMachine, 33)
                           .text("", 12)
                           .text("union-1", 32)},
        {"register",
         [&] { return m_sink.RegisterAccount("bob", "secret", "inv", "13800138000", "id-card", "Bob B", "12345"); }, 3,
         kindTable() + Bytes()
                           .u32(0x03030001)
                           .u8(16)
                           .text(pw, 33)
                           .u16(0)
                           .u8(0)
                           .text("bob", 32)
                           .text("bob", 32)
                           .text("inv", 32)
                           .text(kMachine, 33)
                           .text("13800138000", 12)
                           .text("id-card", 19)
                           .text("Bob B", 16)
                           .text("12345", 16)},
        {"guest", [&] { return m_sink.applyVistorLogon(); }, 5, Bytes().u16(0).u32(0x03030001).u8(16)},
    };
    const std::size_t sizes[] = {325, 227, 166, 456, 558, 7};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto frame = capture(cases[i].request);
        EXPECT_EQ(frame.command, (TCP_Command{100, cases[i].sub})) << cases[i].name;
        EXPECT_EQ(frame.payload.size(), sizes[i]) << cases[i].name;
        EXPECT_EQ(frame.payload, cases[i].body.v) << cases[i].name;
    }
}

TEST_F(RequestBytes, ServiceRequests) {
    const std::string digest = md5("pw");
    const std::string bank = md5("bankpw");
    const std::string newPw = md5("new");
    TransferQueryDate date;
    date.year = 2026;
    date.month = 12;
    date.dayOfWeek = 2;
    date.day = 29;
    date.hour = 4;
    date.minute = 30;
    date.second = 15;
    date.millisecond = 999;
    std::vector<std::uint8_t> recharge(393);
    for (std::size_t i = 0; i < recharge.size(); ++i)
        recharge[i] = static_cast<std::uint8_t>(i * 7);

    const struct {
        const char* name;
        std::function<int()> request;
        std::uint16_t main;
        std::uint16_t sub;
        Bytes body;
    } cases[] = {
        {"bank info", [&] { return m_sink.applyQueryBankInfo(kUserId, digest); }, 3, 165,
         Bytes().u32(kUserId).text(digest, 33)},
        {"take", [&] { return m_sink.applyTakeScore(kUserId, 5000, "bankpw"); }, 3, 162,
         Bytes().u32(kUserId).i64(5000).text(bank, 33).text(kDynamic, 33).text(kMachine, 33)},
        {"save", [&] { return m_sink.applySaveScore(kUserId, -2); }, 3, 161,
         Bytes().u32(kUserId).i64(-2).text(kDynamic, 33).text(kMachine, 33)},
        {"recharge", [&] { return m_sink.applyRechargeScore(recharge); }, 3, 403, Bytes{recharge}},
        {"transfer of 0",
         [&] { return m_sink.applyTransferScore(kUserId, 0, 100002, "bankpw", "100002", "Transfer Test"); }, 3, 163,
         Bytes()
             .u8(1)
             .u32(kUserId)
             .i64(0)
             .u32(100002)
             .text(bank, 33)
             .text("100002", 32)
             .text(kDynamic, 33)
             .text(kMachine, 33)
             .text("Transfer Test", 32)},
        {"open red packet", [&] { return m_sink.applyExcuteRedPackage(kUserId, "code", 9); }, 3, 226,
         Bytes().u32(kUserId).text("code", 33).u32(9).zeros(256)},
        {"check-in query", [&] { return m_sink.applyQueryCheckInInfo(kUserId, digest); }, 3, 230,
         Bytes().u32(kUserId).text(digest, 33)},
        {"second check-in query", [&] { return m_sink.applyQueryCheckInPCInfo(kUserId, digest); }, 3, 220,
         Bytes().u32(kUserId).text(digest, 33)},
        {"check-in", [&] { return m_sink.excuteCheckIn(kUserId, digest); }, 3, 232,
         Bytes().u32(kUserId).text(digest, 33).text(kMachine, 33)},
        {"second check-in", [&] { return m_sink.excuteCheckInPC(kUserId, digest); }, 3, 222,
         Bytes().u32(kUserId).text(digest, 33).text(kMachine, 33)},
        {"level", [&] { return m_sink.applyGrowLevelParameter(kUserId, digest); }, 3, 467,
         Bytes().u32(kUserId).text(digest, 33).text(kMachine, 33)},
        {"task list", [&] { return m_sink.checkTaskInfo(kUserId, digest); }, 3, 240,
         Bytes().u32(kUserId).text(digest, 33)},
        {"take task", [&] { return m_sink.takeTask(0x0102, kUserId, digest); }, 3, 241,
         Bytes().u16(0x0102).u32(kUserId).text(digest, 33).text(kMachine, 33)},
        {"task reward", [&] { return m_sink.taskReward(3, kUserId, digest); }, 3, 242,
         Bytes().u16(3).u32(kUserId).text(digest, 33).text(kMachine, 33)},
        {"lottery", [&] { return m_sink.applyLottery(kUserId); }, 3, 400, Bytes().u32(kUserId)},
        {"lottery info", [&] { return m_sink.searchLottery(kUserId); }, 3, 401, Bytes().u32(kUserId)},
        {"welfare query", [&] { return m_sink.applyQueryWelfare(kUserId); }, 3, 450, Bytes().u32(kUserId)},
        {"welfare claim", [&] { return m_sink.applyGetWelfare(kUserId, digest); }, 3, 451,
         Bytes().u32(kUserId).text(digest, 33)},
        {"profile", [&] { return m_sink.sendChangeGlobalUserInfo(kUserId, digest, "newnick", 1, 7); }, 3, 460,
         Bytes().u32(kUserId).text(digest, 33).text("newnick", 32).u8(1).u16(7)},
        {"log-on password", [&] { return m_sink.sendChangeLoginPasswd(kUserId, "pw", "new"); }, 3, 461,
         Bytes().u32(kUserId).text(digest, 33).text(newPw, 33)},
        {"bank password", [&] { return m_sink.sendChangeVaultPasswd(kUserId, "bankpw", "new"); }, 3, 462,
         Bytes().u32(kUserId).text(bank, 33).text(newPw, 33)},
        {"exchange info", [&] { return m_sink.applyExchangeInfo(); }, 3, 463, Bytes()},
        {"gift", [&] { return m_sink.applyExchangeGift(kUserId, "first", 77, "second"); }, 3, 2465,
         Bytes().u32(kUserId).text("first", 33).i64(77).text("second", 12)},
        {"ingot", [&] { return m_sink.exchangeScoreByIngot(kUserId, 300); }, 3, 324,
         Bytes().u32(kUserId).i64(300).text(kMachine, 33)},
        {"charm", [&] { return m_sink.exchangeScoreByCharm(kUserId, 12); }, 3, 326,
         Bytes().u32(kUserId).i64(12).text(kMachine, 33)},
        {"transfer records", [&] { return m_sink.applyQueryTransferRecord(kUserId, 2, date, 1, 55); }, 3, 178,
         Bytes().u32(kUserId).u8(2).u16(29).u16(2).u16(4).u16(999).u16(30).u16(12).u16(15).u16(2026).u8(1).u32(
             kUserId)},
        {"property", [&] { return m_sink.applyPropertyBuy(0, 3, 2, 23, kUserId); }, 200, 200,
         Bytes().u8(0).u8(3).u8(0).u16(2).u16(23).u32(kUserId).text(kMachine, 33)},
        {"share", [&] { return m_sink.shareSuccess(kUserId, 1, 0, 24, "", ""); }, 200, 211,
         Bytes().u32(kUserId).u32(1).u32(0).u32(24).zeros(62).zeros(400)},
        {"ranking", [&] { return m_sink.applyRankInfo(30); }, 200, 213, Bytes().u16(30)},
        {"score goods", [&] { return m_sink.applyBuyGoodsInfo(); }, 200, 218, Bytes()},
        {"version", [&] { return m_sink.applySendPlatformVersion(0x01020304); }, 200, 216, Bytes().u32(0x01020304)},
        {"bank log-on", [&] { return m_sink.applyLoginBank(kUserId, "bankpw"); }, 3, 412,
         Bytes().u32(kUserId).text(bank, 33).text(kMachine, 33).text(kDynamic, 33)},
        {"bank opening", [&] { return m_sink.applyOpenBank(kUserId, "bankpw"); }, 3, 160,
         Bytes().u32(kUserId).text(digest, 33).text(bank, 33).text(kMachine, 33)},
    };
    for (const auto& item : cases) {
        const auto frame = capture(item.request);
        EXPECT_EQ(frame.command, (TCP_Command{item.main, item.sub})) << item.name;
        EXPECT_EQ(frame.payload, item.body.v) << item.name;
    }
}

TEST_F(RequestBytes, RequestsOnTheOpenConnectionAndRefusedOnes) {
    // These go out at once on a connection that is still open, without connecting.
    EXPECT_EQ(m_sink.applyQueryRedPackage(5), 0); // nothing is open: nothing sent, and it says so
    ASSERT_EQ(m_sink.applyLottery(kUserId), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_scripted.received.size() == 1; }));
    EXPECT_EQ(m_sink.applyQueryRedPackage(5), 1);
    EXPECT_EQ(m_sink.searchRecharge(6), 1);
    // They are prepared like the others: a plain connect that links again sends the same body, not the lottery's.
    EXPECT_EQ(m_logon.activeConnect(), 1);
    EXPECT_EQ(m_logon.sendOnLineCheck(), 1);
    // A request made while the connection is still open goes out on it and counts as sent.
    EXPECT_EQ(m_sink.searchLottery(kUserId), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_scripted.received.size() == 6; }));
    EXPECT_EQ(m_scripted.received[1].command, (TCP_Command{3, 224}));
    EXPECT_EQ(m_scripted.received[1].payload, Bytes().u32(5).v);
    for (const std::size_t i : {2, 3}) {
        EXPECT_EQ(m_scripted.received[i].command, (TCP_Command{3, 402})) << i;
        EXPECT_EQ(m_scripted.received[i].payload, Bytes().u32(6).v) << i;
    }
    EXPECT_EQ(m_scripted.received[4].command, (TCP_Command{100, 6}));
    EXPECT_EQ(m_scripted.received[4].payload, Bytes().u32(kUserId).v);
    EXPECT_EQ(m_scripted.received[5].command, (TCP_Command{3, 401}));

    EXPECT_EQ(m_sink.applyRechargeScore(std::vector<std::uint8_t>(392)), 0);
    EXPECT_EQ(m_sink.getMissLogon(), MissionSink_LotteryInfo);

    // A bank password of any length travels as its 32 digits and a zero unit.
    const auto frame = capture([&] { return m_sink.applyLoginBank(kUserId, std::string(300, 'x')); });
    EXPECT_EQ(std::vector<std::uint8_t>(frame.payload.begin() + 4, frame.payload.begin() + 70),
              Bytes().text(md5(std::string(300, 'x')), 33).v);
}

TEST_F(RequestBytes, AFailedConnectSaysSoExceptForTheVersionCheck) {
    m_logon.SetIPAddr("127.0.0.1", 1); // nothing listens there
    EXPECT_EQ(m_sink.applyLottery(kUserId), 0);
    ASSERT_EQ(m_lobby.dialogs.size(), 1u);
    EXPECT_EQ(m_lobby.dialogs[0], "连接失败 请重试！");
    EXPECT_EQ(m_sink.applySendPlatformVersion(1), 0);
    EXPECT_EQ(m_logon.LoginAccount_Mut("a", "b"), 0);
    EXPECT_EQ(m_lobby.dialogs.size(), 2u);
}

} // namespace
} // namespace logon_test

namespace logon_test {
namespace {

/// The replies whose layouts the client and the stand-in share, read from bytes written out by hand.
class ReplyBytes : public RequestBytes {
protected:
    void deliver(std::uint16_t main, std::uint16_t sub, const Bytes& body) {
        m_scripted.reply = [main, sub, body](standin::Connection& connection, TCP_Command,
                                             std::span<const std::uint8_t>) {
            connection.send({main, sub}, body.v);
        };
        m_sink.applyLottery(kUserId);
        pumpUntil([&] { return !connected(); }, 20000);
        settle();
        m_logon.conclueMission();
    }
};

TEST_F(ReplyBytes, LogOnSuccessAndRoomRecord) {
    Bytes success;
    success.u16(7).u8(1).u32(0xAABBCCDD).u32(1001).u32(100001).u32(55).u32(66).text("acct", 32).text("nick", 32);
    success.text(kDynamic, 33).i64(10).i64(20).i64(30).i64(40).u8(9).u16(0).u16(0).u8(3);
    for (std::uint32_t i = 0; i < 8; ++i)
        success.u32(0x10000 + i);
    ASSERT_EQ(success.v.size(), 287u);
    m_logon.setKeptDigest(md5("pw"));
    deliver(100, 100, success);
    EXPECT_EQ(m_user.faceId, 7);
    EXPECT_EQ(m_user.gender, 1);
    EXPECT_EQ(m_user.userId, 1001u);
    EXPECT_EQ(m_user.gameId, 100001u);
    EXPECT_EQ(m_user.experience, 55u);
    EXPECT_EQ(m_user.charm, 66u);
    EXPECT_EQ(m_user.account, "acct");
    EXPECT_EQ(m_user.nickName, "nick");
    EXPECT_EQ(m_user.dynamicPassword, kDynamic);
    EXPECT_EQ(m_user.passwordDigest, md5("pw"));
    EXPECT_EQ(m_user.gold, 10);
    EXPECT_EQ(m_user.secondScore, 20);
    EXPECT_EQ(m_user.bankGold, 30);
    EXPECT_EQ(m_user.fourthScore, 40);
    EXPECT_EQ(m_user.logonByte, 9);
    EXPECT_EQ(m_user.memberOrder, 3);
    EXPECT_EQ(m_user.keptLogonWords[7], 7); // the low half of each

    Bytes room;
    room.u16(200).u16(0).u16(3).u16(12).u16(2).u16(1).u16(0).u16(4321).i64(5).i64(500).u32(0x40).u32(17).u32(0).u32(
        300);
    room.text("10.0.0.9", 32).text("Room A", 32).u32(0xFFFFFFFF);
    ASSERT_EQ(room.v.size(), 180u);
    deliver(101, 101, room + room);
    const CGameServerItem* item = CServerListData::shared()->SearchGameServer(12);
    ASSERT_NE(item, nullptr);
    const tagGameServer& server = item->m_GameServer;
    EXPECT_EQ(server.kindId, 200);
    EXPECT_EQ(server.sortId, 3);
    EXPECT_EQ(server.serverKind, 2);
    EXPECT_EQ(server.serverType, 1);
    EXPECT_EQ(server.serverPort, 4321);
    EXPECT_EQ(server.cellScore, 5);
    EXPECT_EQ(server.enterScore, 500);
    EXPECT_EQ(server.serverRule, 0x40u);
    EXPECT_EQ(server.onLineCount, 17u);
    EXPECT_EQ(server.fullCount, 300u);
    EXPECT_EQ(server.serverAddr, "10.0.0.9");
    EXPECT_EQ(server.serverName, "Room A");
}

TEST_F(ReplyBytes, BankTransferRankingAndGoods) {
    m_user.gameId = 100001;
    Bytes bank;
    bank.u8(0).u16(1).u16(2).u16(0).u16(3).i64(111).i64(222).zeros(20).u16(9).zeros(4).text("x", 33);
    ASSERT_EQ(bank.v.size(), 117u);
    deliver(3, 164, bank);
    EXPECT_EQ(m_user.bankValues, (std::array<std::uint16_t, 3>{1, 2, 3}));
    EXPECT_EQ(m_user.gold, 111);
    EXPECT_EQ(m_user.bankGold, 222);
    EXPECT_EQ(m_user.charmExchangeCount, 9);
    EXPECT_EQ(m_user.bankPassword[0], u'x');

    PageRecorder pages;
    m_sink.SetTransRecordSink(&pages);
    Bytes record;
    record.u32(0).u32(0).u32(100001).text("from", 32).text("to", 32).i64(900);
    record.u16(2026).u16(3).u16(4).u16(15).u16(10).u16(11).u16(12).u16(13).i64(1).i64(50).u32(0);
    ASSERT_EQ(record.v.size(), 184u);
    deliver(3, 176, record);
    EXPECT_EQ(pages.transfers, (std::vector<std::string>{"2026-3-15 from to 转入 900 850"}));

    m_user.ranking.clear();
    Bytes rank;
    rank.u32(1).u16(4).zeros(6).u32(70).u32(80).u32(90).zeros(64).text("top", 32).zeros(256);
    ASSERT_EQ(rank.v.size(), 408u);
    deliver(200, 214, rank);
    ASSERT_EQ(m_user.ranking.size(), 1u);
    EXPECT_EQ(m_user.ranking[0].rank, 4);
    EXPECT_EQ(m_user.ranking[0].value, 70u);
    EXPECT_EQ(m_user.ranking[0].third, 90u);
    EXPECT_EQ(m_user.ranking[0].nickName, "top");

    m_user.scoreGoods.clear();
    Bytes goods;
    goods.u32(1).u32(8).i64(6).i64(60000).i64(100).text("offer", 128);
    ASSERT_EQ(goods.v.size(), 288u);
    deliver(200, 219, goods + Bytes().zeros(288));
    ASSERT_EQ(m_user.scoreGoods.size(), 1u);
    EXPECT_EQ(m_user.scoreGoods[0].goodsId, 8u);
    EXPECT_EQ(m_user.scoreGoods[0].price, 6);
    EXPECT_EQ(m_user.scoreGoods[0].gold, 60000);
    EXPECT_EQ(m_user.scoreGoods[0].giftAmount, 100);
    EXPECT_EQ(m_user.scoreGoods[0].text, "offer");
}

} // namespace
} // namespace logon_test
