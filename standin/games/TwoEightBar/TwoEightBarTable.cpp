/*
 * Plays the rounds of a betting table where several doors are each compared with one banker's
 * hand. onFree clears the last stakes, onBetting opens the bets and lets robots join in, onBet
 * checks each bet against what player, area and banker can bear, and onResult deals, settles and
 * books the gold. The banker is either a seated chair or, when m_banker is kNoChair, the system
 * with a fixed score. scene rebuilds the current phase for a client from the same stakes, totals
 * and tiles.
 */
#include "standin/games/TwoEightBar/TwoEightBarTable.h"

#include "Classes/Games/TwoEightBar/GameLogic.h"
#include "libQuenmarix/Wire/Saturating.h"
#include "standin/games/BankerTable/DoorSettlement.h"
#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::twoeightbar {

using namespace GANGBATTLE28;

namespace {

// Hand 0 is the banker's and door d holds hand d + 1. The span only views the tiles, so they must
// outlive it.
std::span<const std::uint8_t> handOf(const TableTiles& tiles, std::size_t hand) {
    return std::span<const std::uint8_t>(tiles).subspan(hand * kHandTiles, kHandTiles);
}

using banker::recordBytes;

/// Robots' chips: the four smallest of the table's.
constexpr std::array<Score, 4> kRobotChips{JecttonValue[0], JecttonValue[1], JecttonValue[2], JecttonValue[3]};

} // namespace

void TwoEightBarTable::add() {
    BettingTable::add<TwoEightBarTable>(kKindID);
}

// A stake comes back whole unless its area settles below zero: with 100 on a winning area and 50
// on a losing one, 100 is returned.
Score TwoEightBarTable::returnedStake(const std::array<Score, kAreaCount>& stakes, const DoorWins& wins) {
    Score back = 0;
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        const Score stake = stakes[area - kFirstArea];
        if (banker::settleDoorArea(area, stake, wins) >= 0) back = addScore(back, stake);
    }
    return back;
}

// A seated banker's gold is read afresh on each call, so the cover follows the chair's current
// score.
Score TwoEightBarTable::bankerScore() const {
    if (m_banker == kNoChair) return kSystemBankerScore;
    return m_table ? m_table->score(m_banker) : 0;
}

bool TwoEightBarTable::canBank(const TableContext& table, ChairId chair) const {
    return table.occupied(chair) && table.score(chair) >= kApplyCondition;
}

DoorWins TwoEightBarTable::doorWins(const TableTiles& tiles) {
    DoorWins wins{};
    // Only a result of exactly 1 gives the door the win; anything else leaves it with the banker.
    // Doors are never compared with each other.
    for (std::size_t door = 0; door < kDoorCount; ++door)
        wins[door] = CGameLogic::CompareCard(handOf(tiles, 0), handOf(tiles, door + 1)) == 1;
    return wins;
}

std::vector<std::uint8_t> TwoEightBarTable::scene(ChairId chair) const {
    const Score gold = m_table ? m_table->score(chair) : 0;
    if (m_status == GS_FREE) {
        return recordBytes(CMD_S_StatusFree{.cbTimeLeave = secondsLeft(),
                                            .lUserMaxScore = gold,
                                            .wBankerUser = m_banker,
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
                          .lBankerWinScore = m_bankerWinnings,
                          .lBankerScore = bankerScore(),
                          .bEnableSysBanker = true,
                          .cbTimeLeave = secondsLeft(),
                          .cbGameStatus = m_status};
    // The record is indexed by the area number itself, while the table's own arrays start at
    // kFirstArea, hence the shift on one side only.
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        play.lAllJettonScore[area] = m_areaTotals[area - kFirstArea];
        if (chair < m_stakes.size()) play.lUserJettonScore[area] = m_stakes[chair][area - kFirstArea];
    }
    // The tiles are dealt in onResult, so they go out only once the round has ended.
    if (m_status == GS_GAME_END) play.cbTableCardArray = m_tiles;
    return recordBytes(play);
}

void TwoEightBarTable::onSceneTaken(TableContext& table, ChairId chair) {
    sendQueue(table, chair);
}

// The old stakes must go before betting opens, because the limits in onBet count what is already
// on the areas.
void TwoEightBarTable::onFree(TableContext& table) {
    clearStakes();
    keepRobotQueued(table);
    table.broadcast(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = secondsLeft()}));
}

