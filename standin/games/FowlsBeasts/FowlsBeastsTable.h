#pragma once

#include "Classes/Games/FowlsBeasts/GameLogic.h"
#include "Classes/Games/FowlsBeasts/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace standin::fowlsbeasts {

/// The fowls-and-beasts table of up to 100 players: no banker seat (the system covers every bet), robots bet 100 and
/// 1,000 anywhere through every betting phase, and the light's lamp decides each round. A player may take back the
/// round's bets and stake the last round's again; the round is booked as its result phase ends.
class FowlsBeastsTable final : public banker::BettingTable<RAZADIDUDOVOZA::kAreaCount, RAZADIDUDOVOZA::kFirstArea> {
public:
    static constexpr std::array<Score, 2> kRobotChips{100, 1'000};
    static constexpr double kRobotBetSeconds = 0.4;
    /// A shark round's extra multiple is drawn up to this.
    static constexpr std::uint8_t kMostSharkExtra = 12;
    /// Past rounds told to a newcomer.
    static constexpr std::size_t kRecordsKept = 60;

    FowlsBeastsTable() : BettingTable({.free = 5, .betting = 15, .result = 20}) {}

    static void add();

    std::vector<std::uint8_t> scene(ChairId chair) const override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onSceneTaken(TableContext& table, ChairId chair) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// For tests: the round's lamps.
    std::uint8_t targetLamp() const { return m_target; }
    std::uint8_t bonusLamp() const { return m_bonus; }
    std::uint8_t sharkExtra() const { return m_sharkExtra; }

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    bool canBank(const TableContext&, ChairId) const override { return false; }
    void onBankerCancelled(TableContext&, ChairId) override {}

private:
    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) override;
    Score bankerScore() const override { return 0; }
    bool onClear(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    bool onRepeat(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    RAZADIDUDOVOZA::AreaScores wireTotals() const;
    RAZADIDUDOVOZA::AreaScores wireStakes(ChairId chair) const;

    std::uint8_t m_target = 0;
    std::uint8_t m_bonus = 0;
    std::uint8_t m_sharkExtra = 0;
    /// The result phase's changes, booked when it ends.
    std::vector<Score> m_changes = std::vector<Score>(BANKER::kChairCount);
    bool m_unbooked = false;
    /// Each chair's stakes of the last round, which a repeat stakes again.
    std::vector<Stakes> m_last = std::vector<Stakes>(BANKER::kChairCount);
    std::vector<RAZADIDUDOVOZA::ResultType> m_records;
};

} // namespace standin::fowlsbeasts
