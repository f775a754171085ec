/*
 * Keeps one factory per scene number and makes a new scene from it on request. Each setter
 * overwrites the whole entry, so a number has either a layer factory or a scene factory, whichever
 * was set last.
 */
#include "Classes/Services/SceneTable.h"

#include "engine/core/Singleton.h"

GSceneTable& GSceneTable::instance() {
    return engine::singleton<GSceneTable>();
}

void GSceneTable::setLayer(enGSceneFlags flag, LayerFactory factory) {
    if (!has(flag)) return;
    m_entries[flag] = Entry{std::move(factory), {}};
}

void GSceneTable::setScene(enGSceneFlags flag, SceneFactory factory) {
    if (!has(flag)) return;
    m_entries[flag] = Entry{{}, std::move(factory)};
}

bool GSceneTable::has(int flag) const {
    return flag >= 0 && flag < kCount;
}

engine::Ref<engine::Scene> GSceneTable::build(int flag) const {
    if (!has(flag)) return {};
    const Entry& entry = m_entries[flag];
    if (entry.scene) {
        // A scene factory that returns null still yields an empty scene, so a null result means a
        // number outside the table.
        if (auto scene = entry.scene()) return scene;
        return engine::Scene::create();
    }
    auto scene = engine::Scene::create();
    if (entry.layer) {
        if (auto layer = entry.layer()) scene->addChild(layer);
    }
    return scene;
}

void GSceneTable::clear() {
    m_entries = {};
}
