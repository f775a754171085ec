/*
 * Plays the rounds of a banker table in which each area's hand is compared with the banker's and
 * wins or loses its stake times a multiple. onFree clears the old stakes, onBetting lets robots
 * and players stake within what the banker can cover, and onResult draws the cards, settles the
 * chairs, records the round and concludes it. scene and onSceneTaken give the current state to
 * somebody who arrives in between. With m_banker at kNoChair the system holds the seat, and no
 * chair receives the banker's share.
 */
#include "standin/games/OxTable/OxTable.h"

#include "Classes/Games/OxTable/GameLogic.h"
#include "libQuenmarix/Wire/Saturating.h"
#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::ox {

using namespace DAZEZIRE;

namespace {

// Hand 0 is the banker's, and hand area + 1 belongs to the area. The result is a view into cards,
// which must outlive it.
std::span<const std::uint8_t> handOf(const TableCards& cards, std::size_t hand) {
    return std::span<const std::uint8_t>(cards).subspan(hand * kHandCards, kHandCards);
}

using banker::recordBytes;

/// The ox table's records count the banker's rounds in a byte.
std::uint8_t bankerTime(std::uint32_t rounds) {
    // 300 rounds are shown as 255, where a bare cast would wrap to 44.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(rounds, 0xFF));
}

} // namespace

void OxTable::add() {
    BettingTable::add<OxTable>(kKindID);
}

// The limits for robots and players are both measured against this. While m_table is null a seated
// banker covers 0, so no positive stake would pass.
Score OxTable::bankerScore() const {
    if (m_banker == kNoChair) return kSystemBankerScore;
    return m_table ? m_table->score(m_banker) : 0;
}

bool OxTable::canBank(const TableContext& table, ChairId chair) const {
    return table.occupied(chair) && table.score(chair) >= kApplyCondition;
}

Score OxTable::payout(const TableCards& cards, std::span<const Score, kAreaCount> stakes) {
    Score change = 0;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (stakes[area] == 0) continue;
        std::uint8_t multiple = 1;
        // A result of 1 means the area beat the banker; anything else costs the stake. With 100 on
        // an area won at multiple 3 and 200 on one lost at multiple 2, the change is 300 - 400 =
        // -100.
        const int result = CGameLogic::CompareCard(handOf(cards, 0), handOf(cards, area + 1), &multiple);
        change += (result == 1 ? 1 : -1) * stakes[area] * multiple;
    }
    return change;
}

std::vector<std::uint8_t> OxTable::scene(ChairId chair) const {
    const Score gold = m_table ? m_table->score(chair) : 0;
    if (m_status == GS_FREE) {
        return recordBytes(CMD_S_StatusFree{.cbTimeLeave = secondsLeft(),
                                            .lUserMaxScore = gold,
                                            .wBankerUser = m_banker,
                                            .cbBankerTime = bankerTime(m_bankerRounds),
                                            .lBankerWinScore = m_bankerWinnings,
                                            .lBankerScore = bankerScore(),
                                            .bEnableSysBanker = true,
                                            .lApplyBankerCondition = kApplyCondition,
                                            .lAreaLimitScore = kAreaLimit});
    }
    CMD_S_StatusPlay play{.lUserMaxScore = gold,
                          .lApplyBankerCondition = kApplyCondition,
                          .lAreaLimitScore = kAreaLimit,
                          .wBankerUser = m_banker,
                          .cbBankerTime = bankerTime(m_bankerRounds),
                          .lBankerWinScore = m_bankerWinnings,
                          .lBankerScore = bankerScore(),
                          .bEnableSysBanker = true,
                          .cbTimeLeave = secondsLeft(),
                          .cbGameStatus = m_status};
    // Slot 0 of the record is not written here: area 0 goes to slot 1.
    for (std::size_t area = 0; area < kAreaCount; ++area)
        play.lAllJettonScore[area + 1] = m_areaTotals[area];
    // Until onResult draws anew, m_cards and m_changes still hold the round before, so they are
    // sent only in the result phase.
    if (m_status == GS_GAME_END) {
        play.cbTableCardArray = m_cards;
        play.lEndBankerScore = m_bankerRoundScore;
        play.lEndUserScore = chair < m_changes.size() ? m_changes[chair] : 0;
    }
    return recordBytes(play);
}

void OxTable::onSceneTaken(TableContext& table, ChairId chair) {
    sendQueue(table, chair);
    // In the result phase the snapshot carries the running round; the records are the rounds before it.
    auto rounds = m_records.all();
    // onResult has already pushed the running round by then. rounds is a copy, so the history
    // itself keeps it, and the empty check guards pop_back.
    if (m_status == GS_GAME_END && !rounds.empty()) rounds.pop_back();
    std::vector<std::uint8_t> records;
    for (const auto& round : rounds) {
        const auto record = recordBytes(tagServerGameRecord{round});
        records.insert(records.end(), record.begin(), record.end());
    }
    if (!records.empty()) table.send(chair, SUB_S_SEND_RECORD, records);
}

