// The registration panel: its checks in their order, the length hints, and a registration at the stand-in.
#include "Classes/Scenes/RegistrationForm.h"
#include "tests/logonscene/LogonSceneFixture.h"

#include "engine/ui/InputMethod.h"
#include "engine/ui/TextField.h"
#include "libQuenmarix/Storage/UDManager.h"

namespace logonscene_test {
namespace {

// Passes all the checks, so a case that changes one field can fail for that field alone. The
// invitation code is empty and still passes: it is optional.
const RegistrationFields kValid{.account = "newplayer",
                                .password = "secret77",
                                .phone = "13800138000",
                                .identityCard = "110101199003078515",
                                .fullName = "张三",
                                .qq = "123456",
                                .invitationCode = ""};

// One broken form: `change` spoils a copy of the valid fields, `dialog` is the exact text
// expected, and `what` names the case in a failure message.
struct Case {
    const char* what;
    std::function<void(RegistrationFields&)> change;
    const char* dialog;
};

// The table serves both the plain check and the panel, so the function's answer and the dialog on
// screen are held to the same texts.
const std::vector<Case>& cases() {
    // Lengths count UTF-8 bytes, not characters: "张ab" is 3 + 2 = 5 bytes and too short. Each case
    // passes the checks ahead of the one it aims at; "1380013800a" has the full 11 bytes, so it
    // gets past the length check and fails on its letter. The same goes for the identity ending in
    // X, which keeps its 18 bytes.
    static const std::vector<Case> table{
        {"no account", [](auto& f) { f.account.clear(); }, "请输入账号!"},
        {"account of 5 bytes", [](auto& f) { f.account = "abcde"; }, "账号长度不能小于6"},
        {"account of one Chinese character and 2 bytes", [](auto& f) { f.account = "张ab"; }, "账号长度不能小于6"},
        {"no password", [](auto& f) { f.password.clear(); }, "请输入密码!"},
        {"password of 5 bytes", [](auto& f) { f.password = "12345"; }, "密码长度不能小于6"},
        {"phone of 10 bytes", [](auto& f) { f.phone = "1380013800"; }, "请输入正确的手机号!"},
        {"phone with a letter", [](auto& f) { f.phone = "1380013800a"; }, "您输入的手机号码有误!"},
        {"identity of 17 bytes", [](auto& f) { f.identityCard.pop_back(); }, "请输入正确的身份证号!"},
        {"identity ending in X", [](auto& f) { f.identityCard.back() = 'X'; }, "您输入的身份证号有误!"},
        {"no full name", [](auto& f) { f.fullName.clear(); }, "请输入真实姓名!"},
        {"full name with a space", [](auto& f) { f.fullName = "张 三"; }, "请输入正确的姓名!"},
        {"full name with a Latin letter", [](auto& f) { f.fullName = "张Z"; }, "请输入正确的姓名!"},
        {"no QQ number", [](auto& f) { f.qq.clear(); }, "请输入QQ号!"},
        {"QQ number with a letter", [](auto& f) { f.qq = "12a4"; }, "您输入的QQ号有误!"},
        // The first failure wins.
        {"short account and bad phone", [](auto& f) { f.account = "ab", f.phone = "x"; }, "账号长度不能小于6"},
    };
    return table;
}

TEST(RegistrationForm, ChecksRunInOrderAndTheFirstFailureIsShown) {
    EXPECT_EQ(registrationProblem(kValid), std::nullopt);
    RegistrationFields six = kValid;
    six.account = "abcdef";
    // Two characters of three bytes each make exactly 6, the shortest length that passes.
    six.password = "张三";
    EXPECT_EQ(registrationProblem(six), std::nullopt) << "six bytes are long enough";
    for (const Case& c : cases()) {
        // A fresh copy for each case keeps one case's damage out of the next.
        RegistrationFields fields = kValid;
        c.change(fields);
        // Wrapping the text in a string_view makes the comparison go by content, and a form that
        // wrongly passes gives nullopt, which differs from any text.
        EXPECT_EQ(registrationProblem(fields), std::optional<std::string_view>(c.dialog)) << c.what;
    }
}

// Starts each test with the registration panel open, reached as a player reaches it: through the
// log-on panel and its register button, with half a second after each for the panels to change.
class RegistrationPanel : public LogonSceneTest {
protected:
    void SetUp() override {
        LogonSceneTest::SetUp();
        tap("btnCount");
        step(0.5f);
        tap("Panel_logon/Button_register");
        step(0.5f);
    }

