// 2,000 moving quads from one atlas, drawn through the renderer, as 2,000 sprites moved by actions on a running scene,
// and, for comparison, with one bare GL call. Prints the figures that both keep to: one draw call, no heap allocation
// in a steady frame, at most 1 ms of update and vertex building, and a frame within 1.25 times the bare draw.

#include "engine/core/Singleton.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Grows with each call of the operators below and never falls, so a stretch of frames is judged by
// the difference of two readings.
std::atomic<long> g_allocations{0};

} // namespace

// Every allocation of the process is counted; a steady frame must add none.
void* operator new(std::size_t size) {
    // Relaxed order is enough: only the number matters, and no other data is published through it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Goes through the single-object form, which does the counting, so an array is counted once.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    // Matches the malloc above. The operators have to be replaced together, as memory from one
    // allocator must not be released by another.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kQuads = 2000;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kAtlasSide = 256, kFrameSide = 32;
// The scenes advance by this fixed step however long a frame really takes, so a slow machine does
// the same work in each frame as a fast one.
constexpr float kStep = 1.0f / 60;

struct Mover {
    engine::Vec2 position, velocity;
    int frame = 0;
};

/// The moving quads and their atlas: what a screen of sprites hands the renderer each frame.
class Scene {
public:
    Scene() {
        engine::Image atlas;
        atlas.width = atlas.height = kAtlasSide;
        atlas.pixels.resize(std::size_t(kAtlasSide) * kAtlasSide * 4);
        // A byte pattern that repeats every 256 bytes, as the product wraps when cut to 8 bits. It
        // fills the alpha bytes too.
        for (std::size_t i = 0; i < atlas.pixels.size(); ++i)
            atlas.pixels[i] = static_cast<std::uint8_t>(i * 7);
        m_atlas = engine::Texture::fromImage(atlas);
        // A fixed seed gives the same quads in each run with the same C library, which keeps runs
        // comparable.
        std::srand(7);
        for (Mover& mover : m_movers) {
            mover.position = {std::rand() % kWidth, std::rand() % kHeight};
            // Each component lies between -100 and 99 units a second, so a quad moves less than
            // two units in a step.
            mover.velocity = {std::rand() % 200 - 100, std::rand() % 200 - 100};
            // The atlas is 256 / 32 = 8 cells wide and as many high, so this picks a cell from 0
            // to 63.
            mover.frame = std::rand() % ((kAtlasSide / kFrameSide) * (kAtlasSide / kFrameSide));
        }
    }

    /// Moves every quad and hands it to `draw(texture, quad)`.
    template <class Draw> void build(Draw&& draw) {
        constexpr int kPerRow = kAtlasSide / kFrameSide;
        constexpr float kUv = float(kFrameSide) / kAtlasSide;
        for (Mover& m : m_movers) {
            m.position += m.velocity * kStep;
            // Turned round only after it has crossed the edge; the next step takes it back by the
            // same distance. The test looks at the quad's lower left corner, so its body may reach
            // over the right and top edges.
            if (m.position.x < 0 || m.position.x > kWidth) m.velocity.x = -m.velocity.x;
            if (m.position.y < 0 || m.position.y > kHeight) m.velocity.y = -m.velocity.y;
            // Column and row of the cell, scaled to the texture: frame 10 is column 2 of row 1, so
            // u = 0.25 and v = 0.125.
            const float u = float(m.frame % kPerRow) * kUv, v = float(m.frame / kPerRow) * kUv;
            const float x = m.position.x, y = m.position.y, side = kFrameSide;
            // Corners go lower left, lower right, upper left, upper right, the order that the
            // indices in BareDraw count on. The lower corners take the larger v, since y grows
            // upwards here while v grows down the atlas.
            draw(m_atlas.get(),
                 engine::Quad{engine::Vertex{x, y, u, v + kUv}, engine::Vertex{x + side, y, u + kUv, v + kUv},
                              engine::Vertex{x, y + side, u, v}, engine::Vertex{x + side, y + side, u + kUv, v}});
        }
    }

    engine::Texture* atlas() const { return m_atlas; }

private:
    engine::Ref<engine::Texture> m_atlas;
    std::array<Mover, kQuads> m_movers{};
};

/// Sprites of the same atlas on the running scene, each moved back and forth by its own repeating action: what a busy
/// game screen asks of the scene graph, the action manager and the renderer in a frame.
class SpriteScene {
public:
    explicit SpriteScene(engine::Texture* atlas) : m_scene(engine::Scene::create()) {
        constexpr int kPerRow = kAtlasSide / kFrameSide;
        // Shared by the sprites: one frame for each of the 64 cells, made before any sprite picks
        // one.
        std::vector<engine::Ref<engine::SpriteFrame>> frames;
        for (int cell = 0; cell < kPerRow * kPerRow; ++cell) {
            const engine::Rect rect(float(cell % kPerRow * kFrameSide), float(cell / kPerRow * kFrameSide),
                                    float(kFrameSide), float(kFrameSide));
            frames.push_back(engine::SpriteFrame::create(engine::Ref<engine::Texture>(atlas), rect));
        }
        std::srand(11);
        for (int i = 0; i < kQuads; ++i) {
            auto sprite = engine::Sprite::createWithSpriteFrame(frames[std::size_t(std::rand()) % frames.size()]);
            sprite->setPosition({float(std::rand() % kWidth), float(std::rand() % kHeight)});
            const engine::Vec2 offset{float(std::rand() % 200 - 100), float(std::rand() % 200 - 100)};
            // Between 1 and 2.98 seconds a leg, so the sprites turn at different moments and not
            // all in one frame.
            const float seconds = 1 + float(std::rand() % 100) / 50;
            // The second leg undoes the first, so a sprite comes back to where it began however
            // long the benchmark runs.
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(seconds, offset), engine::MoveBy::create(seconds, -offset))));
            m_scene->addChild(sprite);
        }
        engine::director().runWithScene(m_scene);
        // The scene enters at the end of a frame, and its actions start with it.
        engine::director().frame(0, false);
    }

    /// One frame of the director without drawing: jobs, schedules, actions and scene changes.
    void update() { engine::director().frame(kStep, false); }
    /// The scene's quads handed to the renderer.
    void visit(engine::Renderer& renderer) { m_scene->visit(renderer, engine::Transform{}); }

