// The 3D layer's stand-in board: 24 animated models of rigid parts in a turning ring on a ground, a translucent
// pane and a standing bolt, with a 2D interface over them, at 1920 x 1080 design units in a 1280 x 720 window.
//
// Figures, medians of frames taken in turns with a bare GL drawing of the same triangles and quads:
// - the drawn frame (the visit, the depth pass and the 2D pass with their GL calls, until the pixels are there) at
//   most 1.25 times the bare GL frame;
// - the update (actions, the clips of all 24 models, schedules) at most 2 ms of main-thread time a frame.
//
// scene3d_bench [--shot FILE] [--close] keeps a picture of the last frame, seen from afar as the board's betting
// phase or close up as its winner's dance. The GL probe (bench/probe) counts the depth pass's
// draws apart from the 2D pass's quads.

#include "bench/probe/BareMeshes.h"
#include "bench/probe/BoardBench.h"
#include "bench/probe/GlProbe.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Sprite3D.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDesignWidth = 1920, kDesignHeight = 1080;
constexpr int kAnimals = 24;
constexpr int kRounds = 200;

Image solid(int width, int height, Color color) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * height * 4);
    const float alpha = color.a / 255.0f;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = std::uint8_t(color.r * alpha);
        image.pixels[i + 1] = std::uint8_t(color.g * alpha);
        image.pixels[i + 2] = std::uint8_t(color.b * alpha);
        image.pixels[i + 3] = color.a;
    }
    return image;
}

/// A zigzag bolt on a clear ground.
Image bolt() {
    Image image = solid(64, 256, {0, 0, 0, 0});
    for (int y = 0; y < 256; ++y) {
        const int centre = 32 + ((y / 32) % 2 ? 1 : -1) * ((y % 32) - 16);
        for (int x = std::max(0, centre - 6); x < std::min(64, centre + 6); ++x) {
            std::uint8_t* p = &image.pixels[(std::size_t(y) * 64 + x) * 4];
            p[0] = 255, p[1] = 250, p[2] = 160, p[3] = 255;
        }
    }
    return image;
}

/// The board: camera, lights, ground, the ring of animals, the pane and the bolt, and a 2D interface of bars,
/// buttons and chips over it.
struct Board {
    Ref<Scene> scene = Scene::create();
    Ref<Node3D> ring;
    std::vector<Ref<Texture>> keep;

