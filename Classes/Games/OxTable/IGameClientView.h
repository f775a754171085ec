#pragma once

#include "Classes/Games/OxTable/Messages.h"

#include <cstdint>
#include <string_view>

namespace DAZEZIRE {

class CGameClientEngine;

/// What the ox table's engine asks of its screen. The screen reads the table (bets, banker, queue, history, flags)
/// from the engine it is bound to and asks it for the player's moves.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual void bind(CGameClientEngine& engine) = 0;
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;

    /// 0 and 100 clear the round's chips, hands and result; 101 closes the betting.
    virtual void setGameStatus(std::uint8_t status) = 0;
    /// The banker box, the banker button and the queue popup.
    virtual void refreshBanker() = 0;
    /// The banker button alone.
    virtual void refreshBankerButton() = 0;
    virtual void refreshPlayer() = 0;
    /// Chip buttons by what may still be staked.
    virtual void refreshChips() = 0;
    /// The betting clock ran out: every chip button off.
    virtual void closeBetting() = 0;
    virtual void selectFirstChip() = 0;
    /// Somebody else's bet, drawn as chips on the next frame while betting runs.
    virtual void placeUserJetton(std::uint8_t area, Score score) = 0;
    /// The area's totals changed.
    virtual void showAreaTotals(std::uint8_t area) = 0;
    /// The server refused one of the player's chips on the area.
    virtual void removeOwnChip(std::uint8_t area, Score score) = 0;
    /// The round's cards, dealt one by one from `firstHand` and opened; the view reports the end of the show.
    virtual void dealCards(const TableCards& cards, std::uint8_t firstHand) = 0;
    /// Joining during the result: every hand open at once, with the result.
    virtual void showCardsOpen(const TableCards& cards) = 0;
    virtual void setGameEndScore(Score player, Score banker) = 0;
    virtual void refreshHistory() = 0;
    virtual void playSound(std::string_view name) = 0;
};

} // namespace DAZEZIRE
