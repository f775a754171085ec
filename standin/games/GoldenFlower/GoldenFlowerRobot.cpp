/*
 * Picks one move by testing rules in a fixed order, each reached only if those before it did not
 * return, with chance from the caller's generator.
 */
#include "standin/games/GoldenFlower/GoldenFlowerRobot.h"

#include "Classes/Games/GoldenFlower/GameLogic.h"

namespace standin::goldenflower {

using namespace SANSHUN;

RobotMove GoldenFlowerRobot::choose(const Hand& hand, const Table& table, std::mt19937_64& random) {
    const auto roll = [&random](unsigned percent) { return random() % 100 < percent; };
    if (!table.looked && table.betCount >= table.liveCount && roll(40)) return RobotMove::Look;
    // Sorting a copy leaves the dealt hand's order alone; the first card then supplies the top
    // value.
    Hand sorted = hand;
    CGameLogic::SortCardList(sorted);
    const HandType type = CGameLogic::GetCardType(sorted);
    const std::uint8_t top = CGameLogic::GetCardLogicValue(sorted[0]);
    // Strength in rough steps: a poor single, a fair single, a pair, better.
    const int strength = type >= HandType::Straight ? 3 : type == HandType::Pair ? 2 : top >= 12 ? 1 : 0;
    // With four players live this holds from the twelfth bet, sooner as players drop out.
    const bool long_hand = table.betCount >= 3 * table.liveCount;
    if (table.looked && strength == 0 && table.betCount >= table.liveCount && roll(50)) return RobotMove::GiveUp;
    if (long_hand || (table.betCount >= table.liveCount && roll(15))) return RobotMove::Compare;
    if (strength >= 2 && table.times < table.maxTimes && roll(50)) return RobotMove::Raise;
    return RobotMove::Follow;
}

} // namespace standin::goldenflower
