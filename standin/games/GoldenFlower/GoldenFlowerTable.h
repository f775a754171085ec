#pragma once

#include "Classes/Games/GoldenFlower/Messages.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <vector>

namespace standin::goldenflower {

/// One golden-flower table: it deals three cards a chair, takes the bets in turn, judges comparisons and the
/// showdown with the client's own rules, and pays the pot to the last hand standing. Robots play their chairs
/// through `GoldenFlowerRobot`, from their own cards alone.
class GoldenFlowerTable final : public TableGame {
public:
    static constexpr Score kCellScore = 10;
    /// The ceiling of one bet: a player who has not looked bets at most half of it.
    static constexpr Score kMaxScore = 100 * kCellScore;
    /// The client deals for about this long before the first turn.
    static constexpr double kDealSeconds = 2.5;
    static constexpr double kRobotSeconds = 1.2;
    /// A comparison and a showdown are shown for this long before play goes on.
    static constexpr double kCompareSeconds = 3;
    /// A player who does nothing on his turn gives up after this long (his client gives up sooner).
    static constexpr double kTurnSeconds = 13;
    /// After this many bets the system asks for the showdown, so that every hand ends.
    static constexpr std::uint8_t kMaxBets = 24;

    /// Registers the table for golden flower's rooms, unless their kind has a class already.
    static void add();

    std::uint8_t gameStatus() const override { return m_status; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// For tests.
    const SANSHUN::Hand& hand(ChairId chair) const { return m_hands[chair]; }
    void setHand(ChairId chair, const SANSHUN::Hand& hand) { m_hands[chair] = hand; }
    ChairId currentChair() const { return m_current; }
    bool inHand(ChairId chair) const { return chair < SANSHUN::kChairCount && m_live[chair]; }
    Score tableScore(ChairId chair) const { return m_total[chair]; }
    Score times() const { return m_times; }

private:
    static constexpr Score kMaxTimes = kMaxScore / 2 / kCellScore;

    bool onBet(TableContext& table, ChairId chair, const SANSHUN::CMD_C_AddScore& bet);
    bool onGiveUp(TableContext& table, ChairId chair);
    bool onCompare(TableContext& table, ChairId chair, ChairId target);
    bool onLook(TableContext& table, ChairId chair);
    bool onOpen(TableContext& table, ChairId chair);
    /// The stake of a comparison or showdown, echoed with the turn kept by the chair that put it in.
    void stake(TableContext& table, ChairId chair, SANSHUN::BetFlag flag);
    void takeOut(ChairId chair) { m_live[chair] = false; }
    /// After a chair left the turn: the turn moves on, or the hand ends with one player left.
    void passTurn(TableContext& table, ChairId from);
    void showdown(TableContext& table, ChairId opener, bool system);
    void finish(TableContext& table);
    /// When the current chair is a robot it acts after `seconds`; a person gives up once the turn runs out.
    void prompt(TableContext& table, double seconds);
    void robotMove(TableContext& table, ChairId chair);
    ChairId nextLive(ChairId from) const;
    ChairId previousLive(ChairId from) const;
    std::uint8_t liveCount() const;
    Score betUnit(ChairId chair) const { return kCellScore * m_times * (m_looked[chair] ? 2 : 1); }

    std::uint8_t m_status = SANSHUN::GS_T_FREE;
    std::array<SANSHUN::Hand, SANSHUN::kChairCount> m_hands{};
    std::array<bool, SANSHUN::kChairCount> m_dealt{};
    std::array<bool, SANSHUN::kChairCount> m_live{};
    std::array<bool, SANSHUN::kChairCount> m_looked{};
    std::array<Score, SANSHUN::kChairCount> m_total{};
    Score m_times = 1;
    ChairId m_banker = kNoChair;
    ChairId m_current = kNoChair;
    /// The chair that put in a comparison's or a showdown's stake and may now name whom.
    ChairId m_staked = kNoChair;
    SANSHUN::BetFlag m_stakeFlag = SANSHUN::BetFlag::Plain;
    std::uint8_t m_betCount = 0;
    ChairId m_lastBetChair = kNoChair;
    Score m_lastBet = 0;
    /// Counts steps, so that a pending robot move or time-out of an earlier step does nothing.
    std::uint64_t m_step = 0;
};

} // namespace standin::goldenflower
