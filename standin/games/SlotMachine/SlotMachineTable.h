#pragma once

#include "Classes/Games/SlotMachine/GameLogic.h"
#include "Classes/Games/SlotMachine/Messages.h"
#include "standin/room/TableGame.h"

#include <cstdint>
#include <vector>

namespace standin::slotmachine {

/// One slot machine, one player. The machine draws every grid, throw and lamp spin and keeps the player's credits,
/// pending win and bonus game by the rules the client shows them with, so that both hold the same figures; nothing
/// but the results is ever sent. The room's ledger holds what the player is worth, gold and machine together: each
/// spin, win and throw is booked as it happens, and leaving converts the machine back into gold already counted.
class SlotMachineTable final : public TableGame {
public:
    static constexpr std::int32_t kGoldPart = 1;
    static constexpr std::int32_t kCreditPart = 1;
    static constexpr std::int32_t kCreditsPerExchange = 1'000;
    static constexpr std::int32_t kLineBetStep = 5;
    static constexpr std::int32_t kLineBetMax = 500;
    /// One spin in this many lays three wilds on a line, which brings the bonus game.
    static constexpr int kBonusEvery = 10;
    /// The light stops on the exit lamp at least once in this many lamp spins.
    static constexpr int kMostLampSpins = 5;

    static void add();

    std::uint16_t minimumPlayers() const override { return 1; }
    std::uint8_t gameStatus() const override { return 0; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override { onJoin(table, 0); }
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;
    bool continuous() const override { return true; }
    void onJoin(TableContext& table, ChairId chair) override;

    /// The machine's figures, as the client must show them.
    struct Account {
        bool seated = false;
        /// The gold the player holds outside the machine.
        Score gold = 0;
        Score credit = 0;
        /// The win of the last spin, throw or bonus game, not yet collected.
        Score pending = 0;
        /// The line bet of the last spin.
        Score lineBet = 0;
        /// A throw's win that a continued guess may stake.
        Score diceWin = 0;
        std::int32_t bonusRounds = 0;
        Score bonusWin = 0;
        int lampSpinsSinceExit = 0;
    };
    const Account& account() const { return m_account; }

    /// The gold that credits are worth.
    static Score goldOf(Score credits) { return credits * kGoldPart / kCreditPart; }

private:
    void spin(TableContext& table, ChairId chair, Score totalBet);
    void guess(TableContext& table, ChairId chair, const DAVUDAVOREV::CMD_C_Guess& guess);
    void lampSpin(TableContext& table, ChairId chair, Score stake);
    DAVUDAVOREV::Grid drawGrid(TableContext& table) const;
    bool handle(TableContext& table, ChairId chair, std::uint16_t sub, std::span<const std::uint8_t> payload);
    /// What the player holds, in gold: the gold outside and what the credits and the pending win convert back to.
    Score worth() const;

    Account m_account;
};

} // namespace standin::slotmachine
