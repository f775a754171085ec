#include "host/ApplicationFactory.h"

#include "engine/scene/Scene.h"

namespace {

/// Stands in until the application's own factory is linked: an empty scene, so the window shows a cleared screen.
class BlankApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::director().runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

// Weak, so that the application's own definition takes its place when it is linked in.
__attribute__((weak)) std::unique_ptr<engine::Application> makeApplication() {
    return std::make_unique<BlankApplication>();
}
