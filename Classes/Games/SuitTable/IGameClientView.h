#pragma once

#include "Classes/Games/BankerTable/TableView.h"

#include <cstdint>
#include <string_view>

namespace FIVESTARS {

class CGameClientEngine;

/// What the suit table's engine asks of its screen. The screen reads the round (totals, own bets, gold, scores,
/// the card grid) from the engine it is bound to and asks it for the player's bets.
class IGameClientView : public BANKER::IScreen<CGameClientEngine> {
public:
    /// 100 starts the betting and hides the last card, 101 shows the result, 0 the next round's picture.
    virtual void SetGameStatus(std::uint8_t status) = 0;
    /// A drawn card, which has entered the grid: revealed with its sound when `animate`, else only placed in the
    /// grid (the history of a snapshot).
    virtual void Sever_Send_CardNumber(std::uint8_t card, bool animate) = 0;
};

} // namespace FIVESTARS
