/*
 * Keeps a table's fish in live and parked lists by kind and carries each one from creation to
 * release. A fish enters through addFish, is moved or faded by refreshAllFish, and leaves through
 * recoveryFish, which parks it until deleteFishFromDeadVec empties the parked lists. Hit tests
 * read the same live lists, directly or through a grid that holds only while m_revision stands
 * still. Results go out through m_sink and m_observer, either of which may be null. Callbacks may
 * change the lists, so loops that call out hold a Ref and go by index, or walk a list taken aside
 * first.
 */
#include "Classes/Games/FishFramework/FishStore.h"

#include "Classes/Games/FishFramework/Bullet.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace fish {

namespace {

// Hands out the holder itself, not the store, so that destroyInstance can empty it and a later
// getInstance can fill it again.
std::unique_ptr<C3DFishRender>& instance() {
    static std::unique_ptr<C3DFishRender> store;
    return store;
}

// Kinds index the m_live and m_parked arrays, so this check has to come before any such use; a
// companion kind of -1 fails it too.
constexpr bool isKind(std::int32_t kind) {
    return kind >= 0 && kind < kFishKindCount;
}

/// Kinds that carry a lock button.
constexpr bool hasLockButton(std::int32_t kind) {
    return (kind >= 15 && kind <= 33) || (kind >= 48 && kind <= 65) || (kind >= 81 && kind <= 96);
}

// Both the countdown that CatchFish starts and the divisor of the fade in refreshAllFish, so the
// fade starts at full opacity and ends at 0 whatever the value.
constexpr float kCatchSeconds = 2.2f;
constexpr float kFlashSeconds = 0.6f;
// Compared with the game kind of the sweep fish, not with its framework kind.
constexpr std::int32_t kBombKind = 22;

} // namespace

// Creates the store on first use. After destroyInstance the next call gives an empty store without
// sink, observer or size function, so these must be set again.
C3DFishRender* C3DFishRender::getInstance() {
    auto& store = instance();
    if (!store) store.reset(new C3DFishRender());
    return store.get();
}

void C3DFishRender::destroyInstance() {
    auto& store = instance();
    if (!store) return;
    // The store is going: whoever it would call back on may be going too.
    store->m_sink = nullptr;
    store->m_observer = nullptr;
    // Parking comes first because deleteFishFromDeadVec frees parked fish only. With the observer
    // cleared, the view hears neither fishParked nor fishFreed for these fish.
    store->recoveryAllBusyFish();
    store->deleteFishFromDeadVec();
    store.reset();
}

// Until setKindSize has supplied a function, a kind counts as 100 by 100.
engine::Size C3DFishRender::sizeOf(std::int32_t kind) const {
    return m_kindSize ? m_kindSize(kind) : engine::Size(100, 100);
}

// Visits fish that are dead but still fading as well, so callers test for that themselves. The
// callback must not add or remove fish: the lists are walked by iterator.
template <class Each> void C3DFishRender::forEachLive(Each&& each) const {
    for (const FishList& list : m_live)
        for (const auto& fish : list)
            each(*fish);
}

std::size_t C3DFishRender::liveCount() const {
    std::size_t count = 0;
    for (const FishList& list : m_live)
        count += list.size();
    return count;
}

std::size_t C3DFishRender::parkedCount() const {
    std::size_t count = 0;
    for (const FishList& list : m_parked)
        count += list.size();
    return count;
}

// The limits themselves count as near: with a margin of 50 on a screen 1000 wide, x = 50 and x =
// 950 are both near the edge.
bool C3DFishRender::nearEdge(engine::Vec2 p) const {
    const C3DGameDataHelper& data = gameData();
    const float margin = data.m_screen.edgeMargin();
    const engine::Size screen = data.m_screen.visible;
    return p.x <= margin || p.y <= margin || p.x >= screen.width - margin || p.y >= screen.height - margin;
}

