// Every lobby service request against the stand-in, with what its reply does to the user record and the pages.
#include "tests/logon/LogonFixture.h"
#include "tests/logon/PageRecorder.h"

#include "libQuenmarix/Wire/Md5.h"

namespace logon_test {
namespace {

// Sends lobby service requests through m_sink and checks what the replies leave in m_user, the
// server's ledger, the lobby's dialogs and the recorded pages. The constructor registers the page
// recorder before it logs on the demo account, then clears the dialogs, so a test starts with a
// filled user record and no old words. serve() carries a request to the end of its connection;
// where a reply leaves the connection open, or a second request follows by itself, the test waits
// on its own condition with pumpUntil. Balances, claims and page counts run on through a test, so
// its steps depend on their order.
class Services : public LogonTest {
protected:
    Services() {
        m_pages.registerAll(m_sink);
        logOnDemo();
        m_lobby.dialogs.clear();
    }

    /// Makes a request and runs until its conversation has ended.
    void serve(const std::function<int()>& request) {
        // The fatal assertions leave just this helper when they fail, so the caller's later
        // expectations still run.
        ASSERT_EQ(request(), 1);
        ASSERT_TRUE(pumpUntil([&] { return !connected(); }));
        settle();
    }

    // It reads without removing: after a request that raised no dialog this is still the older
    // one, and the empty string if there was none at all.
    std::string lastDialog() const { return m_lobby.dialogs.empty() ? std::string() : m_lobby.dialogs.back(); }

    /// A second account, logged on and back to the demo account, so that it exists and has logged on once.
    std::uint32_t registerOther(const char* name) {
        const std::uint32_t demoUser = m_user.userId;
        m_sink.RegisterAccount(name, "pw", "", "", "", "", "");
        settle();
        // Registering has logged the new account on, so m_user now describes it. The result is its
        // game id, not its user id; a caller that needs the user id looks it up with findGameId.
        const std::uint32_t other = m_user.gameId;
        m_sink.setMissLogon(MissionSink_AccountLogon);
        m_logon.LoginAccount_Mut("demo", kDemoPassword);
        settle();
        // A plain expectation, because a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(m_user.userId, demoUser);
        return other;
    }

