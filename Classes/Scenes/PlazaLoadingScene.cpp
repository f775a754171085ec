/*
 * Loads the lobby's animations and background asynchronously, shows the progress on a slider and
 * then moves on to the lobby. The work starts when the enter transition has finished, not in init.
 * Load callbacks feed m_progress, and a per-frame update reads it, moves the slider and decides
 * when to call leave. After onExit, m_left turns both the callbacks and the update into no-ops
 * until the layer is entered again.
 */
#include "Classes/Scenes/PlazaLoadingScene.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/render/Texture.h"
#include "engine/scene/SkeletonCache.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLayout = "UpgradeScene.csb";
constexpr const char* kBackground = "imgPlazaScene/plaza_bg.jpg";
constexpr const char* kUpdateKey = "progress";
constexpr float kLobbyDelay = 0.2f;

} // namespace

engine::Ref<engine::Scene> PlazaLoadingScene::scene() {
    auto scene = engine::Scene::create();
    // When init fails, create gives an empty reference and the scene is returned without this
    // layer.
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

engine::Ref<PlazaLoadingScene> PlazaLoadingScene::create() {
    auto layer = engine::make<PlazaLoadingScene>();
    if (!layer->init()) return {};
    return layer;
}

bool PlazaLoadingScene::init() {
    auto root = engine::ui::loadLayout(kLayout);
    if (!root) return false;
    m_tip = root->getChildByName<engine::ui::Text>("Text_tip");
    m_slider = root->getChildByName<engine::ui::Slider>("Slider");
    // Later methods use both widgets without a null check, so a layout that lacks either must fail
    // here. The logo below is optional.
    if (!m_tip || !m_slider) {
        engine::log::error("PlazaLoadingScene: {} lacks Text_tip or Slider", kLayout);
        return false;
    }
    addChild(root);
    m_tip->setString("");
    m_slider->setPercent(0);
    if (auto* logo = root->getChildByName("upgrade_logo_1")) logo->setVisible(false);
    return true;
}

void PlazaLoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    m_left = false;
    // No per-frame update is scheduled on this path, so the single direct call has to reach leave
    // by itself; that is why the counter is completed first.
    if (isLoaded) {
        m_progress.completeNow();
        m_slider->setPercent(100);
        updateProgress(0);
        return;
    }
    m_tip->setString("正在加载资源...");
    m_slider->setPercent(0);
    AsyncLoadResources();
    schedule(kUpdateKey, engine::Timing::everyFrame(), [this](float dt) { updateProgress(dt); });
}

void PlazaLoadingScene::onExit() {
    Layer::onExit();
    // Loads still under way may complete after the scene is gone; they are not counted.
    m_left = true;
    m_progress.reset(0);
    m_progress.abandon();
}

void PlazaLoadingScene::AsyncLoadResources() {
    m_jumpAtOnce = false;
    const engine::Value config = engine::loadValue("GAME_CONFIG.plist");
    std::vector<std::string> animations;
    int total = 0;
    for (const engine::Value& id : config["GameList"].asList()) {
        const int kind = id.asInt(-1);
        // Skipped before the name lookup, so this entry neither raises the total nor triggers the
        // early jump below.
        if (kind == GameCatalogue::kShopLinkKind) continue;
        const std::string_view name = GameCatalogue::instance().nameOf(kind);
        if (name.empty()) {
            // One nameless kind makes the first update leave without waiting for the counter. The
            // named games are still queued.
            m_jumpAtOnce = true;
            continue;
        }
        ++total;
        animations.push_back(fmt::format("imgPlazaScene/{0}/ani_{0}.ExportJson", name));
    }
    // The total has to be set before the loop, which counts a missing file at once. A list of five
    // with one shop link and one nameless kind gives a total of 3.
    m_progress.reset(total);
    if (total == 0) m_progress.completeNow();
    for (const auto& file : animations) {
        if (engine::files().exists(file)) {
            engine::SkeletonCache::getInstance().addFileAsync(*this, file, [this](bool) { updateLoadData(); });
        } else {
            // A missing file counts as loaded, since no callback will ever come for it.
            updateLoadData();
        }
    }
    engine::textures().loadAsync(*this, kBackground, [this](engine::Texture*) { updateLoadDataTexture(); });
}

void PlazaLoadingScene::updateLoadData() {
    if (!m_left) m_progress.addLoaded();
}

void PlazaLoadingScene::updateLoadDataTexture() {
    // The background is not part of the total; counting it can only fill a place that is already due.
    if (!m_left) m_progress.addLoaded();
}

void PlazaLoadingScene::updateProgress(float) {
    if (m_left) return;
    if (m_progress.step()) {
        m_slider->setPercent(m_progress.progress());
        m_tip->setString(fmt::format("加载资源 {}%", m_progress.progress()));
    }
    if (m_progress.finished() || m_jumpAtOnce) leave();
}

void PlazaLoadingScene::leave() {
    isLoaded = true;
    // Stopping the update keeps the next frame from calling leave again during the short wait for
    // the lobby.
    unschedule(kUpdateKey);
    m_jumpAtOnce = false;
    m_progress.abandon();
    m_tip->setString("正在跳转到大厅");
    // The scene change is delayed, so the bank request below goes out first and the tip stays
    // readable for 0.2 seconds.
    scheduleOnce("lobby", kLobbyDelay, [] { CGSceneHelper::getInstance()->gotoScene(GScene_Plaza, true); });
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    if (user && navigator->logonSink()) navigator->logonSink()->applyQueryBankInfo(user->userId, user->passwordDigest);
}
