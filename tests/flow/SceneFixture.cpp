#include "SceneFixture.h"

#include "Classes/Scenes/FlashScene.h"
#include "Classes/Scenes/PlazaLoadingScene.h"
#include "Classes/Scenes/UpgradeScene.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Director.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"

namespace flow_test {

namespace {

engine::Ref<engine::Scene> named(const char* name) {
    auto scene = engine::Scene::create();
    scene->setName(name);
    return scene;
}

} // namespace

bool TestJavaSide::revMessage(std::string_view text, int type) {
    sent.emplace_back(text, type);
    // Two types get an answer, and it is queued, not sent from inside the client's own call. Other
    // types are just recorded in sent.
    if (type == ToolJni::NetworkState) m_answers.emplace_back(network, type);
    if (type == ToolJni::MachineId) m_answers.emplace_back("machine-7", type);
    return true;
}

void TestJavaSide::deliver() {
    // The exchange empties the queue before the first answer goes out. If an answer makes the
    // client ask again, the new one waits for the next delivery instead of growing the vector
    // being walked.
    for (const auto& [text, type] : std::exchange(m_answers, {}))
        ToolJni::init()->revMessage(text.c_str(), type);
}

void SceneTest::SetUp() {
    // A fatal assertion inside a helper returns from that helper alone; the macro makes SetUp stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(openWindow("flow"));
    ASSERT_NO_FATAL_FAILURE(startStandin({.seed = 5, .cheapHashing = true}));
    useStandin({{"download_base", engine::Value(m_standin->download().base())}});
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
    // The catalogue, the loaded flag and the failure count outlive a test, so a value left here
    // would show in the next one. The Java pointer refers to a member of this fixture and must be
    // cleared before the fixture is destroyed.
    endClient([] {
        GameCatalogue::instance().clear();
        ToolJni::setJavaSide(nullptr);
        ToolJni::destroy();
        PlazaLoadingScene::isLoaded = false;
        CUpgradeScene::resetFailureCount();
    });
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

void SceneTest::beforeFrame(bool untilDone) {
    ClientSceneTest::beforeFrame(untilDone);
    // Answers go out before the wait, so a download that an answer starts is waited for in the
    // same frame.
    m_java.deliver();
    // Downloads run against a server on its own thread, so waiting for them cannot block it.
    if (untilDone) engine::jobs().waitWhileBusy();
}

std::string SceneTest::runningName() const {
    engine::Scene* scene = engine::director().runningScene();
    return scene ? scene->getName() : "";
}

void SceneTest::answerDialog(bool ok) {
    engine::Node* open = dialog();
    ASSERT_NE(open, nullptr);
    const int tag = ok ? CDialogHelper::kOkTag : CDialogHelper::kCloseTag;
    // Searches depth first, a node before its children, and takes the first match. The
    // std::function lets the lambda call itself.
    std::function<engine::Node*(engine::Node*)> byTag = [&](engine::Node* node) -> engine::Node* {
        if (node->getTag() == tag) return node;
        for (const auto& child : node->getChildren()) {
            if (auto* found = byTag(child.get())) return found;
        }
        return nullptr;
    };
    engine::Node* button = byTag(open);
    ASSERT_NE(button, nullptr);
    touchMiddle(*button);
    step(kFrame);
}

int SceneTest::toastCount() const {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) return 0;
    int count = 0;
    // Looks at the scene's direct children and tells toasts by their z order; a node nested deeper
    // is not counted.
    for (const auto& child : scene->getChildren())
        count += child->getLocalZOrder() == services::kToastZ ? 1 : 0;
    return count;
}

} // namespace flow_test
