/*
 * These tests drive FishPlacer and look at the fish that appear in the shared C3DFishRender store.
 * A fish is placed at once or waits in the placer's queue, which moves on with each call of step;
 * a formation fish is placed by its slot instead. The store and the game data are singletons that
 * outlive a placer, so the fixture and the loops clear them between cases. Expected positions are
 * given with y pointing down and are flipped against the screen height of 900.
 */
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/PathFish/FishPlacement.h"

#include <gtest/gtest.h>

#include <limits>

using namespace pathfish;
using fish::C3DFishRender;
using fish::gameData;

namespace {

/// A 1440 x 900 screen (factor 1), the player at the bottom on chair 1.
class PlacementTest : public ::testing::Test {
protected:
    // The game data is destroyed first so that nothing set by an earlier test, such as chair 3 or
    // a running formation turn, carries over.
    void SetUp() override {
        fish::C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1440, 900};
        gameData().m_wMeChairID = 1;
    }
    void TearDown() override {
        C3DFishRender::destroyInstance();
        fish::C3DGameDataHelper::destroyInstance();
    }
    // Returns the first live fish it finds, or null when there is none. It doesn't check that the
    // fish is alone, so a test must empty the store before it places the next one.
    static const fish::C3DFish* only() {
        for (const auto& list : C3DFishRender::getInstance()->live())
            if (!list.empty()) return list.front();
        return nullptr;
    }
    // The code is the value under test: a path fish reads it as a delay or an offset, a formation
    // fish as its slot.
    static FishPack pack(std::int32_t code, std::int32_t path = 7, std::int32_t id = 1) {
        return {.fishID = id, .kind = 40, .path = path, .code = code};
    }
};

TEST_F(PlacementTest, PathFishStartOnTheirPathOrAfterTheirDelay) {
    FishPlacer placer(kVeveredi);
    ASSERT_TRUE(placer.addStorgeFish(pack(0), true));
    const auto& start = fish::C3DGameDataHelper::ms_nPathIndex[7][0];
    EXPECT_FLOAT_EQ(only()->getPosition().x, float(start[0]));
    EXPECT_FLOAT_EQ(only()->getPosition().y, 900.0f - float(start[1]));
    C3DFishRender::destroyInstance();

    // Code 101 doesn't wait: the fish appears at once, moved by 10 across and 50 down from the
    // start of the path.
    placer.addStorgeFish(pack(101), true);
    EXPECT_FLOAT_EQ(only()->getPosition().x, float(start[0] + 10));
    EXPECT_FLOAT_EQ(only()->getPosition().y, 900.0f - float(start[1] + 50));
    C3DFishRender::destroyInstance();

    // A delay of 30 is counted in steps: after 29 the store is still empty, and the 30th brings
    // the fish.
    ASSERT_TRUE(placer.addStorgeFish(pack(30), true));
    EXPECT_FALSE(placer.addStorgeFish(pack(30), false));
    for (int frame = 0; frame < 29; ++frame)
        placer.step(1.0f / 60);
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 0u);
    placer.step(1.0f / 60);
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 1u);
    // A delay below 0 is due at the next frame, however far below it lies.
    C3DFishRender::destroyInstance();
    ASSERT_TRUE(placer.addStorgeFish(pack(-5), true));
    // The lowest 32-bit value would overflow if the countdown took one more from it. This fish has
    // path 8 because two fish due on the same path in one frame would not both appear in this
    // game.
    ASSERT_TRUE(placer.addStorgeFish(pack(std::numeric_limits<std::int32_t>::min(), 8), true));
    placer.step(1.0f / 60);
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 2u);
    EXPECT_TRUE(placer.queue().empty());
    // A path that is none of the 45 is never swum.
    EXPECT_FALSE(placer.addStorgeFish(pack(0, 45), true));
    // Paths run from 0 to 44, so both 45 and -1 are refused.
    EXPECT_FALSE(placer.addStorgeFish(pack(0, -1), true));
}

// Three fish fall due together, two on path 3 and one on path 4. kVeveredi lets one per path
// through and ends with 2, while kDerovezo shows all 3. The queue is empty in both cases, so the
// held-back fish is dropped, not put off to a later frame.
TEST_F(PlacementTest, OneDueFishAPathAFrameExceptInTheShortLayout) {
    for (const GameTable* table : {&kVeveredi, &kDerovezo}) {
        FishPlacer placer(*table);
        placer.addStorgeFish(pack(200, 3, 1), true);
        placer.addStorgeFish(pack(200, 3, 2), true);
        placer.addStorgeFish(pack(200, 4, 3), true);
        for (int frame = 0; frame < 200; ++frame)
            placer.step(1.0f / 60);
        EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), table == &kVeveredi ? 2u : 3u);
        EXPECT_TRUE(placer.queue().empty());
        C3DFishRender::destroyInstance();
    }
    // A scene change empties the queue: the fish never comes.
    FishPlacer placer(kVeveredi);
    placer.addStorgeFish(pack(100 + 50), true);
    placer.clearQueue();
    for (int frame = 0; frame < 200; ++frame)
        placer.step(1.0f / 60);
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 0u);
}

