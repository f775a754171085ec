#include "standin/games/BumperCar/BumperCarTable.h"

#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace standin::bumpercar {

using namespace PENGPENGCAR;
using banker::recordBytes;

void BumperCarTable::add() {
    BettingTable::add<BumperCarTable>(kKindID);
}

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
        m_unbooked = false;
        table.conclude(m_changes);
    }
    clearStakes();
    keepRobotQueued(table);
    for (ChairId chair = 0; chair < table.chairCount(); ++chair)
        if (table.occupied(chair) && !table.isRobot(chair))
            table.send(chair, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = secondsLeft()}));
}

void BumperCarTable::onBetting(TableContext& table) {
    ++m_round;
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (!table.occupied(chair) || table.isRobot(chair)) continue;
        table.send(chair, SUB_S_GAME_START,
                   recordBytes(CMD_S_GameStart{.wBankerUser = m_banker,
                                               .lBankerScore = bankerScore(),
                                               .lUserMaxScore = table.score(chair),
                                               .cbTimeLeave = secondsLeft()}));
    }
    const std::uint64_t round = m_round;
    table.after(kRobotBetSeconds, [this, &table, round] { robotsBet(table, round); });
}

void BumperCarTable::robotsBet(TableContext& table, std::uint64_t round) {
    if (round != m_round || m_status != GS_PLACE_JETTON) return;
    auto& random = table.random();
    for (int bet = 0; bet < 3; ++bet) {
        const auto chair = static_cast<ChairId>(random() % table.chairCount());
        if (!table.isRobot(chair) || chair == m_banker) continue;
        const auto area = static_cast<std::uint8_t>(kFirstArea + random() % kAreaCount);
        const Score chip = kRobotChips[random() % kRobotChips.size()];
        if (mulScore(addScore(allBets(), chip), 2 * kTopMultiple) > bankerScore()) continue;
        onBet(table, chair, recordBytes(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip}));
    }
    table.after(kRobotBetSeconds, [this, &table, round] { robotsBet(table, round); });
}

bool BumperCarTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    const std::uint8_t area = bet->cbJettonArea;
    const Score score = bet->lJettonScore;
    if (!inRange(area, kFirstArea, kLastArea) || score <= 0) return true;
    const auto refuse = [&] {
        table.send(chair, SUB_S_PLACE_JETTON_FAIL,
                   recordBytes(CMD_S_PlaceJettonFail{.wPlaceUser = chair, .lJettonArea = area, .lPlaceScore = score}));
        return true;
    };
    if (m_status != GS_PLACE_JETTON || chair == m_banker || chair >= m_stakes.size()) return refuse();
    const Score own = addScore(ownSum(chair), score);
    if (own > table.score(chair) || own > kAreaLimit || addScore(allBets(), score) > bankerScore()) return refuse();
    book(chair, area, score);
    table.broadcast(
        SUB_S_PLACE_JETTON,
        recordBytes(CMD_S_PlaceJetton{
            .wChairID = chair, .cbJettonArea = area, .lJettonScore = score, .cbAndroid = table.isRobot(chair)}));
    return true;
}

void BumperCarTable::onResult(TableContext& table) {
    m_slot = static_cast<std::uint8_t>(1 + table.random()() % kSlotCount);
    const std::size_t winner = winningArea(m_slot) - kFirstArea;
    Score bankerChange = 0;
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair) {
        m_changes[chair] = roundChange(m_slot, m_stakes[chair]);
        bankerChange = subScore(bankerChange, m_changes[chair]);
    }
    if (m_banker != kNoChair) m_changes[m_banker] = addScore(m_changes[m_banker], bankerChange);
    m_bankerRoundScore = bankerChange;
    m_bankerWinnings = addScore(m_bankerWinnings, bankerChange);
    ++m_bankerRounds;
    m_unbooked = true;
    m_records.push_back(m_slot);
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
