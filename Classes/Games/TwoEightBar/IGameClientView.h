#pragma once

#include "Classes/Games/BankerTable/TableView.h"
#include "Classes/Games/TwoEightBar/Messages.h"

#include <cstdint>
#include <string_view>

namespace GANGBATTLE28 {

class CGameClientEngine;

/// What the two-eight bar table's engine asks of its screen. The screen reads the table (banker, queue, own totals,
/// tiles, dice, the result and the history) from the engine it is bound to and asks it for the player's moves.
class IGameClientView : public BANKER::ITableView<CGameClientEngine> {
public:
    // setGameStatus: the phase text, the chip selection, the betting tip and the end panel's closing.
    // refreshBanker: the banker panel and the queue list. placeUserJetton: a chip drawn on the area at once.
    // showAreaTotals: the player's own total on the area.

    /// The chip and banker buttons by the engine's rule.
    virtual void refreshButtons() = 0;
    /// Robots' bets wait: the screen (re)starts its short schedule that asks the engine to draw them.
    virtual void scheduleRobotBets() = 0;
    /// Every chip, tile and value picture of the round goes.
    virtual void cleanUserBet() = 0;
    /// The dice box, the dice and the dealing from the slot the dice chose, then the flips.
    virtual void startShow() = 0;
    /// Whatever of the show still runs stops: the dice box, the dice, the dealing and the flips.
    virtual void stopShow() = 0;
    /// The round settled: the winning areas blink and the history gained its column.
    virtual void showSettled() = 0;
    /// The end panel opens (true) or closes.
    virtual void showEndPanel(bool open) = 0;
    /// The banker seat changed hands: the tip of who holds it now.
    virtual void showBankerChange() = 0;
};

} // namespace GANGBATTLE28
