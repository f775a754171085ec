#pragma once

// Where an announced fish enters the sea. Paths and formations are laid out in a 1440 x 900 field with y growing
// downward; the placement turns them into screen positions, mirrors them for a player on server chair 3 or more
// (whose picture is turned by 180 degrees), and adds the fish to the fish store. Path fish with a start delay wait in
// a queue that the frame loop steps once a frame.

#include "Classes/Games/FishFramework/Fish.h"
#include "Classes/Games/PathFish/GameTable.h"

#include <deque>
#include <functional>
#include <optional>

namespace pathfish {

class FishPlacer {
public:
    explicit FishPlacer(const GameTable& table) : m_table(table) {}

    /// Places one fish from the design field; null for a kind outside 0-97.
    fish::C3DFish* addFish(float x, float y, float heading, std::int32_t path, std::int32_t kind, std::int32_t fishID,
                           std::int32_t secondKind, std::int32_t thirdKind, float speed);
    /// A path fish now, or queued when its code is a start delay; false when it could not be placed or queued.
    bool addStorgeFish(const FishPack& pack, bool mayQueue);
    /// Formation members by their slot; a slot outside the formation's table is skipped.
    void CreatRegFishOne(const FishPack& pack);
    void CreatRegFishTwo(const FishPack& pack);
    /// Sets the formation turn; a formation time other than 0 ends it after that many seconds (15 when negative).
    void CreatRegFishThree(const FishPack& pack, std::int32_t formationTime);
    void sceneThreeCallback();

    /// One frame: the due fish of the queue, and the formation turn's timer.
    void step(float dt);
    void clearQueue() { m_queue.clear(); }
    const std::deque<FishPack>& queue() const { return m_queue; }
    /// Seconds until the formation turn ends, while one is set to end.
    std::optional<float> rotationEndsIn() const { return m_rotationEndsIn; }

    /// Told of a fish that the bomb game announces as it appears (its banner number).
    std::function<void(int banner)> announce;

private:
    /// The start position of a path fish by its code; none for a start delay.
    std::optional<fish::FPoint> startOf(const FishPack& pack) const;
    void placeAtStart(const FishPack& pack, fish::FPoint start);
    float turned(float heading) const;
    bool pictureTurned() const;

    const GameTable& m_table;
    std::deque<FishPack> m_queue;
    std::optional<float> m_rotationEndsIn;
};

} // namespace pathfish
