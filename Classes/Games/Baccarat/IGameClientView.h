#pragma once

#include "Classes/Games/Baccarat/Messages.h"
#include "Classes/Games/BankerTable/TableView.h"

#include <cstdint>
#include <string_view>

namespace BACCARATNEW {

class CGameClientEngine;

/// What the baccarat table's engine asks of its screen. The screen reads the table (totals, banker, queue, cards,
/// the result and the history) from the engine it is bound to and asks it for the player's moves.
class IGameClientView : public BANKER::ITableView<CGameClientEngine> {
public:
    // setGameStatus: 0 clears the selection and brings the points panel in, 100 shows the bet tip, 101 readies the
    // result panel. refreshBanker: the banker panel, the cap texts and the queue list. placeUserJetton: drawn at
    // once as the chips its amount splits into.

    /// The chip and banker buttons by the engine's rule.
    virtual void refreshButtons() = 0;
    /// The player's own chip, drawn at the touch and not yet confirmed.
    virtual void placeOwnJetton(std::uint8_t area, Score score) = 0;
    /// The oldest unconfirmed own chip of that area and amount joins the table's chips.
    virtual void confirmOwnChip(std::uint8_t area, Score score) = 0;
    /// Robots' bets wait: the screen (re)starts its short schedule that asks the engine to draw them.
    virtual void scheduleRobotBets() = 0;
    /// Every chip, total and label of the round goes.
    virtual void cleanUserBet() = 0;
    /// The round's cards, dealt one by one with the third-card tips.
    virtual void dealCards() = 0;
    /// Joining during the result: both hands laid open at once.
    virtual void showCardsOpen() = 0;
    /// Whatever of the show still runs stops: moves, timed steps, blinks and their sounds.
    virtual void stopShow() = 0;
    /// The round's result: points, own results, the winner mark, the blinking areas, the sound and fireworks.
    virtual void showGameResult() = 0;
    /// A notice in a dialog.
    virtual void showNotice(std::string_view text) = 0;
};

} // namespace BACCARATNEW
