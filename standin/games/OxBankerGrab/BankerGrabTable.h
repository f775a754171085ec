#pragma once

#include "Classes/Games/OxBankerGrab/Messages.h"
#include "Classes/Games/OxBankerGrab/Variant.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <vector>

namespace standin::oxbanker {

/// One banker-grab ox table (kinds 27 and 20): the chairs in turn are asked whether they grab the banker seat, the
/// others bet a quarter to all of the maximum, five cards each are dealt, every player opens, and each one is settled
/// against the banker with the clients' own rules. Robots grab, bet and open from their own cards.
class BankerGrabTable final : public TableGame {
public:
    /// The most a player may bet; the bet buttons offer its quarters.
    static constexpr Score kMaxBet = 40;
    static constexpr double kRobotSeconds = 1;
    /// The clients deal for about this long before robots open.
    static constexpr double kDealSeconds = 2.5;
    /// A player who lets a clock run out is answered for a little after it.
    static constexpr double kGraceSeconds = 3;

    explicit BankerGrabTable(const OXNEWFOUR::Variant& variant) : m_variant(variant) {}
    /// Registers both kinds' tables, unless their kinds have a class already. Kind 20's four-chair tables are played
    /// by two: chairs 1 and 3 are closed.
    static void add();

    std::uint8_t gameStatus() const override { return m_status; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;

    /// For tests.
    ChairId bankerChair() const { return m_banker; }
    ChairId callingChair() const { return m_calling; }
    const ox::Hand& hand(ChairId chair) const { return m_hands[chair]; }
    bool inDeal(ChairId chair) const { return m_playing[chair]; }
    Score bet(ChairId chair) const { return m_bets[chair]; }

private:
    template <std::size_t Lead> std::vector<std::uint8_t> sceneOf(ChairId chair) const;
    void askNext(TableContext& table);
    void onCall(TableContext& table, ChairId chair, bool grab);
    void startBets(TableContext& table);
    void onBet(TableContext& table, ChairId chair, Score bet);
    void deal(TableContext& table);
    void onOpen(TableContext& table, ChairId chair);
    void settle(TableContext& table);
    /// Runs `action` after `seconds` unless the table has moved on by then.
    void later(TableContext& table, double seconds, std::function<void()> action);
    double clockSeconds(std::uint32_t seconds) const { return seconds + kGraceSeconds; }
    /// Robots, and the table for a player who left, act without waiting for a clock.
    bool answersItself(TableContext& table, ChairId chair) const { return table.isRobot(chair) || m_gone[chair]; }

    const OXNEWFOUR::Variant& m_variant;
    std::uint8_t m_status = OXNEWFOUR::GS_TK_FREE;
    std::array<bool, OXNEWFOUR::kChairCount> m_playing{};
    /// Chairs whose player left during the deal: the table answers for them at once, and whoever sits there next
    /// watches the deal out.
    std::array<bool, OXNEWFOUR::kChairCount> m_gone{};
    std::array<bool, OXNEWFOUR::kChairCount> m_grabbed{};
    std::array<bool, OXNEWFOUR::kChairCount> m_opened{};
    std::array<Score, OXNEWFOUR::kChairCount> m_bets{};
    OXNEWFOUR::ChairHands m_hands{};
    std::vector<ChairId> m_callOrder;
    std::size_t m_nextCall = 0;
    ChairId m_calling = kNoChair;
    ChairId m_banker = kNoChair;
    std::uint64_t m_step = 0;
};

} // namespace standin::oxbanker
