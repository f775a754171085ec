// Every game's table on its real screen, visited again and again: a whole round, and a round cut off in the middle,
// each end on the lobby's scene with as many nodes as before, and the second visit holds no more texture memory than
// the first.

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

namespace test {
namespace {

std::size_t countNodes(const engine::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.getChildren())
        count += countNodes(*child);
    return count;
}

class TableVisit : public KitTest, public testing::WithParamInterface<GameProfile> {
protected:
    /// Enters the table, delivers the first `steps` of the round (all of it by default) and leaves.
    void visit(std::size_t steps = SIZE_MAX) {
        FakeKernel kernel;
        auto engine = GetParam().makeScreenEngine(kernel);
        ASSERT_TRUE(engine->OnInitGameEngine());
        ASSERT_NE(CGameFrameView::m_pGameFrameView, nullptr);
        ASSERT_TRUE(CGameFrameView::m_pGameFrameView->CreateGameViewWnd());
        step();
        EXPECT_NE(engine::director().runningScene(), m_scene.get()) << "the table is on screen";
        const auto& round = GetParam().round;
        for (std::size_t index = 0; index < round.size() && index < steps; ++index) {
            const auto& message = round[index];
            const bool taken = message.scene
                                   ? engine->OnEventSceneMessage(static_cast<std::uint8_t>(message.id), false,
                                                                 message.bytes.data(), message.bytes.size())
                                   : engine->OnEventGameMessage(message.id, message.bytes.data(), message.bytes.size());
            EXPECT_TRUE(taken) << "step " << index;
            run(0.5f);
        }
        engine->CloseGame();
        run(0.5f);
        engine.reset();
        step();
        EXPECT_EQ(engine::director().runningScene(), m_scene.get()) << "back on the lobby's scene";
    }
};

TEST_P(TableVisit, WholeRoundsAndCutRoundsLeaveTheLobbyAsItWas) {
    const std::size_t lobbyNodes = countNodes(*m_scene);
    visit();
    EXPECT_EQ(countNodes(*m_scene), lobbyNodes);
    engine::textures().removeUnused();
    const std::size_t afterFirst = engine::textures().byteSize();

    visit(GetParam().round.size() / 2);
    visit();
    EXPECT_EQ(countNodes(*m_scene), lobbyNodes);
    engine::textures().removeUnused();
    EXPECT_LE(engine::textures().byteSize(), afterFirst) << "textures grow from one visit to the next";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TableVisit, testing::ValuesIn(gameProfiles()),
                         [](const testing::TestParamInfo<GameProfile>& info) { return info.param.name; });

} // namespace
} // namespace test
