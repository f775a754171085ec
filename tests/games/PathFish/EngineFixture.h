#pragma once

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/PathFish/GameClientEngine.h"
#include "tests/games/FishFramework/EngineFixture.h"
#include "tests/games/PathFish/RecordingView.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pathfish::testing {

using fish::testing::Bytes;

/// An engine of one of the three games at a table of six, its screen recorded, on a 1280 x 720 screen.
class EngineFixture : public fish::testing::FishEngineFixture<PathFishEngine> {
protected:
    void start(const GameTable& table, std::uint16_t ownChair, Score gold = 10000) {
        freshTable({1280, 720});
        auto view = std::make_unique<RecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<PathFishEngine>(table, std::move(view));
        seatAll(kChairCount, ownChair, gold);
    }

    /// The snapshot with every chair at multiple 10 and these fish scores.
    bool snapshot(const GameTable& table, std::array<std::int64_t, kChairCount> scores) {
        GameScene scene{.bulletSpeed = 10, .maxMultiple = 1000, .minMultiple = 1};
        scene.cannonMultiple.fill(10);
        scene.fishScore = scores;
        const Bytes bytes = encodeGameScene(table.layout, scene);
        return m_engine->OnEventSceneMessage(GAME_STATUS_PLAY, false, bytes.data(), bytes.size());
    }

    fish::C3DFish* fishAt(std::int32_t kind, std::int32_t id, engine::Vec2 at) {
        fish::C3DFish* fish = fish::C3DFishRender::getInstance()->addFish(kind, kind, id, at, 90, 0, true, -1, -1);
        fish->m_attribute.pathIndex = -1;
        return fish;
    }

    RecordingView* m_view = nullptr;
};

} // namespace pathfish::testing