// The position is in the content space of the owner. Size, scale and the hittable flag come after
// setAttribute, which resets the fish.
engine::Ref<C3DFish> C3DFishRender::makeMember(std::int32_t gameKind, std::int32_t kind, std::int32_t fishID,
                                               engine::Vec2 at, float scale) const {
    auto member = C3DFish::create();
    member->setAttribute(gameKind, kind, fishID, at, 0, 0, false);
    member->m_placement.position = at;
    member->m_placement.content = sizeOf(kind);
    member->m_placement.scaleX = member->m_placement.scaleY = scale;
    member->m_attribute.hittable = true;
    return member;
}

// The live list owns the new fish and the returned pointer is only borrowed. The observer is told
// last, once members, scale, label and button are in place. An id already in use is accepted:
// several fish may share one.
C3DFish* C3DFishRender::addFish(std::int32_t gameKind, std::int32_t kind, std::int32_t fishID, engine::Vec2 position,
                                float heading, float speed, bool hittable, std::int32_t companionKind,
                                std::int32_t secondCompanionKind) {
    if (!isKind(kind)) return nullptr;
    C3DGameDataHelper& data = gameData();
    auto fish = C3DFish::create();
    m_live[static_cast<std::size_t>(kind)].push_back(fish);
    ++m_revision;
    fish->m_color = engine::kWhite;
    fish->setAttribute(gameKind, kind, fishID, position, heading, speed, false);
    fish->m_attribute.companionKind = companionKind;
    fish->m_placement.content = sizeOf(kind);
    const engine::Vec2 centre = fish->m_placement.content.centre();
    // Decorations of kinds that have no pictures would draw nothing: they are left out.
    const auto decorate = [&](std::int32_t memberKind, engine::Vec2 offset, float scale, bool spins) {
        if (!isKind(memberKind)) return;
        auto member = makeMember(-1, memberKind, fishID, centre + offset, scale);
        member->m_spinsForever = spins;
        fish->m_members.push_back(member);
    };
    if (data.m_nGameKind == kGameDuzoredi) {
        // The fish itself turns transparent and a spinning member of the same kind is shown in its
        // place, with the companion added after it. Hit tests look at m_visible, not at opacity,
        // so the fish can still be hit.
        if (kind == 92) {
            fish->m_opacity = 0;
            decorate(92, {}, 1, true);
            decorate(companionKind, {}, 1, false);
        } else if (kind == 95 || kind == 96) {
            // The number of satellites: 3 for kind 95 and 4 for kind 96.
            const int n = kind - 92;
            fish->m_opacity = 0;
            decorate(kind, {}, 1, true);
            decorate(companionKind, {}, 0.7f, false);
            for (int u = 0; u < n; ++u) {
                // Spreads the satellites evenly, starting half a step past the heading. With n = 3
                // and heading 0 the angles are 60, 180 and 300 degrees; sine for x and cosine for
                // y make 0 point up, so the first stands at about (125.6, 72.5) from the centre.
                const float a = engine::toRadians(heading + float(360 * u / n) + float(180 / n));
                const engine::Vec2 at{145 * std::sin(a), 145 * std::cos(a)};
                decorate(97, at, 1, true);
                decorate(secondCompanionKind, at, 0.7f, false);
            }
        }
    }
    // Runs for every game; the list is empty for kinds that are not platters, and a companion
    // without a valid kind is dropped by decorate.
    for (const engine::Vec2 at : groupOffsets(kind))
        decorate(companionKind, at, 0.7f, false);
    fish->m_attribute.hittable = hittable;
    // A trace fish starts hidden off the table whatever position was passed in. While it is
    // hidden, refreshAllFish does not move it and touches refuses it; activeAllFish is what shows
    // it and makes it hittable.
    if (isTraceGame(data.m_nGameKind)) {
        fish->m_attribute.x = kParkedPosition.x;
        fish->m_attribute.y = kParkedPosition.y;
        fish->setPosition(kParkedPosition);
        fish->m_visible = false;
        if (gameKind >= 24 && gameKind <= 29) {
            // Game kinds 24 to 26 get three places, m = -1, 0 and 1; kinds 27 to 29 get four.
            const int n = gameKind <= 26 ? 1 : 2;
            const std::int32_t ringKind = data.m_nGameKind == kGameZadaduzi ? 32 : 25;
            const float ringWidth = sizeOf(ringKind).width;
            // With two a side, the leftmost pair goes again at once: four members, at m = -1 to 2.
            for (int m = n == 2 ? -1 : -n; m <= n; ++m) {
                // A positive m goes to the left. With a ring width of 100 and an object scale of 1
                // the step is 100, so m = -1 stands 100 to the right of the centre and m = 2
                // stands 200 to the left.
                const engine::Vec2 at{centre.x - float(m) * (ringWidth / 2 + 50 * data.m_screen.object()), centre.y};
                auto ring = makeMember(gameKind, ringKind, fishID, at, 1);
                ring->m_spinsForever = true;
                fish->m_members.push_back(ring);
                auto member = makeMember(gameKind, kind, fishID, at, 1);
                if (m == 0) {
                    member->m_hasLockButton = true;
                    member->m_lockButtonVisible = data.m_bLockMode;
                }
                fish->m_members.push_back(member);
            }
            // A group is drawn at its own size and has its button on the middle member: it is done.
            fish->m_placement.scaleX = fish->m_placement.scaleY = 1.0f;
            if (m_observer) m_observer->fishAdded(*fish);
            return fish.get();
        }
    } else {
        fish->setPosition(position);
        fish->m_visible = true;
    }
    // Grows with each fish that gets this far, so newer ones have the higher order; after
    // 999999999 it starts again at 0.
    m_depth = (m_depth + 1) % 1000000000;
    fish->m_zOrder = m_depth;
    fish->m_placement.scaleX = fish->m_placement.scaleY = 1.2f * data.m_screen.object();
    // Having a value at all is what marks a fish as carrying a label. These two kinds show it 80
    // above the centre, the next ones right on it.
    if (kind == 20 || kind == 27) {
        fish->m_multiplier = "0";
        fish->m_multiplierPosition = centre + engine::Vec2(0, 80);
    } else if ((kind >= 56 && kind <= 59) || kind == 91) {
        fish->m_multiplier = "0";
        fish->m_multiplierPosition = centre;
    }
    // The starting state follows the lock mode; later switches reach the fish through
    // setFishLockButtonVisible.
    if (hasLockButton(kind)) {
        fish->m_hasLockButton = true;
        fish->m_lockButtonVisible = data.m_bLockMode;
    }
    if (m_observer) m_observer->fishAdded(*fish);
    return fish.get();
}

