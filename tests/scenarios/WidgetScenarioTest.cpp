// The widgets through the driver: a log-on form with fields typed into and a button that reads them.

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "host/Input.h"
#include "tests/scenarios/support/ScenarioFixture.h"

#include <cstdio>

namespace test {
namespace {

using Lines = std::vector<std::string>;

// All tests here use the same form, so SetUp also starts the scene, after the fonts and the
// picture that it needs.
class WidgetScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        addFonts();
        addPicture("pictures/button.png", 160, 60, {200, 120, 40, 255});
        start([](engine::Scene& scene) {
            auto panel = engine::ui::Layout::create();
            panel->setName("Panel_logon");
            // As large as the design area, so the positions of the children are design units.
            panel->setContentSize({960, 540});
            scene.addChild(panel);

            // The prompt counts as the field's text as long as nothing has been typed, so a script
            // can read it or tap the field by it.
            auto account = engine::ui::TextField::create("请输入账号", "", 24);
            account->setName("Field_account");
            account->setPosition({480, 400});
            panel->addChild(account);
            auto password = engine::ui::TextField::create("请输入密码", "", 24);
            password->setName("Field_password");
            // What is typed here is shown as one dot for each character, in text replies and in
            // the tree alike.
            password->setPasswordEnabled(true);
            password->setPosition({480, 330});
            panel->addChild(password);

            auto status = engine::ui::Text::create("", "", 20);
            status->setName("Text_status");
            status->setPosition({480, 100});
            panel->addChild(status);

            auto logon = engine::ui::Button::create("pictures/button.png");
            logon->setName("Button_logon");
            logon->setTitleText("登录");
            logon->setPosition({480, 220});
            // Plain pointers are enough, since the panel holds both widgets along with the button.
            // The account is read at the moment of the click.
            logon->addClickEventListener([account = account.get(), status = status.get()](engine::ui::Widget*) {
                status->setString("账号:" + account->getString());
            });
            panel->addChild(logon);

            auto off = engine::ui::Button::create("pictures/button.png");
            off->setName("Button_off");
            off->setTitleText("注册");
            off->setPosition({780, 220});
            // Still shown, so a tap finds it but must report that it does not take the touch.
            off->setEnabled(false);
            panel->addChild(off);
        });
    }
};

// Typing fails until a tap has given a field the input. The second tap moves it to the password
// field, so the account stays "demo01", and the eight characters of "secret 1", space included,
// read as eight dots.
TEST_F(WidgetScenarioTest, TypedTextReachesTheFieldThatWasTappedAndTheButtonReadsIt) {
    EXPECT_EQ(run(R"(
        type demo
        text Field_account
        tap Field_account
        type demo01
        tap "请输入密码"
        type "secret 1"
        text Field_account
        text Field_password
        tap "登录"
        text Text_status
        tap Button_off
    )"),
              (Lines{"error no text field takes typing", R"(ok "请输入账号")", "ok", "ok", "ok", "ok", R"(ok "demo01")",
                     R"(ok "●●●●●●●●")", "ok", R"(ok "账号:demo01")", "error Button_off does not take the touch"}));
}

// "lost" comes before any tap and reaches no field. After the tap, the two typed pieces make
// "玩家ab", backspace takes the b, and "after" is dropped because return has ended the input.
TEST_F(WidgetScenarioTest, TheWindowsTypingAndEditingKeysReachTheFieldThatHasTheInputMethod) {
    // The events are handed straight to this object, built on the client's own window and
    // application, instead of going through SDL's queue.
    host::Input input(client().window(), client().application());
    const auto key = [&](SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        input.handle(event);
    };
    // SDL carries typed text in a small fixed array within the event; snprintf keeps within its
    // size and ends it with a zero.
    const auto typed = [&](const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
        input.handle(event);
    };
    typed("lost");
    EXPECT_EQ(run("tap Field_account"), Lines{"ok"});
    typed("玩家");
    typed("ab");
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    typed("after");
    EXPECT_EQ(run("text Field_account"), Lines{R"(ok "玩家a")"}) << "return lets the field go";
}

TEST_F(WidgetScenarioTest, TreeNamesTheWidgetsTextAndPictureButNeverAPassword) {
    const auto replies = run("tap Field_password\ntype hunter2\ntree");
    ASSERT_EQ(replies.size(), 3u);
    // Searched in the raw reply, so the password must not turn up under any key.
    EXPECT_EQ(replies[2].find("hunter2"), std::string::npos);
    const auto tree = engine::parseJson(replies[2].substr(3));
    ASSERT_TRUE(tree);
    const engine::Value& panel = (*tree)["children"][0];
    // The pointers lead into the parsed tree, which must outlive the map.
    std::map<std::string, const engine::Value*> byName;
    for (const auto& child : panel["children"].asList())
        byName[child["name"].asString()] = &child;
    ASSERT_TRUE(byName.contains("Button_logon"));
    EXPECT_EQ((*byName["Button_logon"])["text"].asString(), "登录");
    EXPECT_EQ((*byName["Button_logon"])["picture"].asString(), "pictures/button.png");
    // The button is centred at (480, 220) and measures 160 x 60, so its corner is at (480 - 80,
    // 220 - 30).
    EXPECT_EQ((*byName["Button_logon"])["box"], (engine::Value(engine::Value::List{400, 190, 160, 60})));
    // Seven dots for the seven characters of the password: its length is shown, its text is not.
    EXPECT_EQ((*byName["Field_password"])["text"].asString(), "●●●●●●●");
}

} // namespace
} // namespace test
