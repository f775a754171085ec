#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// The built pack, a writable directory, and a running 1920 x 1080 scene on the stepped clock.
class PagesTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    PagesTest();
    ~PagesTest() override;

    /// Runs frames of 1/60 s, without drawing, for about `seconds`.
    void step(float seconds);
    void tap(engine::Vec2 at);
    /// Taps the centre of `node`.
    void tap(const engine::Node* node);
    static engine::Vec2 centreOf(const engine::Node* node);
    bool logged(std::string_view words) const;

    TempDir m_home;
    engine::Ref<engine::Scene> m_scene;
    std::vector<std::string> m_log;
};

} // namespace test
