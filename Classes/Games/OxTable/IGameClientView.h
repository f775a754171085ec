#pragma once

#include "Classes/Games/BankerTable/TableView.h"
#include "Classes/Games/OxTable/Messages.h"

#include <cstdint>
#include <string_view>

namespace DAZEZIRE {

class CGameClientEngine;

/// What the ox table's engine asks of its screen. The screen reads the table (bets, banker, queue, history, flags)
/// from the engine it is bound to and asks it for the player's moves.
class IGameClientView : public BANKER::ITableView<CGameClientEngine> {
public:
    // setGameStatus: 0 and 100 clear the round's chips, hands and result; 101 closes the betting. refreshBanker:
    // the banker box, the banker button and the queue popup. placeUserJetton: drawn on the next frame while
    // betting runs.

    /// The banker button alone.
    virtual void refreshBankerButton() = 0;
    virtual void refreshPlayer() = 0;
    /// Chip buttons by what may still be staked.
    virtual void refreshChips() = 0;
    /// The betting clock ran out: every chip button off.
    virtual void closeBetting() = 0;
    virtual void selectFirstChip() = 0;
    /// The round's cards, dealt one by one from `firstHand` and opened; the view reports the end of the show.
    virtual void dealCards(const TableCards& cards, std::uint8_t firstHand) = 0;
    /// Joining during the result: every hand open at once, with the result.
    virtual void showCardsOpen(const TableCards& cards) = 0;
    virtual void setGameEndScore(Score player, Score banker) = 0;
};

} // namespace DAZEZIRE