// Each fish passes through the same steps: flash, catch fade, wave, movement, lock report,
// removal. A dead, hidden or unhittable fish stops after the fade, so it neither moves nor is
// removed for having left.
void C3DFishRender::refreshAllFish(float dt, std::optional<float> waveX) {
    ++m_revision;
    C3DGameDataHelper& data = gameData();
    const engine::Size screen = data.m_screen.visible;
    const bool trace = isTraceGame(data.m_nGameKind);
    // Seats locked on a fish that is in no live list: the lock names a fish this table no longer has (or never
    // had, when it went before the lock arrived), and nothing else would ever tell the seat so.
    std::array<bool, kSeatCount> missing{};
    // Spares the comparison of each fish with each seat when no seat holds a lock. Every locked
    // seat starts as missing and is cleared when its fish turns up.
    bool anyLock = false;
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        anyLock |= missing[seat] = data.m_nLockedFishID[seat] != 0;
    for (FishList& list : m_live) {
        for (std::size_t i = 0; i < list.size();) {
            // Keeps the fish alive through the callbacks and the erasing below, which may drop the
            // list's own reference.
            engine::Ref<C3DFish> fish = list[i];
            auto& a = fish->m_attribute;
            // Done before the test for dead fish, so a caught fish that is still fading counts as
            // present. Its seat hears nothing here until recoveryFish reports the end.
            if (anyLock)
                for (std::size_t seat = 0; seat < kSeatCount; ++seat)
                    if (data.m_nLockedFishID[seat] == a.fishID) missing[seat] = false;
            if (fish->m_flashTimeLeft > 0) {
                fish->m_flashTimeLeft -= dt;
                if (fish->m_flashTimeLeft <= 0) {
                    fish->m_color = engine::kWhite;
                    for (auto& member : fish->m_members)
                        member->m_color = engine::kWhite;
                }
            }
            if (a.dead && fish->m_catchTimeLeft > 0) {
                fish->m_catchTimeLeft -= dt;
                const float left = std::max(0.0f, fish->m_catchTimeLeft);
                // With 1.1 of the 2.2 seconds left this gives 127. The clamp above keeps a last
                // step past zero from reaching the unsigned conversion as a negative number.
                fish->m_opacity = static_cast<std::uint8_t>(255 * left / kCatchSeconds);
                if (fish->m_catchTimeLeft <= 0) {
                    // This erases the fish from the list being walked, so index i already names
                    // the next fish and must not be advanced.
                    fishActionCallback(fish);
                    continue;
                }
            }
            if (a.dead || !fish->m_visible || !a.hittable) {
                ++i;
                continue;
            }
            bool remove = data.m_bSceneChanging && waveX && a.x > *waveX - 40;
            if (!remove) {
                // A freeze skips the movement only; locks are still reported and the removal tests
                // still run.
                if (!data.m_bFreeze) trace ? fish->traceRefresh(dt) : fish->refresh(dt);
                // Once set, this stays set through later passes. It lets a fish that starts off
                // the screen swim in without being removed as one that has left.
                if (!a.dead && a.x >= 0 && a.x <= screen.width && a.y >= 0 && a.y <= screen.height) a.entered = true;
                // Near the edge the seat is told null though its lock id is left as it is, so it
                // gets the target back as soon as the fish moves inwards.
                C3DFish* target = nearEdge({a.x, a.y}) ? nullptr : fish.get();
                for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
                    if (data.m_nLockedFishID[seat] != 0 && data.m_nLockedFishID[seat] == a.fishID && m_sink)
                        m_sink->runLockFishCallback(seat, target);
                const bool outside = a.x < -50 || a.x > screen.width + 50 || a.y < -50 || a.y > screen.height + 50;
                const bool ended = trace ? fish->m_tracePosition >= double(fish->m_trace.size()) : a.leg > 2;
                // Ages are frames. A fish at x = -51 that has been on the screen goes at age 241
                // but not at 240; one at the end of its path or point list goes after 600 wherever
                // it is.
                remove = (ended && a.age > 600) || (outside && a.age > 240 && a.entered);
            }
            if (remove) {
                recoveryFish(fish);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
        }
    }
    // A seat with no lock hears so once a frame, and so does a seat whose locked fish is not here.
    if (m_sink)
        for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
            if (data.m_nLockedFishID[seat] == 0 || missing[seat]) m_sink->runLockFishCallback(seat, nullptr);
}

// Tells the seats locked on the fish, then strips it and moves it to the parked list of its kind.
// It leaves the live list alone, since callers may be walking it.
void C3DFishRender::recoveryFish(C3DFish* fish) {
    if (!fish) return;
    ++m_revision;
    C3DGameDataHelper& data = gameData();
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        if (data.m_nLockedFishID[seat] == fish->m_attribute.fishID && m_sink)
            m_sink->runLockFishCallback(seat, nullptr);
    auto& parked = m_parked[static_cast<std::size_t>(fish->m_attribute.kind)];
    // Parking the same fish twice must not leave two entries, or the observer would hear of it
    // twice.
    if (std::find(parked.begin(), parked.end(), fish) != parked.end()) return;
    fish->m_attribute.dead = true;
    fish->m_visible = false;
    fish->m_animating = false;
    fish->m_catchTimeLeft = 0;
    fish->m_flashTimeLeft = 0;
    fish->m_members.clear();
    fish->m_multiplier.reset();
    fish->m_hasLockButton = false;
    fish->m_attribute.x = kParkedPosition.x;
    fish->m_attribute.y = kParkedPosition.y;
    fish->setPosition(kParkedPosition);
    // From here the parked list keeps the fish alive, so the caller can erase it from the live
    // list.
    parked.push_back(engine::Ref<C3DFish>(fish));
    if (m_observer) m_observer->fishParked(*fish);
}

// Searches the list of the kind the fish has now, so the kind must not change while it is live. A
// fish that is not listed is ignored.
void C3DFishRender::eraseLive(C3DFish* fish) {
    ++m_revision;
    auto& list = m_live[static_cast<std::size_t>(fish->m_attribute.kind)];
    const auto at = std::find(list.begin(), list.end(), fish);
    if (at != list.end()) list.erase(at);
}

void C3DFishRender::fishActionCallback(C3DFish* fish) {
    if (!fish) return;
    // Holds the fish until eraseLive has read its kind, even if a callback from recoveryFish drops
    // the other references.
    engine::Ref<C3DFish> keep(fish);
    recoveryFish(fish);
    eraseLive(fish);
}

// Gives the first match in kind order. Fish that are fading after a catch are not found, and
// members are not searched.
C3DFish* C3DFishRender::findFishByID(std::int32_t fishID) const {
    for (const FishList& list : m_live)
        for (const auto& fish : list)
            if (!fish->m_attribute.dead && fish->m_attribute.fishID == fishID) return fish.get();
    return nullptr;
}

// Clears the dead flag of whatever is in the live lists, which is why a fish meant to stay gone
// has to be erased from them and not just marked.
void C3DFishRender::activeAllFish() {
    ++m_revision;
    forEachLive([](C3DFish& fish) {
        fish.m_visible = true;
        fish.m_attribute.dead = false;
        fish.m_attribute.hittable = true;
    });
}

void C3DFishRender::refreshAllFishFrame(std::int32_t boost) {
    forEachLive([&](C3DFish& fish) {
        if (fish.m_attribute.dead) return;
        fish.m_speedBoost = boost;
        // Lies past both age limits of refreshAllFish, 240 and 600, so a fish that has left or
        // finished its way can go on the next pass.
        fish.m_attribute.age = 700;
    });
}

void C3DFishRender::recoveryAllBusyFish() {
    ++m_revision;
    for (FishList& list : m_live) {
        // The live list is emptied before recoveryFish calls out, so a callback cannot disturb the
        // loop or find fish that are on their way out.
        FishList taken;
        taken.swap(list);
        for (auto& fish : taken)
            recoveryFish(fish);
    }
}

void C3DFishRender::recoveryAllActiveBusyFish() {
    ++m_revision;
    for (FishList& list : m_live) {
        FishList keep;
        FishList taken;
        // Splits by the hittable flag alone: fish that do not yet take hits stay, in their old
        // order.
        for (auto& fish : list)
            (fish->m_attribute.hittable ? taken : keep).push_back(fish);
        list.swap(keep);
        for (auto& fish : taken)
            recoveryFish(fish);
    }
}

void C3DFishRender::deleteFishFromDeadVec() {
    // The grid holds plain pointers; the new revision keeps it from using any that are freed here.
    ++m_revision;
    for (FishList& list : m_parked) {
        // The references go at the end of each round, after the observer has been told, so
        // fishFreed still gets a whole fish.
        FishList freed;
        freed.swap(list);
        if (m_observer)
            for (auto& fish : freed)
                m_observer->fishFreed(*fish);
    }
}

// Gives 0, meaning any fish, when the bullet is not locked, its seat is refused or the seat holds
// no lock.
std::int32_t C3DFishRender::lockFilter(const C3DBullet& bullet) {
    const std::int32_t seat = bullet.m_attribute.seat;
    const std::int32_t lockedID = isSeat(std::uint32_t(seat)) ? gameData().m_nLockedFishID[std::size_t(seat)] : 0;
    return bullet.m_attribute.locked ? lockedID : 0;
}

// The flags and the id are tested before the boxes because they cost less. Members count as part
// of the fish: only the owner's flags and id decide.
bool C3DFishRender::touches(const C3DFish& fish, const engine::Rect& box, std::int32_t lockedID) {
    const auto& a = fish.m_attribute;
    if (a.dead || !fish.m_visible || !a.hittable) return false;
    if (lockedID != 0 && a.fishID != lockedID) return false;
    if (fish.getBoundingBox().intersects(box)) return true;
    for (const auto& member : fish.m_members)
        if (fish.memberBox(*member).intersects(box)) return true;
    return false;
}

// Stops at the first fish touched, in kind order, so false can also mean that the receiver refused
// the touch. Nothing is read from the lists after the callback, which may therefore change them.
bool C3DFishRender::checkContact(C3DBullet* bullet) {
    if (!bullet) return false;
    const std::int32_t lockedID = lockFilter(*bullet);
    const engine::Rect box = bullet->getBoundingBox();
    for (FishList& list : m_live) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::Ref<C3DFish> fish = list[i];
            if (touches(*fish, box, lockedID)) return m_sink && m_sink->contactFishCallback(bullet, fish);
        }
    }
    return false;
}

