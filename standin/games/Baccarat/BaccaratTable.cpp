/*
 * Plays baccarat rounds through the hooks that the phase loop calls: free, betting, result, and
 * free again. Bets from players and robots both pass through onBet into the shared stakes and area
 * totals. onResult deals the cards, works out each chair's change and sets m_unbooked; the gold
 * moves later, when the next onFree hands those changes to the table and clears the stakes. scene
 * and onSceneTaken rebuild this state for a newcomer in whichever phase the table is.
 */
#include "standin/games/Baccarat/BaccaratTable.h"

#include "Classes/Games/Baccarat/GameLogic.h"
#include "libQuenmarix/Wire/Saturating.h"
#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::baccarat {

using namespace BACCARATNEW;

namespace {

using banker::recordBytes;

// The count is held at 65535, where a plain cast would turn 65536 into 0. It can grow that far
// because the system's seat has no round limit and its count is not reset while it keeps the seat.
std::uint16_t bankerTime(std::uint32_t rounds) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(rounds, 0xFFFF));
}

/// Robots' chips: the four smallest of the table's.
constexpr std::array<Score, 4> kRobotChips{kChipValues[0], kChipValues[1], kChipValues[2], kChipValues[3]};

/// Some robots' bets reach the players as anybody's, without the robot flag.
bool robotFlagged(const TableContext& table, ChairId chair) {
    // The chair number decides, so a robot's echoes look alike from bet to bet: one on chair 4 or
    // 8 goes out unflagged, one on chair 5 flagged.
    return table.isRobot(chair) && chair % 4 != 0;
}

} // namespace

void BaccaratTable::add() {
    BettingTable::add<BaccaratTable>(kKindID);
}

// The system's cover is a fixed figure that wins and losses do not move, while a player's is the
// gold it has at the moment of the call. m_table stays null until onStart.
Score BaccaratTable::bankerScore() const {
    if (m_banker == kNoChair) return kSystemBankerScore;
    return m_table ? m_table->score(m_banker) : 0;
}

bool BaccaratTable::canBank(const TableContext& table, ChairId chair) const {
    return table.occupied(chair) && table.score(chair) >= kApplyCondition;
}

std::array<Score, kAreaCount> BaccaratTable::payout(const HandCounts& counts, const TableCards& cards,
                                                    std::span<const Score, kAreaCount> stakes) {
    const WinnerFlags flags = CGameLogic::DeduceWinner(counts, cards);
    const bool tie = CGameLogic::AreaWins(flags, AREA_PING);
    std::array<Score, kAreaCount> results{};
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        const Score stake = stakes[area];
        if (stake == 0) continue;
        // kAreaPay includes the stake itself, so one is taken off: 100 on an area with a pay of 2
        // gives +100. On a tie, losing stakes on AREA_XIAN and AREA_ZHUANG match neither branch
        // and keep the 0 the array started with.
        if (CGameLogic::AreaWins(flags, area))
            results[area] = mulScore(stake, kAreaPay[area] - 1);
        else if (!(tie && (area == AREA_XIAN || area == AREA_ZHUANG)))
            results[area] = -stake;
    }
    return results;
}

std::vector<std::uint8_t> BaccaratTable::scene(ChairId chair) const {
    const Score gold = m_table ? m_table->score(chair) : 0;
    if (m_status == GS_FREE) {
        return recordBytes(CMD_S_StatusFree{.cbTimeLeave = secondsLeft(),
                                            .lPlayFreeSocre = gold,
                                            .wBankerUser = m_banker,
                                            .lBankerScore = bankerScore(),
                                            .lBankerWinScore = m_bankerWinnings,
                                            .wBankerTime = bankerTime(m_bankerRounds),
                                            .bEnableSysBanker = true,
                                            .lApplyBankerCondition = kApplyCondition,
                                            .lAreaLimitScore = kAreaLimit});
    }
    CMD_S_StatusPlay play{.cbTimeLeave = secondsLeft(),
                          .cbGameStatus = m_status,
                          .lPlayBetScore = gold,
                          .lPlayFreeSocre = gold,
                          .wBankerUser = m_banker,
                          .lBankerScore = bankerScore(),
                          .lBankerWinScore = m_bankerWinnings,
                          .wBankerTime = bankerTime(m_bankerRounds),
                          .bEnableSysBanker = true,
                          .lApplyBankerCondition = kApplyCondition,
                          .lAreaLimitScore = kAreaLimit};
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        play.lAllBet[area] = m_areaTotals[area];
        if (chair < m_stakes.size()) play.lPlayBet[area] = m_stakes[chair][area];
    }
    // During betting the cards and results still belong to the round before, so they are left out
    // until onResult has replaced them.
    if (m_status == GS_GAME_END) {
        play.cbCardCount = m_counts;
        play.cbTableCardArray = m_cards;
        if (chair < m_changes.size()) {
            play.lPlayScore = m_results[chair];
            play.lPlayAllScore = m_changes[chair];
        }
    }
    return recordBytes(play);
}

