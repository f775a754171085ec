// The lobby pages as a player walks them: driver scripts of taps by target and typing, on the real client and pack
// against the driver's own stand-in. After each step the balances shown are the stand-in's, as its ledger keeps them.
// `QUENMARIX_SHOTS` names a folder for the screens that matter.

#include "Classes/Pages/PayClient.h"
#include "libQuenmarix/Wire/Md5.h"
#include "standin/core/Ledger.h"
#include "tests/support/TempDir.h"
#include "tests/support/WholeClient.h"
#include "tools/drive/HeadlessClient.h"

#include "engine/core/Value.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {
namespace {

/// Walks the script, then expects the values of its `text` lines; the expected values are read after the walk.
#define EXPECT_WALK(script, ...)                                                                                       \
    do {                                                                                                               \
        const std::vector<std::string> walked = walk(script);                                                          \
        EXPECT_EQ(walked, (std::vector<std::string> __VA_ARGS__));                                                     \
    } while (false)

class LobbyPagesWalk : public testing::Test {
protected:
    void open() {
        auto opened = openWholeClient(m_home.path(), QUENMARIX_PACK_DIR, m_platform);
        if (const auto* why = std::get_if<std::string>(&opened)) FAIL() << *why;
        m_client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
    }
    void TearDown() override {
        m_client.reset();
        m_platform.reset();
    }

    /// Runs the script's lines. Every tap is followed by a quarter of a second, so that the page's touch mask has
    /// gone before the next one. Each answer must be "ok"; the values of `text` lines are returned in order.
    std::vector<std::string> walk(std::string_view script) {
        std::vector<std::string> values;
        if (!m_client) return values;
        std::istringstream lines{std::string(script)};
        std::string line;
        while (std::getline(lines, line)) {
            line.erase(0, line.find_first_not_of(' '));
            if (line.starts_with("shot ")) {
                if (const char* folder = std::getenv("QUENMARIX_SHOTS"))
                    line = fmt::format("shot {}/{}", folder, line.substr(5));
                else
                    continue;
            }
            const auto reply = m_client->driver().execute(line);
            if (!reply) continue;
            const std::string answer = reply->line();
            EXPECT_TRUE(answer.starts_with("ok")) << line << ": " << answer;
            if (line.starts_with("text ") && answer.size() > 3) values.push_back(answer.substr(4, answer.size() - 5));
            if (line.starts_with("tap ")) m_client->driver().execute("step 0.25");
        }
        return values;
    }

    /// The account as the stand-in's ledger holds it now.
    engine::Value account(std::string_view name) const {
        std::ifstream file(m_client->home() / "standin" / "ledger.json");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        const auto ledger = engine::parseJson(text);
        if (ledger)
            for (const engine::Value& entry : (*ledger)["accounts"].asList())
                if (entry["account"].asString() == name) return entry;
        ADD_FAILURE() << "no account " << name;
        return {};
    }
    std::string gold(std::string_view name = "demo") const { return std::to_string(account(name)["gold"].asInt64()); }
    std::string bank(std::string_view name = "demo") const {
        return std::to_string(account(name)["bank_gold"].asInt64());
    }
    /// The lobby's gold, once its once-a-second refresh has run.
    std::string lobbyGold() {
        const auto values = walk("step 1.1\ntext plaza_gold_bg/text_goldnum");
        return values.empty() ? std::string() : values[0];
    }

    TempDir m_home;
    std::shared_ptr<void> m_platform;
    std::unique_ptr<drive::HeadlessClient> m_client;
};

TEST_F(LobbyPagesWalk, APlayerWithoutABankPasswordMakesOneAndTheBankOpens) {
    {
        standin::Ledger ledger(m_home.path() / "standin" / "ledger.json", {.cheapHashing = true});
        ASSERT_NE(ledger.createAccount("newbie", "新手", md5("pw1234"), 50000), nullptr);
        ASSERT_TRUE(ledger.save());
    }
    open();
    ASSERT_TRUE(m_client);
    m_client->driver().setDemoAccount(drive::DemoAccount{"newbie", "pw1234"});
    EXPECT_WALK(R"(logon
        step 2
        tap btnBank
        wait bankPass
        shot bank-create.png
        tap bankPass
        type 1234
        tap btnOk
        text Text_content
        tap Panel_dialog/Button_ok
        tap bankPassSure
        type 1234
        tap btnOk
        wait Text_goldbank
        step 2
        shot bank-opened.png
        text Text_goldcoin
        text Text_goldbank)",
                {"请补充您的银行确认密码!", gold("newbie"), bank("newbie")});
}