namespace {
/// About the size of a small fish: a bullet then looks in one to four cells, a fish lies in a few.
constexpr float kContactCell = 96;
} // namespace

// The grid knows fish by their index in m_gridFish. Both are valid only while m_gridRevision
// equals m_revision, so any new code that adds, removes or revives fish has to raise m_revision.
void C3DFishRender::buildContactGrid() {
    const engine::Size screen = gameData().m_screen.visible;
    m_grid.reset({0, 0, screen.width, screen.height}, kContactCell);
    m_gridFish.clear();
    for (const FishList& list : m_live) {
        for (const auto& fish : list) {
            const auto& a = fish->m_attribute;
            if (a.dead || !fish->m_visible || !a.hittable) continue;
            // The box that holds the fish and its members: the exact test can hit nothing outside it.
            engine::Rect bounds = fish->getBoundingBox();
            for (const auto& member : fish->m_members) {
                const engine::Rect box = fish->memberBox(*member);
                // Joins two boxes: one at (0, 0) and one at (20, 5), both 10 by 10, give a box at
                // (0, 0) that is 30 wide and 15 high.
                const float left = std::min(bounds.x, box.x), bottom = std::min(bounds.y, box.y);
                bounds = {left, bottom, std::max(bounds.right(), box.right()) - left,
                          std::max(bounds.top(), box.top()) - bottom};
            }
            // The index is taken before the fish is appended, so it names the slot the fish is
            // about to fill; these two steps must keep their order.
            m_grid.add(std::uint32_t(m_gridFish.size()), bounds);
            m_gridFish.push_back(fish.get());
        }
    }
    m_gridRevision = m_revision;
}

