/*
 * Tests the move store on its own, with no engine or view. PlaceChess returns the number of the
 * move, counted from 1, or 0 when it refuses, and the move list, the colours and the step numbers
 * are checked against one another. Most tests work on a local store; only the last one touches the
 * shared instance, and it must drop that instance to get an empty one.
 */
#include "Classes/Games/GoBang/GameLogic.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace GOBANG;

namespace {

using Points = std::vector<std::pair<int, int>>;

// Places all black stones and then all white ones, which works because the store does not insist
// on alternating colours. Step numbers follow that order: with two black stones, the first white
// one is move 3. A refused stone fails the test but the rest are still placed.
CGameLogic boardWith(const Points& black, const Points& white = {}) {
    CGameLogic logic;
    for (const auto& [x, y] : black)
        EXPECT_NE(logic.PlaceChess(std::uint8_t(x), std::uint8_t(y), kBlackStone), 0) << x << "," << y;
    for (const auto& [x, y] : white)
        EXPECT_NE(logic.PlaceChess(std::uint8_t(x), std::uint8_t(y), kWhiteStone), 0) << x << "," << y;
    return logic;
}

TEST(GoBangLogic, PlacingNumbersMovesAndRefusesPointsOffTheBoardOrTaken) {
    CGameLogic logic;
    EXPECT_EQ(logic.PlaceChess(7, 7, kBlackStone), 1);
    EXPECT_EQ(logic.PlaceChess(7, 7, kWhiteStone), 0) << "taken";
    EXPECT_EQ(logic.PlaceChess(15, 0, kWhiteStone), 0);
    EXPECT_EQ(logic.PlaceChess(0, 15, kWhiteStone), 0);
    EXPECT_EQ(logic.PlaceChess(255, 255, kWhiteStone), 0);
    EXPECT_EQ(logic.PlaceChess(1, 1, kNoStone), 0) << "a move of no colour";
    EXPECT_EQ(logic.PlaceChess(1, 1, 3), 0) << "a colour with no stone";
    // Refused stones use up no number, so this is move 2.
    EXPECT_EQ(logic.PlaceChess(14, 14, kWhiteStone), 2);
    EXPECT_EQ(logic.manual(), (std::vector<tagChessManual>{{7, 7, kBlackStone}, {14, 14, kWhiteStone}}));
    EXPECT_EQ(logic.GetStepCount(kBlackStone), 1);
    EXPECT_EQ(logic.GetStepCount(kWhiteStone), 1);
    EXPECT_EQ(logic.colourAt(14, 14), kWhiteStone);
    EXPECT_TRUE(logic.isEmpty(1, 1));
    // A point off the board counts as not empty, though no stone can be there.
    EXPECT_FALSE(logic.isEmpty(15, 1));
}

TEST(GoBangLogic, TakingBackEmptiesThePointsAndTheNextMoveTakesTheNewLength) {
    CGameLogic logic = boardWith({{1, 1}, {2, 2}}, {{3, 3}});
    // Moves come off the end of the list, whatever their colour: 3,3 and then 2,2.
    EXPECT_TRUE(logic.RegretChess(2));
    EXPECT_EQ(logic.manual().size(), 1u);
    EXPECT_TRUE(logic.isEmpty(3, 3));
    EXPECT_TRUE(logic.isEmpty(2, 2));
    EXPECT_EQ(logic.stepAt(3, 3), 3) << "the step board keeps the old number";
    EXPECT_EQ(logic.GetStepCount(kBlackStone), 1);
    EXPECT_EQ(logic.GetStepCount(kWhiteStone), 0);
    // One move is left, so the new one is number 2, a number the taken-back 2,2 had before.
    EXPECT_EQ(logic.PlaceChess(5, 5, kWhiteStone), 2);
    EXPECT_EQ(logic.GetLastChessManual(), (tagChessManual{5, 5, kWhiteStone}));

    EXPECT_FALSE(logic.RegretChess(3)) << "more than the list holds";
    EXPECT_EQ(logic.manual().size(), 2u);
    EXPECT_FALSE(logic.isEmpty(1, 1));

    EXPECT_TRUE(logic.RegretChess(2));
    EXPECT_FALSE(logic.GetLastChessManual());
    // Only a full reset clears the step numbers that the take-back leaves behind.
    logic.InitGameLogic();
    EXPECT_EQ(logic.stepAt(3, 3), 0);
}

TEST(GoBangLogic, FiveInARowWinsInEveryDirection) {
    // The run is counted through the given point in both directions: 5,7 has two stones on either
    // side and makes five. Six also win. With a gap at 7,7, the stone on 8,7 does not join the
    // four, and an empty point never wins, even with a five elsewhere on the board.
    const struct {
        const char* name;
        Points black;
        Points white;
        std::pair<int, int> at;
        bool wins;
    } cases[] = {
        {"row, from its middle", {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}, {}, {5, 7}, true},
        {"column, from its end", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {}, {0, 0}, true},
        {"rising diagonal", {{10, 4}, {11, 3}, {12, 2}, {13, 1}, {14, 0}}, {}, {12, 2}, true},
        {"falling diagonal at the corner", {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}, {}, {14, 14}, true},
        {"six in a row", {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}, {}, {7, 2}, true},
        {"four", {{3, 7}, {4, 7}, {5, 7}, {6, 7}}, {}, {6, 7}, false},
        {"four and a gap", {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {8, 7}}, {}, {8, 7}, false},
        {"broken by the other colour", {{3, 7}, {4, 7}, {6, 7}, {7, 7}}, {{5, 7}}, {4, 7}, false},
        {"white's five", {{0, 14}}, {{1, 14}, {2, 14}, {3, 14}, {4, 14}, {5, 14}}, {1, 14}, true},
        {"an empty point", {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}, {}, {9, 9}, false},
    };
    for (const auto& c : cases) {
        const CGameLogic logic = boardWith(c.black, c.white);
        EXPECT_EQ(logic.WinEstimate(std::uint8_t(c.at.first), std::uint8_t(c.at.second)), c.wins) << c.name;
    }
}

TEST(GoBangLogic, AFullBoardTakesNoMoreAndTheClientsBoardStartsAgainOnceDropped) {
    CGameLogic logic;
    // Fills the board row by row: move 17 has i = 16 and lands on 1,1. The colours alternate, and
    // a five in a row does not stop the store from taking more.
    for (int i = 0; i < int(kBoardPoints); ++i)
        ASSERT_EQ(logic.PlaceChess(std::uint8_t(i % 15), std::uint8_t(i / 15), i % 2 ? kWhiteStone : kBlackStone),
                  i + 1);
    EXPECT_TRUE(logic.full());

    CGameLogic::getInstance().PlaceChess(1, 1, kBlackStone);
    CGameLogic::destroyInstance();
    EXPECT_TRUE(CGameLogic::getInstance().manual().empty());
}

} // namespace
