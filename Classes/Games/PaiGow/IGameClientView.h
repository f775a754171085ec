#pragma once

#include "Classes/Games/BankerTable/TableView.h"
#include "Classes/Games/PaiGow/Messages.h"

#include <cstdint>
#include <string_view>

namespace WENZHOUTWO {

class CGameClientEngine;

/// What the pai gow table's engine asks of its screen. The screen reads the table (bets, banker, queue, history,
/// cards, the result) from the engine it is bound to and asks it for the player's moves.
class IGameClientView : public BANKER::ITableView<CGameClientEngine> {
public:
    // setGameStatus: the phase text; betting starting plays its sound. refreshBanker: the banker button and the
    // queue list. placeUserJetton: drawn at once.

    /// The player's and the banker's texts.
    virtual void updateAllInfo() = 0;
    /// The betting hint, the areas and the chips: on while betting runs.
    virtual void showBetting(bool open) = 0;
    /// The player's own chip, drawn at the touch.
    virtual void placeOwnJetton(std::uint8_t area, Score score) = 0;
    /// Every chip, total, card and type picture of the round goes.
    virtual void cleanAllJectton() = 0;
    /// The round's cards, dealt one by one and opened hand by hand; the view reports the end of the show.
    virtual void dealCards(const TableCards& cards) = 0;
    /// Joining during the result: every hand open at once.
    virtual void showCardsOpen(const TableCards& cards) = 0;
    /// Whatever of the show still runs stops: moves, timed openings, blinks and their sounds.
    virtual void stopShow() = 0;
    /// The result panel's four figures, and whether it shows.
    virtual void setGameEndScore() = 0;
    virtual void showGameResult(bool shown) = 0;
};

} // namespace WENZHOUTWO
