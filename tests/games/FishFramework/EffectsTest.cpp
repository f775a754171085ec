/*
 * Runs coins, nets and score labels through their renderers on a stepped clock, with no window. A
 * catch puts coins into the coin pool, refreshes move them to a battery, and the battery's answer
 * takes them off the busy list. Nets and labels instead run out after a set time. Because the
 * renderers are shared singletons, the tests destroy them when done, so no pooled object reaches
 * the next test.
 */
#include "Classes/Games/FishFramework/Effects.h"

#include <gtest/gtest.h>

using namespace fish;

namespace {

/// The battery's answer: arrived when its box holds the coin or the coin left the screen.
struct Battery : C3DGoldRenderSink {
    // Spans x 600 to 700 and y 0 to 100, so the coins' target {650, 50} is its centre.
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
        // The renderer holds a plain pointer to the battery member, so it goes here, while the
        // fixture still exists.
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
    // 19 frames of 1/60 s are about 0.32 s, still inside the hover. The 200 frames below are only
    // a limit that stops a coin that never arrives from hanging the test.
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
    // Three free coins after this means the second catch made no new ones.
    C3DGoldRender::getInstance()->recoveryAllBusyGold();
    EXPECT_EQ(pool.free().size(), 3u);
}

TEST_F(FishEffects, NetsAndLabelsShowForTheirTimeAndReturnToTheirPools) {
    C3DNetRender& nets = *C3DNetRender::getInstance();
    C3DScoreLabelRender& labels = *C3DScoreLabelRender::getInstance();
    nets.showNet({100, 100}, 3);
    labels.showLabel({100, 100}, "500");
    nets.step(0.7f);
    labels.step(0.7f);
    EXPECT_EQ(nets.pool().busy().size(), 1u);
    // Brings both to 0.73 s: the net's time ends between 0.70 and 0.73 s, while the label lasts
    // until some point before 1.23 s.
    nets.step(0.03f);
    labels.step(0.03f);
    EXPECT_TRUE(nets.pool().busy().empty());
    EXPECT_EQ(nets.pool().free().front()->at, engine::Vec2(-1000, -1000));
    EXPECT_EQ(labels.pool().busy().size(), 1u);
    labels.step(0.5f);
    EXPECT_TRUE(labels.pool().busy().empty());
    EXPECT_TRUE(labels.pool().free().front()->text.empty());
    // A kind past the last net shows nothing; the parked net is taken again first.
    EXPECT_FALSE(nets.showNet({0, 0}, 8)->visible);
    EXPECT_EQ(nets.pool().free().size(), 0u);
    // One label is parked by now, so the first call reuses it and the second makes another, which
    // gives the two counted below.
    labels.showLabel({0, 0}, "1");
    labels.showLabel({0, 0}, "2");
    labels.recoveryAllBusyLabel();
    EXPECT_EQ(labels.pool().free().size(), 2u);
    C3DNetRender::destroyInstance();
    C3DScoreLabelRender::destroyInstance();
}

} // namespace