void OxTable::onFree(TableContext& table) {
    clearStakes();
    keepRobotQueued(table);
    sendToPlayers(table, SUB_S_GAME_FREE, [&](ChairId chair) {
        return CMD_S_GameFree{.cbTimeLeave = secondsLeft(),
                              .lBankerScore = bankerScore(),
                              .lBankerWinScore = m_bankerWinnings,
                              .lUserScore = table.score(chair)};
    });
    // Grabbing the seat is open through the free phase.
    table.broadcast(SUB_S_CATCH_BANKER, recordBytes(CMD_S_CatchBanker{kNoChair}));
}

void OxTable::onBetting(TableContext& table) {
    // With the system's 100,000,000 and a top multiple of ten, robots stop at 5,000,000 in all,
    // while onBet lets the total reach 10,000,000.
    openBetting<CMD_S_GameStart>(table, kRobotBetSeconds, [this, &table] {
        // Robots leave half of what the banker covers to the players.
        robotBurst(table, table.random(), 3, kRobotChips,
                   [this](Score all) { return mulScore(all, 2 * kTopMultiple) <= bankerScore(); });
    });
}

bool OxTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    // A bet can lose ten times itself: a tenth of the gold may be staked, and the banker covers all at ten.
    takeBet<CMD_S_PlaceJetton, CMD_S_PlaceJettonFail>(
        table, chair, bet->cbJettonArea, bet->lJettonScore, table.isRobot(chair), [&](Score own, Score all) {
            return mulScore(own, kTopMultiple) <= table.score(chair) && own <= kAreaLimit &&
                   mulScore(all, kTopMultiple) <= bankerScore();
        });
    return true;
}

void OxTable::onResult(TableContext& table) {
    std::vector<std::uint8_t> deck(CGameLogic::m_cbCardListData.begin(), CGameLogic::m_cbCardListData.end());
    std::shuffle(deck.begin(), deck.end(), table.random());
    std::copy_n(deck.begin(), kTableCards, m_cards.begin());
    std::ranges::fill(m_changes, 0);
    Score bankerChange = 0;
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair) {
        m_changes[chair] = payout(m_cards, m_stakes[chair]);
        // The banker's change mirrors the sum of the others: chairs at +300 and -100 leave it at
        // -200.
        bankerChange -= m_changes[chair];
    }
    // A seated banker gets this on top of any change of its own; for the system it enters only the
    // totals below.
    if (m_banker != kNoChair) m_changes[m_banker] += bankerChange;
    m_bankerRoundScore = bankerChange;
    // The history compares every area afresh, since payout skips areas without a stake.
    std::array<std::uint8_t, kAreaCount> won{};
    for (std::size_t area = 0; area < kAreaCount; ++area)
        won[area] = CGameLogic::CompareCard(handOf(m_cards, 0), handOf(m_cards, area + 1)) == 1 ? 1 : 0;
    m_records.push(won);
    m_bankerWinnings += bankerChange;
    ++m_bankerRounds;
    // Drawn once, outside the per-chair callback, so that every chair is sent the same value, from
    // 1 to kHandCount.
    const auto first = static_cast<std::uint8_t>(1 + table.random()() % kHandCount);
    sendToPlayers(table, SUB_S_GAME_END, [&](ChairId chair) {
        return CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                             .cbTableCardArray = m_cards,
                             .cbFirstHand = first,
                             .lBankerScore = bankerChange,
                             .lBankerTotallScore = m_bankerWinnings,
                             .nBankerTime = bankerTime(m_bankerRounds),
                             .lUserScore = m_changes[chair]};
    });
    table.conclude(m_changes);
}

void OxTable::onBankerCancelled(TableContext& table, ChairId chair) {
    table.broadcast(SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{chair}));
}

// moveToTop changes the queue, so a grab reaches it only after the phase and the gold have passed.
// A refused grab still returns true; for a grab, false means it carried a payload where none
// belongs.
bool OxTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    if (sub != SUB_C_CATCH_BANKER) return BettingTable::onMessage(table, chair, sub, payload);
    if (!payload.empty()) return false;
    // Grabbing puts the applicant first and takes the seat before the next round.
    if (m_status == GS_FREE && canBank(table, chair) && moveToTop(chair)) {
        table.broadcast(SUB_S_CATCH_BANKER, recordBytes(CMD_S_CatchBanker{chair}));
        yieldSeat(table);
    }
    return true;
}

} // namespace standin::ox