bool C3DFishRender::indexedContact(C3DBullet& bullet) {
    // A callback for an earlier bullet may have added or removed fish; then the grid is built
    // again before its pointers are used.
    if (m_gridRevision != m_revision) buildContactGrid();
    const std::int32_t lockedID = lockFilter(bullet);
    const engine::Rect box = bullet.getBoundingBox();
    // The first fish in the lists' order that the bullet touches, as the plain search finds it.
    std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
    m_grid.candidates(box, [&](std::uint32_t index) {
        // Keeping the lowest index makes the result independent of the order of candidates. If 7
        // and 3 touch and come before 5, then 3 wins and 5 is never tested exactly.
        if (index < first && touches(*m_gridFish[index], box, lockedID)) first = index;
    });
    if (first == std::numeric_limits<std::uint32_t>::max()) return false;
    // The grid does not own its fish, so a reference is taken before the receiver gets a chance to
    // free it.
    const engine::Ref<C3DFish> fish(m_gridFish[first]);
    return m_sink && m_sink->contactFishCallback(&bullet, fish);
}

// The receiver's answers are dropped here. The grid is built by the first bullet still in flight,
// so a pass without one costs nothing more.
void C3DFishRender::checkContacts(std::span<const engine::Ref<C3DBullet>> bullets) {
    // The fish may have been moved since the last pass by whoever placed them: the grid starts afresh.
    ++m_revision;
    for (const auto& bullet : bullets)
        if (!bullet->m_attribute.dead && bullet->m_visible) indexedContact(*bullet);
}

