#include "Classes/Games/FishFramework/ComponentHelper.h"
#include "Classes/Games/FishFramework/HitGeometry.h"
#include "Classes/Games/FishFramework/ObjectPool.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fish;

namespace {

C3DOBB square(float x, float y, float half, float turnDegrees = 0) {
    C3DOBB box;
    const float r = turnDegrees * 3.1415927f / 180;
    const VECTOR2 corners[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i) {
        const VECTOR2 c = corners[i];
        box.setVertex(i, x + c.x * std::cos(r) - c.y * std::sin(r), y + c.x * std::sin(r) + c.y * std::cos(r));
    }
    return box;
}

TEST(FishGeometry, OrientedBoxesMeetByTheirSeparatingAxes) {
    EXPECT_TRUE(square(0, 0, 0.5f).intersects(square(0.5f, 0, 0.5f)));
    EXPECT_FALSE(square(0, 0, 0.5f).intersects(square(2, 0, 0.5f)));
    // A diamond whose corner (at x = 1.2 - 0.707) reaches into the unit square; unturned it would not.
    EXPECT_TRUE(square(0, 0, 0.5f).intersects(square(1.2f, 0, 0.5f, 45)));
    EXPECT_FALSE(square(0, 0, 0.5f).intersects(square(1.2f, 0, 0.5f)));
}

TEST(FishGeometry, PlacementTurnsClockwiseAboutTheAnchor) {
    Placement p{.position = {100, 100}, .rotation = 90, .content = {40, 20}};
    // The right end of the content, turned a quarter clockwise, points down.
    const engine::Vec2 tip = p.toParent({40, 10});
    EXPECT_NEAR(tip.x, 100, 1e-4);
    EXPECT_NEAR(tip.y, 80, 1e-4);
    const engine::Rect box = p.boxToParent({{0, 0}, {40, 20}});
    EXPECT_NEAR(box.width, 20, 1e-4);
    EXPECT_NEAR(box.height, 40, 1e-4);
}

struct Thing : engine::Counted {
    int n = 0;
};

TEST(FishPools, TheFirstParkedObjectIsReusedFirst) {
    ObjectPool<Thing> pool;
    int made = 0;
    const auto make = [&] {
        auto thing = engine::make<Thing>();
        thing->n = ++made;
        return thing;
    };
    Thing* a = pool.take(make);
    Thing* b = pool.take(make);
    EXPECT_TRUE(pool.park(b));
    EXPECT_TRUE(pool.park(a));
    EXPECT_FALSE(pool.park(a));
    EXPECT_EQ(pool.take(make), b);
    pool.parkAll();
    EXPECT_EQ(pool.take(make), a);
    EXPECT_EQ(made, 2);
}

TEST(FishPools, NamedComponentsKeepTheirIdsAndCounters) {
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    auto x = engine::make<Thing>(), y = engine::make<Thing>(), z = engine::make<Thing>();
    pool.addComponent("a", x);
    pool.addComponent("a", y);
    EXPECT_EQ(pool.getFreeComponents("a").begin()->first, 0);
    EXPECT_EQ(pool.getFreeComponents("a").rbegin()->first, 1);
    engine::Counted* taken = pool.getComponent("a");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(pool.getBusyComponents("a").size(), 1u);
    pool.recoveryComponent("a", taken);
    EXPECT_EQ(pool.getFreeComponents("a").size(), 2u);
    EXPECT_EQ(pool.getComponent("b"), nullptr);
    EXPECT_TRUE(pool.getFreeComponents("b").empty());
    pool.removeAllComponents("a");
    pool.addComponent("a", z);
    EXPECT_EQ(pool.getFreeComponents("a").begin()->first, 2);
    C3DComponentHelper::destroyInstance();
    C3DComponentHelper::destroyInstance();
}

} // namespace
