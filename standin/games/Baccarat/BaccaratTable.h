#pragma once

#include "Classes/Games/Baccarat/Messages.h"
#include "Classes/Games/BankerTable/HistoryRing.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace standin::baccarat {

/// The baccarat table of up to 100 players: the system banks with a large score until somebody in the queue has
/// the gold, robots bet the table's chips in bursts (some of their bets echoed without the robot flag) and one
/// keeps waiting for the seat; each round deals the two hands by the third-card rule and pays every area by its
/// multiple. The round is booked when the result phase ends, just before the free phase's message.
class BaccaratTable final : public banker::SeededBettingTable<BACCARATNEW::kAreaCount, BACCARATNEW::kFirstArea> {
public:
    static constexpr Score kSystemBankerScore = 1'000'000'000;
    static constexpr Score kApplyCondition = 500'000;
    static constexpr Score kAreaLimit = 50'000'000;
    static constexpr double kRobotBetSeconds = 0.4;
    /// The worst a bet costs the banker: the same-point tie pays 32 on top.
    static constexpr Score kTopMultiple = 32;

    BaccaratTable() : SeededBettingTable({.free = 5, .betting = 10, .result = 20}) {}

    /// Registers the table for the baccarat rooms.
    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    /// A newcomer hears the queue and the past rounds.
    void onSceneTaken(TableContext& table, ChairId chair) override;
    /// For tests: the round's cards.
    const BACCARATNEW::HandCounts& counts() const { return m_counts; }
    const BACCARATNEW::TableCards& cards() const { return m_cards; }
    /// What each of a chair's stakes wins or loses with these cards: the stake times what the area pays on top
    /// when it wins; a tie returns the stakes on the player and the banker.
    static std::array<Score, BACCARATNEW::kAreaCount> payout(const BACCARATNEW::HandCounts& counts,
                                                             const BACCARATNEW::TableCards& cards,
                                                             std::span<const Score, BACCARATNEW::kAreaCount> stakes);

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext& table, ChairId chair) const override;
    void onBankerCancelled(TableContext& table, ChairId chair) override;

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override;

    BACCARATNEW::HandCounts m_counts{};
    BACCARATNEW::TableCards m_cards{};
    std::vector<Score> m_changes = std::vector<Score>(BANKER::kChairCount);
    std::vector<std::array<Score, BACCARATNEW::kAreaCount>> m_results =
        std::vector<std::array<Score, BACCARATNEW::kAreaCount>>(BANKER::kChairCount);
    /// The round paid in the result phase waits to be booked.
    bool m_unbooked = false;
    BANKER::HistoryRing<BACCARATNEW::tagServerGameRecord> m_records;
};

} // namespace standin::baccarat
