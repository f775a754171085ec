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
#include "bench/probe/BoardBench.h"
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
    auto window = bench::gl::openBoardWindow("forest_bench", kWidth, kHeight, {kWidth, kHeight}, QUENMARIX_PACK_DIR);
    if (!window) return 1;
    int status = 0;
    {
        Board board;
        director().runWithScene(board.scene);
        bench::gl::BareMeshes meshes;
        bench::gl::BareReplay quads;
        // The scene runs, and its camera with it, from the first frame on.
        Camera3D* camera = nullptr;
        // The interface's quads as the frame handed them over, then the board's meshes under them.
        const auto figures = bench::gl::measureBoard(kRounds, true, [&](const bench::gl::Frame& recorded) {
            if (camera == nullptr) camera = cameraFor(2);
            if (camera) meshes.capture(*board.scene, *camera);
            quads.draw(recorded, bench::gl::BareReplay::Mode::AsRecorded);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            meshes.draw();
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        });
        if (!shot.empty() && !renderer().readScreen().savePng(shot)) {
            std::fprintf(stderr, "forest_bench: cannot write %s\n", shot.c_str());
            status = 1;
        }
        const std::string title = "the forest board: 24 animals animating, the interface over them, at " +
                                  std::to_string(kWidth) + " x " + std::to_string(kHeight);
        const std::string counts =
            std::to_string(renderer().depthTriangles()) + ", bare GL triangles " + std::to_string(meshes.triangles());
        if (!bench::gl::reportBoard("forest_bench", title, figures, kRounds, counts)) status = 1;
    }
    bench::gl::closeBoardWindow(std::move(window));
    return status;
}
