#include "Classes/Games/FishFramework/Effects.h"

#include <gtest/gtest.h>

using namespace fish;

namespace {

/// The battery's answer: arrived when its box holds the coin or the coin left the screen.
struct Battery : C3DGoldRenderSink {
    engine::Rect box{600, 0, 100, 100};
    int arrived = 0;
    bool refreshGoldCallback(C3DGold* coin) override {
        if (!coinArrived(*coin, box)) return false;
        ++arrived;
        return true;
    }
};

class FishEffects : public ::testing::Test {
protected:
    void SetUp() override {
        C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1366, 768};
        C3DGoldRender::getInstance()->setSink(&battery);
    }
    void TearDown() override {
        C3DGoldRender::destroyInstance();
        C3DGameDataHelper::destroyInstance();
    }
    Battery battery;
};

TEST_F(FishEffects, CoinsHoverThenFlyToTheirBattery) {
    addCatchCoins(5, 501, {650, 500}, 3, {650, 50});
    auto& pool = C3DGoldRender::getInstance()->pool();
    ASSERT_EQ(pool.busy().size(), 3u);
    EXPECT_EQ(pool.busy()[0]->m_attribute.kind, GOLD_KIND_SILVER);
    EXPECT_EQ(pool.busy()[0]->m_attribute.score, 250);
    EXPECT_FLOAT_EQ(pool.busy()[0]->m_attribute.x, 650 + 64);
    for (int i = 0; i < 19; ++i)
        C3DGoldRender::getInstance()->refreshAllGold(1.0f / 60);
    EXPECT_FLOAT_EQ(pool.busy()[1]->m_attribute.y, 500); // still hovering
    for (int i = 0; i < 200 && !pool.busy().empty(); ++i)
        C3DGoldRender::getInstance()->refreshAllGold(1.0f / 60);
    EXPECT_TRUE(pool.busy().empty());
    EXPECT_EQ(battery.arrived, 3);
    // The next catch reuses the parked coins; a kind of 5 or more flies gold.
    addCatchCoins(5, 10, {650, 500}, 5, {650, 50});
    EXPECT_EQ(pool.free().size(), 0u);
    EXPECT_EQ(pool.busy()[0]->m_attribute.kind, GOLD_KIND_GOLD);
    C3DGoldRender::getInstance()->recoveryAllBusyGold();
    EXPECT_EQ(pool.free().size(), 3u);
}

TEST_F(FishEffects, NetsAndLabelsShowForTheirTimeAndReturnToTheirPools) {
    C3DFlashRender flashes;
    flashes.showNet({100, 100}, 3);
    flashes.showLabel({100, 100}, "500");
    flashes.step(0.7f);
    EXPECT_EQ(flashes.nets().busy().size(), 1u);
    flashes.step(0.03f);
    EXPECT_TRUE(flashes.nets().busy().empty());
    EXPECT_EQ(flashes.labels().busy().size(), 1u);
    flashes.step(0.5f);
    EXPECT_TRUE(flashes.labels().busy().empty());
    EXPECT_FALSE(flashes.showNet({0, 0}, 8)->visible);
    EXPECT_EQ(flashes.nets().free().size(), 0u);
}

} // namespace
