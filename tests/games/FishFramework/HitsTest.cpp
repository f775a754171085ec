// What a hit shows on a fish: the flash of an own bullet's hit, which the bomb game asks for and is not given.

#include "tests/games/FishFramework/FishFixture.h"

namespace fish::testing {
namespace {

class FishHits : public FishFixture {};

TEST_F(FishHits, AHitFishFlashesWithItsMembersForSixTenthsOfASecond) {
    gameData().m_nGameKind = kGameRavivuru;
    C3DFish* group = store().addFish(27, 10, 55, {600, 400}, 0, 0, true, -1, -1);
    ASSERT_FALSE(group->m_members.empty());
    const engine::Color red{255, 0, 0};
    store().setFishColor(55, red);
    EXPECT_EQ(group->m_color, red);
    for (const auto& member : group->m_members)
        EXPECT_EQ(member->m_color, red);
    // A second hit restarts the flash.
    store().refreshAllFish(0.4f, std::nullopt);
    store().setFishColor(55, red);
    store().refreshAllFish(0.4f, std::nullopt);
    EXPECT_EQ(group->m_color, red);
    store().refreshAllFish(0.25f, std::nullopt);
    EXPECT_EQ(group->m_color, engine::kWhite);
    for (const auto& member : group->m_members)
        EXPECT_EQ(member->m_color, engine::kWhite);

    gameData().m_nGameKind = kGameDuzoredi;
    C3DFish* bomb = fishAt(30, 7, {300, 300});
    store().setFishColor(7, {255, 120, 80});
    EXPECT_EQ(bomb->m_color, engine::kWhite);
}

} // namespace
} // namespace fish::testing
