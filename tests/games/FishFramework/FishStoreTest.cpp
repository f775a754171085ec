/*
 * Checks the life of a fish in the store: moving, being locked, hit, caught or swept, then parked
 * and at last freed. Tests step frames by hand and run contact checks separately, so a fish moves
 * only when a test asks for it. A caught fish is dead at once but stays in the live count while it
 * fades, and a parked fish keeps its memory until the dead list is emptied. The closing tests hold
 * the batched contact pass to the results of the one-bullet search.
 */
#include "tests/games/FishFramework/FishFixture.h"

#include <algorithm>
#include <random>
#include <span>

using namespace fish;
using fish::testing::FishFixture;

namespace {

constexpr float kFrame = 1.0f / 60;

class FishStoreTest : public FishFixture {
protected:
    // Refreshes fish only; bullets are neither moved nor checked for contact here.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            store().refreshAllFish(kFrame, std::nullopt);
    }
    // The path is set after adding, so the fish starts at the given point whatever path it is to
    // follow.
    C3DFish* pathFish(int path, engine::Vec2 at) {
        C3DFish* fish = store().addFish(40, 40, 9, at, 90, 0, true, -1, -1);
        fish->m_attribute.pathIndex = path;
        return fish;
    }
};

struct Observer : C3DFishStoreObserver {
    int added = 0, parked = 0, freed = 0;
    void fishAdded(C3DFish&) override { ++added; }
    void fishParked(C3DFish&) override { ++parked; }
    void fishFreed(C3DFish&) override { ++freed; }
};

TEST_F(FishStoreTest, APathFishChangesLegsOnTimeAndGoesAfterItsThirdLeg) {
    C3DFish* fish = pathFish(0, {683, 384});
    // Slow enough to stay near the centre for all 460 frames, so that leaving the screen cannot be
    // what removes it.
    fish->m_attribute.speed = 0.0001f;
    frames(150);
    EXPECT_EQ(fish->m_attribute.leg, 1);
    frames(150);
    EXPECT_EQ(fish->m_attribute.leg, 2);
    frames(100 + 60);
    EXPECT_EQ(fish->m_attribute.leg, 4);
    // It stays in the middle of the screen: only the leg rule removes it, once its age passes 600 frames.
    fish->m_attribute.heading = 90;
    fish->m_attribute.legHeadings.fill(90);
    fish->m_attribute.speed = 0;
    // The age limit of 700 ends the loop if the leg rule fails. The position is pinned before
    // every frame, which leaves age as the only reason to go.
    while (store().liveCount() == 1 && fish->m_attribute.age < 700) {
        fish->m_attribute.x = 683;
        fish->m_attribute.y = 384;
        fish->m_attribute.speed = 0;
        frames(1);
    }
    EXPECT_EQ(store().liveCount(), 0u);
    // The pointer is still good here: the fish is parked, and parked fish are not freed until
    // deleteFishFromDeadVec runs.
    EXPECT_GT(fish->m_attribute.age, 600);
}

TEST_F(FishStoreTest, AFishThatNeverEnteredIsNotRemovedForBeingOutside) {
    C3DFish* outside = fishAt(5, 1, {-200, 300});
    outside->m_attribute.age = 300;
    // Same place and same age as the first fish; the entered flag set below is the only difference
    // that can decide which one goes.
    C3DFish* left = fishAt(5, 2, {-200, 300});
    left->m_attribute.age = 300;
    left->m_attribute.entered = true;
    frames(1);
    EXPECT_EQ(store().findFishByID(1), outside);
    EXPECT_EQ(store().findFishByID(2), nullptr);
}

TEST_F(FishStoreTest, FrozenFishStandStillButLocksAreStillReported) {
    C3DFish* fish = fishAt(5, 7, {500, 300});
    fish->m_attribute.speed = 3;
    gameData().m_bFreeze = true;
    gameData().m_nLockedFishID[4] = 7;
    frames(10);
    EXPECT_FLOAT_EQ(fish->m_attribute.x, 500);
    int followed = 0;
    for (const auto& lock : sink.locks)
        followed += lock.seat == 4 && lock.fishID == 7;
    // One report for each of the 10 frames: freezing stops the movement, not the lock callbacks.
    EXPECT_EQ(followed, 10);
    // Near an edge the lock has nothing to follow.
    fish->m_attribute.x = 10;
    sink.locks.clear();
    frames(1);
    bool lost = false;
    for (const auto& lock : sink.locks)
        lost |= lock.seat == 4 && lock.fishID == 0;
    EXPECT_TRUE(lost);
}

