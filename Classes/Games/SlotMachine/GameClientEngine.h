#pragma once

#include "Classes/Games/SlotMachine/IGameClientView.h"
#include "Classes/Games/SlotMachine/Machine.h"
#include "Classes/Games/SlotMachine/Messages.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <memory>
#include <optional>
#include <span>

namespace DAVUDAVOREV {

/// The slot machine at one chair: the server's grids, dice and bonus results in, checked, and the player's presses
/// out. The machine's figures live here, so that the screens only draw them.
class CGameClientEngine final : public CGameFrameEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t status, bool watching, const std::uint8_t* data, std::size_t size) override;
    void OnCloseGame() override;

    // The presses of the reel screen; each sends what it must and says why it was turned down.
    Refusal creditUp();
    bool creditDown();
    Refusal raiseLineBet() { return m_machine.raiseLineBet(); }
    void clearLineBet() { m_machine.clearLineBet(); }
    Refusal spin();
    /// The pending win is collected: it counts up into the credit.
    void collect();
    /// The pending win goes onto the dice.
    Refusal startDoubleUp();

    // The dice game.
    void guess(DiceGuess guess);
    bool guessOut() const { return m_guessOut; }
    void continueDice();
    void collectDice();
    bool diceOpen() const { return m_diceOpen; }
    /// A lost guess ends the double-up.
    void closeDice() { m_diceOpen = false; }

    // The bonus game, which the spin's wilds bring.
    void startBonus();
    bool bonusOpen() const { return m_bonusOpen; }
    /// A lamp spin: true when it went out.
    bool bonusSpin();
    bool bonusSpinOut() const { return m_bonusSpinOut; }
    /// The light has stopped; true when the bonus game is over.
    bool finishBonusSpin();
    /// The bonus win becomes the pending win.
    void returnFromBonus();

    Machine& machine() { return m_machine; }
    const Machine& machine() const { return m_machine; }
    DiceGame& dice() { return m_dice; }
    const DiceGame& dice() const { return m_dice; }
    BonusGame& bonus() { return m_bonus; }
    const BonusGame& bonus() const { return m_bonus; }
    IGameClientView& view() { return *m_view; }

private:
    using Bytes = std::span<const std::uint8_t>;

    bool OnSubScene1Start(Bytes data);
    bool OnSubDice(Bytes data);
    bool OnSubBonus(Bytes data);
    template <class R> bool send(std::uint16_t sub, const R& record);

    std::unique_ptr<IGameClientView> m_view;
    Machine m_machine;
    DiceGame m_dice;
    BonusGame m_bonus;
    bool m_goldRead = false;
    bool m_diceOpen = false;
    bool m_guessOut = false;
    bool m_bonusOpen = false;
    bool m_bonusSpinOut = false;
};

/// The screens of the game, on the kit.
std::unique_ptr<IGameClientView> createGameClientView();

} // namespace DAVUDAVOREV
