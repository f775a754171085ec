// The log-on panel by touch against the stand-in: the demo account, a wrong password, the remembered accounts after
// a restart, and what the screens look like.
#include "tests/logonscene/LogonSceneFixture.h"

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "libQuenmarix/Storage/UDManager.h"

#include <fstream>
#include <iterator>

namespace logonscene_test {
namespace {

// Works the log-on panel by tapping and typing at nodes named by their path, then checks the
// scene, the settings and the accounts remembered in UDManager. run() waits for a condition that
// depends on the server, while step() lets a fixed time pass before the next touch. Passwords are
// looked for in the raw text of the stored values and files, where they must not appear, and are
// then opened with UDManager to show that they were kept. The restart test stops the client before
// it reads the files, and starts it again to see the fields filled in.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Null if the node is missing or is no text field, as dynamic_cast gives null for both.
engine::ui::TextField* field(engine::Node* node) {
    return dynamic_cast<engine::ui::TextField*>(node);
}

TEST_F(LogonSceneTest, TheDemoAccountLogsOnAndMovesToTheLobbyLoading) {
    EXPECT_FALSE(find("Panel_logon")->isVisible());
    logOnDemo(true);
    ASSERT_TRUE(run([&] { return inLobbyLoading(); }));
    // The receiver empties what the scene left for it once the account is remembered.
    EXPECT_EQ(settingText("tempAccount"), "");
    EXPECT_EQ(settingText("tempPassword"), "");
    EXPECT_TRUE(engine::settings().get("SavePass").asBool());
}

// The account is asked for before the password, and both dialogs are there right after the tap,
// without waiting for the server. Only the third attempt, with both fields filled, gets its answer
// from there.
TEST_F(LogonSceneTest, EmptyFieldsAndAWrongPasswordAnswerWithADialogAndStay) {
    tap("btnCount");
    step(0.5f);
    tap("Panel_logon/Button_logon");
    EXPECT_EQ(dialogText(), "请输入账号!");
    tap("DialogScene/Button_ok");
    type("Panel_logon/TextField_account", kDemoAccount);
    tap("Panel_logon/Button_logon");
    EXPECT_EQ(dialogText(), "请输入密码!");
    tap("DialogScene/Button_ok");

    type("Panel_logon/TextField_password", "not-the-password");
    tap("Panel_logon/Button_logon");
    // This answer comes from the server, so the client has to run until the dialog changes.
    ASSERT_TRUE(run([&] { return dialogText() == "帐号不存在或者密码输入有误"; }));
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(inLobbyLoading());
    // The account stays in its field, so that another try needs only the password.
    EXPECT_EQ(field(find("Panel_logon/TextField_account"))->getString(), kDemoAccount);
    EXPECT_TRUE(rememberedAccountsEmpty());
    // What the scene left for the receiver stays after a failure, and its password only sealed.
    EXPECT_EQ(settingText("tempAccount"), kDemoAccount);
    EXPECT_EQ(settingText("tempPassword").find("not-the-password"), std::string::npos);
    // Opening it gives back what was typed, so the password was sealed and not merely left out.
    EXPECT_EQ(UDManager::getInstance()->openSecret(settingText("tempPassword")), "not-the-password");
}

TEST_F(LogonSceneTest, ARememberedAccountIsThereAfterARestartAndItsPasswordIsSealed) {
    logOnDemo(true);
    ASSERT_TRUE(run([&] { return inLobbyLoading(); }));
    stopClient();

    // The file as the next run reads it: the remembered password is sealed, and opens with the key beside it.
    UDManager onDisk(home() / UDManager::kFileName);
    const auto stored = onDisk.getValueByKey(kCfgRememberedAccounts).asVector();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].asMap().at(kRememberedAccountKey).asString(), kDemoAccount);
    const std::string sealed = stored[0].asMap().at(kRememberedPasswordKey).asString();
    EXPECT_EQ(sealed.find(kDemoPassword), std::string::npos) << "the private data holds the password in clear";
    EXPECT_EQ(onDisk.openSecret(sealed), kDemoPassword);
    // The temporary password passes through the settings, so that file must not hold it in clear
    // either.
    EXPECT_EQ(fileText(home() / "settings.json").find(kDemoPassword), std::string::npos);
    const auto keyFile = home() / UDManager::kKeyFileName;
    ASSERT_TRUE(std::filesystem::exists(keyFile));
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    // No permission for the group or others may remain on the key, since whoever can read it can
    // open the sealed passwords.
    EXPECT_EQ(std::filesystem::status(keyFile).permissions() & others, std::filesystem::perms::none);

    startClient();
    // The last remembered account is filled in, its password masked.
    auto* password = field(find("Panel_logon/TextField_password"));
    EXPECT_EQ(field(find("Panel_logon/TextField_account"))->getString(), kDemoAccount);
    // getString() gives the real password, which logging on needs, while the shown text checked
    // below must not contain it.
    EXPECT_EQ(password->getString(), kDemoPassword);
    EXPECT_TRUE(password->isPasswordEnabled());
    EXPECT_EQ(password->getShownText().find(kDemoPassword), std::string::npos);

