// 2,000 moving quads from one atlas, drawn through the renderer and, for comparison, with one bare GL call.
// Prints the figures that the renderer keeps to: one draw call, no heap allocation in a steady frame, at most 1 ms
// of vertex building, and a frame within 1.25 times the bare draw.

#include "engine/core/Singleton.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

namespace {

std::atomic<long> g_allocations{0};

} // namespace

// Every allocation of the process is counted; a steady frame must add none.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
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
        for (std::size_t i = 0; i < atlas.pixels.size(); ++i)
            atlas.pixels[i] = static_cast<std::uint8_t>(i * 7);
        m_atlas = engine::Texture::fromImage(atlas);
        std::srand(7);
        for (Mover& mover : m_movers) {
            mover.position = {std::rand() % kWidth, std::rand() % kHeight};
            mover.velocity = {std::rand() % 200 - 100, std::rand() % 200 - 100};
            mover.frame = std::rand() % ((kAtlasSide / kFrameSide) * (kAtlasSide / kFrameSide));
        }
    }

    /// Moves every quad and hands it to `draw(texture, quad)`.
    template <class Draw> void build(Draw&& draw) {
        constexpr int kPerRow = kAtlasSide / kFrameSide;
        constexpr float kUv = float(kFrameSide) / kAtlasSide;
        for (Mover& m : m_movers) {
            m.position += m.velocity * kStep;
            if (m.position.x < 0 || m.position.x > kWidth) m.velocity.x = -m.velocity.x;
            if (m.position.y < 0 || m.position.y > kHeight) m.velocity.y = -m.velocity.y;
            const float u = float(m.frame % kPerRow) * kUv, v = float(m.frame / kPerRow) * kUv;
            const float x = m.position.x, y = m.position.y, side = kFrameSide;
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

Scene* g_scene = nullptr;
double g_buildSeconds = 0;
long g_buildFrames = 0;
long g_steadyAllocations = -1;
int g_drawCalls = -1;

void frame() {
    auto& renderer = engine::renderer();
    renderer.beginFrame(engine::Size(kWidth, kHeight), kWidth, kHeight, {0, 0, 0, 255});
    const auto start = std::chrono::steady_clock::now();
    g_scene->build([&](engine::Texture* texture, const engine::Quad& quad) { renderer.drawQuad(texture, quad); });
    g_buildSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++g_buildFrames;
    renderer.endFrame();
    glFinish();
}

void rendererFrame(benchmark::State& state) {
    for (int i = 0; i < 10; ++i)
        frame();
    const long before = g_allocations.load();
    for (int i = 0; i < 10; ++i)
        frame();
    g_steadyAllocations = g_allocations.load() - before;
    g_drawCalls = engine::renderer().drawCalls();
    g_buildSeconds = 0;
    g_buildFrames = 0;
    for (auto _ : state)
        frame();
    state.counters["draw_calls"] = g_drawCalls;
    state.counters["build_ms"] = g_buildSeconds * 1000 / double(std::max(1L, g_buildFrames));
}

/// The same quads, built once, drawn by one call with the renderer's own shaders: the floor for a frame.
void bareFrame(benchmark::State& state) {
    std::vector<engine::Vertex> vertices;
    vertices.reserve(kQuads * 4);
    g_scene->build(
        [&](engine::Texture*, const engine::Quad& quad) { vertices.insert(vertices.end(), quad.begin(), quad.end()); });
    std::vector<GLushort> indices;
    for (int i = 0; i < kQuads; ++i) {
        const auto first = static_cast<GLushort>(i * 4);
        indices.insert(indices.end(), {first, GLushort(first + 1), GLushort(first + 2), GLushort(first + 2),
                                       GLushort(first + 1), GLushort(first + 3)});
    }
    const GLuint program = engine::gl::makeProgram(engine::gl::kQuadVertexShader, engine::gl::kQuadFragmentShader);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_map"), 2.0f / kWidth, 2.0f / kHeight, -1, -1);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex), reinterpret_cast<void*>(16));
    for (GLuint a = 0; a < 3; ++a)
        glEnableVertexAttribArray(a);
    glBindTexture(GL_TEXTURE_2D, g_scene->atlas()->glName());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glViewport(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(engine::Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
    glDeleteBuffers(2, buffers.data());
    glDeleteProgram(program);
    engine::renderer().restoreState();
}

} // namespace

namespace {

/// Keeps each run's time per iteration, to compare the two in the same run.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0) seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_bench: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "render_bench: no GLES 2 context: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    int status = 0;
    {
        Scene scene;
        g_scene = &scene;
        benchmark::RegisterBenchmark("renderer_frame", rendererFrame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("bare_gl_frame", bareFrame)->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        Reporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const double ours = reporter.seconds["renderer_frame"], bare = reporter.seconds["bare_gl_frame"];
        const double build = g_buildSeconds * 1000 / double(std::max(1L, g_buildFrames));
        const double ratio = bare > 0 ? ours / bare : 0;
        const auto verdict = [&](bool ok) {
            status |= ok ? 0 : 1;
            return ok ? "ok" : "FAILS";
        };
        std::printf("\n%d quads from one atlas at %d x %d\n", kQuads, kWidth, kHeight);
        std::printf("  draw calls a frame       %d  (at most 1: %s)\n", g_drawCalls, verdict(g_drawCalls == 1));
        std::printf("  allocations in 10 frames %ld  (none: %s)\n", g_steadyAllocations,
                    verdict(g_steadyAllocations == 0));
        std::printf("  vertex building          %.3f ms  (at most 1 ms: %s)\n", build, verdict(build <= 1.0));
        std::printf("  frame / bare GL frame    %.3f / %.3f ms = %.2f  (at most 1.25: %s)\n", ours * 1000, bare * 1000,
                    ratio, verdict(ratio > 0 && ratio <= 1.25));
        engine::destroySingletons();
        g_scene = nullptr;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
