#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// The built pack, a writable directory of its own, and a running 1920 x 1080 scene on the stepped clock. Touches
/// go through the dispatcher in design units; the log is kept for the words the services write.
class ServicesTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ServicesTest();
    ~ServicesTest() override;

    /// Runs frames of 1/60 s, without drawing, for about `seconds`.
    void step(float seconds);
    void touch(engine::TouchPhase phase, engine::Vec2 at);
    void tap(engine::Vec2 at);
    /// Switches to another design size and a fresh running scene.
    void restart(engine::Size design);
    /// The centre of a node in design units.
    static engine::Vec2 centreOf(const engine::Node* node);
    bool logged(std::string_view words) const;

    TempDir m_home;
    engine::Ref<engine::Scene> m_scene;
    std::vector<std::string> m_log;
};

} // namespace test
