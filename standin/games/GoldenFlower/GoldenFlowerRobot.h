#pragma once

#include "Classes/Games/GoldenFlower/Messages.h"

#include <cstdint>
#include <random>

namespace standin::goldenflower {

/// What a robot does on its turn.
enum class RobotMove : std::uint8_t { Look, Follow, Raise, Compare, GiveUp };

/// A robot's choices, from its own hand and what lies on the table: it never sees another hand. It looks at its
/// cards now and then, plays a good hand on, raises a strong one, gives up a poor one once the bets grow, and
/// compares when the hand has gone on long enough.
class GoldenFlowerRobot {
public:
    struct Table {
        bool looked = false;
        std::uint8_t liveCount = 0;
        std::uint8_t betCount = 0;
        /// The current multiple, in cells, and its ceiling.
        Score times = 1;
        Score maxTimes = 1;
    };

    static RobotMove choose(const SANSHUN::Hand& hand, const Table& table, std::mt19937_64& random);
};

} // namespace standin::goldenflower
