/*
 * Builds the running scene that page tests share and gives them frames, touches and a search of
 * the collected log lines; time moves with the frames that a test runs.
 */
#include "tests/pages/PagesFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Events.h"
#include "tests/support/LobbyScene.h"

namespace test {

PagesTest::PagesTest() {
    engine::files().setRoots(QUENMARIX_TEST_PACK, m_home.path());
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::log::setListener([this](engine::log::Level, std::string_view line) { m_log.emplace_back(line); });
    m_scene = runEmptyLobbyScene();
}

// The scene reference goes before the singletons it depends on. The listener goes last, so lines
// logged during the teardown still land in m_log, which outlives this body.
PagesTest::~PagesTest() {
    m_scene = nullptr;
    engine::destroySingletons();
    engine::log::setListener({});
}

void PagesTest::step(float seconds) {
    // The small margin absorbs rounding in the sum: step(0.1f) runs six frames, not a seventh.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
        engine::director().frame(kFrame, false);
}

void PagesTest::tap(engine::Vec2 at) {
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
}

void PagesTest::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tap(centreOf(node));
}

engine::Vec2 PagesTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool PagesTest::logged(std::string_view words) const {
    for (const auto& line : m_log)
        if (line.find(words) != std::string::npos) return true;
    return false;
}

} // namespace test
