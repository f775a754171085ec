// What every game in the catalogue passes, whatever its rules: each message it knows, at wrong sizes and with
// seeded random bytes, is refused or taken without a sanitizer report, and the game still takes a good message and
// closes afterwards.

#include "tests/games/common/GameProfile.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class EveryGame : public testing::TestWithParam<GameProfile> {
protected:
    /// A fresh table: the frame stops delivering to a game once it refuses a message, so each try gets its own.
    std::unique_ptr<CGameFrameEngine> freshEngine() {
        m_kernel = std::make_unique<FakeKernel>();
        auto engine = GetParam().makeEngine(*m_kernel);
        EXPECT_TRUE(engine->OnInitGameEngine());
        return engine;
    }

    static bool deliver(CGameFrameEngine& engine, bool scene, const MessageShape& shape, const Bytes& bytes) {
        if (scene)
            return engine.OnEventSceneMessage(static_cast<std::uint8_t>(shape.id), false, bytes.data(), bytes.size());
        return engine.OnEventGameMessage(shape.id, bytes.data(), bytes.size());
    }

    /// Lengths around the right one that the game must refuse.
    static std::set<std::size_t> wrongSizes(const MessageShape& shape) {
        std::set<std::size_t> sizes{shape.size + 1, shape.size * 2, 4096};
        if (!shape.atMost) sizes.insert({0, 1, shape.size - 1});
        sizes.erase(shape.size);
        return sizes;
    }

    void storm(bool scene, const MessageShape& shape) {
        SCOPED_TRACE(testing::Message() << (scene ? "scene " : "message ") << shape.id);
        const bool wrongSizeTaken = !scene && GetParam().takesWrongSizedMessages;
        for (const std::size_t size : wrongSizes(shape)) {
            auto engine = freshEngine();
            EXPECT_EQ(deliver(*engine, scene, shape, Bytes(size, 0)), wrongSizeTaken) << size << " bytes";
            if (wrongSizeTaken) {
                const auto& profile = GetParam();
                EXPECT_TRUE(deliver(*engine, false, profile.sample, profile.sampleBytes())) << size << " bytes";
            }
            engine->OnCloseGame();
        }
        std::mt19937 random(shape.id * 7919u + static_cast<unsigned>(shape.size));
        int taken = 0;
        for (int round = 0; round < 96; ++round) {
            auto engine = freshEngine();
            const std::size_t size = shape.atMost ? random() % (shape.size + 1) : shape.size;
            Bytes bytes(size);
            // Wholly random bytes rarely name a chair; small and sparse ones reach the handlers too.
            for (auto& byte : bytes) {
                const auto draw = static_cast<std::uint8_t>(random());
                switch (round % 3) {
                case 0: byte = draw; break;
                case 1: byte = draw % 4; break;
                default: byte = draw % 8 == 0 ? static_cast<std::uint8_t>(random()) : 0; break;
                }
            }
            // Taken or refused, as long as nothing breaks; a table that took it still takes a good message.
            if (deliver(*engine, scene, shape, bytes)) {
                ++taken;
                const auto& profile = GetParam();
                EXPECT_TRUE(deliver(*engine, false, profile.sample, profile.sampleBytes())) << "round " << round;
            }
            engine->OnCloseGame();
        }
        if (!shape.randomRefused) {
            EXPECT_GT(taken, 0) << "no random message reached the game's handler";
        }
    }

    std::unique_ptr<FakeKernel> m_kernel;
};

TEST_P(EveryGame, EveryMessageAtWrongSizesAndWithRandomBytes) {
    for (const auto& shape : GetParam().messages)
        storm(false, shape);
}

TEST_P(EveryGame, EveryEntrySceneAtWrongSizesAndWithRandomBytes) {
    for (const auto& shape : GetParam().scenes)
        storm(true, shape);
    const auto& profile = GetParam();
    auto engine = freshEngine();
    const Bytes anything(64, 0);
    EXPECT_EQ(engine->OnEventSceneMessage(250, false, anything.data(), anything.size()), profile.takesUnknownStatus)
        << "a status the game does not have";
    if (profile.takesUnknownStatus) {
        EXPECT_TRUE(deliver(*engine, false, profile.sample, profile.sampleBytes()))
            << "after a status it does not have";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryGame, testing::ValuesIn(gameProfiles()),
                         [](const testing::TestParamInfo<GameProfile>& info) { return info.param.name; });

} // namespace
} // namespace test