TEST_F(LobbyPagesWalk, BankStoreShopAndTheDailyPagesKeepToTheStandinsBalances) {
    open();
    ASSERT_TRUE(m_client);
    walk("logon\nstep 2");

    // A wrong bank password, then the right one; save, take, give to a robot, read the record, exchange charm.
    EXPECT_WALK(
        R"(tap btnBank
        tap bankPass
        type 111111
        tap btnOk
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap btnBank
        tap bankPass
        type 888888
        tap btnOk
        wait Text_goldbank
        step 2
        tap Panel_0/btn3
        tap Panel_0/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap btnPanel/Button_2
        tap Panel_1/btn2
        tap Panel_1/input_bg_0/TextField_password
        type 888888
        tap Panel_1/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap btnPanel/Button_3
        tap Panel_2/btn2
        tap Panel_2/spriteCount/TextField_account
        type 800001
        tap Panel_2/input_bg_0/TextField_password
        type 888888
        tap Panel_2/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap btnPanel/Button_5
        step 1
        shot bank-records.png
        text mListView/receivename
        text mListView/money
        tap btnPanel/Button_4
        tap excCharm_text
        type 20
        tap btn_exchange
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        step 1.2
        text myCharmBgText
        text Text_goldcoin
        text Text_goldbank)",
        {"银行密码错误", "存入成功", "取出成功", "转账成功", "机器人1", "1000", "兑换成功", "100", gold(), bank()});
    walk("tap Button_close");
    EXPECT_EQ(lobbyGold(), gold());

    // Order coins, pay outside (the stand-in's payment page posts this), come back and see them arrive.
    const std::string before = gold();
    walk("tap btnPay\nwait Goods1_Button\nstep 1.5\nshot store.png\ntap Goods1_Button\nstep 1");
    httplib::Client web(pages::payWebBase());
    const auto paid = web.Post("/pay/confirm", "oid=QM000001", "application/x-www-form-urlencoded");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_WALK(R"(background
        step 0.5
        foreground
        step 0.2
        text Text_content
        tap Panel_dialog/Button_ok
        step 6
        text Text_content
        tap Panel_dialog/Button_ok)",
                {"充值正在进行,预计2-3分钟后到账,如若未成功到账,请重新登录查看", "充值成功，60000金币已到账"});
    EXPECT_EQ(gold(), std::to_string(std::stoll(before) + 60000));
    // Redeem a recharge card.
    EXPECT_WALK(R"(tap Button_Experiment
        tap TiYanKaTextField
        type QM2026
        tap TiYanKaPass
        type 888888
        tap TiYanKaSure
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap TiYanKaCancel
        tap Button_close)",
                {"兑换成功，获得100000金币"});
    EXPECT_EQ(lobbyGold(), gold());

    // Buy a card in the lobby's shop for oneself.
    EXPECT_WALK(R"(tap btnStore
        step 2
        tap btnBuy
        step 0.6
        shot shop-buy.png
        tap TextField_nickName
        type 100001
        tap TextField_num
        type 1
        tap shopBuy/btnBuy
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap shopBuy/btnClose
        step 1
        text coin
        tap Button_close)",
                {"购买道具 红钻道具 成功!", gold()});
    EXPECT_EQ(lobbyGold(), gold());

    // Spin the wheel; the touch on the wheel that closes the prize pop-up spends no further draw.
    const auto spun = walk(R"(tap btnActivity
        step 1.5
        tap btnLottery
        step 5
        shot lottery-prize.png
        text coin
        tap 620 470
        step 5
        text Text_times
        tap btnClose)");
    ASSERT_EQ(spun.size(), 2u);
    EXPECT_EQ(spun[1], "2");
    EXPECT_EQ(lobbyGold(), gold());

    // Sign in; a second touch of the button does nothing more.
    EXPECT_WALK(R"(tap btnSign
        step 1.5
        tap Button_signin
        step 1.5
        shot signin-reward.png
        tap 960 1000
        tap signin_bg/Button_close)",
                {});
    EXPECT_EQ(account("demo")["check_in_days"].asInt64(), 1);
    EXPECT_EQ(lobbyGold(), gold());

    // Take a task: its confirmation brings it into "my tasks"; then collect it.
    EXPECT_WALK(R"(tap btnTask
        step 2
        tap btnAccpet
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        step 1
        tap btn_minetask
        step 1
        shot task-mine.png
        tap btnLingQu
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        step 1
        tap btnClose)",
                {"领取任务成功", "领取奖励成功"});
    EXPECT_EQ(lobbyGold(), gold());

    // Relief is for the poor: save everything, then claim it.
    EXPECT_WALK(R"(tap btnBank
        tap bankPass
        type 888888
        tap btnOk
        wait Text_goldbank
        step 2
        tap Panel_0/btn6
        tap Panel_0/Button_ok
        step 1
        tap Panel_dialog/Button_ok
        tap Button_close
        tap btnBenefit
        step 1.5
        tap benefit_bottom/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        shot welfare-claimed.png
        tap 960 1000
        text Text_times
        tap benefit_top/Button_close)",
                {"领取成功", "2"});
    EXPECT_EQ(gold(), "5000");
    EXPECT_EQ(lobbyGold(), gold());
}

