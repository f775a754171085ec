// The forest wheel's whole board from the built pack: the stage, the 24 bases and the ring of 24 animals playing
// their clips while the ring and the pointer spin a result, with the bet panel and the rest of the interface over
// them, at the table's 1280 x 720 design in a 1280 x 720 window.
//
// Figures, medians of frames taken in turns with a bare GL drawing of the same triangles and quads:
// - the drawn frame (the visit, the depth pass and the 2D pass with their GL calls, until the pixels are there) at
//   most 1.25 times the bare GL frame;
// - the update (the board's and the interface's ticks, the clips of all 24 animals, actions and schedules) at most
//   2 ms of main-thread time a frame.
//
// forest_bench [--shot FILE] keeps a picture of the last frame.

#include "Classes/Games/ForestKingdom/AnimalData.h"
#include "Classes/Games/ForestKingdom/GameManager.h"
#include "bench/probe/BareMeshes.h"
#include "bench/probe/GlProbe.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/LayoutReader.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace FORESETKINGDOM;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kRounds = 200;

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A result whose spin runs through the whole measurement, with the bet panel open over the board.
struct Board {
    Ref<Scene> scene = Scene::create();
    ForestGameSound sound;
    RoundClock clock;
    AnimalTable animals = loadAnimalData("AnimalData.lua");
    CGameManager* manager = nullptr;
    std::int64_t now = 0;

    Board() {
        spriteFrameCache().addSpriteFramesWithFile("forest_fx.plist");
        auto board = CGameManager::create(animals, sound, clock);
        manager = board.get();
        scene->addChild(board);
        CMD_S_GameStart start{.cbTimeLeave = 15, .nRedCount = 9, .nGreenCount = 7};
        manager->OnSubGameStart(start);
        clock.change(kPhaseResult, 60);
        manager->OnSubGameEnd(CMD_S_GameEnd{.cbTimeLeave = 60, .result = {.animal = 0, .colour = 1}});
        board->schedule("bench.tick", Timing::everyFrame(), [this](float elapsed) {
            const auto delta = static_cast<std::int64_t>(elapsed * 1000);
            now += delta;
            manager->Tick(now, delta);
        });
        if (auto ui = ui::loadLayout("ForestUIManager.csb")) {
            if (Node* panel = ui->getChildByName("Panel_bet")) panel->setVisible(true);
            if (Node* records = ui->getChildByName("Panel_record")) {
                for (int row = 0; row < 8; ++row)
                    if (Node* entry = records->getChildByName("record_" + std::to_string(row))) entry->setVisible(true);
            }
            scene->addChild(ui);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    std::string shot;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) shot = argv[++i];
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "forest_bench: no video: %s\n", SDL_GetError());
        return 1;
    }
    auto opened = GlWindow::open({.title = "bench", .width = kWidth, .height = kHeight, .hidden = true});
    if (auto* why = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "forest_bench: %s\n", why->c_str());
        return 1;
    }
    auto window = std::move(std::get<std::unique_ptr<GlWindow>>(opened));
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const auto home = std::filesystem::temp_directory_path() / "forest_bench_home";
    files().setRoots(QUENMARIX_PACK_DIR, home);
    engine::clock().useSteppedTime(Clock::WallTime{});
    director().setDesignSize({kWidth, kHeight});
    director().setWindowSize(kWidth, kHeight);

    int status = 0;
    {
        Board board;
        director().runWithScene(board.scene);
        bench::gl::BareMeshes meshes;
        bench::gl::BareReplay quads;
        const float elapsed = 1.0f / 60;
        for (int i = 0; i < 30; ++i)
            director().frame(elapsed, true);
        Camera3D* camera = cameraFor(2);
        std::vector<double> updates, frames, bares;
        for (int i = 0; i < kRounds && camera; ++i) {
            const double updateStart = bench::gl::threadMs();
            director().frame(elapsed, false);
            updates.push_back(bench::gl::threadMs() - updateStart);

            bench::gl::startRecording();
            const double frameStart = wallMs();
            director().draw(renderer());
            glFinish();
            frames.push_back(wallMs() - frameStart);
            const bench::gl::Frame recorded = bench::gl::stopRecording();

            meshes.capture(*board.scene, *camera);
            const double bareStart = wallMs();
            quads.draw(recorded, bench::gl::BareReplay::Mode::AsRecorded);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            meshes.draw();
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glFinish();
            bares.push_back(wallMs() - bareStart);
        }
        bench::gl::startRecording();
        director().draw(renderer());
        const bench::gl::Frame recorded = bench::gl::stopRecording();
        if (!shot.empty() && !renderer().readScreen().savePng(shot)) {
            std::fprintf(stderr, "forest_bench: cannot write %s\n", shot.c_str());
            status = 1;
        }
        const double update = median(updates), frame = median(frames), bareFrame = median(bares);
        const double ratio = bareFrame > 0 ? frame / bareFrame : 0;
        const auto verdict = [&](bool ok) {
            status |= ok ? 0 : 1;
            return ok ? "ok" : "FAILS";
        };
        std::printf("\nthe forest board: 24 animals animating, the interface over them, at %d x %d\n", kWidth, kHeight);
        std::printf("  depth-pass triangles      %d, bare GL triangles %zu\n", renderer().depthTriangles(),
                    meshes.triangles());
        std::printf("  the probe's view          %d draws of the depth pass, %zu quads in %zu 2D draws\n",
                    recorded.depthDraws, recorded.quads(), recorded.batches.size());
        std::printf("  update                    %.3f ms of main-thread time  (at most 2 ms: %s)\n", update,
                    verdict(update <= 2.0));
        std::printf("  frame / bare GL frame     %.3f / %.3f ms = %.2f, medians of %d frames each, taken in turns "
                    "(at most 1.25: %s)\n",
                    frame, bareFrame, ratio, kRounds, verdict(ratio > 0 && ratio <= 1.25));
        if (!files().missing().empty()) {
            std::fprintf(stderr, "forest_bench: %zu resources are missing\n", files().missing().size());
            for (const auto& name : files().missing())
                std::fprintf(stderr, "  %s\n", name.c_str());
            status = 1;
        }
    }
    destroySingletons();
    window.reset();
    SDL_Quit();
    return status;
}
