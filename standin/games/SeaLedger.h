#pragma once

#include "standin/room/TableGame.h"

#include <cstddef>
#include <vector>

namespace standin {

/// What every fish table is to its room: a sea that never stops, played from the first person who sits down, who
/// joins at once, as everybody after.
class SeaTable : public TableGame {
public:
    /// Bullets of one chair in flight at once; more shots are refused until some land.
    static constexpr std::size_t kMaxBulletsInFlight = 12;

    std::uint16_t minimumPlayers() const override { return 1; }
    void onStart(TableContext& table) override { onJoin(table, 0); }
    bool continuous() const override { return true; }
};

/// What a fish table owes the room's gold, chair by chair. Every shot's cost and every win adds up and goes into the
/// room's gold within the tick, so that a player who stands up has it all: the room may have given up the chair
/// before the table hears of the leave. A robot's changes wait until it leaves.
class SeaLedger {
public:
    explicit SeaLedger(std::size_t chairs) : m_chairs(chairs) {}

    /// Somebody sat down: nothing is owed yet.
    void open(ChairId chair) { m_chairs[chair] = Chair{.open = true}; }
    /// Books what is owed and closes the chair.
    void close(TableContext& table, ChairId chair) {
        book(table, chair);
        m_chairs[chair].open = false;
    }
    void add(TableContext& table, ChairId chair, Score change) {
        Chair& owed = m_chairs[chair];
        owed.due += change;
        if (table.isRobot(chair) || owed.pending) return;
        owed.pending = true;
        table.after(0, [this, &table, chair] {
            m_chairs[chair].pending = false;
            if (m_chairs[chair].open) book(table, chair);
        });
    }
    void book(TableContext& table, ChairId chair) {
        Chair& owed = m_chairs[chair];
        if (owed.due == 0) return;
        table.settle(chair, owed.due);
        owed.due = 0;
    }

private:
    struct Chair {
        bool open = false;
        bool pending = false;
        Score due = 0;
    };
    std::vector<Chair> m_chairs;
};

} // namespace standin
