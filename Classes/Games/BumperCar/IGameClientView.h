#pragma once

#include "Classes/Games/BumperCar/GameLogic.h"

#include "Classes/Games/BankerTable/TableView.h"

#include <cstdint>
#include <string_view>

namespace PENGPENGCAR {

class CGameClientEngine;

/// What the bumper-car engine asks of its screen. The screen reads the table (bets, banker, queue, history, flags)
/// from the engine it is bound to and hands it the player's moves.
class IGameClientView : public BANKER::IScreen<CGameClientEngine> {
public:
    /// 0 free, 100 betting, 101 result: the phase picture, the highlight and the result panel.
    virtual void setGameStatus(std::uint8_t status) = 0;
    /// The banker panel and the queue list.
    virtual void refreshBanker() = 0;
    /// The player's name and gold.
    virtual void updateUserPlaerInfor() = 0;
    /// Chips, the apply and the cancel button, from the engine's rule.
    virtual void refreshButtons() = 0;
    /// The player's echoed bet: one chip of the amount, and the totals.
    virtual void showMeJetton(std::uint8_t area, Score amount) = 0;
    /// Somebody else's bet (or a robot's): drawn after its wait.
    virtual void AndroidPlaceBuffer(const CMD_S_PlaceJetton& bet) = 0;
    /// Draws every waiting bet at once, before a result.
    virtual void drainBets() = 0;
    /// The free phase: the round's chips and labels go.
    virtual void CleanUserBet() = 0;
    /// A snapshot's totals, drawn as chips.
    virtual void setUserBet() = 0;
    /// The result: the run onto the slot, and 15 s later the end of the round.
    virtual void setCardData(std::uint8_t slot) = 0;
    virtual void setGameEndScore(Score own, Score ownSecond, Score banker, Score bankerSecond) = 0;
    virtual void refreshHistory() = 0;
};

} // namespace PENGPENGCAR
