/*
 * Checks how the results of three doors decide six betting areas. The first test maps door results
 * to win flags; the second turns a stake on an area into a signed score, alone and summed over a
 * whole row of stakes.
 */
#include "Classes/Games/BankerTable/DoorAreas.h"
#include "standin/games/BankerTable/DoorSettlement.h"

#include <gtest/gtest.h>

using namespace BANKER::doors;

namespace {

TEST(DoorAreas, CornersWinWithBothTheirDoors) {
    struct Case {
        DoorWins doors;
        AreaWins areas;
    };
    // Counting from 0, areas 0, 3 and 4 follow one door each, while 1, 2 and 5 need two. Doors
    // {true, false, true} therefore win areas 0, 2 and 4.
    const Case cases[] = {
        {{false, false, false}, {false, false, false, false, false, false}},
        {{true, false, false}, {true, false, false, false, false, false}},
        {{true, true, false}, {true, true, false, true, false, false}},
        {{true, false, true}, {true, false, true, false, true, false}},
        {{false, true, true}, {false, false, false, true, true, true}},
        {{true, true, true}, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(areaWins(c.doors), c.areas) << c.doors[0] << c.doors[1] << c.doors[2];
}

TEST(DoorSettlement, PaysEvenAndGivesBackAHalfWonCorner) {
    const DoorWins firstOnly{true, false, false};
    // The result is the net change, not the sum handed back, so a returned stake is 0.
    EXPECT_EQ(standin::banker::settleDoorArea(kFirstDoor, 1'000, firstOnly), 1'000);
    EXPECT_EQ(standin::banker::settleDoorArea(kSecondDoor, 1'000, firstOnly), -1'000);
    EXPECT_EQ(standin::banker::settleDoorArea(kFirstCorner, 1'000, firstOnly), 0) << "one of its doors won";
    EXPECT_EQ(standin::banker::settleDoorArea(kBridge, 1'000, firstOnly), 0);
    EXPECT_EQ(standin::banker::settleDoorArea(kSecondCorner, 1'000, firstOnly), -1'000) << "neither door won";
    // An unknown area gives the same 0 as a returned stake; the result alone cannot tell them
    // apart.
    EXPECT_EQ(standin::banker::settleDoorArea(7, 1'000, firstOnly), 0) << "no such area";

    const std::array<Score, kAreaCount> stakes{100, 200, 300, 400, 500, 600};
    // First and second doors won: areas 1, 2, 4 win; 3 and 6 give back; 5 loses.
    EXPECT_EQ(standin::banker::settleDoorAreas(stakes, {true, true, false}), 100 + 200 + 400 - 500);
}

} // namespace
