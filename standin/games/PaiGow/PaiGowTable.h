#pragma once

#include "Classes/Games/BankerTable/HistoryRing.h"
#include "Classes/Games/PaiGow/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace standin::paigow {

/// The pai gow table of up to 100 players: the system sits as banker until somebody in the queue has the gold,
/// robots bet the table's chips in bursts through every betting phase and one keeps waiting for the seat, and each
/// round pays the six areas by the three doors against the banker.
class PaiGowTable final : public banker::SeededBettingTable<BANKER::doors::kAreaCount, BANKER::doors::kFirstArea> {
public:
    static constexpr Score kApplyCondition = 500'000;
    static constexpr Score kAreaLimit = 50'000'000;
    static constexpr double kRobotBetSeconds = 0.4;

    PaiGowTable() : SeededBettingTable({.free = 5, .betting = 10, .result = 20}) {}

    /// Registers the table for the pai gow rooms.
    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    /// A newcomer hears the queue and the past rounds.
    void onSceneTaken(TableContext& table, ChairId chair) override;
    /// For tests: the round's cards.
    const WENZHOUTWO::TableCards& cards() const { return m_cards; }
    /// Per door, whether it beat the banker with these cards.
    static BANKER::doors::DoorWins doorWins(const WENZHOUTWO::TableCards& cards);

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext& table, ChairId chair) const override;
    void onBankerCancelled(TableContext& table, ChairId chair) override;

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override;

    WENZHOUTWO::TableCards m_cards{};
    std::vector<Score> m_changes = std::vector<Score>(BANKER::kChairCount);
    std::vector<Score> m_returns = std::vector<Score>(BANKER::kChairCount);
    BANKER::HistoryRing<BANKER::doors::DoorWins> m_records;
};

} // namespace standin::paigow