// Differs from checkContact in that no lock applies and only the fish's own box counts, not those
// of its members.
bool C3DFishRender::LaserCheckContact(C3DBullet* laser) {
    if (!laser) return false;
    const engine::Rect box = laser->getBoundingBox();
    for (FishList& list : m_live) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::Ref<C3DFish> fish = list[i];
            const auto& a = fish->m_attribute;
            if (a.dead || !fish->m_visible || !a.hittable) continue;
            if (fish->getBoundingBox().intersects(box)) return m_sink && m_sink->laserContactFishCallback(laser, fish);
        }
    }
    return false;
}

// Goes on after a match, because several fish can share an id. The caught fish stays in its live
// list, marked dead, until refreshAllFish has faded it out.
void C3DFishRender::CatchFish(std::uint16_t seat, std::int32_t fishID, std::int64_t score) {
    ++m_revision;
    const float scale = 1.5f * gameData().m_screen.object();
    for (FishList& list : m_live) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::Ref<C3DFish> fish = list[i];
            if (fish->m_attribute.dead || fish->m_attribute.fishID != fishID) continue;
            // The receiver is called first and so sees the fish as it was before the catch changed
            // its scale and animation.
            if (m_sink) m_sink->catchFishCallback(seat, score, fish);
            fish->m_attribute.dead = true;
            fish->m_placement.scaleX = fish->m_placement.scaleY = scale;
            fish->m_animating = false;
            fish->startAnimation(fish->m_attribute.kind, false, 0.03f);
            fish->m_catchTimeLeft = kCatchSeconds;
        }
    }
}

