#pragma once

#include "Classes/Games/BankerTable/HistoryRing.h"
#include "Classes/Games/OxTable/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace standin::ox {

/// The ox table of up to 100 players: the system sits as banker until somebody in the queue has the gold, robots
/// bet through every betting phase and one keeps waiting for the banker seat, and each round pays every area by
/// the multiple of the winning hand.
class OxTable final : public banker::BettingTable<DAZEZIRE::kAreaCount, DAZEZIRE::kFirstArea> {
public:
    static constexpr Score kSystemBankerScore = 100'000'000;
    static constexpr Score kApplyCondition = 500'000;
    static constexpr Score kAreaLimit = 10'000'000;
    /// Robot chips, and how often robots bet.
    static constexpr std::array<Score, 3> kRobotChips{100, 1'000, 10'000};
    static constexpr double kRobotBetSeconds = 0.4;

    OxTable() : BettingTable({}) {}

    /// Registers the table for the ox table's rooms.
    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    /// A newcomer hears the queue and the past rounds.
    void onSceneTaken(TableContext& table, ChairId chair) override;
    /// For tests: the round's cards.
    const DAZEZIRE::TableCards& cards() const { return m_cards; }
    /// What a chair's bets win or lose with these cards, at the winning hand's multiple.
    static Score payout(const DAZEZIRE::TableCards& cards, std::span<const Score, DAZEZIRE::kAreaCount> stakes);

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext& table, ChairId chair) const override;
    void onBankerCancelled(TableContext& table, ChairId chair) override;

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override;

    DAZEZIRE::TableCards m_cards{};
    std::vector<Score> m_changes = std::vector<Score>(BANKER::kChairCount);
    /// Per past round and area, whether the area beat the banker; the oldest go first.
    BANKER::HistoryRing<std::array<std::uint8_t, DAZEZIRE::kAreaCount>> m_records;
};

} // namespace standin::ox
