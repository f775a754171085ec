/*
 * Plays rounds of pai gow in which each door's hand is compared with the one hand of the banker.
 * The base class calls the phase hooks: bets gather in the stakes and area totals, and onResult
 * deals, settles, books and reports the round in one go. Cards, changes, returns and the banker's
 * round score stay in members until the next deal, because scene rebuilds the result from them for
 * a client that arrives late.
 */
#include "standin/games/PaiGow/PaiGowTable.h"

#include "Classes/Games/PaiGow/GameLogic.h"
#include "libQuenmarix/Wire/Saturating.h"
#include "standin/games/BankerTable/DoorSettlement.h"
#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::paigow {

using namespace WENZHOUTWO;

namespace {

// Hand 0 is the banker's and hand door + 1 belongs to a door. The span is a view into cards, so it
// must not outlive them.
std::span<const std::uint8_t> handOf(const TableCards& cards, std::size_t hand) {
    return std::span<const std::uint8_t>(cards).subspan(hand * kHandCards, kHandCards);
}

using banker::recordBytes;

/// The snapshots count the banker's rounds in 16 bits.
std::uint16_t bankerTime(std::uint32_t rounds) {
    // Capped instead of cut off: 70,000 rounds show as 65,535, where a bare cast would wrap to
    // 4,464.
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(rounds, 0xFFFF));
}

/// What a stake brings back at the end: twice itself when the area won, itself when a corner was half won.
Score returned(std::uint8_t area, Score stake, const DoorWins& wins) {
    // settleDoorArea gives the net change, so adding the stake turns it into the amount handed
    // back: a stake of 100 gives 200 for a change of +100 and 0 for -100.
    return stake + banker::settleDoorArea(area, stake, wins);
}

/// Robots' chips: the four smallest of the table's.
constexpr std::array<Score, 4> kRobotChips{lScoreIndex[0], lScoreIndex[1], lScoreIndex[2], lScoreIndex[3]};

} // namespace

void PaiGowTable::add() {
    BettingTable::add<PaiGowTable>(kKindID);
}

Score PaiGowTable::bankerScore() const {
    // This is the ceiling for all bets together: a constant for the system, the gold in the chair
    // for a player. Without a table it is 0, so no bet would be covered.
    if (m_banker == kNoChair) return kSystemBankerRoom;
    return m_table ? m_table->score(m_banker) : 0;
}

bool PaiGowTable::canBank(const TableContext& table, ChairId chair) const {
    return table.occupied(chair) && table.score(chair) >= kApplyCondition;
}

DoorWins PaiGowTable::doorWins(const TableCards& cards) {
    DoorWins wins{};
    // Only a result of exactly 1, with the banker's hand as the first argument, counts for the
    // door; every other result goes to the banker.
    for (std::size_t door = 0; door < kDoorCount; ++door)
        wins[door] = CGameLogic::CompareCard(handOf(cards, 0), handOf(cards, door + 1)) == 1;
    return wins;
}

std::vector<std::uint8_t> PaiGowTable::scene(ChairId chair) const {
    const Score gold = m_table ? m_table->score(chair) : 0;
    if (m_status == GS_FREE) {
        return recordBytes(CMD_S_StatusFree{.cbTimeLeave = secondsLeft(),
                                            .lUserMaxScore = gold,
                                            .wBankerUser = m_banker,
                                            .wBankerTime = bankerTime(m_bankerRounds),
                                            .lBankerWinScore = m_bankerWinnings,
                                            .lAreaLimitScore = kAreaLimit});
    }
    CMD_S_StatusPlay play{.lUserMaxScore = gold,
                          .lAreaLimitScore = kAreaLimit,
                          .wBankerUser = m_banker,
                          .wBankerTime = bankerTime(m_bankerRounds),
                          .lBankerWinScore = m_bankerWinnings,
                          .cbTimeLeave = secondsLeft(),
                          .cbGameStatus = m_status};
    // m_cards is dealt only in onResult, so during betting it still holds the previous deal; cards
    // and scores are therefore filled in for the result phase alone.
    if (m_status == GS_GAME_END) {
        play.cbTableCardArray = m_cards;
        play.lEndBankerScore = m_bankerRoundScore;
        play.lEndBankerReturnScore = m_bankerRoundScore;
        if (chair < m_changes.size()) {
            play.lEndUserScore = m_changes[chair];
            play.lEndUserReturnScore = m_returns[chair];
        }
    }
    return recordBytes(play);
}