TEST_F(LobbyPagesWalk, AGiftBoughtInARoomForARobotIsPaidThere) {
    open();
    ASSERT_TRUE(m_client);
    EXPECT_WALK(R"(logon
        step 3
        tap Panel_games/landlord
        wait ListView_landlord/btnEnter 20
        step 1
        tap ListView_landlord/btnEnter
        wait Panel_tables 20
        step 2
        tap Button_shop
        step 2
        tap Button_2
        step 1.5
        tap btnBuy
        step 0.6
        tap TextField_nickName
        type 800001
        tap TextField_num
        type 2
        tap shopBuy/btnBuy
        step 2
        shot room-shop-bought.png
        text Text_content
        tap Panel_dialog/Button_ok
        step 1
        text coin)",
                {"购买道具 汽车礼物 成功!", gold()});
}

TEST_F(LobbyPagesWalk, PersonalDataPasswordsRankingHelpShareMuteAndLoggingOnAgain) {
    open();
    ASSERT_TRUE(m_client);
    EXPECT_WALK(R"(logon
        step 2
        tap Button_head
        step 1.5
        tap PageView/Panel_0/ListView/Panel_3
        tap CheckBox_sex_boy
        tap PageView/Panel_0/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap Button_2
        tap PageView/Panel_1/TextField_pass_1
        type demo123
        tap PageView/Panel_1/TextField_pass_2
        type demo456
        tap PageView/Panel_1/TextField_pass_3
        type demo456
        tap PageView/Panel_1/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap Button_3
        tap PageView/Panel_2/TextField_pass_1
        type 888888
        tap PageView/Panel_2/TextField_pass_2
        type 666666
        tap PageView/Panel_2/TextField_pass_3
        type 666666
        tap PageView/Panel_2/Button_ok
        step 1
        text Text_content
        tap Panel_dialog/Button_ok
        tap Panel/Button_close
        step 1.5
        shot lobby-new-face.png)",
                {"修改成功", "密码修改成功", "银行密码修改成功"});
    EXPECT_EQ(account("demo")["face_id"].asInt64(), 3);
    EXPECT_EQ(account("demo")["gender"].asInt64(), 1);

    // The ranking, the help, a share without the clients installed, and muting both switches.
    EXPECT_WALK(R"(tap btnMore
        step 1
        tap btnRank
        step 1.5
        text rank_listView/list_name
        tap rank_top/btn_back
        tap btnHelp
        step 1
        tap help_bg/Button_close
        tap btnShare
        step 1
        tap Button_weichat
        text Text_content
        tap Panel_dialog/Button_ok
        tap Sprite_bg/Button_close
        tap btnSet
        step 1
        tap CheckBox_music
        tap CheckBox_effect
        tap setting_bg/Button_close
        tap btnSet
        step 1
        shot settings-muted.png
        tap Button_logout
        step 3)",
                {"演示玩家", "检测到当前手机没有安装微信客户端,尝试安装微信后分享"});
    const std::string settings = [&] {
        std::ifstream file(m_client->home() / "settings.json");
        return std::string{std::istreambuf_iterator<char>(file), {}};
    }();
    EXPECT_NE(settings.find("\"m_bMusicSilence\":true"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"m_bVoiceSilence\":true"), std::string::npos) << settings;

    // On again with the new passwords: the face is the chosen one and the bank opens with its new password.
    m_client->driver().setDemoAccount(drive::DemoAccount{"demo", "demo456"});
    EXPECT_WALK(R"(logon
        step 2
        tap btnBank
        tap bankPass
        type 666666
        tap btnOk
        wait Text_goldbank
        step 2
        text Text_goldcoin
        text Text_goldbank)",
                {gold(), bank()});
}

} // namespace
} // namespace test