    explicit Board(bool close) {
        auto layer = Layer::create();
        layer->setCameraMask(2);
        scene->addChild(layer);
        auto camera = Camera3D::createPerspective(60, (kDesignWidth / 1.05f) / kDesignHeight, 1, 10000);
        camera->setCameraFlag(2);
        const Vec3 target{kDesignWidth / 2, kDesignHeight / 2, 0};
        const float r = close ? 500 : 1250, pitch = close ? 0.25f : 0.78f, yaw = 3.14159265f;
        camera->setPosition3D(target + Vec3{r * std::cos(pitch) * std::sin(yaw), r * std::sin(pitch),
                                            r * std::cos(pitch) * std::cos(yaw)});
        camera->lookAt(target);
        layer->addChild(camera);
        auto ambient = Light3D::createAmbient({200, 200, 200});
        ambient->setLightFlag(2);
        auto sun = Light3D::createDirectional({0, -1, 0}, {200, 200, 200});
        sun->setIntensity(0.8f);
        sun->setLightFlag(2);
        layer->addChild(ambient);
        layer->addChild(sun);

        auto root = Node3D::create();
        root->setPosition3D(target);
        layer->addChild(root);
        auto ground = Sprite3D::create("sample_ground.c3b");
        ground->setTexture("sample_ground.jpg");
        ground->setPositionY(-60);
        root->addChild(ground);
        ring = Node3D::create();
        root->addChild(ring);
        const char* clips[] = {"standby", "dance"};
        const float ranges[][2] = {{0, 60}, {92, 152}};
        auto animation = models().loadAnimation("sample_lion_animation.c3b");
        for (int j = 0; j < kAnimals; ++j) {
            const float a = 2 * 3.14159265f * j / kAnimals;
            auto lion = Sprite3D::create("sample_lion.c3b");
            lion->setTexture("sample_lion.png");
            if (Mesh3D* mane = lion->getMeshByName("shizi_toufa")) mane->setTexture("sample_lion_mane.png");
            lion->setPosition3D({589 * std::sin(a), -60, 589 * std::cos(a)});
            lion->setRotationY(float((15 * j + 180) % 360));
            lion->setScale(0.7f);
            lion->setName(std::string("animal_") + std::to_string(j) + "_" + clips[j % 2]);
            ring->addChild(lion);
            const auto& range = ranges[j % 2];
            auto clip = Clip3D::create(animation, range[0], range[1], 30);
            if (clip) {
                auto looped = lion->runAction(RepeatForever::create(clip));
                // Each on its own time.
                looped->step(0);
                looped->step(0.07f * float(j));
            }
        }
        ring->runAction(RepeatForever::create(RotateBy3D::create(20, 360)));
        auto pane = Sprite3D::create("sample_glass.c3b");
        pane->setTexture("sample_glass.png");
        pane->setPosition3D({0, 40, 300});
        root->addChild(pane);
        auto holder = Node3D::create();
        holder->setPosition3D({0, -60, 0});
        root->addChild(holder);
        keep.push_back(Texture::fromImage(bolt()));
        auto lightning = Sprite::createWithTexture(keep.back());
        lightning->setAnchorPoint({0.5f, 0});
        lightning->setScale(1.4f);
        lightning->setName("lightning");
        holder->addChild(lightning);

        // The interface: a top and a bottom bar, fifteen bet boxes with chips, a row of buttons.
        const Color colours[] = {{40, 30, 20, 230},   {200, 160, 60, 255}, {180, 40, 40, 255},
                                 {40, 120, 200, 255}, {60, 160, 60, 255},  {240, 240, 240, 255}};
        std::vector<Ref<Texture>> paints;
        for (const Color c : colours)
            paints.push_back(Texture::fromImage(solid(8, 8, c)));
        keep.insert(keep.end(), paints.begin(), paints.end());
        auto ui = Node::create();
        scene->addChild(ui);
        const auto box = [&](int paint, float x, float y, float w, float h, const std::string& name) {
            auto sprite = Sprite::createWithTexture(paints[std::size_t(paint)]);
            sprite->setAnchorPoint({0, 0});
            sprite->setScale(w / 8, h / 8);
            sprite->setPosition(x, y);
            sprite->setName(name);
            ui->addChild(sprite);
        };
        box(0, 0, kDesignHeight - 90, kDesignWidth, 90, "top_bar");
        box(0, 0, 0, kDesignWidth, 150, "bottom_bar");
        for (int i = 0; i < 15; ++i) {
            const float x = 60 + float(i) * 120;
            box(1 + i % 4, x, 20, 100, 110, "item_" + std::to_string(i));
            for (int c = 0; c < 3; ++c)
                box(5, x + 20 + float(c) * 20, 60 + float(c) * 8, 16, 16, "chip");
        }
        for (int i = 0; i < 4; ++i)
            box(2 + i % 3, 40 + float(i) * 140, kDesignHeight - 80, 120, 70, "button_" + std::to_string(i));
    }
};

/// The same triangles and quads as the last drawn frame, with as few GL calls as they take: the meshes' own buffers
/// made once, every matrix worked out beforehand, the quads in one upload a texture.
class BareDraw {
public:
    BareDraw() { glGenBuffers(1, &m_quads); }

    struct QuadBatch {
        GLuint texture = 0;
        std::size_t first = 0, count = 0;
    };

