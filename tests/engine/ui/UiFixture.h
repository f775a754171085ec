#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderFixture.h"

#include <string>

namespace test {

/// A running scene of 960 x 640 design units on the stepped clock, with touches fed to the dispatcher in design
/// units and pictures of one colour written into the pack on demand.
class UiTest : public PackTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    UiTest();

    /// Runs frames of 1/60 s, without drawing, for about `seconds`.
    void step(float seconds);
    void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 0);
    void tap(engine::Vec2 at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }
    /// Presses at `from`, moves to `to` in `moves` even steps of one frame each, and lets go there at once
    /// (a flick) or after resting for `rest` seconds.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves, float rest = 0);
    /// Writes a PNG of one colour into the pack and returns its name.
    std::string picture(const std::string& name, int width, int height, engine::Color color = engine::kWhite);

    engine::Ref<engine::Scene> m_scene;
};

} // namespace test