private:
    engine::Ref<engine::Scene> m_scene;
};

// The benchmark functions take nothing but their state, so the scenes reach them through globals
// that main sets before running them and clears afterwards.
Scene* g_scene = nullptr;
double g_buildSeconds = 0;
long g_buildFrames = 0;
// -1 means not measured. If the benchmark is filtered out on the command line, this and the draw
// calls keep it and fail their checks in the report.
long g_steadyAllocations = -1;
int g_drawCalls = -1;

SpriteScene* g_sprites = nullptr;
double g_sceneBuildSeconds = 0;
long g_sceneBuildFrames = 0;
long g_sceneSteadyAllocations = -1;
int g_sceneDrawCalls = -1;

void frame() {
    auto& renderer = engine::renderer();
    renderer.beginFrame(engine::Size(kWidth, kHeight), kWidth, kHeight, {0, 0, 0, 255});
    // The clock runs over moving the quads and handing them to the renderer only. The clear in
    // beginFrame, the work of endFrame and the wait for the pixels stay out of the build time.
    const auto start = std::chrono::steady_clock::now();
    g_scene->build([&](engine::Texture* texture, const engine::Quad& quad) { renderer.drawQuad(texture, quad); });
    g_buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++g_buildFrames;
    renderer.endFrame();
    // Waits until GL is done, so a frame's time includes its pixels and no work spills over into
    // the next one.
    glFinish();
}

void rendererFrame(benchmark::State& state) {
    // Warms up first: buffers that grow to their final size do so here and not in the ten frames
    // counted next.
    for (int i = 0; i < 10; ++i)
        frame();
    const long before = g_allocations.load();
    for (int i = 0; i < 10; ++i)
        frame();
    g_steadyAllocations = g_allocations.load() - before;
    g_drawCalls = engine::renderer().drawCalls();
    // Drops what the twenty frames before have added. The library may call this function several
    // times with more iterations, so the totals end up describing the last call alone.
    g_buildSeconds = 0;
    g_buildFrames = 0;
    for (auto _ : state)
        frame();
    state.counters["draw_calls"] = g_drawCalls;
    // At least 1 as the divisor, so that no frames at all gives 0 and not a division by zero.
    state.counters["build_ms"] = g_buildSeconds * 1000 / double(std::max(1L, g_buildFrames));
}

