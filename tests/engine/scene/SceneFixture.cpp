/*
 * Brings the engine up for a test and takes it down again, so that no state passes from one test
 * to the next. The clock and the sizes are set before the scene is run, and one frame is stepped
 * so that the scene is running when the test body begins. The probe logs an event before handing
 * it to its base class.
 */
#include "tests/engine/scene/SceneFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"

namespace test {

SceneTest::SceneTest() {
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::director().setDesignSize({800, 480});
    engine::director().setWindowSize(800, 480);
    m_scene = engine::Scene::create();
    engine::director().runWithScene(m_scene);
    step();
}

SceneTest::~SceneTest() {
    // The fixture's own reference goes first, so the scene does not outlive the engine through it.
    m_scene = nullptr;
    engine::destroySingletons();
}

void SceneTest::step(int frames, float elapsed) {
    for (int i = 0; i < frames; ++i)
        engine::director().frame(elapsed, false);
}

void SceneTest::touch(int id, engine::TouchPhase phase, engine::Vec2 design) {
    // Window y runs downward: design (100, 80) is given to the director as (100, 400).
    engine::director().touch(id, phase, {design.x, 480 - design.y});
}

void SceneTest::tap(engine::Vec2 design, int id) {
    touch(id, engine::TouchPhase::Began, design);
    touch(id, engine::TouchPhase::Ended, design);
}

void Probe::onEnter() {
    m_log.push_back(m_name + ":enter");
    Scene::onEnter();
}

void Probe::onEnterTransitionDidFinish() {
    m_log.push_back(m_name + ":entered");
    Scene::onEnterTransitionDidFinish();
}

void Probe::onExitTransitionDidStart() {
    m_log.push_back(m_name + ":leaving");
    Scene::onExitTransitionDidStart();
}

void Probe::onExit() {
    m_log.push_back(m_name + ":exit");
    Scene::onExit();
}

} // namespace test