TEST_F(FishStoreTest, ALockOnAFishThatIsNotHereIsReportedLostButADyingFishKeepsItsLock) {
    fishAt(20, 7, {500, 300});
    // The fish went before the lock on it came back: no park will ever speak of it.
    gameData().m_nLockedFishID[4] = 9;
    gameData().m_nLockedFishID[5] = 7;
    frames(1);
    // Counts the reports for one seat and one fish; fish 0 asks for lost locks.
    const auto heard = [&](std::uint16_t seat, std::int32_t fishID) {
        return std::count_if(sink.locks.begin(), sink.locks.end(),
                             [&](const auto& lock) { return lock.seat == seat && lock.fishID == fishID; });
    };
    // Fish 9 was never added, so the frame itself has to notice the dangling lock.
    EXPECT_EQ(heard(4, 0), 1);
    EXPECT_EQ(heard(5, 7), 1);
    EXPECT_EQ(heard(5, 0), 0);
    // A caught fish fades with its lock on, and loses it when it is parked.
    sink.locks.clear();
    gameData().m_nLockedFishID[4] = 0;
    store().CatchFish(5, 7, 100);
    // 60 frames are still inside the fade; 80 more, 140 in all, are past its end.
    frames(60);
    EXPECT_EQ(heard(5, 0), 0);
    frames(80);
    // At least one rather than exactly one: seat 5's lock is left at 7, so frames after the
    // parking can report the loss again.
    EXPECT_GE(heard(5, 0), 1);
}

TEST_F(FishStoreTest, ParkedFishStopAndAreFreedAfterTheFrame) {
    Observer observer;
    store().setObserver(&observer);
    for (int i = 0; i < 30; ++i) {
        // Outside the screen, entered and old enough: together these make the store park all 30 in
        // a single frame.
        C3DFish* fish = fishAt(5, 100 + i, {-300, 300});
        fish->m_attribute.entered = true;
        fish->m_attribute.age = 300;
    }
    frames(1);
    EXPECT_EQ(store().liveCount(), 0u);
    EXPECT_EQ(store().parkedCount(), 30u);
    EXPECT_EQ(observer.parked, 30);
    // Parked fish are grouped by kind, here 5, and their animation must have stopped.
    EXPECT_FALSE(store().parked()[5].front()->m_animating);
    store().deleteFishFromDeadVec();
    EXPECT_EQ(store().parkedCount(), 0u);
    EXPECT_EQ(observer.freed, 30);
    // The observer is a local that dies with this test body, before teardown destroys the store,
    // so it has to be detached first.
    store().setObserver(nullptr);
}

TEST_F(FishStoreTest, AStoreThatGoesCallsNoReceiverBack) {
    fishAt(20, 7, {500, 400});
    gameData().m_nLockedFishID[2] = 7;
    // Teardown destroys the store once more, which does nothing when there is none.
    C3DFishRender::destroyInstance();
    EXPECT_TRUE(sink.locks.empty()) << "the view that would hear of the lost lock may be going too";
}

TEST_F(FishStoreTest, ACaughtFishFadesForItsTimeAndThenGoes) {
    fishAt(5, 3, {500, 300});
    store().CatchFish(4, 3, 500);
    EXPECT_EQ(sink.catches, std::vector<std::int32_t>{3});
    // A dead fish can no longer be found by ID, although it stays in the live count until its fade
    // ends.
    EXPECT_EQ(store().findFishByID(3), nullptr); // dead now
    frames(60);
    EXPECT_EQ(store().liveCount(), 1u);
    frames(80);
    EXPECT_EQ(store().liveCount(), 0u);
}

TEST_F(FishStoreTest, LockedBulletsHitOnlyTheirSeatsLockedFish) {
    gameData().m_wMeSeat = 4;
    // Fish 8 is added first at the very same spot, so a search without a filter finds it before
    // fish 7. A hit on 7 therefore proves that the lock decided.
    fishAt(5, 8, {500, 300});
    fishAt(6, 7, {500, 300});
    const auto fire = [&](bool locked) { return bullets().addBullet(0, 1, 1, {500, 300}, 0, 0, locked, 4, 1, false); };
    gameData().m_nLockedFishID[4] = 7;
    C3DBullet* locked = fire(true);
    locked->m_placement.position = {500, 300};
    bullets().checkContactFish(0);
    // Seat 4 without a lock: no filter even for a bullet marked as locked.
    gameData().m_nLockedFishID[4] = 0;
    C3DBullet* free = fire(true);
    free->m_placement.position = {500, 300};
    bullets().checkContactFish(0);
    EXPECT_EQ(sink.hits, (std::vector<std::int32_t>{7, 8}));
    // Both hits parked their bullets, which must also bring the seat's count of live bullets back
    // to zero.
    EXPECT_EQ(gameData().m_nLiveBullets[4], 0);
}

