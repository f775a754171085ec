/*
 * Runs the rounds of a table where bets are placed on the area of one drawn card. Stakes, robots'
 * included, pass through take, which checks them before booking. onResult draws the card and works
 * out each chair's change, but gold moves only later: in onFree for the whole table, or in onLeave
 * for a chair that goes earlier. m_unbooked marks the time between. onFree clears the stakes, and
 * onBetting starts a timer chain for the robots that ends with its round.
 */
#include "standin/games/SuitTable/SuitTable.h"

#include "Classes/Games/SuitTable/GameLogic.h"

#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>
#include <numeric>

namespace standin::suit {

using namespace FIVESTARS;
using banker::recordBytes;

namespace {

Score sum(const AreaScores& stakes) {
    return std::accumulate(stakes.begin(), stakes.end(), Score{0}, [](Score a, Score b) { return addScore(a, b); });
}

} // namespace

void SuitTable::add() {
    BettingTable::add<SuitTable>(kKindID);
}

// Multiplying before dividing keeps the tenths: 1'000 on the drawn suit gives 38'000 / 10 = 3'800,
// and 1'000 on a drawn joker gives 20'000. Stakes on the other areas add nothing.
Score SuitTable::returned(std::uint8_t card, const Stakes& stakes) {
    const Area area = areaOf(card);
    if (area == kJoker) return mulScore(stakes[kJoker], kJokerTimes);
    return mulScore(stakes[area], kSuitTenths) / 10;
}

ChairScores SuitTable::ownTotals() const {
    ChairScores totals{};
    std::copy_n(m_stakes.begin(), std::min(m_stakes.size(), totals.size()), totals.begin());
    return totals;
}

// Counted afresh from m_history at each call, so the counts start over together with the history.
AreaCounts SuitTable::areaHistory() const {
    AreaCounts counts{};
    for (const std::uint8_t card : m_history)
        ++counts[areaOf(card)];
    return counts;
}

// Unused places stay zero. The copy has no bound of its own and relies on onResult keeping
// m_history within kHistoryCards.
HistoryCards SuitTable::historyCards() const {
    HistoryCards cards{};
    std::copy(m_history.begin(), m_history.end(), cards.begin());
    return cards;
}

std::vector<std::uint8_t> SuitTable::scene(ChairId) const {
    if (m_status == GS_FREE) {
        return recordBytes(CMD_S_StatusFree{.cbTimeLeave = secondsLeft(),
                                            .cbHistory = historyCards(),
                                            .cbRound = m_roundNumber,
                                            .cbAreaHistory = areaHistory(),
                                            .limits = kLimits});
    }
    // Betting and result share this record; cbGameStatus tells the client which of the two it
    // joins.
    return recordBytes(CMD_S_StatusPlay{.cbTimeLeave = secondsLeft(),
                                        .cbGameStatus = m_status,
                                        .cbHistory = historyCards(),
                                        .cbRound = m_roundNumber,
                                        .nMultiple = kMultiple,
                                        .limits = kLimits,
                                        .cbAreaHistory = areaHistory()});
}

void SuitTable::chooseRobots(const TableContext& table) {
    // The pair stays while both are robots, so the repeater keeps having a last round of its own
    // to repeat.
    if (m_repeater != kNoChair && table.isRobot(m_repeater) && table.isRobot(m_taker)) return;
    // Otherwise both are picked anew from the lowest chairs: with robots on 2, 5 and 7, the
    // repeater is 2 and the taker 5. A lone robot becomes the repeater and leaves the taker at
    // kNoChair.
    m_repeater = m_taker = kNoChair;
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (!table.isRobot(chair)) continue;
        if (m_repeater == kNoChair) {
            m_repeater = chair;
        } else {
            m_taker = chair;
            return;
        }
    }
}

void SuitTable::onFree(TableContext& table) {
    // The round is booked before the free phase is told, so that the gold read then is the round's.
    if (m_unbooked) {
        m_unbooked = false;
        table.conclude(m_changes);
    }
    // A later repeat still works, because onResult has copied the stakes to m_previous.
    clearStakes();
    table.broadcast(SUB_S_GAME_FREE,
                    recordBytes(CMD_S_GameFree{.cbTimeLeave = secondsLeft(), .cbAreaHistory = areaHistory()}));
}

