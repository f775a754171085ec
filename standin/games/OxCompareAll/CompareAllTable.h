#pragma once

#include "Classes/Games/OxCompareAll/Messages.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace standin::oxcompare {

/// One compare-all ox table (kind 1003): five cards to every seated chair, each opens, and every hand is settled
/// against every other with the clients' own rules; a hand of ox-ox or better also wins from the jackpot. Robots
/// open after the deal.
class CompareAllTable final : public TableGame {
public:
    static constexpr Score kCellScore = 10;
    /// The clients deal for about this long before robots open.
    static constexpr double kDealSeconds = 3.5;
    static constexpr double kRobotSeconds = 0.6;
    /// A player who lets the countdown run out is opened for a little after it.
    static constexpr double kOpenSeconds = 12 + 3;
    /// What the jackpot pays for the two hands of these rules that win from it; nothing for any other.
    static constexpr Score kJackpotOxOx = 100;
    static constexpr Score kJackpotFiveFlowers = 300;
    static Score jackpotFor(std::uint8_t type);

    static void add();

    std::uint8_t gameStatus() const override { return m_status; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// For tests.
    const ox::Hand& hand(ChairId chair) const { return m_hands[chair]; }
    bool inDeal(ChairId chair) const { return m_playing[chair]; }

private:
    void onOpen(TableContext& table, ChairId chair);
    void settle(TableContext& table);

    std::uint8_t m_status = OXTB::GS_TK_FREE;
    std::array<bool, OXTB::kChairCount> m_playing{};
    std::array<bool, OXTB::kChairCount> m_opened{};
    /// Dealt in, and gone since; the hand is still settled.
    std::array<bool, OXTB::kChairCount> m_left{};
    OXTB::ChairHands m_hands{};
    /// The latest winners, newest last, for the snapshots.
    std::deque<OXTB::CajinInfo> m_winners;
    std::uint64_t m_step = 0;
};

} // namespace standin::oxcompare
