/*
 * Plays one round after another: bets are gathered, a random slot settles them, and the gold moves
 * only when the next free phase starts. onBetting opens the bets and lets robots join, onBet
 * checks each player's bet, and onResult fills m_changes and raises m_unbooked. onFree then books
 * m_changes and clears the stakes, so between the two calls the results are known to the players
 * but not yet in their gold. scene and onSceneTaken rebuild the current state for a chair that
 * joins midway.
 */
#include "standin/games/BumperCar/BumperCarTable.h"

#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace standin::bumpercar {

using namespace PENGPENGCAR;
using banker::recordBytes;

void BumperCarTable::add() {
    BettingTable::add<BumperCarTable>(kKindID);
}

// The amount that bets may reach: a fixed sum while the system banks, otherwise the seated
// banker's current gold. With a seated banker but no table it is 0.
Score BumperCarTable::bankerScore() const {
    if (m_banker == kNoChair) return kSystemBankerScore;
    return m_table ? m_table->score(m_banker) : 0;
}

bool BumperCarTable::canBank(const TableContext& table, ChairId chair) const {
    return table.occupied(chair) && table.score(chair) >= kApplyCondition;
}

void BumperCarTable::onBankerCancelled(TableContext& table, ChairId chair) {
    table.broadcast(SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{chair}));
}

std::vector<std::uint8_t> BumperCarTable::scene(ChairId chair) const {
    const Score gold = m_table ? m_table->score(chair) : 0;
    if (m_status == GS_FREE)
        return recordBytes(CMD_S_StatusFree{.cbTimeLeave = secondsLeft(),
                                            .lUserMaxScore = gold,
                                            .wBankerUser = m_banker,
                                            .lBankerWinScore = m_bankerWinnings,
                                            .lBankerScore = bankerScore(),
                                            .bEnableSysBanker = 1,
                                            .lApplyBankerCondition = kApplyCondition,
                                            .lAreaLimitScore = kAreaLimit});
    // Betting and result phases share this snapshot, which adds the stakes to what the free phase
    // tells.
    CMD_S_StatusPlay play{.lUserMaxScore = gold,
                          .lApplyBankerCondition = kApplyCondition,
                          .lAreaLimitScore = kAreaLimit,
                          .wBankerUser = m_banker,
                          .lBankerWinScore = m_bankerWinnings,
                          .lBankerScore = bankerScore(),
                          .bEnableSysBanker = 1,
                          .cbTimeLeave = secondsLeft(),
                          .cbGameStatus = m_status};
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        play.lAllJettonScore[area] = m_areaTotals[area];
        // A chair number beyond the stakes is shown zeros instead of reading past the vector.
        play.lUserJettonScore[area] = chair < m_stakes.size() ? m_stakes[chair][area] : 0;
    }
    return recordBytes(play);
}

void BumperCarTable::onSceneTaken(TableContext& table, ChairId chair) {
    sendQueue(table, chair);
    std::size_t count = m_records.size();
    // In the result phase the running round enters the history only as its result shows.
    if (m_status == GS_GAME_END && count > 0) --count;
    std::vector<std::uint8_t> records;
    // Only the newest kRecordsKept rounds are told, oldest first, because m_records may hold up to
    // twice as many. With 100 rounds the loop runs from 36 to 99.
    for (std::size_t index = count > kRecordsKept ? count - kRecordsKept : 0; index < count; ++index) {
        tagServerGameRecord record;
        record.bWinner[winningArea(m_records[index]) - kFirstArea] = 1;
        const auto bytes = recordBytes(record);
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    if (!records.empty()) table.send(chair, SUB_S_SEND_RECORD, records);
}

void BumperCarTable::onLeave(TableContext& table, ChairId chair) {
    // Whoever sits down next inherits no change of this round.
    if (chair < m_changes.size()) m_changes[chair] = 0;
    BettingTable::onLeave(table, chair);
}

void BumperCarTable::onFree(TableContext& table) {
    // The round ends with its result phase: its changes are booked before the next round is announced.
    if (m_unbooked) {
        // Lowered so that each result is booked once; in a free phase without a preceding result
        // nothing is booked.
        m_unbooked = false;
        table.conclude(m_changes);
    }
    // The stakes last until here because scene still shows them during the result phase.
    clearStakes();
    keepRobotQueued(table);
    sendToPlayers(table, SUB_S_GAME_FREE, [this](ChairId) { return CMD_S_GameFree{.cbTimeLeave = secondsLeft()}; });
}

void BumperCarTable::onBetting(TableContext& table) {
    // The factor is 2 * 39 = 78. Against the system's 100,000,000 the test holds up to 1,282,051
    // (times 78 is 99,999,978) and fails from 1,282,052 on.
    openBetting<CMD_S_GameStart>(table, kRobotBetSeconds, [this, &table] {
        // Robots leave half of what the banker covers to the players.
        robotBurst(table, table.random(), 3, kRobotChips,
                   [this](Score all) { return mulScore(all, 2 * kTopMultiple) <= bankerScore(); });
    });
}

// Returns false only for a payload that does not decode; a bet that breaks a limit still counts as
// a handled message.
bool BumperCarTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    takeBet<CMD_S_PlaceJetton, CMD_S_PlaceJettonFail>(
        table, chair, bet->cbJettonArea, bet->lJettonScore, table.isRobot(chair),
        [&](Score own, Score all) { return own <= table.score(chair) && own <= kAreaLimit && all <= bankerScore(); });
    return true;
}

void BumperCarTable::onResult(TableContext& table) {
    // Slots count from 1, so the remainder 0 to kSlotCount - 1 is moved up by one.
    m_slot = static_cast<std::uint8_t>(1 + table.random()() % kSlotCount);
    const std::size_t winner = winningArea(m_slot) - kFirstArea;
    Score bankerChange = 0;
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair) {
        m_changes[chair] = roundChange(m_slot, m_stakes[chair]);
        // The bank takes the opposite of every chair's change: players at +300 and -100 leave it
        // at -200.
        bankerChange = subScore(bankerChange, m_changes[chair]);
    }
    // Added rather than assigned, because the loop has already written the banker chair's own
    // change. When the system banks, no chair receives the bank's side.
    if (m_banker != kNoChair) m_changes[m_banker] = addScore(m_changes[m_banker], bankerChange);
    m_bankerRoundScore = bankerChange;
    m_bankerWinnings = addScore(m_bankerWinnings, bankerChange);
    ++m_bankerRounds;
    m_unbooked = true;
    m_records.push_back(m_slot);
    // Trimming waits until 129 rounds are held and then keeps the newest 64, so the vector is not
    // shifted every round.
    if (m_records.size() > 2 * kRecordsKept) m_records.erase(m_records.begin(), m_records.end() - kRecordsKept);
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (!table.occupied(chair) || table.isRobot(chair)) continue;
        table.send(chair, SUB_S_GAME_END,
                   recordBytes(CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                                             .cbCarSlot = m_slot,
                                             .lBankerScore = bankerChange,
                                             .lUserScore = m_changes[chair],
                                             .lUserReturnScore = m_stakes[chair][winner],
                                             .lBankerSecondScore = 0}));
    }
}

} // namespace standin::bumpercar