TEST_F(PlacementTest, TheBombGameCountsItsDelayInSixteenBits) {
    FishPlacer placer(kDuzoredi);
    // This game counts calls and not time: steps of length 0 still bring the fish on the second
    // call.
    placer.addStorgeFish(pack(2), true);
    placer.step(0);
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 0u);
    placer.step(0);
    EXPECT_EQ(C3DFishRender::getInstance()->liveCount(), 1u);
    // Here a negative delay is not due at once. Read as an unsigned 16-bit number, -3 is 65,533,
    // so 1,000 steps leave the fish in the queue.
    placer.addStorgeFish(pack(-3), true);
    for (int frame = 0; frame < 1000; ++frame)
        placer.step(0);
    EXPECT_EQ(placer.queue().size(), 1u);
}

struct FormationCase {
    int formation;
    std::int32_t slot;
    // Position with y pointing down; the test compares 900 - y, so 610 becomes 290. An x of 1500
    // lies beyond the right edge of the 1440-wide screen.
    engine::Vec2 design;
    float heading;
};

TEST_F(PlacementTest, FormationMembersStandWhereTheirSlotSays) {
    FishPlacer placer(kVeveredi);
    for (const FormationCase& c : {FormationCase{1, 25, {1080, 450}, 90}, FormationCase{2, 120, {1500, 610}, 270},
                                   FormationCase{2, 5, {1500, 360}, 270}, FormationCase{3, 0, {360, 347}, 0},
                                   FormationCase{3, 401, {1080, 450}, 0}}) {
        const FishPack member = pack(c.slot);
        c.formation == 1   ? placer.CreatRegFishOne(member)
        : c.formation == 2 ? placer.CreatRegFishTwo(member)
                           : placer.CreatRegFishThree(member, 0);
        // Has to stop the test here, since the checks below dereference the fish.
        ASSERT_NE(only(), nullptr) << c.formation << "/" << c.slot;
        EXPECT_FLOAT_EQ(only()->getPosition().x, c.design.x) << c.formation << "/" << c.slot;
        EXPECT_FLOAT_EQ(only()->getPosition().y, 900 - c.design.y) << c.formation << "/" << c.slot;
        EXPECT_FLOAT_EQ(only()->m_attribute.heading, c.heading);
        C3DFishRender::destroyInstance();
    }
    // A slot outside the formation's table is skipped.
    placer.CreatRegFishOne(pack(40));
    placer.CreatRegFishTwo(pack(191));
    // Slot 402 is the first one past the end, as slot 401 was placed above.
    placer.CreatRegFishThree(pack(402), 0);
    EXPECT_EQ(only(), nullptr);

    // A turned picture shows the same fish mirrored, heading the other way.
    gameData().m_wMeChairID = 3;
    // The same slot 0 stood at (360, 553) with heading 0 for chair 1. For chair 3 both axes are
    // mirrored, giving (1080, 347), and the heading turns by 180.
    placer.CreatRegFishThree(pack(0), 0);
    EXPECT_FLOAT_EQ(only()->getPosition().x, 1440 - 360);
    EXPECT_FLOAT_EQ(only()->getPosition().y, 347);
    EXPECT_FLOAT_EQ(only()->m_attribute.heading, 180);
}

TEST_F(PlacementTest, TheFormationTurnEndsOnItsTimer) {
    struct Case {
        std::int32_t time;
        // Seconds until the turn ends, or empty when no timer runs.
        std::optional<float> endsIn;
    };
    // A positive time is used as it is, -1 falls back to 15 seconds, and 0 sets no timer, so the
    // turn goes on.
    for (const Case& c : {Case{12, 12.0f}, Case{-1, 15.0f}, Case{0, std::nullopt}}) {
        FishPlacer placer(kVeveredi);
        // The flag lives in the shared game data and not in the placer, so a new placer doesn't
        // reset it.
        gameData().m_bFormationRotation = false;
        placer.CreatRegFishThree(pack(3), c.time);
        EXPECT_TRUE(gameData().m_bFormationRotation);
        EXPECT_EQ(placer.rotationEndsIn(), c.endsIn);
        // 960 steps of 1/60 make 16 seconds, one more than the longest timer in the cases.
        for (int frame = 0; frame < 60 * 16; ++frame)
            placer.step(1.0f / 60);
        EXPECT_EQ(gameData().m_bFormationRotation, c.time == 0);
    }
}

TEST_F(PlacementTest, TheBombGameAnnouncesItsBannerFish) {
    FishPlacer placer(kDuzoredi);
    std::vector<int> banners;
    // Set before any fish is added, because the banner is announced from within addFish.
    placer.announce = [&](int banner) { banners.push_back(banner); };
    // Kinds 85 to 88 announce banners 0 to 3 in that order; 91 is added the same way and announces
    // nothing.
    for (const std::int32_t kind : {85, 86, 87, 88, 91})
        placer.addFish(700, 400, 0, -1, kind, kind, -1, -1, 5);
    EXPECT_EQ(banners, (std::vector<int>{0, 1, 2, 3}));
    // Kind 98 gives no fish, and the caller gets null.
    EXPECT_EQ(placer.addFish(700, 400, 0, -1, 98, 1, -1, -1, 5), nullptr);
}

} // namespace
