/*
 * Checks the parts beneath the fish stores: turned boxes and placements, object pools, and the
 * outlines and bodies built from property lists. Outline tests write small files into a temporary
 * directory, start the load, wait for the loader and then read the result. Bodies take their
 * shapes from the loaded outlines and are kept in the named component pool, so these singletons
 * depend on one another and are destroyed in that order.
 */
#include "Classes/Games/FishFramework/ComponentHelper.h"
#include "Classes/Games/FishFramework/HitGeometry.h"
#include "Classes/Games/FishFramework/ObjectPool.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fish;

namespace {

// A square with sides of twice `half`, turned counter-clockwise about its own centre and then
// moved to (x, y). The corners are set in order around the outline.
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
    // The second square starts at x = 0 and the first ends at 0.5, so they overlap by half a side.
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
    // A quarter turn swaps the sides of the 40 x 20 content.
    EXPECT_NEAR(box.width, 20, 1e-4);
    EXPECT_NEAR(box.height, 40, 1e-4);
}

struct Thing : engine::Counted {
    int n = 0;
};

TEST(FishPools, TheFirstParkedObjectIsReusedFirst) {
    ObjectPool<Thing> pool;
    int made = 0;
    // Numbers the objects as they are made, so `made` shows how often the pool found nothing to
    // reuse.
    const auto make = [&] {
        auto thing = engine::make<Thing>();
        thing->n = ++made;
        return thing;
    };
    Thing* a = pool.take(make);
    Thing* b = pool.take(make);
    EXPECT_TRUE(pool.park(b));
    EXPECT_TRUE(pool.park(a));
    // Parking an object that is already parked is refused; accepting it would put it on the free
    // list twice and hand it out to two users.
    EXPECT_FALSE(pool.park(a));
    EXPECT_EQ(pool.take(make), b);
    // The free list holds a, and b joins behind it, so a is next although b was used last.
    pool.parkAll();
    EXPECT_EQ(pool.take(make), a);
    EXPECT_EQ(made, 2);

    // One sweep parks some: those left stay in order, the parked join the free list in order.
    pool.parkAll();
    std::vector<int> order;
    for (int i = 0; i < 6; ++i)
        order.push_back(pool.take(make)->n);
    pool.parkIf([](const Thing& thing) { return thing.n % 2 == 1; });
    std::vector<int> left, free;
    for (const auto& thing : pool.busy())
        left.push_back(thing->n);
    for (const auto& thing : pool.free())
        free.push_back(thing->n);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(left, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(free, (std::vector<int>{1, 3, 5}));
}

TEST(FishPools, NamedComponentsKeepTheirIdsAndCounters) {
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    auto x = engine::make<Thing>(), y = engine::make<Thing>(), z = engine::make<Thing>();
    pool.addComponent("a", x);
    pool.addComponent("a", y);
    EXPECT_EQ(pool.getFreeComponents("a").begin()->first, 0);
    // The map is ordered by ID, so its two ends show the first and the last component added.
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
    // IDs 0 and 1 were used before the removal, and the counter goes on from there instead of
    // starting again.
    EXPECT_EQ(pool.getFreeComponents("a").begin()->first, 2);
    C3DComponentHelper::destroyInstance();
    // A second call without an instance must do nothing.
    C3DComponentHelper::destroyInstance();
}

/// An outline file as the editor of bodies writes it: bodies, the first body's fixtures, their polygons of points.
std::string outlineFile(const std::vector<std::vector<std::string>>& polygons, bool decoy = false) {
    std::string xml = "<plist version=\"1.0\"><dict><key>bodies</key><dict><key>fish</key><dict>"
                      "<key>fixtures</key><array><dict><key>polygons</key><array>";
    for (const auto& polygon : polygons) {
        xml += "<array>";
        for (const auto& point : polygon)
            xml += "<string>" + point + "</string>";
        xml += "</array>";
    }
    // Closes the first fixture, so a decoy becomes its neighbour in the same array.
    xml += "</array></dict>";
    // A second fixture is not read.
    if (decoy) xml += "<dict><key>polygons</key><array><array><string>{99, 99}</string></array></array></dict>";
    return xml + "</array></dict></dict></dict></plist>";
}

TEST(FishOutlines, OutlinesAndBoxesLoadOnTheLoaderFromTheFirstFixture) {
    test::TempDir home;
    // The points vary on purpose in spacing, sign and fractions, all of which the parser has to
    // accept.
    home.write("imgFishRes/fishplist/FISH3.plist",
               outlineFile({{"{0, 0}", "{10,0}", "{10, 5}"}, {"{1.5, -2}", "{3, 4}", "{0, 4}"}}, true));
    home.write("imgFishRes/fishplist/FISH4.plist", "not a property list");
    // Two polygons of two points each, so a box of four corners comes out only if the points of
    // both are joined.
    home.write("imgFishRes/obbfishplist/FISH_3.plist", outlineFile({{"{-5, -5}", "{5, -5}"}, {"{5, 5}", "{-5, 5}"}}));
    home.write("imgFishRes/obbfishplist/Bullet_Laser.plist",
               outlineFile({{"{0, 0}", "{1, 0}", "{1, 1}", "{0, 1}"}, {"{0, 0}", "{8, 0}", "{8, 90}", "{0, 90}"}}));
    const std::string root = home.path().string() + "/";

    C3DPolygonHelper& outlines = *C3DPolygonHelper::getInstance();
    outlines.loadPolygonVertices(root);
    // Loading runs on the loader, so nothing may be read before this returns.
    outlines.waitForLoader();
    const auto& fish3 = outlines.getPolygonVector(3);
    ASSERT_EQ(fish3.size(), 2u);
    ASSERT_EQ(fish3[1].size(), 3u);
    EXPECT_FLOAT_EQ(fish3[1][0].x, 1.5f);
    EXPECT_FLOAT_EQ(fish3[1][0].y, -2);
    EXPECT_TRUE(outlines.getPolygonVector(4).empty()) << "a damaged file is skipped";
    EXPECT_TRUE(outlines.getPolygonVector(5).empty());
    // The boxes below are loaded into a new instance that knows none of these outlines.
    C3DPolygonHelper::destroyInstance();

    C3DPolygonHelper& boxes = *C3DPolygonHelper::getInstance();
    boxes.loadOBBVertices(root);
    boxes.waitForLoader();
    EXPECT_EQ(boxes.getOBBVector(3).size(), 4u) << "every point of every polygon";
    const auto square = boxes.getOBBVector(7);
    // No box file exists for kind 7, so a default box of four corners is returned, with -10 and 10
    // as its limits.
    ASSERT_EQ(square.size(), 4u);
    EXPECT_FLOAT_EQ(square[0].x, -10);
    EXPECT_FLOAT_EQ(square[2].y, 10);
    EXPECT_FLOAT_EQ(boxes.laserBox()[2].y, 90) << "the later polygon wins";
    C3DPolygonHelper::destroyInstance();
}

TEST(FishOutlines, BodiesArePooledByKindWithTheirKindsOutlines) {
    test::TempDir home;
    home.write("imgFishRes/fishplist/FISH3.plist", outlineFile({{"{0, 0}", "{10, 0}", "{10, 5}"}}));
    C3DPolygonHelper::getInstance()->loadPolygonVertices(home.path().string() + "/");
    // The outlines must be there before the first body is made, as its shapes come from them.
    C3DPolygonHelper::getInstance()->waitForLoader();

    C3DPhysicsHelper& bodies = *C3DPhysicsHelper::getInstance();
    C3DPhysicsBody* body = bodies.getFishPhysicsBody(3);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->shapes.size(), 1u);
    EXPECT_EQ(body->tag, 10101);
    EXPECT_EQ(body->categoryBitmask, 1u);
    EXPECT_EQ(body->contactTestBitmask, 2u);
    EXPECT_EQ(body->collisionBitmask, 5u);
    EXPECT_FALSE(body->dynamic);
    EXPECT_TRUE(body->enabled);
    C3DPhysicsBody* second = bodies.getFishPhysicsBody(3);
    EXPECT_NE(second, body) << "a busy body is not handed out twice";
    EXPECT_TRUE(bodies.getFishPhysicsBody(9)->shapes.empty()) << "a kind without outlines has no shapes";

    bodies.recoveryFishPhysicsBody(3, body);
    EXPECT_FALSE(body->enabled);
    EXPECT_EQ(bodies.getFishPhysicsBody(3), body) << "a returned body is reused";
    bodies.recoveryAllFishPhysicsBody();
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    EXPECT_TRUE(pool.getBusyComponents(C3DPhysicsHelper::poolName(3)).empty());
    // Both bodies made for kind 3 are back, the first one having been taken out twice.
    EXPECT_EQ(pool.getFreeComponents(C3DPhysicsHelper::poolName(3)).size(), 2u);

    // Destroying the body helper also clears its entries in the component pool, so that pool must
    // still exist here and is destroyed after it.
    C3DPhysicsHelper::destroyInstance();
    EXPECT_TRUE(pool.getFreeComponents(C3DPhysicsHelper::poolName(3)).empty());
    C3DComponentHelper::destroyInstance();
    C3DPolygonHelper::destroyInstance();
}

} // namespace
