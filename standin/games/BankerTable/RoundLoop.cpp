/*
 * Drives a table through its phases with one-second timers and hands the banker seat on. enter
 * switches the phase, runs the table's hook for it and starts tick, which counts down and calls
 * enter for the next one. handOn runs before each free phase, and also when the banker yields
 * during one; it picks from the queue that apply and cancel maintain.
 */
#include "standin/games/BankerTable/RoundLoop.h"

namespace standin::banker {

using namespace BANKER;

void RoundLoop::onStart(TableContext& table) {
    m_table = &table;
    enter(table, GS_FREE);
}

void RoundLoop::onJoin(TableContext& table, ChairId) {
    if (m_table == nullptr) onStart(table);
}

void RoundLoop::enter(TableContext& table, std::uint8_t status) {
    if (status == GS_FREE) handOn(table);
    m_status = status;
    m_secondsLeft = status == GS_FREE           ? m_seconds.free
                    : status == GS_PLACE_JETTON ? m_seconds.betting
                                                : m_seconds.result;
    // The new number makes a tick still pending from an earlier phase do nothing. The seconds are
    // set before the hook runs, so a hook can replace them with setSecondsLeft.
    const std::uint64_t phase = ++m_phase;
    if (status == GS_FREE)
        onFree(table);
    else if (status == GS_PLACE_JETTON)
        onBetting(table);
    else
        onResult(table);
    table.after(1, [this, &table, phase] { tick(table, phase); });
}

void RoundLoop::tick(TableContext& table, std::uint64_t phase) {
    if (phase != m_phase) return;
    // With 5 seconds the ticks leave 4, 3, 2 and 1, and the fifth one moves on to the next phase.
    if (m_secondsLeft > 1) {
        --m_secondsLeft;
        table.after(1, [this, &table, phase] { tick(table, phase); });
        return;
    }
    enter(table, m_status == GS_FREE ? GS_PLACE_JETTON : m_status == GS_PLACE_JETTON ? GS_GAME_END : GS_FREE);
}

void RoundLoop::handOn(TableContext& table) {
    const bool seated = m_banker == kNoChair || table.occupied(m_banker);
    const bool due = m_bankerLeaving || !seated || (m_banker != kNoChair && m_bankerRounds >= kBankerRounds) ||
                     (m_banker != kNoChair && !canBank(table, m_banker));
    if (m_banker != kNoChair && !due) return;
    // The first in line who still sits and has the gold; the system takes the seat when nobody does.
    ChairId next = kNoChair;
    while (m_queue.size() > 0) {
        const ChairId first = m_queue.chairs().front();
        // Taken out before the check, so the loop ends even when nobody in the queue qualifies.
        m_queue.remove(first);
        if (table.occupied(first) && canBank(table, first)) {
            next = first;
            break;
        }
        onBankerCancelled(table, first);
    }
    // The system keeps the seat without a message, and its round count runs on.
    if (next == kNoChair && m_banker == kNoChair) return;
    // A banker who is due goes even when the queue yields nobody; kNoChair then gives the seat to
    // the system.
    m_banker = next;
    m_bankerRounds = 0;
    m_bankerLeaving = false;
    onBankerChanged(table);
}

void RoundLoop::apply(TableContext& table, ChairId chair) {
    if (chair == m_banker || !canBank(table, chair) || !m_queue.add(chair)) return;
    const auto record = encodeRecord(CMD_S_ApplyBanker{chair});
    table.broadcast(SUB_S_APPLY_BANKER, record);
}

void RoundLoop::yieldSeat(TableContext& table) {
    m_bankerLeaving = true;
    if (m_status == GS_FREE) handOn(table);
}

void RoundLoop::cancel(TableContext& table, ChairId chair) {
    // A banker steps down between rounds.
    if (chair == m_banker) return yieldSeat(table);
    if (!m_queue.remove(chair)) return;
    onBankerCancelled(table, chair);
}

bool RoundLoop::moveToTop(ChairId chair) {
    if (!m_queue.contains(chair)) return false;
    m_queue.moveToTop(chair);
    return true;
}

void RoundLoop::onLeave(TableContext& table, ChairId chair) {
    if (chair == m_banker) m_bankerLeaving = true;
    cancel(table, chair);
}

} // namespace standin::banker
