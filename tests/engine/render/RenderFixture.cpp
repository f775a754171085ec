/*
 * Implements the fixtures and picture helpers the render tests share. One fixture points the
 * engine's file roots at temporary folders; the other adds a hidden window with a GL context and
 * wraps a frame from its start to reading the pixels back. Engine singletons are destroyed after
 * each test, so no state passes from one to the next.
 */
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/OffscreenWindow.h"

#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

#include "tests/support/OffscreenWindow.h"

#include <GLES2/gl2.h>

namespace test {

PackTest::PackTest() {
    engine::files().setRoots(m_pack.path(), m_home.path());
}

PackTest::~PackTest() {
    // The destructor's body runs before the members go, so the singletons still have their folders
    // while they shut down.
    engine::destroySingletons();
}

void PackTest::addFonts() {
    const std::filesystem::path font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    // The skip returns from this function only; a test that calls it goes on unless it checks
    // IsSkipped().
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "the system has no Noto Sans CJK";
    std::filesystem::create_directories(m_pack.path() / "fonts");
    std::filesystem::create_symlink(font, m_pack.path() / "fonts/NotoSansCJK-Bold.ttc");
    // The font file is a collection, and "face" picks one font inside it, so both families share
    // the one link.
    m_pack.write("fonts/fonts.json", R"({"default": "body",
        "families": {"body": {"file": "fonts/NotoSansCJK-Bold.ttc", "face": 2},
                     "display": {"file": "fonts/NotoSansCJK-Bold.ttc", "face": 0}},
        "aliases": {"Arial": "body"}})");
}

void GlTest::SetUp() {
    std::string error;
    m_window = test::openOffscreenWindow("test", kWidth, kHeight, error);
    // A fatal failure here keeps the test body from running, but TearDown still runs.
    ASSERT_TRUE(m_window) << error;
}

void GlTest::TearDown() {
    // The GL objects go while their context is still current.
    engine::destroySingletons();
    m_window.reset();
    // The video subsystem stays, and the GL driver with it: what the driver keeps until exit is then reported
    // under its library's name, which the leak suppressions know.
}

void GlTest::beginFrame(engine::Color background) {
    engine::renderer().beginFrame(engine::Size(kWidth, kHeight), kWidth, kHeight, background);
}

engine::Image GlTest::endFrame() {
    // The frame has to end before its pixels are read.
    engine::renderer().endFrame();
    engine::Image screen = engine::renderer().readScreen();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the frame made a GL error";
    return screen;
}

void GlTest::withoutContext(const std::function<void()>& work) {
    SDL_GL_MakeCurrent(m_window->handle(), nullptr);
    work();
    m_window->makeCurrent();
}

// Corners run lower left, lower right, upper left, upper right. The second texture coordinate is 1
// at the bottom because picture rows start at the top while y points up.
engine::Quad quadOver(const engine::Rect& r, engine::Color color) {
    return {engine::Vertex{r.x, r.y, 0, 1, color}, engine::Vertex{r.right(), r.y, 1, 1, color},
            engine::Vertex{r.x, r.top(), 0, 0, color}, engine::Vertex{r.right(), r.top(), 1, 0, color}};
}

// The bytes are stored as given, so a translucent colour must be passed premultiplied.
engine::Image solidImage(int width, int height, engine::Color color) {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    return image;
}

// The point must lie inside the image; nothing checks it. In a picture 3 wide, (1, 1) is at byte
// (1 * 3 + 1) * 4 = 16.
engine::Color pixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.pixels.data() + (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace test
