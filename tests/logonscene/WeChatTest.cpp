// The WeChat way in with a sharing SDK that succeeds, fails or cancels, and an account log-on after it.
#include "tests/logonscene/LogonSceneFixture.h"

#include "engine/core/Settings.h"
#include "libQuenmarix/Storage/UDManager.h"

namespace logonscene_test {
namespace {

using State = IShareSdk::State;

TEST_F(LogonSceneTest, WithoutTheWeChatClientADialogSaysSo) {
    m_share.installed = false;
    tap("btnWetChat");
    EXPECT_EQ(dialogText(), "检测到当前手机没有安装微信客户端,尝试安装微信后登陆");
    // The check for the client comes before any request, so the SDK has been asked for nothing.
    EXPECT_TRUE(m_share.pending.empty());
}

TEST_F(LogonSceneTest, AWeChatLogOnSignsInAndRemembersNoAccount) {
    tap("btnWetChat");
    EXPECT_TRUE(CLogonScene::isWechatLogon);
    EXPECT_TRUE(waiting());
    // The handler of a successful authorisation asks for the user information, so the second
    // answer finds its request only after this one.
    ASSERT_TRUE(m_share.answer("authorize", State::Success));
    ASSERT_TRUE(
        m_share.answer("userInfo", State::Success, {{"openid", "o-123"}, {"unionid", "u-456"}, {"nickname", "小明"}}));
    EXPECT_EQ(CLogonScene::sWechatNickname, "小明");
    // The openid serves as the account and the unionid as its password. The password setting holds
    // a sealed text: it differs from "u-456" and opens to it.
    EXPECT_EQ(settingText("tempAccount"), "o-123");
    EXPECT_NE(settingText("tempPassword"), "u-456");
    EXPECT_EQ(UDManager::getInstance()->openSecret(settingText("tempPassword")), "u-456");
    ASSERT_TRUE(run([&] { return inLobbyLoading(); }));
    EXPECT_TRUE(rememberedAccountsEmpty());
    EXPECT_EQ(settingText("tempAccount"), "o-123") << "a WeChat log-on leaves the pending account as it was";
}

// Either answer to the question goes on with the log-on: the close button authorises afresh, while
// OK skips that step and asks for the user information at once.
TEST_F(LogonSceneTest, AnAuthorisedSdkAsksWhetherToUseTheLastWeChatAccount) {
    m_share.authorized = true;
    tap("btnWetChat");
    EXPECT_EQ(dialogText(), "是否使用上次记住的微信号登陆?");
    step(0.3f);
    tap("DialogScene/Button_close");
    ASSERT_EQ(m_share.pending.size(), 1u);
    EXPECT_EQ(m_share.pending.front().kind, "authorize");
    // Drops the request unanswered, so that the count further down sees only what the second
    // attempt asks for.
    m_share.pending.clear();

    // The waiting sign covers the screen until it ends.
    step(10.5f);
    tap("btnWetChat");
    step(0.3f);
    tap("DialogScene/Button_ok");
    ASSERT_EQ(m_share.pending.size(), 1u);
    EXPECT_EQ(m_share.pending.front().kind, "userInfo");
    EXPECT_EQ(m_share.pending.front().platform, IShareSdk::WeChat);
}

TEST_F(LogonSceneTest, EmptyWeChatIdentifiersShowADialogALittleLater) {
    tap("btnWetChat");
    ASSERT_TRUE(m_share.answer("authorize", State::Success));
    // The answer succeeds but carries neither openid nor unionid, which must count as a failure.
    ASSERT_TRUE(m_share.answer("userInfo", State::Success, {{"nickname", "小明"}}));
    // The dialog is put off for a moment: there is none right after the answer, and it is up 0.2 s
    // later.
    EXPECT_EQ(dialogText(), std::nullopt);
    step(0.2f);
    EXPECT_EQ(dialogText(), "获取微信用户信息失败,请再试一次");
}

// A WeChat attempt that fails or is cancelled leaves the flag set; the account log-on after it clears it, so that
// the account is remembered and the pending password is emptied.
TEST_F(LogonSceneTest, AnAccountLogOnAfterAFailedOrCancelledWeChatAttemptIsRemembered) {
    // One way for an attempt to end. `userInfo` is empty where the authorisation already ends it,
    // and `waitingAfter` tells whether the waiting sign is still up just after the last answer.
    struct Attempt {
        const char* what;
        State authorisation;
        std::optional<State> userInfo;
        bool waitingAfter;
    };
    // The sign stays after a failed or cancelled authorisation, but goes once the user information
    // has failed or been cancelled.
    const std::array<Attempt, 4> attempts{{{"authorisation fails", State::Failure, std::nullopt, true},
                                           {"authorisation is cancelled", State::Cancelled, std::nullopt, true},
                                           {"user information fails", State::Success, State::Failure, false},
                                           {"user information is cancelled", State::Success, State::Cancelled, false}}};
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        tap("btnWetChat");
        ASSERT_TRUE(m_share.answer("authorize", attempt.authorisation));
        if (attempt.userInfo) {
            ASSERT_TRUE(m_share.answer("userInfo", *attempt.userInfo));
        }
        // Nothing may be left over: an authorisation that did not succeed must not ask for the
        // user information.
        EXPECT_TRUE(m_share.pending.empty());
        EXPECT_EQ(waiting(), attempt.waitingAfter);
        EXPECT_TRUE(CLogonScene::isWechatLogon);
        // Outlasts a waiting sign that is still up, since it would keep the next round's tap from
        // the button.
        step(10.5f);
    }

    logOnDemo(true);
    EXPECT_FALSE(CLogonScene::isWechatLogon);
    ASSERT_TRUE(run([&] { return inLobbyLoading(); }));
    const auto list = UDManager::getInstance()->getValueByKey(kCfgRememberedAccounts).asVector();
    // One entry for the demo account: none of the four attempts before it has left one.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].asMap().at(kRememberedAccountKey).asString(), kDemoAccount);
    EXPECT_EQ(settingText("tempPassword"), "");
}

} // namespace
} // namespace logonscene_test
