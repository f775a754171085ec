#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace test {

/// A fresh empty scene, running at the lobby's design size in a window of that size, in place of whatever scene
/// the last test left running. Pages and panels are added to it as the lobby adds them to its own.
inline engine::Ref<engine::Scene> runEmptyLobbyScene() {
    engine::director().setDesignSize({1920, 1080});
    engine::director().setWindowSize(1920, 1080);
    auto scene = engine::Scene::create();
    if (engine::director().runningScene())
        engine::director().replaceScene(scene);
    else
        engine::director().runWithScene(scene);
    engine::director().frame(0, false);
    return scene;
}

} // namespace test
