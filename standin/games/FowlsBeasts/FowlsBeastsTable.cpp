/*
 * Runs a lamp game without a banker, where players bet on areas, clear their bets or repeat those
 * of the round before. Bets enter through onBet and onRepeat and are kept per chair beside running
 * area totals. onResult draws the lamp and prepares m_changes, and onFree later books them, saves
 * the stakes in m_last for onRepeat and clears the table. In memory areas count from zero, while
 * messages use area numbers starting at kFirstArea.
 */
#include "standin/games/FowlsBeasts/FowlsBeastsTable.h"

#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>
#include <numeric>

namespace standin::fowlsbeasts {

using namespace RAZADIDUDOVOZA;
using banker::recordBytes;

void FowlsBeastsTable::add() {
    BettingTable::add<FowlsBeastsTable>(kKindID);
}

// Moves the totals up by kFirstArea, so that the receiver can index the array by area number;
// entries before the first area stay 0.
AreaScores FowlsBeastsTable::wireTotals() const {
    AreaScores totals{};
    std::copy(m_areaTotals.begin(), m_areaTotals.end(), totals.begin() + kFirstArea);
    return totals;
}

// The same shift for one chair's stakes. A chair beyond the stakes yields all zeros.
AreaScores FowlsBeastsTable::wireStakes(ChairId chair) const {
    AreaScores stakes{};
    if (chair < m_stakes.size()) std::copy(m_stakes[chair].begin(), m_stakes[chair].end(), stakes.begin() + kFirstArea);
    return stakes;
}

std::vector<std::uint8_t> FowlsBeastsTable::scene(ChairId chair) const {
    const Score gold = m_table ? m_table->score(chair) : 0;
    if (m_status == GS_FREE)
        return recordBytes(CMD_S_StatusFree{
            .cbTimeLeave = secondsLeft(), .lUserMaxScore = gold, .wBankerUser = kNoChair, .bEnableSysBanker = 1});
    return recordBytes(CMD_S_StatusPlay{.lAllJettonScore = wireTotals(),
                                        .lUserJettonScore = wireStakes(chair),
                                        .lUserMaxScore = gold,
                                        .wBankerUser = kNoChair,
                                        .bEnableSysBanker = 1,
                                        .cbTimeLeave = secondsLeft(),
                                        .cbGameStatus = m_status});
}

void FowlsBeastsTable::onSceneTaken(TableContext& table, ChairId chair) {
    // In the result phase the running round is not told yet; the records are the rounds before it.
    std::size_t count = m_records.size();
    if (m_status == GS_GAME_END && count > 0) --count;
    std::vector<std::uint8_t> records;
    // Starts at the newest kRecordsKept rounds, as m_records may hold up to twice that many
    // between trims.
    for (std::size_t index = count > kRecordsKept ? count - kRecordsKept : 0; index < count; ++index) {
        const auto record = recordBytes(recordOf(m_records[index]));
        records.insert(records.end(), record.begin(), record.end());
    }
    if (!records.empty()) table.send(chair, SUB_S_SEND_RECORD, records);
}

// The one size check guards both vectors, so m_changes must be at least as long as m_last.
void FowlsBeastsTable::onLeave(TableContext& table, ChairId chair) {
    // Whoever sits down next inherits neither the round's change nor the last round's bets.
    if (chair < m_last.size()) {
        m_last[chair].fill(0);
        m_changes[chair] = 0;
    }
    BettingTable::onLeave(table, chair);
}

void FowlsBeastsTable::onFree(TableContext& table) {
    // The round ends with its result phase: its changes are booked before the next round is announced.
    if (m_unbooked) {
        // Lowered with the booking, so one result cannot be booked twice.
        m_unbooked = false;
        table.conclude(m_changes);
    }
    // Must run before clearStakes, or there would be nothing to save. Every chair is overwritten,
    // so a player who sits out a round has nothing to repeat in the next.
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair)
        m_last[chair] = m_stakes[chair];
    clearStakes();
    sendToPlayers(table, SUB_S_GAME_FREE, [this](ChairId) { return CMD_S_GameFree{.cbTimeLeave = secondsLeft()}; });
}

void FowlsBeastsTable::onBetting(TableContext& table) {
    // No one banks here: the start names no banker and no banker's score.
    openBetting<CMD_S_GameStart>(table, kRobotBetSeconds, [this, &table] {
        // With no banker to cover the bets, the test lets every robot amount pass.
        robotBurst(table, table.random(), 3, kRobotChips, [](Score) { return true; });
    });
}