// Only collects ids and changes no fish; CatchSweepFishResult does the removing. If the sweep fish
// is not found, ids and count stay as they were.
void C3DFishRender::CatchSweepFish(std::int32_t sweepID, std::span<std::int32_t> ids, std::size_t& count,
                                   std::size_t capacity, bool flag) {
    const C3DFish* sweep = findFishByID(sweepID);
    if (!sweep) {
        engine::log::info("C3DFishRender::CatchSweepFish()  not found fish");
        return;
    }
    const C3DGameDataHelper& data = gameData();
    capacity = std::min(capacity, ids.size());
    // Needed because the loop below writes an id before it compares the count with the capacity.
    if (count >= capacity) return;
    const std::int32_t k = sweep->m_attribute.gameKind;
    const engine::Vec2 at = sweep->getPosition();
    // A setting from -1 to 1 means twice the fish's own size, so a width of 120 gives 240. Other
    // values are halved as whole numbers: 401 gives 200.
    const auto range = [&](std::int32_t value, float own) {
        return value >= -1 && value <= 1 ? 2 * own : static_cast<float>(value / 2);
    };
    const engine::Rect bomb{at,
                            {range(data.m_nBombRangeWidth, sweep->m_placement.content.width),
                             range(data.m_nBombRangeHeight, sweep->m_placement.content.height)}};
    const float margin = data.m_screen.edgeMargin();
    const engine::Size screen = data.m_screen.visible;
    for (const FishList& list : m_live) {
        for (const auto& fish : list) {
            const auto& a = fish->m_attribute;
            if (fish.get() == sweep || a.dead) continue;
            if (!(a.x > margin && a.y > margin && a.x < screen.width - margin && a.y < screen.height - margin))
                continue;
            bool take = false;
            // The bomb takes fish whose position lies in its box, kinds 23 and 90 take all, and 30
            // to 39 take one game kind, so 34 takes kind 4. Other sweep fish follow that last rule
            // only when the flag is set.
            if (k == kBombKind)
                take = bomb.contains({a.x, a.y});
            else if (k == 23 || k == 90)
                take = true;
            else if (k >= 30 && k <= 39)
                take = a.gameKind == k - 30;
            else
                take = flag && a.gameKind == k - 30;
            if (!take) continue;
            // An id shared by two live fish is written twice; CatchSweepFishResult copes, since
            // the second lookup finds nothing.
            ids[count++] = a.fishID;
            if (count >= capacity) return;
        }
    }
}