void SuitTable::onBetting(TableContext& table) {
    ++m_round;
    // This number is for the clients and wraps from 255 to 0; the robots' timers compare m_round
    // instead.
    ++m_roundNumber;
    table.broadcast(SUB_S_GAME_START, recordBytes(CMD_S_GameStart{.cbTimeLeave = secondsLeft(),
                                                                  .cbRound = m_roundNumber,
                                                                  .cbAreaHistory = areaHistory(),
                                                                  .nMultiple = kMultiple,
                                                                  .limits = kLimits}));
    chooseRobots(table);
    const std::uint64_t round = m_round;
    table.after(kRobotBetSeconds, [this, &table, round] { robotsBet(table, round); });
}

void SuitTable::robotsBet(TableContext& table, std::uint64_t round) {
    // A timer left from an earlier round, or firing after betting has closed, stops here without
    // setting another, which ends the chain.
    if (round != m_round || m_status != GS_PLACE_JETTON) return;
    auto& random = table.random();
    // The repeater places its last round again at the start, or one chip when it had none.
    if (m_repeater != kNoChair && ownSum(m_repeater) == 0) {
        if (sum(m_previous[m_repeater]) > 0) {
            // When take refuses, nothing is booked or told, and the next run tries again as the
            // chair's sum is still zero.
            if (take(table, m_repeater, m_previous[m_repeater])) tellDetain(table, SUB_S_CONTINUE_BET, m_repeater);
        } else {
            Stakes stakes{};
            stakes[random() % kAreaCount] = kRobotChips[0];
            const CMD_C_PlaceBet bet{.wChairID = m_repeater, .lBetScore = stakes};
            // Going through onBet puts the robot under the same limits as a player and tells the
            // table in the same way.
            onBet(table, m_repeater, recordBytes(bet));
        }
    }
    for (int bet = 0; bet < 3; ++bet) {
        const auto chair = static_cast<ChairId>(random() % table.chairCount());
        // Picks that hit no robot are dropped, so fewer robots mean fewer bets. The repeater is
        // left out because extra chips would enter m_previous and swell its repeated bet every
        // round.
        if (!table.isRobot(chair) || chair == m_repeater) continue;
        // The jokers' area draws a robot's chip less often.
        const std::size_t area = random() % 9 == 0 ? std::size_t{kJoker} : random() % 4;
        Stakes stakes{};
        stakes[area] = kRobotChips[random() % kRobotChips.size()];
        onBet(table, chair, recordBytes(CMD_C_PlaceBet{.wChairID = chair, .lBetScore = stakes}));
    }
    if (m_taker != kNoChair && ownSum(m_taker) > 0 && random() % 6 == 0)
        onTakeBack(table, m_taker, recordBytes(CMD_C_PlaceBet{.wChairID = m_taker, .lBetScore = m_stakes[m_taker]}));
    table.after(kRobotBetSeconds, [this, &table, round] { robotsBet(table, round); });
}

void SuitTable::onResult(TableContext& table) {
    const auto cards = CGameLogic::deck();
    m_card = cards[table.random()() % cards.size()];
    // A full history starts again with this card.
    if (m_history.size() >= kHistoryCards) m_history.clear();
    // Added before the record is built, so that cbAreaHistory already counts this card.
    m_history.push_back(m_card);
    CMD_S_GAMEEND end{.cbCard = m_card, .cbTimeLeave = secondsLeft(), .cbAreaHistory = areaHistory()};
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        // What comes back includes the stake, so the change subtracts everything staked: 1'000 on
        // the drawn suit and 1'000 on another give 3'800 back and a change of 1'800.
        const Score back = returned(m_card, m_stakes[chair]);
        m_changes[chair] = subScore(back, ownSum(chair));
        end.lFirstScore[chair] = m_changes[chair];
        end.lSecondScore[chair] = back;
        // Overwritten even when the chair staked nothing, so a player who sits out a round has
        // nothing to repeat in the next.
        m_previous[chair] = m_stakes[chair];
    }
    m_unbooked = true;
    table.broadcast(SUB_S_GAME_END, recordBytes(end));
}

