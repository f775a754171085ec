#include "SceneFixture.h"

#include "Classes/Scenes/FlashScene.h"
#include "Classes/Scenes/PlazaLoadingScene.h"
#include "Classes/Scenes/UpgradeScene.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/ui/Inspect.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace flow_test {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

engine::Ref<engine::Scene> named(const char* name) {
    auto scene = engine::Scene::create();
    scene->setName(name);
    return scene;
}

} // namespace

bool TestJavaSide::revMessage(std::string_view text, int type) {
    sent.emplace_back(text, type);
    if (type == ToolJni::NetworkState) m_answers.emplace_back(network, type);
    if (type == ToolJni::MachineId) m_answers.emplace_back("machine-7", type);
    return true;
}

void TestJavaSide::deliver() {
    for (const auto& [text, type] : std::exchange(m_answers, {}))
        ToolJni::init()->revMessage(text.c_str(), type);
}

void SceneTest::SetUp() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    ASSERT_TRUE(loaded) << SDL_GetError();
    auto opened =
        engine::GlWindow::open({.title = "flow", .width = kWindowWidth, .height = kWindowHeight, .hidden = true});
    auto* window = std::get_if<std::unique_ptr<engine::GlWindow>>(&opened);
    ASSERT_TRUE(window) << std::get<std::string>(opened);
    m_window = std::move(*window);

    std::string error;
    m_standin = standin::Standin::start({.seed = 5, .cheapHashing = true}, error);
    ASSERT_TRUE(m_standin) << error;

    engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path());
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::setDeployment(engine::Value::Map{{"logon_host", engine::Value("127.0.0.1")},
                                             {"logon_port", engine::Value(int{m_standin->logon().port()})},
                                             {"download_base", engine::Value(m_standin->download().base())}});
    engine::director().setDesignSize({1920, 1080});
    engine::director().setWindowSize(kWindowWidth, kWindowHeight);
    ToolJni::setJavaSide(&m_java);
    addLobbyGameNames(GameCatalogue::instance());

    auto& table = GSceneTable::instance();
    table.setLayer(GScene_Flash, [] { return engine::Ref<engine::Node>(CFlashScene::create()); });
    table.setLayer(GScene_Upgrade, [] { return engine::Ref<engine::Node>(CUpgradeScene::create()); });
    table.setScene(GScene_Logon, [] { return named("logon"); });
    table.setScene(GScene_Plaza, [] { return named("plaza"); });
    table.setScene(GScene_PlazaLoading, [] { return PlazaLoadingScene::scene(); });
    CGPlazaCenter::share()->setLoginServerIP("127.0.0.1", m_standin->logon().port());
}

void SceneTest::TearDown() {
    if (CGPlazaCenter* center = CGPlazaCenter::existing()) center->applyConcludeLoginServer();
    CGSceneHelper::destroyInstance();
    GSceneTable::instance().clear();
    GameCatalogue::instance().clear();
    CServerListData::purge();
    CGPlazaCenter::purge();
    ToolJni::setJavaSide(nullptr);
    ToolJni::destroy();
    PlazaLoadingScene::isLoaded = false;
    CUpgradeScene::resetFailureCount();
    engine::destroySingletons();
    m_window.reset();
}

void SceneTest::silenceLogonServer() {
    // A port held closed for the whole test: every request is refused at once. The navigator reads the
    // deployment's address when it is made, so it is made first.
    CGSceneHelper::getInstance();
    m_silent = std::make_unique<test::ClosedPort>();
    ASSERT_NE(m_silent->port(), 0);
    CGPlazaCenter::share()->setLoginServerIP("127.0.0.1", m_silent->port());
}

void SceneTest::showFlash() {
    CGSceneHelper::getInstance()->gotoScene(GScene_Flash, true);
    step(kFrame);
}

void SceneTest::step(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
        m_standin->poll(m_now);
        m_java.deliver();
        engine::director().frame(kFrame, false);
        m_now += kFrame;
    }
}

bool SceneTest::run(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        m_standin->poll(m_now);
        m_java.deliver();
        // Downloads run against a server on its own thread, so waiting for them cannot block it.
        engine::jobs().waitWhileBusy();
        engine::director().frame(kFrame, false);
        m_now += kFrame;
        if (done()) return true;
        CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(2));
    }
    return false;
}

std::string SceneTest::runningName() const {
    engine::Scene* scene = engine::director().runningScene();
    return scene ? scene->getName() : "";
}

std::optional<std::string> SceneTest::dialogText() const {
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* dialog = scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    if (dialog == nullptr) return std::nullopt;
    engine::Node* text = dialog->getChildByName("Text_content");
    return text ? engine::ui::shownText(*text) : std::nullopt;
}

void SceneTest::answerDialog(bool ok) {
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* dialog = scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    ASSERT_NE(dialog, nullptr);
    const int tag = ok ? CDialogHelper::kOkTag : CDialogHelper::kCloseTag;
    std::function<engine::Node*(engine::Node*)> byTag = [&](engine::Node* node) -> engine::Node* {
        if (node->getTag() == tag) return node;
        for (const auto& child : node->getChildren()) {
            if (auto* found = byTag(child.get())) return found;
        }
        return nullptr;
    };
    engine::Node* button = byTag(dialog);
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
    step(kFrame);
}

int SceneTest::toastCount() const {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) return 0;
    int count = 0;
    for (const auto& child : scene->getChildren())
        count += child->getLocalZOrder() == services::kToastZ ? 1 : 0;
    return count;
}

std::string SceneTest::shown(std::string_view name) const {
    engine::Scene* scene = engine::director().runningScene();
    engine::Node* node = scene ? scene->getChildByName(name) : nullptr;
    if (node == nullptr) return "<missing>";
    return engine::ui::shownText(*node).value_or("");
}

engine::Image SceneTest::screenshot(std::string_view name) {
    engine::director().frame(kFrame, true);
    engine::Image screen = engine::renderer().readScreen();
    if (const char* folder = std::getenv("QUENMARIX_SHOTS")) {
        EXPECT_TRUE(screen.savePng(std::filesystem::path(folder) / fmt::format("{}.png", name)));
    }
    return screen;
}

} // namespace flow_test
