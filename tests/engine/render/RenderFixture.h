#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace test {

/// Gives each test a pack of its own in a fresh directory, and tears down every engine singleton afterwards.
class PackTest : public testing::Test {
protected:
    PackTest();
    ~PackTest() override;

    /// Puts the system's CJK font into the pack and names it in `fonts/fonts.json`, as the pack builder will.
    void addFonts();

    TempDir m_pack;
    TempDir m_home;
};

/// A real GLES 2 context on a hidden window, as the offscreen video driver gives without a display.
class GlTest : public PackTest {
protected:
    static constexpr int kWidth = 64, kHeight = 48;

    void SetUp() override;
    void TearDown() override;

    /// Starts a frame whose design units are the window's pixels.
    void beginFrame(engine::Color background = {0, 0, 0, 255});
    /// Ends the frame and reads it back.
    engine::Image endFrame();

    void* m_window = nullptr;
    void* m_context = nullptr;
};

/// A quad of one colour over a rectangle, with the whole texture on it.
engine::Quad quadOver(const engine::Rect& rect, engine::Color color = engine::kWhite);
/// A picture of one colour.
engine::Image solidImage(int width, int height, engine::Color color);
/// The pixel at (x, y), rows from the top.
engine::Color pixelAt(const engine::Image& image, int x, int y);

} // namespace test
