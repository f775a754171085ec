#pragma once

#include "Classes/Games/BumperCar/GameLogic.h"
#include "Classes/Games/BumperCar/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace standin::bumpercar {

/// The bumper-car table of up to 100 players: the system banks until somebody in the queue has the gold, robots
/// bet through every betting phase and one keeps waiting for the banker seat, and the round's slot pays its area's
/// multiple. The round is booked as its result phase ends.
class BumperCarTable final : public banker::BettingTable<PENGPENGCAR::kAreaCount, PENGPENGCAR::kFirstArea> {
public:
    static constexpr Score kSystemBankerScore = 100'000'000;
    static constexpr Score kApplyCondition = 500'000;
    static constexpr Score kAreaLimit = 50'000'000;
    /// Robots leave room for the top multiple on what the banker covers.
    static constexpr Score kTopMultiple = 39;
    static constexpr std::array<Score, 3> kRobotChips{100, 1'000, 10'000};
    static constexpr double kRobotBetSeconds = 0.4;
    static constexpr std::size_t kRecordsKept = 64;

    BumperCarTable() : BettingTable({.free = 5, .betting = 15, .result = 20}) {}

    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onSceneTaken(TableContext& table, ChairId chair) override;
    void onLeave(TableContext& table, ChairId chair) override;
    /// For tests: the round's slot.
    std::uint8_t slot() const { return m_slot; }

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext& table, ChairId chair) const override;
    void onBankerCancelled(TableContext& table, ChairId chair) override;

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override;

    std::uint8_t m_slot = 1;
    std::vector<Score> m_changes = std::vector<Score>(BANKER::kChairCount);
    bool m_unbooked = false;
    std::vector<std::uint8_t> m_records;
};

} // namespace standin::bumpercar
