#pragma once

#include "Classes/Games/SuitTable/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace standin::suit {

/// The suit table of up to 100 players: no banker; each round draws one card of 54 and pays the stakes on its suit
/// 3.8 times and on a joker 20 times, stake included. Robots bet through the betting phase; one repeats its last
/// round and one takes its bets back now and then.
class SuitTable final : public banker::BettingTable<FIVESTARS::kAreaCount, 0> {
public:
    /// Within reach of the demo account's gold, so that every limit can be met at the table.
    static constexpr FIVESTARS::UserLimits kLimits{.lUserLimitScore = 500'000,
                                                   .lAreaLimitScore = {200'000, 200'000, 200'000, 200'000, 50'000}};
    static constexpr std::int32_t kMultiple = 1;
    /// What comes back of a winning stake, in tenths.
    static constexpr Score kSuitTenths = 38;
    static constexpr Score kJokerTimes = 20;
    static constexpr std::array<Score, 2> kRobotChips{1'000, 10'000};
    static constexpr double kRobotBetSeconds = 0.4;

    SuitTable() : BettingTable({.free = 5, .betting = 10, .result = 8}) {}

    /// Registers the table for the suit table's rooms.
    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// What comes back to stakes when `card` is drawn.
    static Score returned(std::uint8_t card, const Stakes& stakes);
    /// For tests: the round's card and the history, oldest first.
    std::uint8_t card() const { return m_card; }
    const std::deque<std::uint8_t>& history() const { return m_history; }
    ChairId repeater() const { return m_repeater; }
    ChairId taker() const { return m_taker; }

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext&, ChairId) const override { return false; }
    void onBankerCancelled(TableContext&, ChairId) override {}

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override { return 0; }
    bool onRepeat(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    bool onTakeBack(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    /// Books `stakes` for the chair when its gold and the limits allow them.
    bool take(TableContext& table, ChairId chair, const Stakes& stakes);
    void refuse(TableContext& table, ChairId chair);
    void tellDetain(TableContext& table, std::uint16_t sub, ChairId chair);
    FIVESTARS::ChairScores ownTotals() const;
    FIVESTARS::AreaCounts areaHistory() const;
    FIVESTARS::HistoryCards historyCards() const;
    void robotsBet(TableContext& table, std::uint64_t round);
    void chooseRobots(const TableContext& table);

    std::uint8_t m_card = 0;
    std::uint8_t m_roundNumber = 0;
    std::deque<std::uint8_t> m_history;
    /// Each chair's bets of the last round, which a repeat places again.
    std::vector<Stakes> m_previous = std::vector<Stakes>(FIVESTARS::kChairCount);
    /// The result's changes, booked when the round is over.
    std::vector<Score> m_changes = std::vector<Score>(FIVESTARS::kChairCount);
    bool m_unbooked = false;
    ChairId m_repeater = kNoChair;
    ChairId m_taker = kNoChair;
};

} // namespace standin::suit