TEST_F(FishStoreTest, ABulletOnAGroupMemberHitsTheGroup) {
    gameData().m_nGameKind = kGameRavivuru;
    // The kind word 27 makes the group and 10 is the kind of its members; 55 is the ID that a hit
    // on any of them has to report.
    C3DFish* group = store().addFish(27, 10, 55, {0, 0}, 0, 0, true, -1, -1);
    // Four members for a group of kind word 27; the middle one carries the lock button.
    std::vector<C3DFish*> members;
    for (auto& member : group->m_members)
        if (member->m_attribute.kind == 10) members.push_back(member);
    ASSERT_EQ(members.size(), 4u);
    int buttons = 0;
    for (auto& member : group->m_members)
        buttons += member->m_hasLockButton;
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(members[1]->m_lockButtonVisible);
    store().setFishLockButtonVisible(true);
    EXPECT_TRUE(members[1]->m_lockButtonVisible);

    group->m_visible = true;
    group->setPosition({600, 400});
    // Taken after the group has moved, because the bullet is placed by this box.
    const engine::Rect memberBox = group->memberBox(*members.back());
    C3DBullet* bullet = bullets().addBullet(0, 1, 1, {}, 0, 0, false, 4, 1, false);
    bullet->m_placement.position = memberBox.centre();
    // Guards the test itself: if the group's own box touched the bullet, the hit below would not
    // prove that members are tested.
    EXPECT_FALSE(group->getBoundingBox().intersects(bullet->getBoundingBox()));
    bullets().checkContactFish(0);
    EXPECT_EQ(sink.hits, std::vector<std::int32_t>{55});
}

TEST_F(FishStoreTest, ATraceFishOutsideAGroupIsDressedLikeAPathFish) {
    // Only a group ends early; a single big fish of a trace game still gets its size, label, depth and lock button.
    gameData().m_nGameKind = kGameZadaduzi;
    // Set before the fish is added, so that its lock button starts out visible.
    gameData().m_bLockMode = true;
    C3DFish* fish = store().addFish(12, 20, 70, {300, 300}, 0, 0, true, -1, -1);
    EXPECT_FALSE(fish->m_visible);
    // The fish waits hidden off screen and ignores the start point {300, 300} it was given.
    EXPECT_EQ(fish->getPosition(), engine::Vec2(-1000, -1000));
    EXPECT_FLOAT_EQ(fish->m_placement.scaleX, 1.2f * gameData().m_screen.object());
    EXPECT_TRUE(fish->m_hasLockButton);
    EXPECT_TRUE(fish->m_lockButtonVisible);
    EXPECT_TRUE(fish->m_multiplier.has_value());
    EXPECT_GT(fish->m_zOrder, 0);
}

TEST_F(FishStoreTest, SweepsTakeWhatTheirKindSays) {
    // Half the range is 200 by 150, so fish 3 at (699, 449) lies just inside the corner at (700,
    // 450). Fish 4 and 5 are each only 50 away from the bomb on one axis, yet stay out: this sweep
    // reaches right and up, not left or down.
    gameData().m_nBombRangeWidth = 400;
    gameData().m_nBombRangeHeight = 300;
    fishAt(40, 1, {500, 300}, 22); // the bomb
    fishAt(2, 2, {600, 400});
    fishAt(3, 3, {699, 449});
    fishAt(3, 4, {450, 400}); // left of it
    fishAt(3, 5, {600, 250}); // below it
    fishAt(3, 6, {10, 400});  // hugs the edge
    std::array<std::int32_t, 300> ids{};
    std::size_t count = 0;
    store().CatchSweepFish(1, ids, count, ids.size(), false);
    EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + std::ptrdiff_t(count)),
              (std::vector<std::int32_t>{2, 3}));

    // A king of kind word 33 takes the fish of kind word 3.
    fishAt(41, 9, {300, 300}, 33);
    count = 0;
    store().CatchSweepFish(9, ids, count, ids.size(), false);
    // Fish 3, 4 and 5: the king goes by kind and not by distance, so the two that the bomb missed
    // now count. Fish 6 has the right kind too but is still left out at the edge.
    EXPECT_EQ(count, 3u);

    count = 0;
    store().CatchSweepFish(999, ids, count, ids.size(), false); // no such fish: only logged
    EXPECT_EQ(count, 0u);
}

