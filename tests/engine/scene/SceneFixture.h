#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderFixture.h"

#include <string>
#include <vector>

namespace test {

/// A director on the stepped clock with one running scene, 800 x 480 design units in an 800 x 480 window, so that
/// window pixels and design units differ only in the direction of y.
class SceneTest : public PackTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SceneTest();
    /// The engine goes first, since its scenes may write to the log.
    ~SceneTest() override;

    /// Runs frames without drawing.
    void step(int frames = 1, float elapsed = kFrame);
    /// A touch in design units, through the director as the host gives it.
    void touch(int id, engine::TouchPhase phase, engine::Vec2 design);
    void tap(engine::Vec2 design, int id = 0);

    engine::Ref<engine::Scene> m_scene;
    std::vector<std::string> m_log;
};

/// Writes what happens to it into a shared log, as "name:event".
class Probe : public engine::Scene {
public:
    Probe(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    ~Probe() override { m_log.push_back(m_name + ":released"); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

} // namespace test
