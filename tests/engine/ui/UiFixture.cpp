/*
 * Starts a scene on stepped time and feeds touches to the dispatcher directly, so a test advances
 * only through the frames it runs itself.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/scene/Events.h"

namespace test {

UiTest::UiTest() {
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::director().setDesignSize({960, 640});
    m_scene = engine::Scene::create();
    engine::director().runWithScene(m_scene);
    engine::director().frame(0, false);
}

void UiTest::step(float seconds) {
    // The small tolerance absorbs rounding in the summed frame times, so step(kFrame) runs exactly
    // one frame; 0.02 s runs two.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
        engine::director().frame(kFrame, false);
}

void UiTest::touch(engine::TouchPhase phase, engine::Vec2 at, int id) {
    engine::eventDispatcher().dispatchTouch(id, phase, at);
}

void UiTest::drag(engine::Vec2 from, engine::Vec2 to, int moves, float rest) {
    touch(engine::TouchPhase::Began, from);
    for (int i = 1; i <= moves; ++i) {
        // A frame passes before each move, giving it a duration: four moves from y 240 to 300
        // arrive at 255, 270, 285 and 300.
        step(kFrame);
        touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    if (rest > 0) step(rest);
    touch(engine::TouchPhase::Ended, to);
}

std::string UiTest::picture(const std::string& name, int width, int height, engine::Color color) {
    const engine::Image image = solidImage(width, height, color);
    std::filesystem::create_directories((m_pack.path() / name).parent_path());
    EXPECT_TRUE(image.savePng(m_pack.path() / name));
    return name;
}

} // namespace test