/// The sprites' frame: the director's update (actions move every sprite) and the scene's visit count as building.
void sceneFrame() {
    using Clock = std::chrono::steady_clock;
    auto& renderer = engine::renderer();
    auto start = Clock::now();
    g_sprites->update();
    // First of two stretches added together. beginFrame lies between them and isn't counted as
    // building.
    double building = std::chrono::duration<double>(Clock::now() - start).count();
    renderer.beginFrame(engine::Size(kWidth, kHeight), kWidth, kHeight, {0, 0, 0, 255});
    start = Clock::now();
    g_sprites->visit(renderer);
    building += std::chrono::duration<double>(Clock::now() - start).count();
    g_sceneBuildSeconds += building;
    ++g_sceneBuildFrames;
    renderer.endFrame();
    glFinish();
}

void spriteSceneFrame(benchmark::State& state) {
    // The same steps as in rendererFrame: ten frames to warm up, ten to count allocations, then
    // the totals cleared for the timed loop.
    for (int i = 0; i < 10; ++i)
        sceneFrame();
    const long before = g_allocations.load();
    for (int i = 0; i < 10; ++i)
        sceneFrame();
    g_sceneSteadyAllocations = g_allocations.load() - before;
    g_sceneDrawCalls = engine::renderer().drawCalls();
    g_sceneBuildSeconds = 0;
    g_sceneBuildFrames = 0;
    for (auto _ : state)
        sceneFrame();
    state.counters["draw_calls"] = g_sceneDrawCalls;
    state.counters["build_ms"] = g_sceneBuildSeconds * 1000 / double(std::max(1L, g_sceneBuildFrames));
}

/// The same quads, built once, drawn by one call with the renderer's own shaders: the floor for a frame.
class BareDraw {
public:
    BareDraw() {
        m_vertices.reserve(kQuads * 4);
        // Needs `g_scene` to be set already. This advances the quads by one step and keeps the
        // result, which is then drawn unchanged in every bare frame.
        g_scene->build([&](engine::Texture*, const engine::Quad& quad) {
            m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
        });
        std::vector<GLushort> indices;
        for (int i = 0; i < kQuads; ++i) {
            const auto first = static_cast<GLushort>(i * 4);
            // Two triangles that share the edge between corners 1 and 2: the second quad gets 4,
            // 5, 6 and 6, 5, 7. The highest index is 7999, well inside 16 bits.
            indices.insert(indices.end(), {first, GLushort(first + 1), GLushort(first + 2), GLushort(first + 2),
                                           GLushort(first + 1), GLushort(first + 3)});
        }
        m_indexCount = GLsizei(indices.size());
        m_program = engine::gl::makeProgram(engine::gl::kQuadVertexShader, engine::gl::kQuadFragmentShader);
        glGenBuffers(2, m_buffers.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                     GL_STATIC_DRAW);
        glUseProgram(m_program);
        // Scale, then offset, from window units to clip space: x = 0 goes to -1 and x = 1280 to 2
        // - 1 = 1. It is set once, as a program keeps its uniforms.
        glUniform4f(glGetUniformLocation(m_program, "u_map"), 2.0f / kWidth, 2.0f / kHeight, -1, -1);
        glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
    }
    ~BareDraw() {
        // Needs the GL context, so the object has to go before the window does.
        glDeleteBuffers(2, m_buffers.data());
        glDeleteProgram(m_program);
    }

    /// The state is set each frame, as the renderer sets its own in `beginFrame`.
    void frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glUseProgram(m_program);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), nullptr);
        // Byte offsets into a vertex: two floats of position take the first 8, two of texture
        // coordinates the next 8, and the colour follows at 16.
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex), reinterpret_cast<void*>(16));
        for (GLuint a = 0; a < 3; ++a)
            glEnableVertexAttribArray(a);
        glBindTexture(GL_TEXTURE_2D, g_scene->atlas()->glName());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Must be off before the clear, which the scissor box would otherwise limit.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Uploaded again each frame although nothing has changed, because the renderer has to hand
        // over its vertices each frame too and the floor should include that cost.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(engine::Vertex)), m_vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }

private:
    std::vector<engine::Vertex> m_vertices;
    GLsizei m_indexCount = 0;
    GLuint m_program = 0;
    std::array<GLuint, 2> m_buffers{};
};

BareDraw* g_bare = nullptr;

void bareFrame(benchmark::State& state) {
    for (auto _ : state)
        g_bare->frame();
}