void SuitTable::onLeave(TableContext& table, ChairId chair) {
    // A player who leaves before the round is booked has the result booked now, so that whoever sits down next
    // inherits none of it.
    if (m_unbooked && chair < m_changes.size() && m_changes[chair] != 0) {
        table.settle(chair, m_changes[chair]);
        // Zeroed so that conclude in onFree does not book the same change a second time.
        m_changes[chair] = 0;
    }
    if (chair < m_previous.size()) m_previous[chair] = {};
    BettingTable::onLeave(table, chair);
}

bool SuitTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                          std::span<const std::uint8_t> payload) {
    // The handlers return false only for a payload that does not decode; a refused bet is answered
    // and still returns true, as does an unknown sub.
    switch (sub) {
    case SUB_C_PLACE_BET: return onBet(table, chair, payload);
    case SUB_C_CONTINUE_BET: return onRepeat(table, chair, payload);
    case SUB_C_TAKE_BACK: return onTakeBack(table, chair, payload);
    default: return true;
    }
}

void SuitTable::refuse(TableContext& table, ChairId chair) {
    table.send(chair, SUB_S_PLACE_BET_FAIL, recordBytes(CMD_S_JettonFail{}));
}

bool SuitTable::take(TableContext& table, ChairId chair, const Stakes& stakes) {
    // Negative amounts must be ruled out before summing, or 5'000 on one area and -4'000 on
    // another would count as a stake of 1'000.
    if (m_status != GS_PLACE_JETTON || chair >= m_stakes.size() || !noneNegative(stakes)) return false;
    const Score stake = sum(stakes);
    // Stakes already placed this round count too: with 450'000 down, another 60'000 makes 510'000
    // and exceeds the user limit of 500'000.
    const Score own = addScore(ownSum(chair), stake);
    if (stake <= 0 || own > table.score(chair) || own > kLimits.lUserLimitScore) return false;
    // The limit holds for each chair's stake on an area, not for the whole table's. All areas are
    // checked before the first is booked, so a refused bet leaves nothing behind.
    for (std::size_t area = 0; area < kAreaCount; ++area)
        if (addScore(m_stakes[chair][area], stakes[area]) > kLimits.lAreaLimitScore[area]) return false;
    for (std::uint8_t area = 0; area < kAreaCount; ++area)
        if (stakes[area] > 0) book(chair, area, stakes[area]);
    return true;
}

bool SuitTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceBet>(payload);
    if (!bet) return false;
    // The bet is the sender's, whatever chair it names.
    if (bet->wChairID != chair || !take(table, chair, bet->lBetScore)) {
        refuse(table, chair);
        return true;
    }
    // Sent after take, so lUserBetScore already contains this bet, while lBetScore carries only
    // what was added.
    table.broadcast(
        SUB_S_PLACE_BET,
        recordBytes(CMD_S_UserPoint{.wChairID = chair, .lBetScore = bet->lBetScore, .lUserBetScore = ownTotals()}));
    return true;
}

bool SuitTable::onRepeat(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    if (!decodeRecord<CMD_C_ContinueBet>(payload)) return false;
    // The table repeats what it booked for the chair last round, not what the message claims.
    if (chair >= m_previous.size() || sum(m_previous[chair]) == 0 || !take(table, chair, m_previous[chair])) {
        refuse(table, chair);
        return true;
    }
    tellDetain(table, SUB_S_CONTINUE_BET, chair);
    return true;
}

bool SuitTable::onTakeBack(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto message = decodeRecord<CMD_C_PlaceBet>(payload);
    if (!message) return false;
    if (m_status != GS_PLACE_JETTON || message->wChairID != chair || chair >= m_stakes.size() || ownSum(chair) == 0) {
        refuse(table, chair);
        return true;
    }
    // The area totals must be reduced while the chair's stakes are still known, hence before the
    // fill. Everything the chair staked goes back, whatever amounts the message names.
    for (std::size_t area = 0; area < kAreaCount; ++area)
        m_areaTotals[area] = subScore(m_areaTotals[area], m_stakes[chair][area]);
    m_stakes[chair].fill(0);
    tellDetain(table, SUB_S_TAKE_BACK, chair);
    return true;
}

// Reports the totals as they stand, so callers change the stakes first.
void SuitTable::tellDetain(TableContext& table, std::uint16_t sub, ChairId chair) {
    table.broadcast(sub, recordBytes(CMD_S_UserContinueDetain{
                             .wChairID = chair, .lAllBetScore = m_areaTotals, .lUserBetScore = ownTotals()}));
}

} // namespace standin::suit
