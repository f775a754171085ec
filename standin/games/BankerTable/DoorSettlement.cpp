/*
 * Turns the doors' wins into the change of a staker's gold, one area at a time, and adds the
 * changes up.
 */
#include "standin/games/BankerTable/DoorSettlement.h"

#include "libQuenmarix/Wire/Saturating.h"

namespace standin::banker {

using namespace BANKER::doors;

Score settleDoorArea(std::uint8_t area, Score stake, const DoorWins& wins) {
    if (stake <= 0 || area < kFirstArea || area > kLastArea) return 0;
    const AreaDoors on = doorsOf(area);
    const bool first = wins[on.first];
    const bool second = wins[on.second];
    if (first && second) return stake;
    // With 200 on a corner, two won doors give +200, one gives 0 and none gives -200.
    if (on.corner() && first != second) return 0;
    return -stake;
}

Score settleDoorAreas(const std::array<Score, kAreaCount>& stakes, const DoorWins& wins) {
    Score change = 0;
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
        change = addScore(change, settleDoorArea(area, stakes[area - kFirstArea], wins));
    return change;
}

} // namespace standin::banker