// Sorts its own copy and takes the element at half the size: of 300 values the 151st smallest, the
// upper of the middle two. The list must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Medians {
    double quads = 0, sprites = 0, bare = 0;
};

/// The frames taken in turns, so that whatever else the machine does weighs on all alike.
Medians interleavedMedians(int rounds) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> quads, sprites, bare;
    // Room for all rounds beforehand, so the lists don't regrow between the timed frames.
    for (auto* times : {&quads, &sprites, &bare})
        times->reserve(std::size_t(rounds));
    // Stores the time after the second clock reading, so keeping the result isn't part of it.
    const auto timed = [](std::vector<double>& times, auto&& run) {
        const auto start = Clock::now();
        run();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    };
    for (int i = 0; i < rounds; ++i) {
        timed(quads, [] { frame(); });
        timed(sprites, [] { sceneFrame(); });
        timed(bare, [] { g_bare->frame(); });
    }
    return {median(quads), median(sprites), median(bare)};
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen by default, so the bench runs on a machine without a display. A driver already
    // chosen in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_bench: no video: %s\n", SDL_GetError());
        return 1;
    }
    auto opened = engine::GlWindow::open({.title = "bench", .width = kWidth, .height = kHeight, .hidden = true});
    // Opening gives either a window or a string with the reason for the failure.
    if (auto* why = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "render_bench: %s\n", why->c_str());
        return 1;
    }
    std::unique_ptr<engine::GlWindow> window = std::move(std::get<std::unique_ptr<engine::GlWindow>>(opened));
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    int status = 0;
    {
        // The order matters: BareDraw builds its vertices through `g_scene`, and the sprites use
        // the scene's atlas. The block ends all three, last made first, while the window and its
        // context still exist.
        Scene scene;
        g_scene = &scene;
        BareDraw bareDraw;
        g_bare = &bareDraw;
        SpriteScene sprites(scene.atlas());
        g_sprites = &sprites;
        benchmark::RegisterBenchmark("renderer_frame", rendererFrame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("sprite_scene_frame", spriteSceneFrame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("bare_gl_frame", bareFrame)->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        // Worked out before interleavedMedians, whose frames add to the same totals and would mix
        // into the benchmark's own figures.
        const double build = g_buildSeconds * 1000 / double(std::max(1L, g_buildFrames));
        const double sceneBuild = g_sceneBuildSeconds * 1000 / double(std::max(1L, g_sceneBuildFrames));
        const Medians medians = interleavedMedians(300);
        const auto verdict = [&](bool ok) {
            // One failed check sets the exit status for good; later ones that pass don't clear it.
            status |= ok ? 0 : 1;
            return ok ? "ok" : "FAILS";
        };
        const auto report = [&](const char* what, int drawCalls, long allocations, double building, double frame) {
            // Without a usable bare median the ratio is 0, which the check below counts as a
            // failure.
            const double ratio = medians.bare > 0 ? frame / medians.bare : 0;
            std::printf("\n%d %s from one atlas at %d x %d\n", kQuads, what, kWidth, kHeight);
            std::printf("  draw calls a frame       %d  (at most 1: %s)\n", drawCalls, verdict(drawCalls == 1));
            std::printf("  allocations in 10 frames %ld  (none: %s)\n", allocations, verdict(allocations == 0));
            std::printf("  update, vertex building  %.3f ms  (at most 1 ms: %s)\n", building, verdict(building <= 1.0));
            std::printf("  frame / bare GL frame    %.3f / %.3f ms = %.2f, medians of 300 frames each, taken in turns "
                        "(at most 1.25: %s)\n",
                        frame * 1000, medians.bare * 1000, ratio, verdict(ratio > 0 && ratio <= 1.25));
        };
        report("quads", g_drawCalls, g_steadyAllocations, build, medians.quads);
        report("sprites moved by actions", g_sceneDrawCalls, g_sceneSteadyAllocations, sceneBuild, medians.sprites);
        g_sprites = nullptr;
        g_bare = nullptr;
        g_scene = nullptr;
    }
    // While the window is still open, so whatever the singletons hold is released before the
    // context goes and SDL shuts down.
    engine::destroySingletons();
    window.reset();
    SDL_Quit();
    // 0 when every check held, 1 when one failed, so a script can go by the exit code without
    // reading the report.
    return status;
}
