#pragma once

#include "Classes/Games/SlotMachine/Messages.h"

namespace DAVUDAVOREV {

class CGameClientEngine;

/// What the slot machine's engine asks of its screens. The screens read the machine, the dice game and the bonus
/// game from the engine they are bound to, and ask it for the player's presses.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual void bind(CGameClientEngine& engine) = 0;
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;

    /// The exchange and the line bet's limits arrived: the machine can be played.
    virtual void sceneTaken() = 0;
    /// A grid arrived and has been valued: the reels stop column by column.
    virtual void revealGrid() = 0;
    /// The dice of the guess arrived: the banker opens his cup.
    virtual void openDice() = 0;
    /// A lamp spin's result arrived: the light runs and the centre cells turn.
    virtual void drawBonus() = 0;
};

} // namespace DAVUDAVOREV
