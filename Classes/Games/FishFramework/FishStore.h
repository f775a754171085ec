#pragma once

// The fish store: every fish of the table, by framework kind, live or parked. It creates fish with their decorations,
// moves them each frame, reports what each seat's lock follows, removes fish that have left, and decides which fish a
// bullet, a laser, a bomb or a sweep touches. It needs no screen: the view gives each fish a sprite through the
// observer and draws what the fish records say.
//
// Parked fish are freed after the frame's passes (`deleteFishFromDeadVec`, which the view calls at the end of each
// frame and on close), so a fish that a callback still holds lives until the pass is over.

#include "Classes/Games/FishFramework/Fish.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/HitGeometry.h"
#include "Classes/Games/FishFramework/Sinks.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace fish {

/// What the view does with the store's fish.
class C3DFishStoreObserver {
public:
    virtual ~C3DFishStoreObserver() = default;
    virtual void fishAdded(C3DFish& fish) = 0;
    /// The fish stopped and hid: its actions end, its decorations go.
    virtual void fishParked(C3DFish& fish) = 0;
    virtual void fishFreed(C3DFish& fish) = 0;
};

class C3DFishRender {
public:
    using FishList = std::vector<engine::Ref<C3DFish>>;

    static C3DFishRender* getInstance();
    static void destroyInstance();

    void setCatchSink(C3DCatchFishSink* sink) { m_sink = sink; }
    void setObserver(C3DFishStoreObserver* observer) { m_observer = observer; }
    /// The content size of a kind's pictures; a kind without pictures has none.
    void setKindSize(std::function<engine::Size(std::int32_t kind)> size) { m_kindSize = std::move(size); }

    /// A new fish, live and drawn over every older one; null for a kind outside 0-97.
    C3DFish* addFish(std::int32_t gameKind, std::int32_t kind, std::int32_t fishID, engine::Vec2 position,
                     float heading, float speed, bool hittable, std::int32_t companionKind,
                     std::int32_t secondCompanionKind);
    /// One frame: catches and flashes play on, the wave sweeps, fish move, locks are reported, fish that left go.
    void refreshAllFish(float dt, std::optional<float> waveX);
    /// Parks a fish; the caller erases it from its live list.
    void recoveryFish(C3DFish* fish);
    /// The end of a catch: parked and out of the live list.
    void fishActionCallback(C3DFish* fish);
    C3DFish* findFishByID(std::int32_t fishID) const;
    void activeAllFish();
    void refreshAllFishFrame(std::int32_t boost);
    void recoveryAllBusyFish();
    void recoveryAllActiveBusyFish();
    /// Frees every parked fish.
    void deleteFishFromDeadVec();

    /// The receiver's answer for the first fish the bullet touches, or false.
    bool checkContact(C3DBullet* bullet);
    /// `checkContact` for each bullet, in order, that is still in flight when its turn comes. The fish are sorted
    /// into a coarse grid once for all of them, and the exact test runs only on those near a bullet; a receiver that
    /// adds or removes fish meanwhile has the grid built again.
    void checkContacts(std::span<const engine::Ref<C3DBullet>> bullets);
    bool LaserCheckContact(C3DBullet* laser);
    void CatchFish(std::uint16_t seat, std::int32_t fishID, std::int64_t score);
    /// Collects into `ids` (from `count` on, up to `capacity` and the array's size) the fish a sweep fish takes.
    void CatchSweepFish(std::int32_t sweepID, std::span<std::int32_t> ids, std::size_t& count, std::size_t capacity,
                        bool flag);
    /// Removes the sweep fish and the fish it took, from the live lists too, so nothing revives them.
    void CatchSweepFishResult(std::uint16_t seat, std::int32_t sweepID, std::int64_t score,
                              std::span<const std::int32_t> ids);
    /// A lock target for a robot: the first live fish of kinds 15-32, unless it hugs an edge; 0 for none.
    std::int32_t FindLockFish() const;
    void setFishColor(std::int32_t fishID, engine::Color colour);
    void setFishLockButtonVisible(bool visible);
    /// A lock button was pressed on a fish (or a group member) with that id.
    void lockFishTouchEvent(std::int32_t fishID);

    const std::array<FishList, kFishKindCount>& live() const { return m_live; }
    const std::array<FishList, kFishKindCount>& parked() const { return m_parked; }
    std::size_t liveCount() const;
    std::size_t parkedCount() const;

private:
    C3DFishRender() = default;

    engine::Size sizeOf(std::int32_t kind) const;
    engine::Ref<C3DFish> makeMember(std::int32_t gameKind, std::int32_t kind, std::int32_t fishID, engine::Vec2 at,
                                    float scale) const;
    /// Parks every live fish with this id and erases it from its list.
    void removeByID(std::int32_t fishID);
    void eraseLive(C3DFish* fish);
    bool nearEdge(engine::Vec2 p) const;
    /// The fish that a bullet's lock lets it hit (0: any), and whether the fish is there to be hit by it at all.
    static std::int32_t lockFilter(const C3DBullet& bullet);
    static bool touches(const C3DFish& fish, const engine::Rect& box, std::int32_t lockedID);
    /// The answer for the fish the bullet touches first, from the grid.
    bool indexedContact(C3DBullet& bullet);
    void buildContactGrid();
    template <class Each> void forEachLive(Each&& each) const;

    C3DCatchFishSink* m_sink = nullptr;
    C3DFishStoreObserver* m_observer = nullptr;
    std::function<engine::Size(std::int32_t)> m_kindSize;
    std::int64_t m_depth = 0;
    std::array<FishList, kFishKindCount> m_parked;
    std::array<FishList, kFishKindCount> m_live;
    /// Moves whenever a live fish may have come, gone or moved; the contact grid is good for one value.
    std::uint64_t m_revision = 0;
    std::uint64_t m_gridRevision = ~std::uint64_t(0);
    /// The hittable live fish in the order of the live lists, as the grid names them.
    std::vector<C3DFish*> m_gridFish;
    BoxGrid m_grid;
};

} // namespace fish
