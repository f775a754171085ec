#pragma once

#include "libQuenmarix/Wire/Saturating.h"
#include "standin/games/BankerTable/RoundLoop.h"
#include "standin/room/TableGames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace standin::banker {

/// A record as the bytes a table sends.
template <class R> std::vector<std::uint8_t> recordBytes(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

/// A betting table of `Areas` areas numbered from `First`: the round loop with every chair's stakes and the areas'
/// totals, the robot that keeps waiting for the banker seat, and the queue told to a newcomer.
template <std::size_t Areas, std::uint8_t First> class BettingTable : public RoundLoop {
public:
    using Stakes = std::array<Score, Areas>;
    static constexpr std::uint8_t kLast = static_cast<std::uint8_t>(First + Areas - 1);

    using RoundLoop::RoundLoop;

    /// Registers `Table` for the rooms of the kind: two tables of 100 chairs, robots filling one.
    template <class Table> static void add(std::uint16_t kind) {
        auto& games = TableGames::shared();
        if (games.has(kind)) return;
        RoomServer::Options options;
        options.tableCount = 2;
        options.chairCount = BANKER::kChairCount;
        options.robotTables = 1;
        games.add(kind, {options, [] { return std::make_unique<Table>(); }});
    }

    /// For tests: a chair's stake on an area.
    Score stake(ChairId chair, std::uint8_t area) const {
        if (chair >= m_stakes.size() || area < First || area > kLast) return 0;
        return m_stakes[chair][area - First];
    }
    /// Client subs 1-3: a bet, and the banker queue's application and cancel, which carry nothing.
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override {
        switch (sub) {
        case BANKER::SUB_C_PLACE_JETTON: return onBet(table, chair, payload);
        case BANKER::SUB_C_APPLY_BANKER:
            if (!payload.empty()) return false;
            apply(table, chair);
            return true;
        case BANKER::SUB_C_CANCEL_BANKER:
            if (!payload.empty()) return false;
            cancel(table, chair);
            return true;
        default: return true;
        }
    }
    /// A player who leaves forfeits the round's bets unpaid, so that whoever sits down next inherits none.
    void onLeave(TableContext& table, ChairId chair) override {
        if (chair < m_stakes.size()) m_stakes[chair].fill(0);
        RoundLoop::onLeave(table, chair);
    }

protected:
    /// A bet (client sub 1): false only when it cannot be decoded.
    virtual bool onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) = 0;
    /// What the banker seat covers: the system's, or the gold of the player who sits there.
    virtual Score bankerScore() const = 0;

    /// The new banker to everybody, with its winnings started again, and a robot back in line.
    void onBankerChanged(TableContext& table) override {
        m_bankerWinnings = 0;
        table.broadcast(BANKER::SUB_S_CHANGE_BANKER, recordBytes(BANKER::CMD_S_ChangeBanker{
                                                         .wBankerUser = m_banker, .lBankerScore = bankerScore()}));
        // The seat may change hands in the middle of the free phase, when the robot that waited took it.
        keepRobotQueued(table);
    }

    /// Each player at the table hears the record `make` builds for its chair; robots hear nothing.
    template <class Make> void sendToPlayers(TableContext& table, std::uint16_t sub, Make make) {
        for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
            if (!table.occupied(chair) || table.isRobot(chair)) continue;
            table.send(chair, sub, recordBytes(make(chair)));
        }
    }
    /// A new betting phase: each player hears `Start` with the banker and its own gold as the most it may stake,
    /// and the robots bet in bursts, one every `robotSeconds`, until the phase ends.
    template <class Start> void openBetting(TableContext& table, double robotSeconds, std::function<void()> burst) {
        ++m_round;
        sendToPlayers(table, BANKER::SUB_S_GAME_START, [&](ChairId chair) {
            return Start{.wBankerUser = m_banker,
                         .lBankerScore = bankerScore(),
                         .lUserMaxScore = table.score(chair),
                         .cbTimeLeave = secondsLeft()};
        });
        robotsEvery(table, robotSeconds, std::move(burst));
    }
    /// `burst` every `seconds` while this round's betting phase runs.
    void robotsEvery(TableContext& table, double seconds, std::function<void()> burst) {
        const std::uint64_t round = m_round;
        table.after(seconds, [this, &table, seconds, round, burst = std::move(burst)]() mutable {
            if (round != m_round || m_status != BANKER::GS_PLACE_JETTON) return;
            burst();
            robotsEvery(table, seconds, std::move(burst));
        });
    }
    /// `count` robots, each on a random chair, area and one of `chips`, bet as a player would (the banker does
    /// not); `fits` (all bets with the chip) says whether the robots still leave the table room for it.
    template <class Chips, class Fits>
    void robotBurst(TableContext& table, std::mt19937_64& random, int count, const Chips& chips, Fits fits) {
        for (int bet = 0; bet < count; ++bet) {
            const auto chair = static_cast<ChairId>(random() % table.chairCount());
            if (!table.isRobot(chair) || chair == m_banker) continue;
            const auto area = static_cast<std::uint8_t>(First + random() % Areas);
            const Score chip = chips[random() % chips.size()];
            if (!fits(addScore(allBets(), chip))) continue;
            onBet(table, chair, recordBytes(BANKER::CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip}));
        }
    }
    /// A bet on an area of the table: one outside the areas or of no score is dropped; one out of the betting
    /// phase, from the banker or that `fits` (own sum and all bets with it) refuses the chair hears back as
    /// `Fail`; any other is booked and echoed to everybody as `Place`, with the robot flag `flagged`.
    template <class Place, class Fail, class Fits>
    void takeBet(TableContext& table, ChairId chair, std::uint8_t area, Score score, bool flagged, Fits fits) {
        if (area < First || area > kLast || score <= 0) return;
        const bool open = m_status == BANKER::GS_PLACE_JETTON && chair != m_banker && chair < m_stakes.size();
        if (!open || !fits(addScore(ownSum(chair), score), addScore(allBets(), score))) {
            table.send(chair, BANKER::SUB_S_PLACE_JETTON_FAIL,
                       recordBytes(Fail{.wPlaceUser = chair, .lJettonArea = area, .lPlaceScore = score}));
            return;
        }
        book(chair, area, score);
        table.broadcast(
            BANKER::SUB_S_PLACE_JETTON,
            recordBytes(Place{.wChairID = chair, .cbJettonArea = area, .lJettonScore = score, .cbAndroid = flagged}));
    }

    Score ownSum(ChairId chair) const {
        return std::accumulate(m_stakes[chair].begin(), m_stakes[chair].end(), Score{0});
    }
    Score allBets() const { return std::accumulate(m_areaTotals.begin(), m_areaTotals.end(), Score{0}); }
    void clearStakes() {
        for (auto& stakes : m_stakes)
            stakes.fill(0);
        m_areaTotals.fill(0);
    }
    void book(ChairId chair, std::uint8_t area, Score score) {
        m_stakes[chair][area - First] = addScore(m_stakes[chair][area - First], score);
        m_areaTotals[area - First] = addScore(m_areaTotals[area - First], score);
    }
    /// A robot that is neither banker nor queued applies, so that one always waits.
    void keepRobotQueued(TableContext& table) {
        for (const ChairId queued : m_queue.chairs())
            if (table.isRobot(queued)) return;
        for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
            if (!table.isRobot(chair) || chair == m_banker || m_queue.contains(chair)) continue;
            apply(table, chair);
            if (m_queue.contains(chair)) return;
        }
    }
    /// The queue, in order, as the applications a newcomer did not hear.
    void sendQueue(TableContext& table, ChairId chair) {
        for (const ChairId queued : m_queue.chairs()) {
            table.send(chair, BANKER::SUB_S_APPLY_BANKER, recordBytes(BANKER::CMD_S_ApplyBanker{queued}));
        }
    }

    std::vector<Stakes> m_stakes = std::vector<Stakes>(BANKER::kChairCount);
    Stakes m_areaTotals{};
    Score m_bankerWinnings = 0;
    Score m_bankerRoundScore = 0;
    /// Counts betting phases, so that a robot's pending bet of an ended one does nothing.
    std::uint64_t m_round = 0;
};

/// A betting table that draws from a generator of its own, seeded once from the room's, so that its robots' endless
/// bets leave the draws of the room's other tables as they were.
template <std::size_t Areas, std::uint8_t First> class SeededBettingTable : public BettingTable<Areas, First> {
public:
    using BettingTable<Areas, First>::BettingTable;

    void onStart(TableContext& table) override {
        m_random.seed(table.random()());
        BettingTable<Areas, First>::onStart(table);
    }

protected:
    std::mt19937_64 m_random;
};

} // namespace standin::banker
