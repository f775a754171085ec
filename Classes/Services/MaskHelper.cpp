/*
 * Covers the running scene with a tagged mask overlay that is taken down after the given seconds.
 */
#include "Classes/Services/MaskHelper.h"

#include "Classes/Services/Overlay.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"

CGMaskHelper* CGMaskHelper::getInstance() {
    return &engine::singleton<CGMaskHelper>();
}

void CGMaskHelper::destroyInstance() {
    engine::destroySingleton<CGMaskHelper>();
}

void CGMaskHelper::show(float seconds) {
    m_scene = engine::director().runningScene();
    engine::Node* mask = services::showOverlay("MaskScene.csb", services::kMaskTag, services::kMaskZ);
    if (!mask) return;
    services::expireAfter(mask, seconds, [] {
        // Looks up the helper without creating it, so an expiry after destroyInstance does
        // nothing.
        if (auto* helper = engine::existingSingleton<CGMaskHelper>()) helper->hide();
    });
}

void CGMaskHelper::hide() {
    // Acts on the scene running now, which may differ from the one show covered.
    engine::Scene* scene = engine::director().runningScene();
    m_scene = scene;
    if (scene) scene->removeChildByTag(services::kMaskTag);
}
