#include "tests/scenarios/support/TestApplication.h"

namespace test {

bool TestApplication::applicationDidFinishLaunching() {
    // The window is 1280 x 720; the design keeps its shape, so a design unit is 4/3 of a pixel each way.
    engine::director().setDesignSize({960, 540});
    auto scene = engine::Scene::create();
    if (m_build) m_build(*scene);
    engine::director().runWithScene(scene);
    return true;
}

} // namespace test
