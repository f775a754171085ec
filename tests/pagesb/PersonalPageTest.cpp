// The personal page: face, sex and both passwords by touch, the input checks, and the Java channel's listener.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PersonalPage.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/ToolJni.h"
#include "libQuenmarix/Logon/LogonCommands.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"

namespace pagesb_test {
namespace {

using namespace logon;

class PersonalPageTest : public PagesbTest {
protected:
    void open() {
        CGPersonalPage::getInstance()->show();
        step(1.2f);
    }
    // Fills the fields directly, so the panel need not be the one on show: the tests call this
    // before confirm() turns to the tab. The order is old password, new password, repeated
    // password. A failed ASSERT leaves this helper, not the test that called it.
    void type(int panel, std::array<std::string_view, 3> texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The layout counts fields from 1, so texts[0] goes to TextField_pass_1.
            auto* field = dynamic_cast<engine::ui::TextField*>(
                find(fmt::format("PersonalScene/PageView/Panel_{}/TextField_pass_{}", panel, i + 1)));
            ASSERT_NE(field, nullptr);
            field->setString(texts[i]);
        }
    }
    /// Shows the password page by its tab and touches its confirm button.
    void confirm(int panel) {
        step(0.3f); // the touch mask of the last action goes
        // Tabs are numbered one above their panels: panel 1 is opened by Button_2, panel 2 by
        // Button_3.
        tap(fmt::format("PersonalScene/Button_{}", panel + 1));
        step(0.6f);
        tap(fmt::format("PersonalScene/PageView/Panel_{}/Button_ok", panel));
    }
};

TEST_F(PersonalPageTest, FaceAndSexAreSavedAtTheStandIn) {
    open();
    EXPECT_EQ(textOf("PersonalScene/PanelInfo/account"), "demo");
    EXPECT_EQ(textOf("PersonalScene/PanelInfo/id"), std::to_string(m_user.gameId));
    auto* list = dynamic_cast<engine::ui::ListView*>(find("PersonalScene/PageView/Panel_0/ListView"));
    ASSERT_NE(list, nullptr);
    tap("PersonalScene/ListView/Panel_3");
    // Faces are numbered like the list's rows, from zero, so Panel_3 gives face 3.
    EXPECT_EQ(CGPersonalPage::getInstance()->chosenFace(), 3);
    auto* chosen = dynamic_cast<engine::ui::Widget*>(pages::findPath(list->getItem(3), "CheckBox"));
    auto* other = dynamic_cast<engine::ui::Widget*>(pages::findPath(list->getItem(0), "CheckBox"));
    // The mark of the chosen face is an enabled CheckBox in its row, not a selected one.
    EXPECT_TRUE(chosen->isEnabled());
    EXPECT_FALSE(other->isEnabled());

    // Picks the sex the account does not have, so that a save which changes nothing cannot pass:
    // gender 1 gives 0 and the girl's box, gender 0 gives 1 and the boy's.
    const int sex = m_user.gender != 0 ? 0 : 1;
    tap(sex == 0 ? "PersonalScene/CheckBox_sex_girl" : "PersonalScene/CheckBox_sex_boy");
    EXPECT_EQ(CGPersonalPage::getInstance()->chosenSex(), sex);
    auto* boy = dynamic_cast<engine::ui::CheckBox*>(find("PersonalScene/CheckBox_sex_boy"));
    auto* girl = dynamic_cast<engine::ui::CheckBox*>(find("PersonalScene/CheckBox_sex_girl"));
    EXPECT_EQ(boy->isSelected(), sex == 1);
    EXPECT_EQ(girl->isSelected(), sex == 0);

    tap("PersonalScene/PageView/Panel_0/Button_ok");
    settle();
    EXPECT_EQ(lastDialog(), "修改成功");
    EXPECT_EQ(account().faceId, 3);
    EXPECT_EQ(account().gender, sex);
    EXPECT_EQ(m_user.faceId, 3);
}

TEST_F(PersonalPageTest, BothPasswordsChangeByTouch) {
    open();
    type(2, {"888888", "777777", "777777"});
    confirm(2);
    settle();
    EXPECT_EQ(lastDialog(), "银行密码修改成功");
    EXPECT_EQ(textOf("PersonalScene/PageView/Panel_2/TextField_pass_1"), "");
    // The dialog is closed first so that the next touches are meant for the page again.
    CDialogHelper::getInstance()->hide();

    type(1, {kDemoPassword, "other1", "other1"});
    confirm(1);
    settle();
    EXPECT_EQ(lastDialog(), "密码修改成功");
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubChangeLogonPassword), 1u);
}

TEST_F(PersonalPageTest, AFormThatFailsItsChecksSendsNothing) {
    open();
    struct Case {
        int panel;
        std::array<std::string_view, 3> texts;
        bool wechat;
        std::string dialog;
    };
    // The second and third cases also have unequal new passwords, yet expect the message for the
    // empty field, which fixes the order of the checks. The last form is complete and is refused
    // just for the WeChat log-on.
    for (const Case& c :
         {Case{1, {"", "b", "b"}, false, "请输入原密码！"}, Case{2, {"a", "", "b"}, false, "请输入新密码！"},
          Case{1, {"a", "b", ""}, false, "请输入确认密码！"},
          Case{2, {"a", "b", "c"}, false, "两次密码输入不一样，请重新输入"},
          Case{1, {"a", "b", "b"}, true, "抱歉, 微信登录不支持登录密码修改!"}}) {
        // The callback refers to the loop's current case, so it is replaced on each pass and
        // cleared after the loop.
        CGPersonalPage::setWechatLogon([&c] { return c.wechat; });
        type(c.panel, c.texts);
        confirm(c.panel);
        EXPECT_EQ(shownDialog(), c.dialog) << c.panel << " " << c.texts[0] << "/" << c.texts[1] << "/" << c.texts[2];
        CDialogHelper::getInstance()->hide();
    }
    CGPersonalPage::setWechatLogon({});
    // Serving the network before counting gives a wrongly sent request time to arrive.
    settle();
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubChangeLogonPassword), 0u);
    EXPECT_EQ(m_logonServer->requests(kMainUserService, kSubChangeBankPassword), 0u);
}

/// The Java side as a test sees it: what the page sends.
struct RecordingJava : IJavaSide {
    bool revMessage(std::string_view text, int type) override {
        // The text is a view, so the recorder keeps its own copy.
        sent.emplace_back(std::string(text), type);
        return true;
    }
    std::vector<std::pair<std::string, int>> sent;
};

TEST_F(PersonalPageTest, TheGameIdIsCopiedAndAFreedPageIsNoLongerTheListener) {
    RecordingJava java;
    ToolJni::setJavaSide(&java);
    open();
    EXPECT_EQ(ToolJni::jniback, CGPersonalPage::getInstance());
    tap("PersonalScene/Button_idCopy");
    ASSERT_EQ(java.sent.size(), 1u);
    EXPECT_EQ(java.sent[0], (std::pair{std::to_string(m_user.gameId), int(ToolJni::CopyText)}));

    // Freed with the lobby, the page stops hearing the channel: a late message reaches nothing.
    CGPersonalPage::destroyInstance();
    EXPECT_EQ(ToolJni::jniback, nullptr);
    ToolJni::init()->revMessage("1", ToolJni::NetworkState);
    // The recorder is a local of this test, so the channel's pointer to it is cleared while it
    // still exists.
    ToolJni::setJavaSide(nullptr);
}

} // namespace
} // namespace pagesb_test
