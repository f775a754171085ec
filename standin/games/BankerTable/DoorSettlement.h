#pragma once

#include "Classes/Games/BankerTable/DoorAreas.h"

#include <array>
#include <cstdint>

namespace standin::banker {

/// The change of a staker's gold from a stake on one of the six areas of a three-door table: a winning area pays
/// 1:1, a corner of which only one door won gives its stake back (no change), and every other stake is lost.
Score settleDoorArea(std::uint8_t area, Score stake, const BANKER::doors::DoorWins& wins);

/// The same over all six areas (index 0-5 for areas 1-6).
Score settleDoorAreas(const std::array<Score, BANKER::doors::kAreaCount>& stakes, const BANKER::doors::DoorWins& wins);

} // namespace standin::banker