void BaccaratTable::onSceneTaken(TableContext& table, ChairId chair) {
    sendQueue(table, chair);
    // In the result phase the snapshot carries the running round; the records are the rounds before it.
    auto rounds = m_records.all();
    if (m_status == GS_GAME_END && !rounds.empty()) rounds.pop_back();
    std::vector<std::uint8_t> records;
    for (const auto& round : rounds) {
        const auto record = recordBytes(round);
        records.insert(records.end(), record.begin(), record.end());
    }
    if (!records.empty()) table.send(chair, SUB_S_SEND_RECORD, records);
}

void BaccaratTable::onFree(TableContext& table) {
    // The round is booked as its result phase ends: the players' gold changes just before the free phase.
    if (m_unbooked) {
        m_unbooked = false;
        table.conclude(m_changes);
    }
    // The stakes have to last through the result phase, because scene still shows them there.
    clearStakes();
    keepRobotQueued(table);
    table.broadcast(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = secondsLeft()}));
}

void BaccaratTable::onBetting(TableContext& table) {
    // robotsEvery remembers this number, so it must go up before the call below; a burst still
    // pending from an earlier round then finds another number and stops.
    ++m_round;
    sendToPlayers(table, SUB_S_GAME_START, [&](ChairId chair) {
        const Score gold = table.score(chair);
        return CMD_S_GameStart{.cbTimeLeave = secondsLeft(),
                               .wBankerUser = m_banker,
                               .lBankerScore = bankerScore(),
                               .lPlayBetScore = gold,
                               .lPlayFreeSocre = gold};
    });
    robotsEvery(table, kRobotBetSeconds, [this, &table] {
        // A burst: a few robots, each a chip on an area; they leave half of what the banker covers to the players.
        const int burst = 2 + static_cast<int>(m_random() % 5);
        // A draw that hits the banker or a chair without a robot is skipped, so a burst of two to
        // six may place fewer bets. Against the system's 1,000,000,000 the robots stop where all
        // bets together would pass 15,625,000, while onBet lets players go on to 31,250,000.
        robotBurst(table, m_random, burst, kRobotChips,
                   [this](Score all) { return mulScore(all, 2 * kTopMultiple) <= bankerScore(); });
    });
}

bool BaccaratTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    const std::uint8_t area = bet->cbJettonArea;
    const Score score = bet->lJettonScore;
    // The gold covers the own bets; the banker covers every bet at the highest multiple.
    takeBet<CMD_S_PlaceJetton, CMD_S_PlaceBetFail>(
        table, chair, area, score, robotFlagged(table, chair), [&](Score own, Score all) {
            // `own` is the chair's whole round with this bet included: with 1,000 gold and 700
            // already staked, another 400 is refused.
            return own <= table.score(chair) && addScore(m_areaTotals[area], score) <= kAreaLimit &&
                   mulScore(all, kTopMultiple) <= bankerScore();
        });
    return true;
}

void BaccaratTable::onResult(TableContext& table) {
    const auto shoe = CGameLogic::ShuffledShoe(m_random);
    CGameLogic::DealRound(shoe, m_counts, m_cards);
    std::ranges::fill(m_changes, 0);
    Score bankerChange = 0;
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair) {
        m_results[chair] = payout(m_counts, m_cards, m_stakes[chair]);
        Score change = 0;
        for (const Score result : m_results[chair])
            change = addScore(change, result);
        m_changes[chair] = change;
        // The banker takes the other side of each chair: changes of +300 and -100 leave it at
        // -200.
        bankerChange = subScore(bankerChange, change);
    }
    // takeBet refuses the banker's bets, so its own change is 0 up to here and the round's whole
    // balance lands on its chair. With the system on the seat, no chair carries it.
    if (m_banker != kNoChair) m_changes[m_banker] = addScore(m_changes[m_banker], bankerChange);
    m_bankerRoundScore = bankerChange;
    const RoundOutcome outcome = CGameLogic::DeduceOutcome(m_counts, m_cards);
    m_records.push({.cbKingWinner = outcome.king,
                    .bPlayerTwoPair = outcome.playerPair,
                    .bBankerTwoPair = outcome.bankerPair,
                    .cbPlayerCount = CGameLogic::HandPoints(m_counts, m_cards, kPlayerHand),
                    .cbBankerCount = CGameLogic::HandPoints(m_counts, m_cards, kBankerHand)});
    m_bankerWinnings = addScore(m_bankerWinnings, bankerChange);
    ++m_bankerRounds;
    m_unbooked = true;
    sendToPlayers(table, SUB_S_GAME_END, [&](ChairId chair) {
        return CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                             .cbCardCount = m_counts,
                             .cbTableCardArray = m_cards,
                             .lBankerScore = bankerChange,
                             .lPlayScore = m_results[chair],
                             .lPlayAllScore = m_changes[chair]};
    });
}

void BaccaratTable::onBankerCancelled(TableContext& table, ChairId chair) {
    table.broadcast(SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{chair}));
}

} // namespace standin::baccarat
