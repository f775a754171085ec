#pragma once

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/PathFish/GameClientEngine.h"
#include "tests/games/PathFish/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pathfish::testing {

using Bytes = std::vector<std::uint8_t>;

/// An engine of one of the three games at a table of six, its screen recorded, on a 1280 x 720 screen.
class EngineFixture : public ::testing::Test {
protected:
    void TearDown() override {
        m_engine.reset();
        fish::C3DGameDataHelper::destroyInstance();
    }

    void start(const GameTable& table, std::uint16_t ownChair, Score gold = 10000) {
        engine::clock().useSteppedTime(std::chrono::system_clock::time_point(std::chrono::seconds(2000000)));
        fish::C3DGameDataHelper::destroyInstance();
        fish::gameData().m_screen.visible = {1280, 720};
        auto view = std::make_unique<RecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<PathFishEngine>(table, std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(ownChair, 10, 1, gold);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            if (chair != ownChair) m_kernel.seat(chair, 20 + chair, 1, 5000);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
    }

    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    template <class R> bool game(std::uint16_t sub, const R& record) { return game(sub, bytesOf(record)); }

    /// The messages sent with a sub command.
    std::vector<Bytes> sent(std::uint16_t sub) const {
        std::vector<Bytes> out;
        for (const auto& message : m_kernel.sent)
            if (message.main == 200 && message.sub == sub) out.push_back(message.data);
        return out;
    }
    template <class R> R sentRecord(std::uint16_t sub, std::size_t index = 0) const {
        return *decodeRecord<R>(sent(sub).at(index));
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

    test::FakeKernel m_kernel;
    RecordingView* m_view = nullptr;
    std::unique_ptr<PathFishEngine> m_engine;
};

} // namespace pathfish::testing
