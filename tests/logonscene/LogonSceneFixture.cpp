#include "tests/logonscene/LogonSceneFixture.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/ui/InputMethod.h"
#include "engine/ui/Inspect.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Storage/UDManager.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace logonscene_test {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

} // namespace

bool TestShareSdk::answer(const std::string& kind, State state, const Dictionary& data) {
    if (pending.empty() || pending.front().kind != kind) return false;
    Request request = std::move(pending.front());
    pending.erase(pending.begin());
    request.handler(1, state, request.platform, data);
    return true;
}

void LogonSceneTest::SetUp() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    ASSERT_TRUE(loaded) << SDL_GetError();
    auto opened =
        engine::GlWindow::open({.title = "logon", .width = kWindowWidth, .height = kWindowHeight, .hidden = true});
    auto* window = std::get_if<std::unique_ptr<engine::GlWindow>>(&opened);
    ASSERT_TRUE(window) << std::get<std::string>(opened);
    m_window = std::move(*window);

    std::string error;
    m_standin = standin::Standin::start({.seed = 5, .cheapHashing = true}, error);
    ASSERT_TRUE(m_standin) << error;
    IShareSdk::install(&m_share);
    startClient();
}

void LogonSceneTest::TearDown() {
    stopClient();
    IShareSdk::install(nullptr);
    m_window.reset();
}

void LogonSceneTest::startClient() {
    engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path());
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::setDeployment(engine::Value::Map{{"logon_host", engine::Value("127.0.0.1")},
                                             {"logon_port", engine::Value(int{m_standin->logon().port()})}});
    engine::director().setDesignSize({1920, 1080});
    engine::director().setWindowSize(kWindowWidth, kWindowHeight);

    GSceneTable::instance().setLayer(GScene_Logon, [] { return engine::Ref<engine::Node>(CLogonScene::create()); });
    GSceneTable::instance().setScene(GScene_PlazaLoading, [] {
        auto scene = engine::Scene::create();
        scene->setName(kLoadingScene);
        return scene;
    });
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    m_lobby.wechatLogon = [] { return CLogonScene::isWechatLogon; };
    navigator->logonSink()->setLobby(&m_lobby);
    navigator->setCurFlag(GScene_Logon);
    engine::director().runWithScene(GSceneTable::instance().build(GScene_Logon));
    // The main buttons pop in.
    step(0.7f);
}

void LogonSceneTest::stopClient() {
    if (CGPlazaCenter* center = CGPlazaCenter::existing()) center->applyConcludeLoginServer();
    CGSceneHelper::destroyInstance();
    GSceneTable::instance().clear();
    CServerListData::purge();
    CGPlazaCenter::purge();
    engine::destroySingletons();
}

void LogonSceneTest::step(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
        m_standin->poll(m_now);
        engine::director().frame(kFrame, false);
        m_now += kFrame;
    }
}

bool LogonSceneTest::run(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        m_standin->poll(m_now);
        engine::director().frame(kFrame, false);
        m_now += kFrame;
        if (done()) return true;
        CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(2));
    }
    return false;
}

engine::Node* LogonSceneTest::find(std::string_view path) const {
    engine::Node* node = engine::director().runningScene();
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = node->getChildByName(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

void LogonSceneTest::tap(std::string_view path) {
    engine::Node* node = find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->isVisibleInTree()) << path << " is hidden";
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
    step(kFrame);
}

void LogonSceneTest::type(std::string_view path, std::string_view text) {
    tap(path);
    engine::ui::inputMethod().commitText(text);
    engine::ui::inputMethod().enter();
    step(kFrame);
}

std::string LogonSceneTest::shown(std::string_view path) const {
    engine::Node* node = find(path);
    if (node == nullptr) return "<missing>";
    return engine::ui::shownText(*node).value_or("");
}

std::optional<std::string> LogonSceneTest::dialogText() const {
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* dialog = scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    if (dialog == nullptr) return std::nullopt;
    engine::Node* text = dialog->getChildByName("Text_content");
    return text ? engine::ui::shownText(*text) : std::nullopt;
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
    if (check->isSelected() != savePassword) tap("Panel_logon/CheckBox_savepass");
    tap("Panel_logon/Button_logon");
}

engine::Image LogonSceneTest::screenshot(std::string_view name) {
    engine::director().frame(kFrame, true);
    engine::Image screen = engine::renderer().readScreen();
    if (const char* folder = std::getenv("QUENMARIX_SHOTS")) {
        EXPECT_TRUE(screen.savePng(std::filesystem::path(folder) / fmt::format("{}.png", name)));
    }
    return screen;
}

std::string LogonSceneTest::settingText(std::string_view key) const {
    return engine::settings().get(key).asString();
}

bool LogonSceneTest::rememberedAccountsEmpty() {
    return UDManager::getInstance()->getValueByKey(kCfgRememberedAccounts).asVector().empty();
}

} // namespace logonscene_test