    /// Takes what the board shows now: each mesh with its matrix, each 2D quad in design units mapped to clip space.
    void capture(Board& board, const Camera3D& camera) {
        m_batches.clear();
        m_vertices.clear();
        m_meshes.capture(*board.scene, camera);
        const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
        // The standing bolt, as two triangles in world space.
        m_bolt.clear();
        if (auto* lightning = board.scene->getChildByName<Sprite>("lightning")) {
            const auto* holder = static_cast<const Node3D*>(lightning->getParent());
            const glm::mat4 world = holder->worldMatrix() * liftTransform(lightning->getNodeToParentTransform());
            for (const Vertex& v : lightning->localQuad()) {
                const glm::vec4 p = viewProjection * world * glm::vec4(v.x, v.y, 0, 1);
                m_bolt.push_back({p.x, p.y, p.z, p.w, v.u, v.v});
            }
            m_boltTexture = lightning->getTexture()->glName();
        }
        // The interface, by texture in drawing order.
        for (const auto& child : board.scene->getChildren()) {
            if (dynamic_cast<Layer*>(child.get())) continue;
            for (const auto& node : child->getChildren()) {
                auto* sprite = dynamic_cast<Sprite*>(node.get());
                if (!sprite) continue;
                const GLuint texture = sprite->getTexture()->glName();
                if (m_batches.empty() || m_batches.back().texture != texture)
                    m_batches.push_back({texture, m_vertices.size() / 4, 0});
                const Transform toWorld = child->getNodeToWorldTransform() * sprite->getNodeToParentTransform();
                for (const Vertex& v : sprite->localQuad()) {
                    const Vec2 p = toWorld.apply({v.x, v.y});
                    m_vertices.push_back({p.x / kDesignWidth * 2 - 1, p.y / kDesignHeight * 2 - 1, 0, 1, v.u, v.v});
                }
                ++m_batches.back().count;
            }
        }
        m_indices.clear();
        for (std::size_t q = 0; q < m_vertices.size() / 4; ++q)
            for (const int k : {0, 1, 2, 2, 1, 3})
                m_indices.push_back(GLushort(q * 4 + std::size_t(k)));
    }

    void draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        m_meshes.draw();
        // The bolt and then the interface, through a program that passes clip space on.
        glUseProgram(flatProgram());
        static constexpr GLushort kQuad[6] = {0, 1, 2, 2, 1, 3};
        if (m_bolt.size() == 4) {
            glBindTexture(GL_TEXTURE_2D, m_boltTexture);
            glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Flat), m_bolt.data());
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Flat), &m_bolt[0].u);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, kQuad);
        }
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glBindBuffer(GL_ARRAY_BUFFER, m_quads);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Flat)), m_vertices.data(), GL_STREAM_DRAW);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Flat), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Flat), reinterpret_cast<void*>(16));
        for (const QuadBatch& batch : m_batches) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawElements(GL_TRIANGLES, GLsizei(batch.count * 6), GL_UNSIGNED_SHORT,
                           m_indices.data() + batch.first * 6);
        }
    }

    std::size_t triangles() const { return 2 + m_vertices.size() / 2 + m_meshes.triangles(); }

private:
    struct Flat {
        float x, y, z, w, u, v;
    };

    GLuint flatProgram() {
        if (!m_flat)
            m_flat = bench::gl::BareMeshes::link(R"(
attribute vec4 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() { gl_Position = a_position; v_uv = a_uv; }
)",
                                                 R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv); }
)");
        return m_flat;
    }

    GLuint m_flat = 0, m_quads = 0;
    bench::gl::BareMeshes m_meshes;
    std::vector<Flat> m_bolt;
    GLuint m_boltTexture = 0;
    std::vector<Flat> m_vertices;
    std::vector<QuadBatch> m_batches;
    std::vector<GLushort> m_indices;
};

} // namespace

int main(int argc, char** argv) {
    std::string shot;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) shot = argv[++i];
        if (std::strcmp(argv[i], "--close") == 0) close = true;
    }
    auto window = bench::gl::openBoardWindow("scene3d_bench", kWidth, kHeight, {kDesignWidth, kDesignHeight},
                                             QUENMARIX_SAMPLE3D_DIR);
    if (!window) return 1;
    int status = 0;
    {
        Board board(close);
        director().runWithScene(board.scene);
        BareDraw bare;
        Camera3D* camera = cameraFor(2);
        const auto figures = bench::gl::measureBoard(kRounds, false, [&](const bench::gl::Frame&) {
            bare.capture(board, *camera);
            bare.draw();
        });
        const int drawCalls = renderer().drawCalls();
        const int triangles = renderer().depthTriangles();
        if (!shot.empty() && !renderer().readScreen().savePng(shot)) {
            std::fprintf(stderr, "scene3d_bench: cannot write %s\n", shot.c_str());
            status = 1;
        }
        const std::string title = std::to_string(kAnimals) + " animated models of rigid parts with 2D over them at " +
                                  std::to_string(kWidth) + " x " + std::to_string(kHeight);
        const std::string counts = std::to_string(triangles) + ", draw calls " + std::to_string(drawCalls) +
                                   ", bare GL triangles " + std::to_string(bare.triangles());
        if (!bench::gl::reportBoard("scene3d_bench", title, figures, kRounds, counts)) status = 1;
    }
    bench::gl::closeBoardWindow(std::move(window));
    return status;
}
