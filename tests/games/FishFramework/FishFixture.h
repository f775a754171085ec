/*
 * Gives the fish tests real fish and bullet stores whose callbacks land in a recorder instead of
 * in views. The fixture resets the shared game data, sets the screen and game kind, and then
 * connects one recorder to both stores. Tests add fish or bullets, step or check the stores, and
 * compare the recorded lists, which keep the order of the calls. Teardown removes the stores while
 * the recorder they point to is still alive.
 */
#pragma once

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace fish::testing {

/// What the fish store and the bullet store told their receiver.
struct RecordingSink : C3DCatchFishSink, C3DBulletRenderSink {
    struct Lock {
        std::uint16_t seat;
        std::int32_t fishID;
    };
    std::vector<std::int32_t> hits;
    std::vector<std::int32_t> laserHits;
    std::vector<std::int32_t> catches;
    std::vector<std::int32_t> lockPicks;
    std::vector<Lock> locks;
    int shots = 0;
    std::vector<engine::Vec2> aims;
    std::vector<std::uint16_t> cancelledLasers;
    /// Hits park the bullet, as the views do.
    bool parkOnHit = true;

    bool laserContactFishCallback(C3DBullet*, C3DFish* fish) override {
        laserHits.push_back(fish->m_attribute.fishID);
        return true;
    }
    // Notes the fish before the bullet is parked. The returned value tells the store whether the
    // bullet was used up, so with parkOnHit off a bullet stays in play and can be tested again.
    bool contactFishCallback(C3DBullet* bullet, C3DFish* fish) override {
        hits.push_back(fish->m_attribute.fishID);
        if (parkOnHit) C3DBulletRender::getInstance()->recoveryBullet(bullet);
        return parkOnHit;
    }
    void catchFishCallback(std::int32_t, std::int64_t, C3DFish* fish) override {
        catches.push_back(fish->m_attribute.fishID);
    }
    void lockFishCallback(std::int32_t fishID) override { lockPicks.push_back(fishID); }
    // A null fish means the seat's lock has nothing to follow; it is stored as ID 0, so tests must
    // not give a real fish that ID.
    void runLockFishCallback(std::uint16_t seat, C3DFish* fish) override {
        locks.push_back({seat, fish ? fish->m_attribute.fishID : 0});
    }
    void OnShoot() override { ++shots; }
    void setCannonGunRotation(std::uint16_t, engine::Vec2 target) override { aims.push_back(target); }
    void SetLaserRotation(std::uint16_t, float) override {}
    void CancelLaser(std::uint16_t chair) override { cancelledLasers.push_back(chair); }
};

/// A fresh shared state and fresh stores on a 1366 x 768 screen (object factor 1), for a path-table game.
class FishFixture : public ::testing::Test {
protected:
    void SetUp() override {
        C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1366, 768};
        gameData().m_nGameKind = kGameVeveredi;
        store().setCatchSink(&sink);
        bullets().setSink(&sink);
    }
    void TearDown() override {
        C3DBulletRender::destroyInstance();
        C3DFishRender::destroyInstance();
        C3DGameDataHelper::destroyInstance();
    }

    static C3DFishRender& store() { return *C3DFishRender::getInstance(); }
    static C3DBulletRender& bullets() { return *C3DBulletRender::getInstance(); }
    /// A hittable fish standing still.
    C3DFish* fishAt(std::int32_t kind, std::int32_t id, engine::Vec2 at, std::int32_t gameKind = -2) {
        // A gameKind of -2 means "same as kind": fishAt(5, 1, at) adds kind word 5 with kind 5,
        // while fishAt(40, 1, at, 22) adds kind word 22 with kind 40.
        C3DFish* fish = store().addFish(gameKind == -2 ? kind : gameKind, kind, id, at, 90, 0, true, -1, -1);
        // Taken off its path after adding, so that refreshes do not steer it.
        fish->m_attribute.pathIndex = -1;
        return fish;
    }

    RecordingSink sink;
};

} // namespace fish::testing