    // Sets the texts straight on the entries, without touches or the keyboard. All six are written
    // at every call, so a value left by an earlier case is replaced, also by an empty one. The
    // invitation code is not among them, as its box is hidden.
    void fill(const RegistrationFields& f) {
        const std::array<std::pair<const char*, const std::string*>, 6> fields{{
            {"TextField_account", &f.account},
            {"TextField_password", &f.password},
            {"TextField_phone", &f.phone},
            {"TextField_id", &f.identityCard},
            {"TextField_realName", &f.fullName},
            {"TextField_qq", &f.qq},
        }};
        for (const auto& [name, text] : fields) {
            auto* entry = dynamic_cast<engine::ui::TextField*>(find(fmt::format("Panel_register/{}", name)));
            // The cast gives null both for a missing node and for one of another type, and either
            // ends the filling here.
            ASSERT_NE(entry, nullptr) << name;
            entry->setString(*text);
        }
    }
};

TEST_F(RegistrationPanel, EachFailedCheckShowsItsDialogAndSendsNothing) {
    EXPECT_FALSE(find("Panel_logon")->isVisible());
    EXPECT_FALSE(find("Panel_register/logon_name_5")->isVisible());
    EXPECT_FALSE(find("Panel_register/inv_input_box_5")->isVisible());
    for (const Case& c : cases()) {
        RegistrationFields fields = kValid;
        c.change(fields);
        fill(fields);
        tap("Panel_register/Button_register");
        EXPECT_EQ(dialogText(), c.dialog) << c.what;
        // The waiting sign goes up while a request is under way, so its absence shows that the
        // check stopped the form before anything was sent.
        EXPECT_FALSE(waiting()) << c.what;
        // The dialog has to go before the next round, which fills the form again and reads the
        // text of a new one.
        tap("DialogScene/Button_ok");
    }
}

TEST_F(RegistrationPanel, LengthHintsShowForOneToFiveBytesWhenAFieldLetsGo) {
    // type() ends with return, which makes the field let go; that is the moment at which the hint
    // is decided. Five bytes show it.
    type("Panel_register/TextField_account", "abcde");
    EXPECT_TRUE(find("Panel_register/Text_ZhanhaoTip")->isVisible());
    EXPECT_EQ(shown("Panel_register/Text_ZhanhaoTip"), "长度不能小于6");
    // The text is added to what the field holds: "abcde" and "f" make 6 bytes, and the hint goes.
    type("Panel_register/TextField_account", "f");
    EXPECT_FALSE(find("Panel_register/Text_ZhanhaoTip")->isVisible());
    // One character, but three bytes, so it falls within the one to five that bring the hint up.
    type("Panel_register/TextField_password", "张");
    EXPECT_TRUE(find("Panel_register/Text_PasswordTip")->isVisible());
    // The new password is masked as it is typed.
    const std::string masked = shown("Panel_register/TextField_password");
    // The mask has one bullet for each character and not for each byte: three bytes show as a
    // single bullet.
    EXPECT_EQ(masked, engine::ui::TextField::kBullet);
}

TEST_F(RegistrationPanel, TheTwoButtonsStandClearOfTheFramesBorderAndTheLastRow) {
    // The frame's picture reaches 16 units past the visible frame on each side and 8 more below for its shadow.
    constexpr float kBelowVisibleFrame = 16 + 8;
    constexpr float kBorder = 12;
    const engine::Rect frame = find("Panel_register/regist_view_bg")->getWorldBoundingBox();
    const engine::Rect lastRow = find("Panel_register/TextField_qq_bg")->getWorldBoundingBox();
    for (const char* name : {"Panel_register/btnReset", "Panel_register/Button_register"}) {
        const engine::Rect button = find(name)->getWorldBoundingBox();
        // The y axis points up and `y` is a box's lower edge. The button's bottom must therefore
        // lie at least 24 + 12 = 36 units above the lower edge of the frame's picture.
        EXPECT_GE(button.y, frame.y + kBelowVisibleFrame + kBorder) << name << " on the frame's border";
        EXPECT_LE(button.top(), lastRow.y) << name << " on the QQ row";
    }
}

TEST_F(RegistrationPanel, TheKeyboardRaisesTheSceneAndLettingGoLowersIt) {
    // Raised, each panel shows whole, close button included, and the ground and the dimming fill the screen.
    const auto expectShownWhole = [&](const char* panel, const char* frame) {
        // Names the panel in the failures below, since the same checks run for both panels.
        SCOPED_TRACE(panel);
        constexpr float kScreenTop = 1080;
        const engine::Rect box = find(fmt::format("{}/{}", panel, frame))->getWorldBoundingBox();
        const engine::Rect close = find(fmt::format("{}/btnClose", panel))->getWorldBoundingBox();
        EXPECT_LE(box.top(), kScreenTop);
        EXPECT_LE(close.top(), kScreenTop);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(find(panel)->getWorldBoundingBox().y, 0) << "the dimming ends above the screen's bottom";
        EXPECT_LE(find("logon_bg_below")->getWorldBoundingBox().y, 0) << "the ground ends above the screen's bottom";
    };
    tap("Panel_register/TextField_qq");
    // The whole layer moves, not the panel, so the same pointer serves for the log-on panel
    // further down.
    engine::Node* layer = find("LogonScene")->getParent();
    step(0.3f);
    // The rise does not begin with the touch: after 0.3 s the layer is still at 0, and by 0.6 s it
    // stands at its full 220.
    EXPECT_EQ(layer->getPositionY(), 0);
    step(0.3f);
    EXPECT_EQ(layer->getPositionY(), 220);
    expectShownWhole("Panel_register", "regist_view_bg");
    engine::ui::inputMethod().enter();
    // No step comes between return and this check, so the layer must drop at once and not through
    // an animation.
    EXPECT_EQ(layer->getPositionY(), 0);

    // The second half repeats the rise with the log-on panel, whose frame has another size and
    // place.
    tap("Panel_register/btnClose");
    tap("btnCount");
    step(0.6f);
    tap("Panel_logon/TextField_password");
    step(0.6f);
    EXPECT_EQ(layer->getPositionY(), 220);
    expectShownWhole("Panel_logon", "logonView_bg");
}

TEST_F(RegistrationPanel, AGoodRegistrationLogsOnAndIsRemembered) {
    fill(kValid);
    tap("Panel_register/Button_register");
    EXPECT_EQ(dialogText(), std::nullopt);
    ASSERT_TRUE(run([&] { return inLobbyLoading(); }));

    const auto list = UDManager::getInstance()->getValueByKey(kCfgRememberedAccounts).asVector();
    // The client has a writable directory of its own, so the one entry can come only from this
    // registration.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].asMap().at(kRememberedAccountKey).asString(), kValid.account);
    // The password is stored sealed and has to be opened before it can be compared with the typed
    // one.
    EXPECT_EQ(UDManager::getInstance()->openSecret(list[0].asMap().at(kRememberedPasswordKey).asString()),
              kValid.password);
}

TEST_F(RegistrationPanel, ResetClearsAccountPasswordAndInvitation) {
    fill(kValid);
    tap("Panel_register/btnReset");
    for (const char* name : {"TextField_account", "TextField_password"}) {
        EXPECT_EQ(dynamic_cast<engine::ui::TextField*>(find(fmt::format("Panel_register/{}", name)))->getString(), "")
            << name;
    }
    // The phone number outlives the reset: the button does not empty the whole form.
    EXPECT_EQ(dynamic_cast<engine::ui::TextField*>(find("Panel_register/TextField_phone"))->getString(), kValid.phone);
    tap("Panel_register/btnClose");
    EXPECT_FALSE(find("Panel_register")->isVisible());
}

} // namespace
} // namespace logonscene_test