    PageRecorder m_pages;
};

// The amounts follow from one another: saving 1000 leaves 999000 gold and takes the bank from
// 200000 to 201000, the refused take changes nothing, and taking 500 leaves 200500.
TEST_F(Services, BankInformationSaveTakeAndBankLogOn) {
    serve([&] { return m_sink.applyQueryBankInfo(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(m_user.bankGold, 200000);
    EXPECT_NE(m_user.bankPassword[0], 0); // the demo account has a bank password

    serve([&] { return m_sink.applySaveScore(m_user.userId, 1000); });
    EXPECT_EQ(lastDialog(), "存入成功");
    EXPECT_EQ(m_user.gold, 999000);
    EXPECT_EQ(m_user.bankGold, 201000);
    EXPECT_EQ(m_user.lastBankAmount, 1000);

    serve([&] { return m_sink.applyTakeScore(m_user.userId, 500, "wrong"); });
    EXPECT_EQ(lastDialog(), "银行密码错误");
    EXPECT_EQ(m_user.bankGold, 201000);
    serve([&] { return m_sink.applyTakeScore(m_user.userId, 500, "888888"); });
    EXPECT_EQ(lastDialog(), "取出成功");
    EXPECT_EQ(m_user.bankGold, 200500);
    // Ten million is far above the roughly one million gold in hand, so the save is refused.
    serve([&] { return m_sink.applySaveScore(m_user.userId, 10'000'000); });
    EXPECT_EQ(lastDialog(), "金币不足");

    serve([&] { return m_sink.applyLoginBank(m_user.userId, "888888"); });
    EXPECT_EQ(m_pages.count("OnGetBankLogin.ok"), 1);
    // A refused bank log-on is told to the page, which receives the words in bankMessage; a
    // refused take is told in a lobby dialog.
    serve([&] { return m_sink.applyLoginBank(m_user.userId, "nope"); });
    EXPECT_EQ(m_pages.count("OnGetBankLogin.refused"), 1);
    EXPECT_EQ(m_pages.bankMessage, "银行密码错误");
}

TEST_F(Services, ATransferShowsInBothRecords) {
    const std::uint32_t target = registerOther("friend");
    // The target goes in twice, as a number and as text, and both are the game id that
    // registerOther returned.
    serve([&] {
        return m_sink.applyTransferScore(m_user.userId, 3000, target, "888888", std::to_string(target),
                                         "Transfer Test");
    });
    EXPECT_EQ(lastDialog(), "转账成功");
    // 200000 - 3000: the bank pays the amount sent and no fee on top.
    EXPECT_EQ(m_user.bankGold, 197000);
    serve([&] { return m_sink.applyQueryTransferRecord(m_user.userId, 0, {}, 0, 0); });
    ASSERT_EQ(m_pages.transfers.size(), 1u);
    EXPECT_EQ(m_pages.transfers[0], "2026-1-1 演示玩家 friend 转出 3000 3000");
    serve([&] { return m_sink.applyTransferScore(m_user.userId, 1, 999999, "888888", "999999", ""); });
    EXPECT_EQ(lastDialog(), "目标用户不存在");
}

TEST_F(Services, OpeningABankAsksForTheBankInformationAgain) {
    m_sink.RegisterAccount("nobank", "pw", "", "", "", "", "");
    settle();
    serve([&] { return m_sink.applyQueryBankInfo(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(m_user.bankPassword[0], 0);
    // Counted after the explicit query above, so the one request more can only be the one that
    // opening the bank sets off.
    const std::size_t asked = m_logonServer->requests(3, 165);
    ASSERT_EQ(m_sink.applyOpenBank(m_user.userId, "654321"), 1);
    // Waiting for the connection to close would not be enough, since that may happen between the
    // opening and the query that follows it. The count makes sure that the second request was
    // made.
    ASSERT_TRUE(pumpUntil([&] { return m_logonServer->requests(3, 165) == asked + 1 && !connected(); }));
    settle();
    EXPECT_EQ(m_lobby.banksOpened, (std::vector<bool>{true}));
    EXPECT_NE(m_user.bankPassword[0], 0);
    serve([&] { return m_sink.applyLoginBank(m_user.userId, "654321"); });
    EXPECT_EQ(m_pages.count("OnGetBankLogin.ok"), 1);
}

TEST_F(Services, CheckInLotteryAndSecondCheckIn) {
    serve([&] { return m_sink.applyQueryCheckInInfo(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(m_pages.count("OnQueryCheckSuccess"), 1);
    EXPECT_EQ(m_user.checkInRewards[0], 1000);
    EXPECT_EQ(m_user.checkedInToday, 0);
    serve([&] { return m_sink.excuteCheckIn(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(m_pages.count("OnDoCheckSuccess"), 1);
    EXPECT_EQ(m_logonServer->requests(3, 232), 1u);
    // The hint carries the new balance and not the reward: 1000000 gold plus the first day's 1000.
    EXPECT_EQ(m_lobby.hints, (std::vector<Score>{1001000}));
    EXPECT_EQ(m_user.checkInDays, 1);
    EXPECT_EQ(m_user.checkedInToday, 1);
    serve([&] { return m_sink.excuteCheckIn(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "今天已经签到过了");
    EXPECT_EQ(m_user.checkInSuccess, 0);

    // These replies leave the connection open.
    ASSERT_EQ(m_sink.searchLottery(m_user.userId), 1);
    // serve() would wait for a disconnection that does not come, so the page's callback marks the
    // arrival of the reply.
    ASSERT_TRUE(pumpUntil([&] { return m_pages.count("OnLotteryRequest") == 1; }));
    EXPECT_EQ(m_user.lotteryDrawsLeft, 3u);
    EXPECT_TRUE(connected());
    // Crossed: the sign-in's result (223) calls the query's name, the month's record (221) the sign-in's.
    ASSERT_EQ(m_sink.excuteCheckInPC(m_user.userId, m_user.passwordDigest), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_pages.count("pc.OnQueryCheckSuccess") == 1; }));
    ASSERT_EQ(m_sink.applyQueryCheckInPCInfo(m_user.userId, m_user.passwordDigest), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_pages.count("pc.OnDoCheckSuccess") == 1; }));
    EXPECT_TRUE(connected());

    // Taken from the ledger after the sign-ins above, which pay rewards of their own, so that the
    // difference below is the lottery prize alone.
    const Score before = m_ledger.findUser(m_user.userId)->gold;
    serve([&] { return m_sink.applyLottery(m_user.userId); });
    EXPECT_EQ(m_pages.count("OnLotterySuccess"), 1);
    EXPECT_EQ(m_user.lotteryResult, 0u);
    EXPECT_EQ(m_user.lotteryDrawsLeft, 2u);
    // The size of the prize is left open; the test holds that it is positive and that the ledger
    // grew by exactly what the client was told.
    EXPECT_GT(m_user.lotteryPrize, 0);
    EXPECT_EQ(m_ledger.findUser(m_user.userId)->gold, before + m_user.lotteryPrize);
}

TEST_F(Services, WelfareClaimChainsTheQueryOnTheSameConnection) {
    serve([&] { return m_sink.applyQueryWelfare(m_user.userId); });
    EXPECT_EQ(m_pages.count("OnQueryWelfareSuccess"), 1);
    EXPECT_EQ(m_user.welfareClaimsLeft, 3u);
    serve([&] { return m_sink.applyGetWelfare(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "您的金币高于领取条件");
    EXPECT_EQ(m_user.welfareClaimResult, 2u);

    // Changed on the server's side, behind the client's back. The claim is judged by the ledger,
    // so it now succeeds, and the 5000 checked below is the whole balance: 0 plus the payment.
    m_ledger.findUser(m_user.userId)->gold = 0;
    const std::size_t queries = m_logonServer->requests(3, 450);
    serve([&] { return m_sink.applyGetWelfare(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "领取成功");
    EXPECT_EQ(m_user.welfareClaimResult, 0u);
    EXPECT_EQ(m_user.gold, 5000);
    EXPECT_EQ(m_logonServer->requests(3, 450), queries + 1);
    // The refused claim called this page too, so its name says no more than that an answer came;
    // welfareClaimResult tells the two apart.
    EXPECT_EQ(m_pages.count("OnGetWelfareSuccess"), 2);
    // One from the query at the start and one chained to the paid claim. The refused claim set off
    // no query.
    EXPECT_EQ(m_pages.count("OnQueryWelfareSuccess"), 2);
    // Down from 3 by one: the refusal did not use up a claim.
    EXPECT_EQ(m_user.welfareClaimsLeft, 2u);
}

TEST_F(Services, TasksAndTheRewardDialogThatAsksForTheListAgain) {
    serve([&] { return m_sink.checkTaskInfo(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(m_pages.count("OnTaskRequest"), 1);
    EXPECT_EQ(m_pages.count("OnTaskStatus"), 1);
    EXPECT_EQ(m_user.tasks.size(), 3u);
    EXPECT_EQ(m_user.taskStatusCount, 0); // the status lists taken tasks alone
    EXPECT_EQ(m_user.tasks[1][0], 2);     // the task's own bytes, as the server sent them

    serve([&] { return m_sink.taskReward(1, m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "请先领取任务");
    // confirms holds what the dialog's button would do. An empty function means that confirming
    // this refusal starts nothing.
    EXPECT_FALSE(m_lobby.confirms.back());
    serve([&] { return m_sink.takeTask(1, m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "领取任务成功");
    EXPECT_TRUE(m_lobby.confirms.back()); // a task taken refreshes the list once confirmed
    const Score gold = m_user.gold;
    serve([&] { return m_sink.taskReward(1, m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "领取奖励成功");
    EXPECT_EQ(m_user.gold, gold + 2000);
    // Fatal because the next line calls the function, and calling an empty std::function throws.
    ASSERT_TRUE(m_lobby.confirms.back());
    // Plays the press of the dialog's button. The confirm function of the dialog for taking the
    // task was looked at but not run, which is why a single wait is recorded below.
    m_lobby.confirms.back()();
    EXPECT_EQ(m_lobby.waiting, (std::vector<double>{0.5}));
    // The first status came from checkTaskInfo, the second from the request that the confirmation
    // made.
    ASSERT_TRUE(pumpUntil([&] { return m_pages.count("OnTaskStatus") == 2 && !connected(); }));
}

TEST_F(Services, ProfileAndPasswords) {
    serve([&] { return m_sink.sendChangeGlobalUserInfo(m_user.userId, m_user.passwordDigest, "新名字", 1, 5); });
    EXPECT_EQ(lastDialog(), "修改成功");
    EXPECT_EQ(m_user.nickName, "新名字");
    EXPECT_EQ(m_user.faceId, 5);
    EXPECT_EQ(m_user.gender, 1);
    // The new nickname leaves the name used for logging on alone.
    EXPECT_EQ(m_user.account, "demo");

    // A refused log-on-password change keeps its digest away from a later bank-password change.
    const std::string digest = m_user.passwordDigest;
    serve([&] { return m_sink.sendChangeLoginPasswd(m_user.userId, "wrong", "other1"); });
    EXPECT_EQ(lastDialog(), "原密码错误");
    EXPECT_EQ(m_user.passwordDigest, digest);
    serve([&] { return m_sink.sendChangeVaultPasswd(m_user.userId, "888888", "777777"); });
    EXPECT_EQ(lastDialog(), "银行密码修改成功");
    // This would be md5("other1") if the digest of the refused change had still been kept when the
    // bank password's success arrived.
    EXPECT_EQ(m_user.passwordDigest, digest);

    serve([&] { return m_sink.sendChangeLoginPasswd(m_user.userId, kDemoPassword, "other1"); });
    EXPECT_EQ(lastDialog(), "密码修改成功");
    EXPECT_EQ(m_user.passwordDigest, md5("other1"));
    // The kept digest is emptied once it has become passwordDigest, so no later success can apply
    // it a second time.
    EXPECT_TRUE(m_sink.keptDigest().empty());
    EXPECT_GE(m_lobby.hidden, 3);
}

TEST_F(Services, ShopRankingGoodsShareAndTheRest) {
    serve([&] { return m_sink.applyPropertyBuy(0, 1, 1, 23, m_user.userId); });
    EXPECT_EQ(m_pages.boughtProperty, 23);
    EXPECT_EQ(m_user.memberOrder, 2);
    serve([&] { return m_sink.applyPropertyBuy(0, 1, 1000, 25, m_user.userId); });
    EXPECT_EQ(lastDialog(), "金币不足");

    // Emptied first, so that the size checked below counts the rows of this reply alone.
    m_user.ranking.clear();
    serve([&] { return m_sink.applyRankInfo(30); });
    EXPECT_EQ(m_pages.count("onRankCheckSuccess"), 1);
    ASSERT_EQ(m_user.ranking.size(), 1u);
    EXPECT_EQ(m_user.ranking[0].nickName, "演示玩家");
    EXPECT_EQ(m_user.ranking[0].rank, 1);

    m_user.scoreGoods.clear();
    serve([&] { return m_sink.applyBuyGoodsInfo(); });
    EXPECT_EQ(m_pages.count("onGoldBuyGoodsSuccess"), 1);
    ASSERT_EQ(m_user.scoreGoods.size(), 3u);
    EXPECT_EQ(m_user.scoreGoods[1].gold, 300000);
    EXPECT_EQ(m_user.scoreGoods[1].text, "30元 30万金币");

    // The share reward goes to the bank, so it is the bank balance that is remembered here.
    const Score bank = m_user.bankGold;
    serve([&] { return m_sink.shareSuccess(m_user.userId, 1, 0, 24, "", ""); });
    EXPECT_EQ(lastDialog(), "分享领取奖励成功! 获得 2000 金币存入银行");
    EXPECT_EQ(m_user.bankGold, bank + 2000);

    serve([&] { return m_sink.exchangeScoreByCharm(m_user.userId, 20); });
    EXPECT_EQ(lastDialog(), "兑换成功");
    EXPECT_EQ(m_user.charm, 100u);
    serve([&] { return m_sink.exchangeScoreByIngot(m_user.userId, 20); });
    EXPECT_EQ(lastDialog(), "暂不支持兑换");
    // Nothing is expected of the records or pages here: serve() itself checks that the request is
    // accepted and its conversation ends.
    serve([&] { return m_sink.applyExchangeGift(m_user.userId, "a", 1, "b"); });
    serve([&] { return m_sink.applyExchangeInfo(); });
    EXPECT_EQ(m_pages.count("onExchangeInfo"), 1);
    serve([&] { return m_sink.applyExcuteRedPackage(m_user.userId, "code", 1); });
    EXPECT_EQ(m_pages.count("onRedPacketOpened"), 1);
    serve([&] { return m_sink.applyGrowLevelParameter(m_user.userId, m_user.passwordDigest); });
    EXPECT_EQ(m_pages.count("onLevelInfo"), 1);
    serve([&] { return m_sink.applyRechargeScore(std::vector<std::uint8_t>(393)); });
    EXPECT_EQ(lastDialog(), "暂不支持充值");
}

TEST_F(Services, AForgedUserIdGetsNothing) {
    const std::uint32_t other = registerOther("victim");
    // registerOther gives a game id, while the requests below name their user by user id.
    const std::uint32_t victimUser = m_ledger.findGameId(other)->userId;
    const Score bank = m_ledger.findUser(victimUser)->bankGold;
    // Our own dynamic password does not open another user's bank.
    serve([&] { return m_sink.applyTakeScore(victimUser, 1, "888888"); });
    // The words are about the user and not about the bank password, so the request fails on who
    // sent it.
    EXPECT_EQ(lastDialog(), "用户信息验证失败");
    serve([&] { return m_sink.applyQueryBankInfo(victimUser, m_user.passwordDigest); });
    EXPECT_EQ(lastDialog(), "用户信息验证失败");
    // Read from the ledger because m_user shows the demo account and would not reveal a change to
    // the other one.
    EXPECT_EQ(m_ledger.findUser(victimUser)->bankGold, bank);
}

} // namespace
} // namespace logon_test