void TwoEightBarTable::onBetting(TableContext& table) {
    openBetting<CMD_S_GameStart>(table, kRobotBetSeconds, [this, &table] {
        // A burst: a few robots, each a chip on an area; they leave half of what the banker covers to the players.
        const int burst = 2 + static_cast<int>(m_random() % 5);
        // The burst is 2 to 6. With a banker covering 1,000,000, the condition holds for a total
        // of up to 500,000.
        robotBurst(table, m_random, burst, kRobotChips,
                   [this](Score all) { return mulScore(all, 2) <= bankerScore(); });
    });
}

// Returns false only for a payload that does not decode; a bet that is refused still counts as a
// handled message.
bool TwoEightBarTable::onBet(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(payload);
    if (!bet) return false;
    const std::uint8_t area = bet->cbJettonArea;
    const Score score = bet->lJettonScore;
    const bool flagged = table.isRobot(chair) && !betsAsPlayer(chair);
    // Every area pays at most its stake: the gold covers the own bets, the banker everybody's.
    takeBet<CMD_S_PlaceJetton, CMD_S_PlaceJettonFail>(table, chair, area, score, flagged, [&](Score own, Score all) {
        // The area limit applies to the stakes of all chairs together: an area 100 short of
        // kAreaLimit takes a bet of 100 but not one of 500.
        return own <= table.score(chair) && addScore(m_areaTotals[area - kFirstArea], score) <= kAreaLimit &&
               all <= bankerScore();
    });
    return true;
}

void TwoEightBarTable::onResult(TableContext& table) {
    CGameLogic::RandCardList(m_tiles, m_random);
    // The remainder is 0 to 5, so each die shows 1 to 6. The dice are only sent along; the wins
    // come from the tiles alone.
    m_dice = {static_cast<std::uint8_t>(1 + m_random() % 6), static_cast<std::uint8_t>(1 + m_random() % 6)};
    const DoorWins wins = doorWins(m_tiles);
    std::ranges::fill(m_changes, 0);
    std::ranges::fill(m_returns, 0);
    Score bankerChange = 0;
    for (ChairId chair = 0; chair < m_stakes.size(); ++chair) {
        m_changes[chair] = banker::settleDoorAreas(m_stakes[chair], wins);
        m_returns[chair] = returnedStake(m_stakes[chair], wins);
        // The banker takes the opposite side of every chair: changes of +300 and -500 leave the
        // banker with +200.
        bankerChange -= m_changes[chair];
    }
    // Added after the loop, so that the banker's own share is not counted into bankerChange. With
    // the system as banker no chair is booked for it, though the totals below still count it.
    if (m_banker != kNoChair) m_changes[m_banker] += bankerChange;
    m_bankerRoundScore = bankerChange;
    m_bankerWinnings += bankerChange;
    ++m_bankerRounds;
    // The round is booked first, so that the gold every player's user holds is the gold after it.
    table.conclude(m_changes);
    // The round count is capped at 65535, so a long run does not wrap round to 0 in the 16-bit
    // field.
    sendToPlayers(table, SUB_S_GAME_END, [&](ChairId chair) {
        return CMD_S_GameEnd{.cbTimeLeave = secondsLeft(),
                             .cbTableCardArray = m_tiles,
                             .cbDice = m_dice,
                             .lBankerScore = bankerChange,
                             .lBankerTotallScore = m_bankerWinnings,
                             .nBankerTime = static_cast<std::uint16_t>(std::min<std::uint32_t>(m_bankerRounds, 0xFFFF)),
                             .lUserScore = m_changes[chair],
                             .lUserReturnScore = m_returns[chair]};
    });
}

// A user ID of 70000 goes out as 4464, so IDs that differ by a multiple of 65536 look alike in
// this record.
void TwoEightBarTable::onBankerCancelled(TableContext& table, ChairId chair) {
    // The record carries the low 16 bits of the user ID.
    const auto low = static_cast<std::uint16_t>(table.userId(chair) & 0xFFFF);
    table.broadcast(SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{.wCancelUser = low}));
}

} // namespace standin::twoeightbar
