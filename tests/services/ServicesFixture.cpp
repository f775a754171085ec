/*
 * Gives each service test a fresh scene, stepped time and a captured log, and takes them down in
 * an order that keeps the log listener valid to the end.
 */
#include "tests/services/ServicesFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Events.h"

namespace test {

ServicesTest::ServicesTest() {
    engine::files().setRoots(QUENMARIX_TEST_PACK, m_home.path());
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::log::setListener([this](engine::log::Level, std::string_view line) { m_log.emplace_back(line); });
    restart({1920, 1080});
}

ServicesTest::~ServicesTest() {
    m_scene = nullptr;
    engine::destroySingletons();
    // The listener writes to m_log through `this`, so it is removed before the members go, but
    // after the singletons, whose last lines it still catches.
    engine::log::setListener({});
}

void ServicesTest::restart(engine::Size design) {
    engine::director().setDesignSize(design);
    // With the window as large as the design, one design unit is one pixel.
    engine::director().setWindowSize(static_cast<int>(design.width), static_cast<int>(design.height));
    m_scene = engine::Scene::create();
    if (engine::director().runningScene())
        engine::director().replaceScene(m_scene);
    else
        engine::director().runWithScene(m_scene);
    engine::director().frame(0, false);
}

void ServicesTest::step(float seconds) {
    // The margin absorbs rounding in the sum, so 0.1 s gives 6 frames, not 7. Other lengths round
    // up: 0.02 s runs 2.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
        engine::director().frame(kFrame, false);
}

void ServicesTest::touch(engine::TouchPhase phase, engine::Vec2 at) {
    engine::eventDispatcher().dispatchTouch(0, phase, at);
}

void ServicesTest::tap(engine::Vec2 at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
}

engine::Vec2 ServicesTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool ServicesTest::logged(std::string_view words) const {
    for (const auto& line : m_log)
        if (line.find(words) != std::string::npos) return true;
    return false;
}

} // namespace test