TEST_F(FishStoreTest, ASweepCollectsNoMoreThanItsCapacity) {
    // Rows of 30 fish, 30 apart, with 40 between rows: the last, i = 319, stands at (670, 500).
    // All are well inside the screen, so the edge rule drops none of them.
    for (int i = 0; i < 320; ++i)
        fishAt(3, 10 + i, {float(100 + i % 30 * 30), float(100 + i / 30 * 40)});
    fishAt(44, 1, {600, 300}, 23);
    std::array<std::int32_t, 300> ids{};
    std::size_t count = 0;
    store().CatchSweepFish(1, ids, count, 300, false);
    // The capacity equals the size of the array, so one more ID would be written past its end.
    EXPECT_EQ(count, 300u);
}

TEST_F(FishStoreTest, SweptFishLeaveTheLiveListsSoNothingRevivesThem) {
    // A king is two fish of one id.
    fishAt(41, 9, {300, 300}, 33);
    fishAt(42, 9, {300, 300}, 33);
    fishAt(3, 4, {400, 300});
    fishAt(3, 5, {500, 300});
    const std::int32_t taken[] = {4, 5};
    // Seat 4 catches with fish 9; the list holds only the swept fish, and both fish of ID 9 must
    // go along with them.
    store().CatchSweepFishResult(4, 9, 100, taken);
    store().activeAllFish();
    // Swept fish leave at once, without the fade that keeps a fish from CatchFish in the live
    // count.
    EXPECT_EQ(store().liveCount(), 0u);
    EXPECT_EQ(store().findFishByID(9), nullptr);
    EXPECT_EQ(store().findFishByID(4), nullptr);
}

TEST_F(FishStoreTest, ARobotsLockTriesTheFirstBigFishOnly) {
    fishAt(15, 1, {10, 300});
    fishAt(16, 2, {600, 300});
    // Fish 1 is the first big one but stands at the edge, so the answer is 0 for none; the search
    // does not move on to fish 2, although that one could be locked.
    EXPECT_EQ(store().FindLockFish(), 0);
    store().CatchFish(0, 1, 0); // dead fish are passed over
    EXPECT_EQ(store().FindLockFish(), 2);
}

TEST_F(FishStoreTest, CompanionsAndKindsWithoutPicturesDrawNothing) {
    // A kind without a picture yields null, so callers have to check the result of addFish.
    EXPECT_EQ(store().addFish(98, 98, 1, {}, 0, 0, true, -1, -1), nullptr);
    C3DFish* trio = store().addFish(64, 64, 2, {500, 300}, 0, 0, true, 120, -1);
    EXPECT_TRUE(trio->m_members.empty());
    // Only the second last argument differs from the call above, 36 instead of 120, and it decides
    // whether the three members are made.
    C3DFish* trio2 = store().addFish(64, 64, 3, {500, 300}, 0, 0, true, 36, -1);
    EXPECT_EQ(trio2->m_members.size(), 3u);
    EXPECT_TRUE(trio2->m_hasLockButton);
    EXPECT_FALSE(trio2->m_lockButtonVisible);
}

} // namespace

