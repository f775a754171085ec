#pragma once

#include "Classes/Games/TwoEightBar/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace standin::twoeightbar {

/// The two-eight bar table of up to 100 players: the system sits as banker until somebody in the queue has the
/// gold, robots bet through every betting phase (some of them echoed as players are), one keeps waiting for the
/// seat, and each round deals the four hands, rolls the dice and pays the six areas by the doors against the banker.
class TwoEightBarTable final : public banker::SeededBettingTable<BANKER::doors::kAreaCount, BANKER::doors::kFirstArea> {
public:
    static constexpr Score kApplyCondition = 500'000;
    static constexpr Score kAreaLimit = 50'000'000;
    /// What the system covers while it banks.
    static constexpr Score kSystemBankerScore = 1'000'000'000;
    static constexpr double kRobotBetSeconds = 0.4;

    TwoEightBarTable() : SeededBettingTable({.free = 5, .betting = 10, .result = 26}) {}

    /// Registers the table for the two-eight bar rooms.
    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    /// A newcomer hears the queue.
    void onSceneTaken(TableContext& table, ChairId chair) override;
    /// For tests: the round's tiles and dice.
    const GANGBATTLE28::TableTiles& tiles() const { return m_tiles; }
    const std::array<std::uint8_t, 2>& dice() const { return m_dice; }
    /// Per door, whether it beat the banker with these tiles.
    static BANKER::doors::DoorWins doorWins(const GANGBATTLE28::TableTiles& tiles);
    /// What of the stakes (areas 1-6) came back: those of the areas won and of a bridge returned. The winnings are
    /// the round's change, apart from this.
    static Score returnedStake(const std::array<Score, BANKER::doors::kAreaCount>& stakes,
                               const BANKER::doors::DoorWins& wins);
    /// Robots on these chairs bet without the robot flag, as players do.
    static bool betsAsPlayer(ChairId chair) { return chair % 4 == 1; }

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext& table, ChairId chair) const override;
    void onBankerCancelled(TableContext& table, ChairId chair) override;

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override;

    GANGBATTLE28::TableTiles m_tiles{};
    std::array<std::uint8_t, 2> m_dice{1, 1};
    std::vector<Score> m_changes = std::vector<Score>(BANKER::kChairCount);
    std::vector<Score> m_returns = std::vector<Score>(BANKER::kChairCount);
};

} // namespace standin::twoeightbar
