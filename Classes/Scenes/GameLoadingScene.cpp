#include "Classes/Scenes/GameLoadingScene.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/CGSceneHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Room/MServerCenter.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLayout = "LoadingScene.csb";
constexpr const char* kUpdateKey = "progress";
constexpr float kBeginDelay = 0.1f;

std::string resolved(const PreloadAtlas& atlas, const std::string& path) {
    if (atlas.root == PreloadAtlas::Root::Writable) return (engine::files().writablePath() / path).string();
    return path;
}

} // namespace

engine::Ref<engine::Scene> CLoadingScene::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create()) {
        layer->loadLayout();
        scene->addChild(layer);
    }
    return scene;
}

engine::Ref<CLoadingScene> CLoadingScene::create() {
    auto layer = engine::make<CLoadingScene>();
    if (!layer->init()) return {};
    return layer;
}

bool CLoadingScene::init() {
    CGAudioHelper::getInstance()->stopMusic();
    m_kind = engine::settings().get("enter_game").asInt(-1);
    m_name = engine::settings().get("enter_name").asString();
    auto root = engine::ui::loadLayout(kLayout);
    if (!root) return false;
    m_panel = root->getChildByName("Panel_loading");
    if (!m_panel) {
        engine::log::error("CLoadingScene: {} lacks Panel_loading", kLayout);
        return false;
    }
    addChild(root);
    return true;
}

void CLoadingScene::loadLayout() {
    m_bar = m_panel->getChildByName<engine::ui::Slider>("LoadingBar");
    if (m_bar) m_bar->setPercent(0);
    const std::string title = fmt::format("imgPlazaScene/{}/room_title.png", m_name);
    if (!m_name.empty() && engine::files().exists(title)) {
        engine::textures().loadAsync(*this, title, [this](engine::Texture* texture) {
            if (!texture) return;
            if (auto* sprite = m_panel->getChildByName<engine::Sprite>("game_title")) sprite->setTexture(texture);
        });
    }
    loadTextures();
}

void CLoadingScene::loadTextures() {
    m_atlases.clear();
    m_animations.clear();
    if (const GameKindEntry* entry = GameCatalogue::instance().find(m_kind)) {
        m_atlases = entry->atlases;
        m_animations = entry->animations;
    }
    m_progress.reset(static_cast<int>(m_atlases.size() + m_animations.size()));
}

void CLoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("begin", kBeginDelay, [this] { loadBegin(); });
    schedule(kUpdateKey, engine::Timing::everyFrame(), [this](float dt) { updateProgress(dt); });
}

void CLoadingScene::onExit() {
    Layer::onExit();
    m_progress.abandon();
    m_atlases.clear();
    stopAllActions();
}

void CLoadingScene::loadBegin() {
    if (m_progress.abandoned()) return;
    if (!m_atlases.empty()) {
        for (const auto& atlas : m_atlases) {
            engine::textures().loadAsync(*this, resolved(atlas, atlas.texture),
                                         [this](engine::Texture*) { loadingCallBack(); });
        }
        return;
    }
    if (!m_animations.empty()) {
        for (const auto& file : m_animations) {
            if (engine::files().exists(file)) {
                engine::SkeletonCache::getInstance().addFileAsync(*this, file, [this](bool) { ArmatureScedule(); });
            } else {
                // A missing animation counts as loaded, or the game would never start.
                engine::files().reportMissing(file);
                ArmatureScedule();
            }
        }
        return;
    }
    m_progress.reset(1);
    m_progress.addLoaded();
}

void CLoadingScene::loadingCallBack() {
    if (m_progress.abandoned()) return;
    // Loads complete in the order they were asked for, so the count so far names the atlas that is in.
    const auto index = static_cast<std::size_t>(m_progress.loaded());
    if (index < m_atlases.size()) {
        const auto& atlas = m_atlases[index];
        if (atlas.frames != "*")
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(resolved(atlas, atlas.frames));
    }
    m_progress.addLoaded();
}

void CLoadingScene::ArmatureScedule() {
    m_progress.addLoaded();
}

void CLoadingScene::updateProgress(float) {
    if (m_progress.abandoned()) return;
    if (m_progress.step() && m_bar) m_bar->setPercent(m_progress.progress());
    if (!m_progress.finished()) return;
    unschedule(kUpdateKey);
    m_progress.abandon();
    if (!CGSceneHelper::getInstance()->OnStartGame()) nothingStarted();
}

void CLoadingScene::nothingStarted() {
    engine::log::warning("the game of kind {} has no engine; back to the lobby", m_kind);
    // Seated with no game to play, the player would hold the chair for ever.
    if (CGPlazaCenter* center = CGPlazaCenter::existing()) {
        if (CMServerCenter* room = center->currentRoom()) {
            if (const IClientUserItem* me = room->GetMeUserItem())
                room->PerformStandUpAction(me->GetTableID(), me->GetChairID());
        }
    }
    engine::director().popScene();
}
