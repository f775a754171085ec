#pragma once

#include "Classes/Games/Landlord/Messages.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <vector>

namespace standin::landlord {

/// One Landlord table: it deals, runs the bidding, judges each play with the client's own rules and scores the hand.
/// Robots play their chairs through `LandlordRobot`, from their own cards alone.
class LandlordTable final : public TableGame {
public:
    /// Seconds: out card, call, start, first turn. None is zero, so every clock the client shows runs.
    static constexpr LANDLORD::tagGameTimes kTimes{20, 15, 30, 30};
    static constexpr std::int32_t kBaseScore = 10;
    /// The client deals for about this long; robots wait for it before they bid.
    static constexpr double kDealSeconds = 3;
    static constexpr double kRobotSeconds = 1;

    /// Registers the table for Landlord's rooms, unless their kind has a class already.
    static void add();

    std::uint16_t minimumPlayers() const override { return LANDLORD::kChairCount; }
    std::uint8_t gameStatus() const override { return m_status; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// For tests: a chair's cards, sorted, and the chair whose turn it is.
    std::span<const std::uint8_t> hand(ChairId chair) const { return m_hands[chair]; }
    ChairId currentChair() const { return m_current; }
    ChairId lordChair() const { return m_lord; }
    std::span<const std::uint8_t> turnCards() const { return m_turnCards; }

private:
    void deal(TableContext& table);
    bool onBid(TableContext& table, ChairId chair, std::uint8_t bid);
    void makeLord(TableContext& table);
    bool onPlay(TableContext& table, ChairId chair, std::span<const std::uint8_t> cards);
    bool onPass(TableContext& table, ChairId chair);
    void conclude(TableContext& table, ChairId winner);
    /// When the current chair is a robot, it acts after `seconds`; any later step cancels that.
    void prompt(TableContext& table, double seconds);
    ChairId next(ChairId chair) const { return static_cast<ChairId>((chair + 1) % LANDLORD::kChairCount); }

    std::uint8_t m_status = LANDLORD::GS_T_FREE;
    std::array<std::vector<std::uint8_t>, LANDLORD::kChairCount> m_hands;
    std::array<std::uint8_t, LANDLORD::kBottomCount> m_bottom{};
    ChairId m_current = kNoChair;
    ChairId m_firstBidder = 0;
    std::uint8_t m_bidsMade = 0;
    std::uint8_t m_topBid = 0;
    ChairId m_topBidder = kNoChair;
    std::array<std::uint8_t, LANDLORD::kChairCount> m_bids{};
    ChairId m_lord = kNoChair;
    std::vector<std::uint8_t> m_turnCards;
    ChairId m_turnWinner = kNoChair;
    std::int32_t m_bombCount = 0;
    std::array<std::uint8_t, LANDLORD::kChairCount> m_playCounts{};
    /// Counts steps, so that a robot's pending move of an earlier step does nothing.
    std::uint64_t m_step = 0;
};

} // namespace standin::landlord