// Takes all matches out of a list before parking them, so callbacks from recoveryFish cannot upset
// the erasing. Fish that are still fading go too.
void C3DFishRender::removeByID(std::int32_t fishID) {
    ++m_revision;
    for (FishList& list : m_live) {
        FishList taken;
        std::erase_if(list, [&](const engine::Ref<C3DFish>& fish) {
            if (fish->m_attribute.fishID != fishID) return false;
            taken.push_back(fish);
            return true;
        });
        for (auto& fish : taken)
            recoveryFish(fish);
    }
}

void C3DFishRender::CatchSweepFishResult(std::uint16_t, std::int32_t sweepID, std::int64_t,
                                         std::span<const std::int32_t> ids) {
    if (const C3DFish* sweep = findFishByID(sweepID)) {
        const std::int32_t k = sweep->m_attribute.gameKind;
        // An unexpected kind is only logged; the removal goes ahead.
        if (k != kBombKind && k != 23 && !(k >= 30 && k <= 39))
            engine::log::info("C3DFishRender::CatchSweepFishResult() kind error!");
        // A king is two fish of one id: both go.
        removeByID(sweepID);
    }
    // The lookup passes over ids that are already gone and fish that are only fading, which are
    // left to finish.
    for (const std::int32_t id : ids)
        if (findFishByID(id)) removeByID(id);
}

// Lower kinds come first. A trace fish still waiting at the parked position counts as near the
// edge, so it yields 0 even if other candidates follow.
std::int32_t C3DFishRender::FindLockFish() const {
    for (std::int32_t kind = 15; kind <= 32; ++kind) {
        for (const auto& fish : m_live[static_cast<std::size_t>(kind)]) {
            if (fish->m_attribute.dead) continue;
            // Only the first candidate is tried.
            return nearEdge(fish->getPosition()) ? 0 : fish->m_attribute.fishID;
        }
    }
    return 0;
}

void C3DFishRender::setFishColor(std::int32_t fishID, engine::Color colour) {
    if (gameData().m_nGameKind == kGameDuzoredi) return;
    forEachLive([&](C3DFish& fish) {
        if (fish.m_attribute.dead || fish.m_attribute.fishID != fishID) return;
        fish.m_color = colour;
        for (auto& member : fish.m_members)
            member->m_color = colour;
        // Colouring the fish again restarts the time; refreshAllFish puts fish and members back to
        // white when it runs out.
        fish.m_flashTimeLeft = kFlashSeconds;
    });
}

// Reaches only fish that are already live; addFish takes the state of later ones from m_bLockMode.
void C3DFishRender::setFishLockButtonVisible(bool visible) {
    // A group's button sits on its middle member, so every member is looked at.
    forEachLive([&](C3DFish& fish) {
        if (fish.m_hasLockButton) fish.m_lockButtonVisible = visible;
        for (auto& member : fish.m_members)
            if (member->m_hasLockButton) member->m_lockButtonVisible = visible;
    });
}

// Only passes the id on. The store changes nothing itself and follows the lock once
// m_nLockedFishID holds that id.
void C3DFishRender::lockFishTouchEvent(std::int32_t fishID) {
    if (m_sink) m_sink->lockFishCallback(fishID);
}

} // namespace fish
