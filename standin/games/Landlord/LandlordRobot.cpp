/*
 * Picks a robot's bid from a weighted count of its high cards, and its play from the hints of the
 * client's own rules. Both methods keep no state and leave their input unchanged: choosePlay sorts
 * copies, and the caller applies the answer.
 */
#include "standin/games/Landlord/LandlordRobot.h"

#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Games/Landlord/Messages.h"

#include <array>

namespace standin::landlord {

using LANDLORD::CGameLogic;

std::uint8_t LandlordRobot::chooseBid(std::span<const std::uint8_t> hand, std::uint8_t topBid) {
    // Jokers and twos count most, aces a little.
    int strength = 0;
    for (const std::uint8_t card : hand) {
        const auto value = CGameLogic::getCardLogicValue(card);
        if (value >= 16)
            strength += 3;
        else if (value == 15)
            strength += 2;
        else if (value == 14)
            strength += 1;
    }
    // Two jokers and a two make 3 + 3 + 2 = 8, so the robot wants 2; if 2 is already bid it makes
    // no call, since a bid has to beat topBid.
    const std::uint8_t wanted = strength >= 10 ? 3 : strength >= 7 ? 2 : strength >= 4 ? 1 : 0;
    return wanted > topBid ? wanted : LANDLORD::kNoCall;
}

std::vector<std::uint8_t> LandlordRobot::choosePlay(std::span<const std::uint8_t> hand,
                                                    std::span<const std::uint8_t> turn) {
    std::array<std::uint8_t, LANDLORD::kMaxCount> sorted{};
    const std::size_t count = std::min(hand.size(), sorted.size());
    std::copy_n(hand.begin(), count, sorted.begin());
    std::array<std::uint8_t, LANDLORD::kMaxCount> sortedTurn{};
    const std::size_t turnCount = std::min(turn.size(), sortedTurn.size());
    std::copy_n(turn.begin(), turnCount, sortedTurn.begin());
    CGameLogic::sortCardList(std::span(sorted).first(count));
    CGameLogic::sortCardList(std::span(sortedTurn).first(turnCount));

    std::array<LANDLORD::tagOutCardResult, LANDLORD::kMaxHints> hints{};
    const std::size_t found =
        CGameLogic::searchOutCard(std::span(sorted).first(count), std::span(sortedTurn).first(turnCount), hints);
    if (found > 0) return {hints[0].cards().begin(), hints[0].cards().end()};
    // Without a hint a leader still plays the last card of its sorted hand, because a leader may
    // not pass; a follower falls through and passes.
    if (turnCount == 0 && count > 0) return {sorted[count - 1]};
    return {};
}

} // namespace standin::landlord