void PaiGowTable::onSceneTaken(TableContext& table, ChairId chair) {
    sendQueue(table, chair);
    // In the result phase the snapshot carries the running round; the records are the rounds before it.
    auto rounds = m_records.all();
    // onResult has already pushed the round on show, so the newest entry is dropped from this
    // local copy and the history itself stays whole.
    if (m_status == GS_GAME_END && !rounds.empty()) rounds.pop_back();
    std::vector<std::uint8_t> records;
    for (const DoorWins& round : rounds) {
        tagServerGameRecord record;
        for (std::size_t door = 0; door < kDoorCount; ++door)
            record.bWin[door] = round[door] ? 1 : 0;
        const auto encoded = recordBytes(record);
        records.insert(records.end(), encoded.begin(), encoded.end());
    }
    if (!records.empty()) table.send(chair, SUB_S_SEND_RECORD, records);
}

void PaiGowTable::onFree(TableContext& table) {
    clearStakes();
    keepRobotQueued(table);
    table.broadcast(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = secondsLeft()}));
}

void PaiGowTable::onBetting(TableContext& table) {
    openBetting<CMD_S_GameStart>(table, kRobotBetSeconds, [this, &table] {
        // A burst: a few robots, each a chip on an area; they leave half of what the banker covers to the players.
        const int burst = 2 + static_cast<int>(m_random() % 5);
        // A burst is 2 to 6 robots. Doubling the total in the test stops them at half: with a
        // banker covering 1,000,000, a total of 500,001 is refused.
        robotBurst(table, m_random, burst, kRobotChips,
                   [this](Score all) { return mulScore(all, 2) <= bankerScore(); });
    });
}

bool PaiGowTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    const std::uint8_t area = bet->cbJettonArea;
    const Score score = bet->lJettonScore;
    // Every area pays at most its stake: the gold covers the own bets, the banker everybody's.
    takeBet<CMD_S_PlaceJetton, CMD_S_PlaceJettonFail>(
        table, chair, area, score, table.isRobot(chair), [&](Score own, Score all) {
            // The area totals do not hold this stake yet, hence the addition: with 49,999,000 on
            // an area, 1,000 more fits and 2,000 does not.
            return own <= table.score(chair) && addScore(m_areaTotals[area - kFirstArea], score) <= kAreaLimit &&
                   all <= bankerScore();
        });
    return true;
}

void PaiGowTable::onResult(TableContext& table) {
    CGameLogic::RandCardList(m_cards, m_random);
    const DoorWins wins = doorWins(m_cards);
    std::ranges::fill(m_changes, 0);
    std::ranges::fill(m_returns, 0);
    Score bankerChange = 0;
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair) {
        m_changes[chair] = banker::settleDoorAreas(m_stakes[chair], wins);
        for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
            m_returns[chair] += returned(area, m_stakes[chair][area - kFirstArea], wins);
        // The banker takes the other side of each chair's result: players at +300 and -500 leave
        // the banker +200.
        bankerChange -= m_changes[chair];
    }
    // Added after the loop, so that the sum does not count itself. With the system as banker there
    // is no chair to book and only the totals keep the result.
    if (m_banker != kNoChair) m_changes[m_banker] += bankerChange;
    m_bankerRoundScore = bankerChange;
    m_records.push(wins);
    m_bankerWinnings += bankerChange;
    ++m_bankerRounds;
    // The round is booked first, so that the gold every player's user holds is the gold after it.
    table.conclude(m_changes);
    sendToPlayers(table, SUB_S_GAME_END, [&](ChairId chair) {
        return CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                             .cbTableCardArray = m_cards,
                             .wBankerUser = m_banker,
                             .lBankerScore = bankerChange,
                             .lBankerTotallScore = m_bankerWinnings,
                             .nBankerTime = static_cast<std::int32_t>(m_bankerRounds),
                             .lUserScore = m_changes[chair],
                             .lUserReturnScore = m_returns[chair],
                             .lBankerReturnScore = bankerChange};
    });
}

void PaiGowTable::onBankerCancelled(TableContext& table, ChairId chair) {
    table.broadcast(SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{.szCancelUser = table.nickName(chair)}));
}

} // namespace standin::paigow
