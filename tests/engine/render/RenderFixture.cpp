#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Files.h"
#include "engine/core/Singleton.h"

#include <SDL2/SDL.h>

namespace test {

PackTest::PackTest() {
    engine::files().setRoots(m_pack.path(), m_home.path());
}

PackTest::~PackTest() {
    engine::destroySingletons();
}

void PackTest::addFonts() {
    const std::filesystem::path font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "the system has no Noto Sans CJK";
    std::filesystem::create_directories(m_pack.path() / "fonts");
    std::filesystem::create_symlink(font, m_pack.path() / "fonts/NotoSansCJK-Bold.ttc");
    m_pack.write("fonts/fonts.json", R"({"default": "body",
        "families": {"body": {"file": "fonts/NotoSansCJK-Bold.ttc", "face": 2},
                     "display": {"file": "fonts/NotoSansCJK-Bold.ttc", "face": 0}},
        "aliases": {"Arial": "body"}})");
}

void GlTest::SetUp() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Held once for the whole process, so that closing the last window does not unload the driver.
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    ASSERT_TRUE(loaded) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
    m_context = SDL_GL_CreateContext(static_cast<SDL_Window*>(m_window));
    ASSERT_NE(m_context, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), m_context), 0);
}

void GlTest::TearDown() {
    // The GL objects go while their context is still current.
    engine::destroySingletons();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    // The video subsystem stays, and the GL driver with it: what the driver keeps until exit is then reported
    // under its library's name, which the leak suppressions know.
}

void GlTest::beginFrame(engine::Color background) {
    engine::renderer().beginFrame(engine::Size(kWidth, kHeight), kWidth, kHeight, background);
}

engine::Image GlTest::endFrame() {
    engine::renderer().endFrame();
    return engine::renderer().readScreen();
}

engine::Quad quadOver(const engine::Rect& r, engine::Color color) {
    return {engine::Vertex{r.x, r.y, 0, 1, color}, engine::Vertex{r.right(), r.y, 1, 1, color},
            engine::Vertex{r.x, r.top(), 0, 0, color}, engine::Vertex{r.right(), r.top(), 1, 0, color}};
}

engine::Image solidImage(int width, int height, engine::Color color) {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    return image;
}

engine::Color pixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = image.pixels.data() + (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace test
