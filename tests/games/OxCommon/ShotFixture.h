#pragma once

#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace test {

/// An ox table's screen on a real context at 1280 x 720 and the tables' 1920 x 1080 design. With QUENMARIX_SHOTS
/// naming a folder, every picture is saved there to be looked at.
class OxShot : public SceneTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    OxShot() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    void SetUp() override {
        std::string error;
        m_window = openOffscreenWindow("ox", kWidth, kHeight, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(kWidth, kHeight);
        engine::director().setDesignSize({1920, 1080});
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        step();
        engine::director().setDesignSize({800, 480});
        engine::destroySingletons();
        m_window.reset();
    }
    void run(float seconds) { step(int(seconds / kFrame + 0.5f)); }
    engine::Image shoot(const char* name) {
        engine::director().draw(engine::renderer());
        engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
        return image;
    }
    /// The pixel under a point of the 1920 x 1080 design.
    static engine::Color at(const engine::Image& image, engine::Vec2 design) {
        return pixelAt(image, int(design.x * kWidth / 1920), int((1080 - design.y) * kHeight / 1080));
    }
    static bool isFelt(engine::Color c) { return c.g > c.r + 20 && c.g > c.b; }

    std::unique_ptr<engine::GlWindow> m_window;
};

} // namespace test
