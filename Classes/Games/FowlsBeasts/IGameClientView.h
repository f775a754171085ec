#pragma once

#include "Classes/Games/FowlsBeasts/GameLogic.h"

#include "Classes/Games/BankerTable/TableView.h"

#include <cstdint>
#include <string_view>

namespace RAZADIDUDOVOZA {

class CGameClientEngine;

/// What the fowls-and-beasts engine asks of its screen. The screen reads the table (the bet book, the gold, the
/// history and its strip) from the engine it is bound to and hands it the player's moves.
class IGameClientView : public BANKER::IScreen<CGameClientEngine> {
public:
    /// 0 free, 100 betting, 101 result, with the phase's seconds for the countdown.
    virtual void setGameStatus(std::uint8_t status, std::uint32_t seconds) = 0;
    /// The 22 area labels from the bet book: a total shows while it is not 0.
    virtual void refreshLabels() = 0;
    /// "PlayerAssets" from the engine's gold.
    virtual void UpdateAssets() = 0;
    /// The six chips and the eleven areas.
    virtual void SetAllCashButtonEnable(bool on) = 0;
    /// Chip `n`, or every chip for `n` above 5.
    virtual void EnableBattleJettonButton(bool on, std::size_t n) = 0;
    /// The result: the light runs from lamp 0 onto the target (and, for the shark, on to the bonus lamp).
    virtual void setCardData(std::uint8_t target, std::uint8_t bonus, float resultSeconds) = 0;
    virtual void refreshHistory() = 0;
};

} // namespace RAZADIDUDOVOZA
