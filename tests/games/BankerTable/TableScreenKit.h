#pragma once

// The betting tables' real screens on the built pack, each driven through its engine on a fake kernel.

#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace test::tables {

/// An `Engine` over the real screen that `kMake` returns, `m_view` being the screen `kViewOf` finds behind the
/// engine's handle; the test seats its users and puts the screen on the scene.
template <class Engine, class View, auto kMake, auto kViewOf> class TableScreen : public KitTest {
protected:
    void SetUp() override {
        m_engine = std::make_unique<Engine>(kMake());
        m_view = kViewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    bool game(std::uint16_t sub, const std::vector<std::uint8_t>& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const std::vector<std::uint8_t>& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }

    FakeKernel m_kernel;
    std::unique_ptr<Engine> m_engine;
    View* m_view = nullptr;
};

} // namespace test::tables
