/*
 * Puts tagged nodes on the scene that runs at the moment, takes them off by tag, and hangs a
 * node's expiry on the node itself as an action.
 */
#include "Classes/Services/Overlay.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"

namespace services {

namespace {

constexpr float kSmallScreenWidth = 800;

} // namespace

engine::Vec2 designScale() {
    // A width of exactly 800 still counts as small and gives about 0.417 by 0.444, so the two axes
    // shrink by different amounts.
    if (engine::director().designSize().width > kSmallScreenWidth) return {1, 1};
    return {800.0f / 1920.0f, 480.0f / 1080.0f};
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
    // The callback runs after the delay because a sequence starts each action when the one before
    // it ends.
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(expired))));
}

} // namespace services
