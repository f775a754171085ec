#include "tests/logonscene/LogonSceneFixture.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/InputMethod.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/UDManager.h"

namespace logonscene_test {

bool TestShareSdk::answer(const std::string& kind, State state, const Dictionary& data) {
    // Requests are answered strictly in order: with a "userInfo" request behind an "authorize"
    // one, asking for "userInfo" gives false and leaves both waiting.
    if (pending.empty() || pending.front().kind != kind) return false;
    // The request leaves the list before its handler runs, because the handler may push the next
    // request; a reference into the vector would then dangle.
    Request request = std::move(pending.front());
    pending.erase(pending.begin());
    request.handler(1, state, request.platform, data);
    return true;
}

void LogonSceneTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(openWindow("logon"));
    ASSERT_NO_FATAL_FAILURE(startStandin({.seed = 5, .cheapHashing = true}));
    IShareSdk::install(&m_share);
    startClient();
}

void LogonSceneTest::TearDown() {
    stopClient();
    IShareSdk::install(nullptr);
    m_window.reset();
}

void LogonSceneTest::startClient() {
    useStandin();

    GSceneTable::instance().setLayer(GScene_Logon, [] { return engine::Ref<engine::Node>(CLogonScene::create()); });
    // An empty scene takes the place of the lobby's loading scene; its name is what
    // inLobbyLoading() looks for.
    GSceneTable::instance().setScene(GScene_PlazaLoading, [] {
        auto scene = engine::Scene::create();
        scene->setName(kLoadingScene);
        return scene;
    });
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    // The port reads the static flag at each call, so it follows changes made after this set-up.
    m_lobby.wechatLogon = [] { return CLogonScene::isWechatLogon; };
    navigator->logonSink()->setLobby(&m_lobby);
    navigator->setCurFlag(GScene_Logon);
    engine::director().runWithScene(GSceneTable::instance().build(GScene_Logon));
    // The main buttons pop in.
    step(0.7f);
}

void LogonSceneTest::stopClient() {
    if (CGPlazaCenter* center = CGPlazaCenter::existing()) center->applyConcludeLoginServer();
    endClient();
}

void LogonSceneTest::tap(std::string_view path) {
    engine::Node* node = find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->isVisibleInTree()) << path << " is hidden";
    touchMiddle(*node);
    step(kFrame);
}

void LogonSceneTest::type(std::string_view path, std::string_view text) {
    tap(path);
    engine::ui::inputMethod().commitText(text);
    engine::ui::inputMethod().enter();
    step(kFrame);
}

bool LogonSceneTest::waiting() const {
    engine::Scene* scene = engine::director().runningScene();
    return scene && scene->getChildByTag(services::kWaitingTag);
}

bool LogonSceneTest::inLobbyLoading() const {
    engine::Scene* scene = engine::director().runningScene();
    return scene && scene->getName() == kLoadingScene;
}

void LogonSceneTest::logOnDemo(bool savePassword) {
    tap("btnCount");
    step(0.5f);
    type("Panel_logon/TextField_account", kDemoAccount);
    type("Panel_logon/TextField_password", kDemoPassword);
    auto* check = dynamic_cast<engine::ui::CheckBox*>(find("Panel_logon/CheckBox_savepass"));
    ASSERT_NE(check, nullptr);
    // A tap toggles the box, so it is tapped only when its state differs from the wanted one.
    if (check->isSelected() != savePassword) tap("Panel_logon/CheckBox_savepass");
    tap("Panel_logon/Button_logon");
}

std::string LogonSceneTest::settingText(std::string_view key) const {
    return engine::settings().get(key).asString();
}

bool LogonSceneTest::rememberedAccountsEmpty() {
    return UDManager::getInstance()->getValueByKey(kCfgRememberedAccounts).asVector().empty();
}

} // namespace logonscene_test
