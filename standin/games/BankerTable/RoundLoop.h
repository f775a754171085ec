#pragma once

#include "Classes/Games/BankerTable/BankerQueue.h"
#include "Classes/Games/BankerTable/Protocol.h"
#include "standin/room/TableGame.h"

#include <cstdint>
#include <functional>

namespace standin::banker {

/// The endless round of a betting table: free, betting, result, each for its seconds, with the seconds left kept
/// for a player who joins; and the banker seat with its queue, handed on between rounds. A table derives from it
/// and says what each phase sends and how a round pays.
class RoundLoop : public TableGame {
public:
    struct Seconds {
        std::uint8_t free = 5;
        std::uint8_t betting = 10;
        std::uint8_t result = 25;
    };
    /// A banker sits at most this many rounds while somebody waits.
    static constexpr std::uint8_t kBankerRounds = 3;

    explicit RoundLoop(Seconds seconds) : m_seconds(seconds) {}

    std::uint16_t minimumPlayers() const override { return 1; }
    std::uint8_t gameStatus() const override { return m_status; }
    /// The rounds never wait for anybody: the first one seated starts them.
    bool continuous() const override { return true; }
    void onStart(TableContext& table) override;
    void onJoin(TableContext& table, ChairId chair) override;
    void onLeave(TableContext& table, ChairId chair) override;

    std::uint8_t secondsLeft() const { return m_secondsLeft; }
    ChairId bankerChair() const { return m_banker; }
    const BANKER::BankerQueue& queue() const { return m_queue; }

protected:
    virtual void onFree(TableContext& table) = 0;
    virtual void onBetting(TableContext& table) = 0;
    virtual void onResult(TableContext& table) = 0;
    /// A banker change for the table: its record to everybody.
    virtual void onBankerChanged(TableContext& table) = 0;
    /// Whether the chair may sit as banker now (its gold against the condition).
    virtual bool canBank(const TableContext& table, ChairId chair) const = 0;
    /// Sub 108 to everybody: the chair left the queue. Each table builds its own record.
    virtual void onBankerCancelled(TableContext& table, ChairId chair) = 0;

    /// Client subs 2 and 3, and the grab: the queue's messages go out from here.
    void apply(TableContext& table, ChairId chair);
    void cancel(TableContext& table, ChairId chair);
    /// A phase of another length than the table's own: a table whose result runs longer with what it shows.
    void setSecondsLeft(std::uint8_t seconds) { m_secondsLeft = seconds; }
    /// Puts a queued chair first; false when it is not queued.
    bool moveToTop(ChairId chair);
    /// The banker gives up the seat to the first in line: at once between rounds, else when the round ends.
    void yieldSeat(TableContext& table);

    TableContext* m_table = nullptr;
    std::uint8_t m_status = BANKER::GS_FREE;
    ChairId m_banker = kNoChair;
    std::uint32_t m_bankerRounds = 0;
    BANKER::BankerQueue m_queue;

private:
    void enter(TableContext& table, std::uint8_t status);
    void tick(TableContext& table, std::uint64_t phase);
    /// Between rounds: the banker who sat long enough, stepped down or left gives the seat to the first in line.
    void handOn(TableContext& table);

    Seconds m_seconds;
    std::uint8_t m_secondsLeft = 0;
    std::uint64_t m_phase = 0;
    bool m_bankerLeaving = false;
};

} // namespace standin::banker
