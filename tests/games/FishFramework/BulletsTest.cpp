/*
 * Drives the bullet store frame by frame on a stepped clock and checks bouncing, recycling, touch
 * firing and lasers. Touches go straight to the store, time moves only through the clock and the
 * store's own timers, and the results are read from the bullets, the shared game data and the
 * fixture's sink. The clock must advance together with the schedules, which is what run does.
 */
#include "tests/games/FishFramework/FishFixture.h"

#include "engine/core/Clock.h"

using namespace fish;
using fish::testing::FishFixture;

namespace {

constexpr float kFrame = 1.0f / 60;

class BulletsTest : public FishFixture {
protected:
    void SetUp() override {
        engine::clock().useSteppedTime(std::chrono::system_clock::time_point(std::chrono::seconds(1000000)));
        FishFixture::SetUp();
        gameData().m_wMeSeat = 4;
        gameData().m_wMeChairID = 1;
        // Leaves a second between the set-up and the first touch.
        engine::clock().advance(1);
    }
    /// Seconds of frames, the store's schedule running each frame.
    void run(float seconds) {
        // The small slack absorbs rounding in the sum, so 0.2 s gives 12 frames and not 13.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            engine::clock().advance(kFrame);
            bullets().runSchedules(kFrame);
        }
    }
};

TEST_F(BulletsTest, BulletsBounceOffTheEdges) {
    const float w = gameData().m_screen.visible.width;
    C3DBullet* right = bullets().addBullet(0, 1, 1, {w - 20, 100}, 45, 10, false, 4, 1, false);
    bullets().refreshAllBullet(kFrame);
    EXPECT_FLOAT_EQ(right->m_attribute.x, w - 15);
    // A side edge mirrors the heading to 360 - 45 = 315, and the bullet is put back 15 inside the
    // edge.
    EXPECT_FLOAT_EQ(right->m_attribute.angle, 315);
    C3DBullet* low = bullets().addBullet(0, 1, 2, {500, 20}, 200, 10, false, 4, 1, false);
    bullets().refreshAllBullet(kFrame);
    EXPECT_FLOAT_EQ(low->m_attribute.y, 15);
    // The lower edge turns 200 into 180 - 200 = -20, which is not brought back into 0 to 360.
    EXPECT_FLOAT_EQ(low->m_attribute.angle, -20);
    EXPECT_EQ(gameData().m_nLiveBullets[4], 2);
    bullets().recoveryAllBusyBullet();
    EXPECT_EQ(gameData().m_nLiveBullets[4], 0);
}

TEST_F(BulletsTest, ARecycledBulletKeepsNoHandlerChair) {
    C3DBullet* robot = bullets().addBullet(0, 1, 1, {100, 100}, 0, 10, false, 2, 2, true);
    // Marks the bullet before it goes back to the pool. The next one must not show this chair.
    robot->m_attribute.handler = 5;
    bullets().recoveryBullet(robot);
    C3DBullet* next = bullets().addBullet(0, 1, 2, {100, 100}, 0, 10, false, 2, 2, true);
    EXPECT_EQ(next->m_attribute.handler, -1);
}

TEST_F(BulletsTest, TapsCloserThanTheFireIntervalFireOnce) {
    const auto tap = [&] {
        if (bullets().onTouchBegan({600, 400})) bullets().onTouchEnded({600, 400});
    };
    tap();
    run(0.2f);
    tap();
    EXPECT_EQ(sink.shots, 1);
    run(0.4f);
    tap();
    EXPECT_EQ(sink.shots, 2);
    // All three taps turn the gun, though the second fired nothing.
    EXPECT_EQ(sink.aims.size(), 3u);
}

TEST_F(BulletsTest, HoldingFiresOnUntilTheFingerLiftsOrIsCancelled) {
    ASSERT_TRUE(bullets().onTouchBegan({600, 400}));
    run(0.3f);
    EXPECT_FALSE(gameData().m_bContinuousFire);
    run(0.7f);
    EXPECT_TRUE(gameData().m_bContinuousFire);
    bullets().onTouchEnded({600, 400});
    EXPECT_FALSE(gameData().m_bContinuousFire);
    EXPECT_EQ(sink.shots, 0); // the lift of a hold is no tap

    // A cancelled touch ends the hold as a lift does, and fires nothing.
    run(0.5f);
    ASSERT_TRUE(bullets().onTouchBegan({600, 400}));
    // The hold begins somewhere after 0.3 s and no later than 0.5 s.
    run(0.5f);
    ASSERT_TRUE(gameData().m_bContinuousFire);
    bullets().onTouchCancelled({600, 400});
    EXPECT_FALSE(gameData().m_bContinuousFire);
    run(0.5f);
    ASSERT_TRUE(bullets().onTouchBegan({600, 400}));
    bullets().onTouchCancelled({600, 400});
    // Long enough for a hold to begin if the cancel had left one pending.
    run(1);
    EXPECT_FALSE(gameData().m_bContinuousFire);
    EXPECT_EQ(sink.shots, 0);

    // With the auto-fire switch on, lifting keeps firing.
    gameData().m_bAutoFire = true;
    ASSERT_TRUE(bullets().onTouchBegan({600, 400}));
    run(0.5f);
    bullets().onTouchEnded({600, 400});
    EXPECT_TRUE(gameData().m_bContinuousFire);
}

TEST_F(BulletsTest, ALockedSeatsGunDoesNotFollowTheFinger) {
    gameData().m_nLockedFishID[4] = 3;
    bullets().onTouchBegan({600, 400});
    bullets().onTouchMoved({610, 400});
    EXPECT_TRUE(sink.aims.empty());
}

struct Reach {
    float angle;
    float length;
};

TEST_F(BulletsTest, ALaserReachesTheScreenEdgeItPointsAt) {
    gameData().m_screen.visible = {1000, 800};
    // From (500, 100) on a screen of 1000 by 800, straight up leaves 800 - 100 = 700, and either
    // side leaves 500.
    for (const Reach& r : {Reach{0, 700}, Reach{270, 500}, Reach{90, 500}}) {
        bullets().setLaser(5, r.angle, {500, 100});
        for (int i = 0; i < 20; ++i)
            bullets().runLaserTimer(kFrame);
        EXPECT_FLOAT_EQ(bullets().laserRecord(5).length, r.length) << r.angle;
    }
}

TEST_F(BulletsTest, ARetractedLaserNamesItsServerChair) {
    gameData().m_wMeChairID = 4;
    bullets().setLaser(1, 180, {500, 700});
    bullets().runLaserTimer(kFrame);
    bullets().stopLaser(1);
    EXPECT_FALSE(bullets().isLaser(1));
    // The laser is off at once, but word of it may come frames later, so the wait is bounded at
    // 30.
    for (int i = 0; i < 30 && sink.cancelledLasers.empty(); ++i)
        bullets().runLaserTimer(kFrame);
    EXPECT_EQ(sink.cancelledLasers, std::vector<std::uint16_t>{4});
}

} // namespace
