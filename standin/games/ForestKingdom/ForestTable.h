#pragma once

#include "Classes/Games/ForestKingdom/Messages.h"
#include "standin/games/BankerTable/BettingTable.h"

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace standin::forest {

/// The forest wheel of up to 100 players: no banker seat, robots betting random chips on random items through each
/// betting phase, and a result drawn each round, mostly a single animal and now and then one of the five prize
/// modes. Each winning item pays its stake times its multiplier.
class ForestTable final : public banker::RoundLoop {
public:
    static constexpr std::uint8_t kFreeSeconds = 8;
    static constexpr std::uint8_t kBettingSeconds = 15;
    static constexpr std::uint8_t kResultSeconds = 15;
    static constexpr std::uint8_t kLightSeconds = 7;
    static constexpr std::int64_t kAnimalLimit = 5'000'000;
    static constexpr std::int64_t kSideLimit = 10'000'000;
    static constexpr double kRobotBetSeconds = 0.5;
    static constexpr std::size_t kKeptRecords = 20;

    using Stakes = std::array<std::int64_t, FORESETKINGDOM::kItemCount>;

    ForestTable() : RoundLoop({.free = kFreeSeconds, .betting = kBettingSeconds, .result = kResultSeconds}) {}

    static void add();

    void onStart(TableContext& table) override;
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    /// A newcomer hears every round whose result phase is over.
    void onSceneTaken(TableContext& table, ChairId chair) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// For tests: the round's result and side, the multipliers, and what each item of a chair brings back.
    const FORESETKINGDOM::tagResult& result() const { return m_result; }
    std::int32_t side() const { return m_side; }
    std::int32_t multiplier(std::size_t item) const { return m_multipliers[item]; }
    std::int64_t stake(ChairId chair, std::size_t item) const { return m_stakes[chair][item]; }
    /// The round's pay of a chair's stakes: each winning item its stake times its multiplier, less all stakes.
    static std::int64_t change(const Stakes& stakes, const std::array<std::int32_t, FORESETKINGDOM::kItemCount>& mult,
                               const FORESETKINGDOM::tagResult& result, std::int32_t side);
    /// Forces the next result, for tests.
    void setNextResult(const FORESETKINGDOM::tagResult& result, std::int32_t side) {
        m_forced = result;
        m_forcedSide = side;
        m_hasForced = true;
    }

protected:
    void onFree(TableContext& table) override;
    void onBetting(TableContext& table) override;
    void onResult(TableContext& table) override;
    void onBankerChanged(TableContext&) override {}
    bool canBank(const TableContext&, ChairId) const override { return false; }
    void onBankerCancelled(TableContext&, ChairId) override {}

private:
    struct Record {
        FORESETKINGDOM::tagResult result;
        std::int32_t side = 0;
    };

    bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    void onClear(TableContext& table, ChairId chair);
    void echo(TableContext& table, std::size_t item, ChairId except);
    void robotsBet(TableContext& table, std::uint64_t round);
    void drawResult();
    std::int64_t limit(std::size_t item) const;
    /// The items of a start or a scene: each with its multiplier and limit.
    template <class Items> void fillItems(Items& record) const;
    std::int64_t total(std::size_t item) const;
    std::int64_t ownSum(ChairId chair) const;

    std::vector<Stakes> m_stakes = std::vector<Stakes>(FORESETKINGDOM::kChairCount);
    std::array<std::int32_t, FORESETKINGDOM::kItemCount> m_multipliers{};
    std::int32_t m_red = 8, m_green = 8;
    FORESETKINGDOM::tagResult m_result;
    std::int32_t m_side = 0;
    std::vector<std::int64_t> m_changes = std::vector<std::int64_t>(FORESETKINGDOM::kChairCount);
    std::deque<Record> m_records;
    std::uint64_t m_round = 0;
    std::mt19937_64 m_random;
    FORESETKINGDOM::tagResult m_forced;
    std::int32_t m_forcedSide = 0;
    bool m_hasForced = false;
};

} // namespace standin::forest