    tap("btnCount");
    step(0.5f);
    tap("Panel_logon/btnSelect");
    step(0.6f);
    auto* list = dynamic_cast<engine::ui::ListView*>(find("Panel_logon/mListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 1u);
    EXPECT_FALSE(find("Panel_logon/tip")->isVisible());
    EXPECT_EQ(shown("Panel_logon/mListView/count"), kDemoAccount);
    // The toggle is dimmed while the list is open with a row in it.
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(find("Panel_logon/btnSelect"))->isBright());

    // Deleting the account that is filled in empties both fields; with no row left the toggle is bright again.
    tap("Panel_logon/mListView/btnClose");
    EXPECT_EQ(dialogText(), "您确定要删除这个账号吗？");
    EXPECT_TRUE(find("Panel_logon/Panel")->isVisible()) << "the delete button is not a choice of its row";
    step(0.6f);
    tap("DialogScene/Button_ok");
    // The same list node as before the deletion: its row is taken out while the panel stays open.
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_EQ(field(find("Panel_logon/TextField_account"))->getString(), "");
    EXPECT_EQ(password->getString(), "");
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(find("Panel_logon/btnSelect"))->isBright());
    EXPECT_TRUE(rememberedAccountsEmpty());
}

TEST_F(LogonSceneTest, WithoutSavePasswordNothingIsRemembered) {
    logOnDemo(false);
    ASSERT_TRUE(run([&] { return inLobbyLoading(); }));
    EXPECT_TRUE(rememberedAccountsEmpty());
    // The choice itself is stored, even though the account is not.
    EXPECT_FALSE(engine::settings().get("SavePass").asBool());
}

TEST_F(LogonSceneTest, TheListShowsFiveRowsAtMostAndAChosenRowFillsTheFields) {
    UDValue::Vector accounts;
    // Six accounts, one more than the list shows at a time.
    for (int i = 0; i < 6; ++i) {
        accounts.push_back(
            UDValue::Map{{kRememberedAccountKey, fmt::format("player{}", i)},
                         {kRememberedPasswordKey, UDManager::getInstance()->sealSecret(fmt::format("secret{}", i))}});
    }
    // Stored before the panel's list is opened, so that the list is built from these accounts.
    // Their passwords are sealed because choosing a row opens them again.
    UDManager::getInstance()->setValueForKey(kCfgRememberedAccounts, UDValue(accounts), true);
    tap("btnCount");
    step(0.5f);
    tap("Panel_logon/btnSelect");
    step(1.0f);
    auto* list = dynamic_cast<engine::ui::ListView*>(find("Panel_logon/mListView"));
    ASSERT_EQ(list->getItemCount(), 6u);
    const float row = list->getItem(0)->getContentSize().height;
    // Six rows are in the list but its height stays at five, so the last one has to be scrolled
    // to.
    EXPECT_FLOAT_EQ(list->getContentSize().height, 5 * row);

    screenshot("logon-list");
    // The rows share one name, and the path leads to the first of them, hence player0 and secret0
    // below.
    tap("Panel_logon/mListView/LogonItem");
    EXPECT_EQ(field(find("Panel_logon/TextField_account"))->getString(), "player0");
    EXPECT_EQ(field(find("Panel_logon/TextField_password"))->getString(), "secret0");
    // Choosing a row closes the list, unlike the tap on a row's delete button.
    EXPECT_FALSE(find("Panel_logon/Panel")->isVisible());
}

TEST_F(LogonSceneTest, TheScreensHaveTheKitsFinish) {
    const engine::Image start = screenshot("logon-start");
    tap("btnCount");
    step(0.6f);
    const engine::Image logon = screenshot("logon-panel");
    tap("Panel_logon/btnSelect");
    step(0.6f);
    const engine::Image empty = screenshot("logon-list-empty");
    EXPECT_TRUE(find("Panel_logon/tip")->isVisible());
    // The second tap on the toggle closes the list again before the registration is opened.
    tap("Panel_logon/btnSelect");
    step(0.3f);
    tap("Panel_logon/Button_register");
    step(0.6f);
    const engine::Image registration = screenshot("logon-register");
    for (const engine::Image* image : {&start, &logon, &empty, &registration}) {
        ASSERT_FALSE(image->isEmpty());
        EXPECT_EQ(image->width, 1280);
    }
    // Checked last, so that it covers the files asked for by all four screens. The message takes
    // the first missing name, which is safe because it is evaluated only when the set is not
    // empty.
    EXPECT_TRUE(engine::files().missing().empty()) << *engine::files().missing().begin();
}

} // namespace
} // namespace logonscene_test