bool FowlsBeastsTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    const std::uint8_t area = bet->cbJettonArea;
    const Score score = bet->lJettonScore;
    // Answers with the refused bet and returns true, because a refusal is a handled message; only
    // an undecodable payload gives false.
    const auto refuse = [&] {
        table.send(chair, SUB_S_PLACE_JETTON_FAIL,
                   recordBytes(CMD_S_PlaceJettonFail{.wPlaceUser = chair, .lJettonArea = area, .lPlaceScore = score}));
        return true;
    };
    // The area is checked before book is called, which takes the area number and not the index
    // from zero.
    if (!inRange(area, kFirstArea, kLastArea) || score <= 0) return refuse();
    if (m_status != GS_PLACE_JETTON || chair >= m_stakes.size()) return refuse();
    // Every stake is taken from the gold the player holds.
    if (addScore(ownSum(chair), score) > table.score(chair)) return refuse();
    book(chair, area, score);
    table.broadcast(SUB_S_PLACE_JETTON,
                    recordBytes(CMD_S_PlaceJetton{.wChairID = chair,
                                                  .cbJettonArea = area,
                                                  .lJettonScore = score,
                                                  .cbAndroid = std::uint8_t{table.isRobot(chair)}}));
    return true;
}

bool FowlsBeastsTable::onClear(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    if (!decodeRecord<CMD_C_ClearJetton>(payload)) return false;
    if (m_status != GS_PLACE_JETTON || chair >= m_stakes.size()) return true;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        // The total is lowered before the stake is zeroed, as the stake is the amount to take off.
        m_areaTotals[area] = subScore(m_areaTotals[area], m_stakes[chair][area]);
        m_stakes[chair][area] = 0;
    }
    // Sent to the whole table with the new totals, even when the chair had nothing to clear.
    table.broadcast(SUB_S_CLEAR_JETTON, recordBytes(CMD_S_CeanJetton{wireTotals()}));
    return true;
}

bool FowlsBeastsTable::onRepeat(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    if (!decodeRecord<CMD_C_ContinueJetton>(payload)) return false;
    if (m_status != GS_PLACE_JETTON || chair >= m_stakes.size()) return true;
    // The repeat comes on top of bets already placed. With 1,000 gold, 500 staked and 600 in the
    // last round, 1,100 is needed and nothing is booked.
    const Score last = std::accumulate(m_last[chair].begin(), m_last[chair].end(), Score{0});
    // The whole last round again, or nothing when the gold does not cover it.
    if (last > 0 && addScore(ownSum(chair), last) <= table.score(chair))
        for (std::size_t area = 0; area < kAreaCount; ++area)
            if (m_last[chair][area] > 0) book(chair, static_cast<std::uint8_t>(kFirstArea + area), m_last[chair][area]);
    // Goes out whether or not anything was booked; after an uncovered repeat it carries the
    // unchanged stakes.
    table.broadcast(SUB_S_CONTINUE_JETTON,
                    recordBytes(CMD_S_ContiueJetton{.lAllJettonScore = wireTotals(),
                                                    .lUserJettonScore = wireStakes(chair),
                                                    .wChairID = chair,
                                                    .cbAndroid = std::uint8_t{table.isRobot(chair)}}));
    return true;
}

bool FowlsBeastsTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                                 std::span<const std::uint8_t> payload) {
    switch (sub) {
    case SUB_C_BET: return onBet(table, chair, payload);
    case SUB_C_CLEAR_JETTON: return onClear(table, chair, payload);
    case SUB_C_CONTINUE_JETTON: return onRepeat(table, chair, payload);
    // No banker seat to apply for.
    default: return true;
    }
}

// Draws the round and works out every chair's change, but moves no gold: m_unbooked leaves that to
// onFree.
void FowlsBeastsTable::onResult(TableContext& table) {
    auto& random = table.random();
    m_target = static_cast<std::uint8_t>(random() % kLampCount);
    const bool shark = m_target == kSharkLamp;
    // Bonus lamp and extra are drawn only when the shark lamp is hit and are 0 otherwise, so no
    // values linger from an earlier round. The + 1 makes kMostSharkExtra itself a possible extra.
    m_bonus = shark ? static_cast<std::uint8_t>(random() % kLampCount) : 0;
    m_sharkExtra = shark ? static_cast<std::uint8_t>(random() % (kMostSharkExtra + 1)) : 0;
    // A chair without stakes gets 0 written, which also replaces its change from the round before.
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair)
        m_changes[chair] = ownSum(chair) > 0 ? roundChange(m_target, m_bonus, m_sharkExtra, m_stakes[chair]) : 0;
    m_unbooked = true;
    // The history keeps the lamp's outcome rather than its number, and recordOf turns that into
    // the record sent.
    m_records.push_back(lampOutcome(m_target));
    // Cut back to the newest 64 or whatever kRecordsKept holds only once twice that number is
    // exceeded, which spares a shift in every round.
    if (m_records.size() > 2 * kRecordsKept) m_records.erase(m_records.begin(), m_records.end() - kRecordsKept);
    // Robots and empty chairs are not told, though robots' changes are computed and booked like
    // the others.
    for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
        if (!table.occupied(chair) || table.isRobot(chair)) continue;
        table.send(chair, SUB_S_GAME_END,
                   recordBytes(CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                                             .cbTargetLamp = m_target,
                                             .cbBonusLamp = m_bonus,
                                             .cbShaYuAddMulti = m_sharkExtra,
                                             .lUserScore = m_changes[chair]}));
    }
}

} // namespace standin::fowlsbeasts
