#include "Classes/Services/Overlay.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"

namespace services {

namespace {

/// The lobby's design, which the shared overlays are laid out for.
constexpr float kLobbyWidth = 1920;
constexpr float kLobbyHeight = 1080;

} // namespace

engine::Vec2 designScale() {
    const engine::Size design = engine::director().designSize();
    if (design.width >= kLobbyWidth) return {1, 1};
    return {design.width / kLobbyWidth, design.height / kLobbyHeight};
}

engine::Node* showOverlay(std::string_view layout, int tag, int z) {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) return nullptr;
    scene->removeChildByTag(tag);
    const engine::Ref<engine::Node> overlay = engine::ui::loadLayout(layout);
    if (!overlay) return nullptr;
    scene->addChild(overlay, z, tag);
    return overlay;
}

void removeOverlay(int tag) {
    if (engine::Scene* scene = engine::director().runningScene()) scene->removeChildByTag(tag);
}

void expireAfter(engine::Node* node, float seconds, std::function<void()> expired) {
    if (!node || seconds < 0) return;
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(expired))));
}

} // namespace services