TEST_F(FishStoreTest, AFramesContactPassHitsWhatThePlainSearchHits) {
    // A random sea over and beyond the screen: fish of many sizes and turns, groups with members, some dead, hidden
    // or unhittable, and bullets of every seat, some locked.
    std::mt19937 random(7);
    // The fixed seed above makes a failure repeatable with the same standard library.
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    // Sizes follow from the kind alone: kind 3 gives 41 x 24 and kind 40 gives 300 x 135, so small
    // and large boxes are mixed.
    store().setKindSize(
        [](std::int32_t kind) { return engine::Size(float(20 + kind * 7 % 300), float(15 + kind * 3 % 200)); });
    gameData().m_nGameKind = kGameDuzoredi;
    constexpr std::array<std::int32_t, 8> kinds{3, 17, 40, 64, 65, 92, 95, 96};
    for (std::int32_t id = 1; id <= 400; ++id) {
        const std::int32_t kind = kinds[std::size_t(id) % kinds.size()];
        C3DFish* fish = store().addFish(kind, kind, id, {}, uniform(0, 360), 0, true, 5, 6);
        fish->setPosition({uniform(-300, 1666), uniform(-300, 1068)});
        fish->m_placement.rotation = uniform(-180, 180);
        fish->m_placement.scaleX = uniform(0.2f, 2);
        fish->m_placement.scaleY = uniform(0.2f, 2);
        // 17, 19 and 23 share no factor with the 8 kinds, so the dead, hidden and unhittable fish
        // are spread over all of them.
        fish->m_attribute.dead = id % 17 == 0;
        fish->m_visible = id % 19 != 0;
        fish->m_attribute.hittable = id % 23 != 0;
    }
    // These are fish IDs, not kinds: 64 and 65 are no multiples of 17, 19 or 23, so both can be
    // hit. Seats 0 and 1 have no lock, so their bullets marked as locked hit freely.
    gameData().m_nLockedFishID[2] = 64;
    gameData().m_nLockedFishID[3] = 65;
    std::vector<engine::Ref<C3DBullet>> shots;
    for (std::int32_t i = 0; i < 600; ++i) {
        const auto seat = std::int32_t(i % 4);
        C3DBullet* bullet = bullets().addBullet(0, 1, i, {}, 0, 0, i % 3 == 0, seat, seat, false);
        bullet->m_placement.position = {uniform(-100, 1466), uniform(-100, 868)};
        bullet->m_placement.rotation = uniform(0, 360);
        bullet->m_placement.scaleX = bullet->m_placement.scaleY = uniform(0.5f, 3);
        shots.emplace_back(bullet);
    }
    // Nothing parks, so both searches see the same sea.
    sink.parkOnHit = false;
    std::vector<std::int32_t> plain;
    for (const auto& bullet : shots) {
        store().checkContact(bullet);
        // IDs start at 1, which leaves 0 free to mean a miss.
        plain.push_back(sink.hits.empty() ? 0 : sink.hits.back());
        sink.hits.clear();
        // A pass over a single bullet comes first, so a mismatch names the bullet that caused it.
        store().checkContacts(std::span(&bullet, 1));
        EXPECT_EQ(sink.hits.empty() ? 0 : sink.hits.back(), plain.back()) << "bullet " << bullet->m_attribute.bulletID;
        sink.hits.clear();
    }
    store().checkContacts(shots);
    // The full pass records nothing for a miss, so the zeros have to go before the lists can
    // match. The match also requires hits in bullet order, at most one per bullet.
    std::erase(plain, 0);
    EXPECT_EQ(sink.hits, plain) << "one pass over every bullet, the grid built once";
    // Keeps the comparison from passing on a sea where hardly anything is hit.
    EXPECT_GT(plain.size(), 100u);
}

TEST_F(FishStoreTest, AFishAddedDuringAContactPassIsHitByTheBulletsAfter) {
    struct AddingSink : fish::testing::RecordingSink {
        bool contactFishCallback(C3DBullet* bullet, C3DFish* fish) override {
            // Runs before the base class records the hit, so the list is empty just once and one
            // fish is added, in the middle of the pass.
            if (hits.empty()) C3DFishRender::getInstance()->addFish(5, 5, 2, {900, 300}, 90, 0, true, -1, -1);
            return RecordingSink::contactFishCallback(bullet, fish);
        }
    } adding;
    store().setCatchSink(&adding);
    fishAt(5, 1, {300, 300});
    std::vector<engine::Ref<C3DBullet>> shots;
    // The order matters: the first bullet's hit adds the fish that the second bullet, at (900,
    // 300), has to find.
    for (const engine::Vec2 at : {engine::Vec2(300, 300), engine::Vec2(900, 300)}) {
        C3DBullet* bullet = bullets().addBullet(0, 1, 1, {}, 0, 0, false, 4, 1, false);
        bullet->m_placement.position = at;
        shots.emplace_back(bullet);
    }
    store().checkContacts(shots);
    EXPECT_EQ(adding.hits, (std::vector<std::int32_t>{1, 2}));
    // The adding sink dies with this body while the store lives on until teardown, so the
    // fixture's sink is put back.
    store().setCatchSink(&sink);
}
