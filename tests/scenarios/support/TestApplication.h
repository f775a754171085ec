#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace test {

/// An application whose first scene the test builds, and that counts what the host tells it.
class TestApplication : public engine::Application {
public:
    using SceneBuilder = std::function<void(engine::Scene& scene)>;

    explicit TestApplication(SceneBuilder build) : m_build(std::move(build)) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }

    int backgrounds = 0;
    int foregrounds = 0;

private:
    SceneBuilder m_build;
};

} // namespace test
