/*
 * Runs a betting card game from the deal to the payout. onStart() deals and takes the antes;
 * prompt() arms the turn's clock or robot move, and onBet(), onCompare(), onOpen(), onLook() and
 * onGiveUp() act for persons and robots alike. Comparing or opening takes two steps: stake() puts
 * in the money and sets m_staked, then the matching call resolves it. Every path ends in finish(),
 * which shares out m_total. Callbacks capture m_step and do nothing once it has moved on, so
 * whatever replaces a pending wait must raise it.
 */
#include "standin/games/GoldenFlower/GoldenFlowerTable.h"

#include "Classes/Games/GoldenFlower/GameLogic.h"
#include "standin/games/GoldenFlower/GoldenFlowerRobot.h"
#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::goldenflower {

using namespace SANSHUN;

namespace {

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

} // namespace

void GoldenFlowerTable::add() {
    // Registering twice is harmless: the first entry stays.
    if (TableGames::shared().has(kKindID)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    TableGames::shared().add(kKindID, {options, [] { return std::make_unique<GoldenFlowerTable>(); }});
}

std::uint8_t GoldenFlowerTable::liveCount() const {
    return static_cast<std::uint8_t>(std::count(m_live.begin(), m_live.end(), true));
}

ChairId GoldenFlowerTable::nextLive(ChairId from) const {
    // The last step comes back to the starting chair, so a player who is the only one live is his
    // own successor.
    for (std::uint16_t step = 1; step <= kChairCount; ++step) {
        const auto chair = static_cast<ChairId>((from + step) % kChairCount);
        if (m_live[chair]) return chair;
    }
    return kNoChair;
}

ChairId GoldenFlowerTable::previousLive(ChairId from) const {
    // Stops one step short of a full circle, unlike nextLive(): a player is never found as his own
    // opponent.
    for (std::uint16_t step = 1; step < kChairCount; ++step) {
        // Adding the chair count first keeps the sum from going below zero: one step back from
        // chair 0 is the last chair.
        const auto chair = static_cast<ChairId>((from + kChairCount - step) % kChairCount);
        if (m_live[chair]) return chair;
    }
    return kNoChair;
}

std::vector<std::uint8_t> GoldenFlowerTable::scene(ChairId chair) const {
    // Outside play nothing of the last hand is told.
    if (m_status != GS_T_PLAY) return bytesOf(CMD_S_StatusFree{});
    CMD_S_StatusPlay scene;
    scene.lCellScore = kCellScore;
    scene.lMaxScore = kMaxScore;
    scene.lCurrentTimes = m_times;
    scene.wBankerUser = m_banker;
    scene.wCurrentUser = m_current;
    for (ChairId each = 0; each < kChairCount; ++each) {
        scene.cbPlayStatus[each] = m_live[each] ? 1 : 0;
        scene.bMingZhu[each] = m_looked[each] ? 1 : 0;
        scene.lTableScore[each] = m_total[each];
    }
    // Only a player still in the hand who has looked sees his cards again: whoever took the chair of a player who
    // left sees none of that player's.
    if (chair < kChairCount && m_live[chair] && m_looked[chair]) scene.cbHandCardData = m_hands[chair];
    scene.lBetTimes = m_times;
    scene.lAnte = kCellScore;
    scene.wLastBetUser = m_lastBetChair;
    scene.lLastBetScore = m_lastBet;
    return bytesOf(scene);
}

void GoldenFlowerTable::onStart(TableContext& table) {
    std::array<std::uint8_t, kHandCount * kChairCount> deck{};
    CGameLogic::RandCardList(deck, table.random());
    m_live.fill(false);
    m_looked.fill(false);
    m_total.fill(0);
    CMD_S_GameStart start{.lMaxScore = kMaxScore, .lCellScore = kCellScore, .lCurrentTimes = 1, .lAnte = kCellScore};
    std::vector<ChairId> players;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        // Each chair has its own slice of the shuffled deck, chair 2 starting at card 2 *
        // kHandCount. Empty chairs get cards too, but they are neither live nor dealt in.
        std::copy_n(deck.begin() + chair * kHandCount, kHandCount, m_hands[chair].begin());
        // The two start equal and then part: m_live falls when a player goes out, while m_dealt
        // stays until finish() so that he still pays.
        m_live[chair] = m_dealt[chair] = table.occupied(chair);
        if (!m_live[chair]) continue;
        players.push_back(chair);
        // The ante goes in as the first part of each player's total, and so of the pot.
        m_total[chair] = kCellScore;
        start.cbPlayStatus[chair] = 1;
    }
    if (players.empty()) return;
    m_status = GS_T_PLAY;
    m_times = 1;
    m_betCount = 0;
    m_lastBet = 0;
    m_lastBetChair = kNoChair;
    m_staked = kNoChair;
    // Drawn from the seated players only; the next live chair after the banker opens the betting.
    m_banker = players[table.random()() % players.size()];
    m_current = nextLive(m_banker);
    start.wBankerUser = m_banker;
    start.wCurrentUser = m_current;
    table.broadcast(SUB_S_GAME_START, bytesOf(start));
    // The extra seconds are added to the first player's own time.
    prompt(table, kDealSeconds);
}

bool GoldenFlowerTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                                  std::span<const std::uint8_t> payload) {
    // False is returned for an unknown command or a malformed payload; a well-formed message at
    // the wrong moment returns true and changes nothing.
    switch (sub) {
    case SUB_C_ADD_SCORE: {
        const auto bet = decodeRecord<CMD_C_AddScore>(payload);
        return bet && onBet(table, chair, *bet);
    }
    case SUB_C_GIVE_UP: return payload.empty() && onGiveUp(table, chair);
    case SUB_C_COMPARE_CARD: {
        const auto compare = decodeRecord<CMD_C_CompareCard>(payload);
        return compare && onCompare(table, chair, compare->wCompareUser);
    }
    case SUB_C_LOOK_CARD: return payload.empty() && onLook(table, chair);
    case SUB_C_OPEN_CARD: return payload.empty() && onOpen(table, chair);
    case SUB_C_WAIT_COMPARE:
        if (!payload.empty()) return false;
        // Only passes on that the staked player is choosing an opponent; the wait armed in stake()
        // runs on.
        if (m_status == GS_T_PLAY && chair == m_staked && m_stakeFlag == BetFlag::Compare)
            table.broadcast(SUB_S_WAIT_COMPARE, bytesOf(CMD_S_Chair{.wChair = chair}));
        return true;
    default: return false;
    }
}

bool GoldenFlowerTable::onBet(TableContext& table, ChairId chair, const CMD_C_AddScore& bet) {
    // A bet out of turn is a stale button press, not a broken client: it is ignored.
    if (m_status != GS_T_PLAY || chair != m_current || m_staked != kNoChair) return true;
    // A stake for a compare or a showdown keeps the turn with this chair until it is resolved.
    if (bet.wFlag != BetFlag::Plain) {
        // A showdown is asked for by one of the last two players.
        if (bet.wFlag == BetFlag::Open && liveCount() != 2) return true;
        stake(table, chair, bet.wFlag);
        return true;
    }
    // A player who has looked pays double for the same multiple. A bet of six cells means a
    // multiple of 3 from him and of 6 from one who has not looked.
    const Score scale = kCellScore * (m_looked[chair] ? 2 : 1);
    // An amount of zero or less gives 0, which can never pass as a raise and so ends as a follow.
    Score times = bet.lScore > 0 ? bet.lScore / scale : 0;
    // A raise that does not raise is a follow; one above the ceiling is the ceiling.
    BetKind kind = bet.wState == static_cast<std::uint16_t>(BetKind::Raise) ? BetKind::Raise : BetKind::Follow;
    // At a multiple of 3, a raise to 3 is booked and announced as a follow, and one to 4 goes
    // through.
    if (kind == BetKind::Raise && times <= m_times) kind = BetKind::Follow;
    if (kind == BetKind::Follow) times = m_times;
    m_times = std::min(times, kMaxTimes);
    const Score amount = betUnit(chair);
    m_total[chair] += amount;
    m_lastBet = amount;
    m_lastBetChair = chair;
    ++m_betCount;
    m_current = nextLive(chair);
    table.broadcast(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = kind,
                                                            .wCurrentUser = m_current,
                                                            .wAddScoreUser = chair,
                                                            .lAddScoreCount = amount,
                                                            .lCurrentTimes = m_times}));
    // The hand cannot go on for ever: the bet that reaches the limit is announced first, then all
    // hands are opened by the table.
    if (m_betCount >= kMaxBets)
        showdown(table, chair, true);
    else
        prompt(table, kRobotSeconds);
    return true;
}

void GoldenFlowerTable::stake(TableContext& table, ChairId chair, BetFlag flag) {
    // Twice the cell at the current multiple, whether or not the player has looked: six cells at a
    // multiple of 3.
    const Score amount = 2 * kCellScore * m_times;
    m_total[chair] += amount;
    // While this is set onBet() ignores the chair, so a second stake cannot be put in before the
    // first is resolved.
    m_staked = chair;
    m_stakeFlag = flag;
    // Voids the turn clock, which would otherwise make the player give up while he is choosing.
    ++m_step;
    table.broadcast(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = BetKind::Other,
                                                            .wCurrentUser = chair,
                                                            .wAddScoreUser = chair,
                                                            .lAddScoreCount = amount,
                                                            .lCurrentTimes = m_times}));
    // robotMove() names the opponent right after this call, so a robot needs no fallback.
    if (table.isRobot(chair)) return;
    // A person who put in a stake and names nobody compares with the chair before his.
    const std::uint64_t step = m_step;
    table.after(kTurnSeconds, [this, &table, chair, step] {
        if (step != m_step || m_staked != chair) return;
        if (m_stakeFlag == BetFlag::Open)
            onOpen(table, chair);
        else
            onCompare(table, chair, previousLive(chair));
    });
}

bool GoldenFlowerTable::onCompare(TableContext& table, ChairId chair, ChairId target) {
    if (m_status != GS_T_PLAY || chair != m_staked || m_stakeFlag != BetFlag::Compare) return true;
    // A wrong target leaves the stake standing, so the player can still name another or wait for
    // the fallback.
    if (!inHand(target) || target == chair) return true;
    m_staked = kNoChair;
    ++m_betCount;
    // Only a clear win counts, so a tie goes against the one who asked for the compare.
    const bool wins = CGameLogic::CompareCard(m_hands[chair], m_hands[target]) == CompareResult::Wins;
    const ChairId winner = wins ? chair : target, loser = wins ? target : chair;
    takeOut(loser);
    // Has to follow takeOut(), or the loser could be given the turn. If chairs 0, 2 and 3 are live
    // and 0 beats 2, the turn goes to 3.
    m_current = liveCount() > 1 ? nextLive(chair) : kNoChair;
    table.broadcast(SUB_S_COMPARE_CARD, bytesOf(CMD_S_CompareCard{.wCompareUser = chair,
                                                                  .wCurrentUser = m_current,
                                                                  .wComparedUser = {chair, target},
                                                                  .wLostUser = loser,
                                                                  .wWinUser = winner}));
    const std::uint64_t step = ++m_step;
    table.after(kCompareSeconds, [this, &table, step] {
        if (step != m_step) return;
        // Counted again after the pause, because another player may have given up or left
        // meanwhile.
        if (liveCount() <= 1)
            finish(table);
        else
            prompt(table, 0);
    });
    return true;
}

bool GoldenFlowerTable::onOpen(TableContext& table, ChairId chair) {
    if (m_status != GS_T_PLAY || chair != m_staked || m_stakeFlag != BetFlag::Open) return true;
    // Cleared first, so a repeated request does not open the cards twice.
    m_staked = kNoChair;
    showdown(table, chair, false);
    return true;
}

void GoldenFlowerTable::showdown(TableContext& table, ChairId opener, bool system) {
    m_current = kNoChair;
    table.broadcast(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wOpenUser = opener,
                                                            .wKeptUser = kNoChair,
                                                            .cbSystemOpen = static_cast<std::uint8_t>(system)}));
    // The best hand stays; every other goes out, and a tie goes against the later chair.
    ChairId best = kNoChair;
    // The first live chair starts as the best and is replaced only by a clear win, which is what
    // decides ties by chair order.
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!m_live[chair]) continue;
        if (best == kNoChair || CGameLogic::CompareCard(m_hands[chair], m_hands[best]) == CompareResult::Wins)
            best = chair;
    }
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (chair != best) takeOut(chair);
    // Voids any turn still pending, so nothing but the payout follows the pause.
    const std::uint64_t step = ++m_step;
    table.after(kCompareSeconds, [this, &table, step] {
        if (step == m_step) finish(table);
    });
}

bool GoldenFlowerTable::onGiveUp(TableContext& table, ChairId chair) {
    // Any player still in the hand may give up, on his turn or not.
    if (m_status != GS_T_PLAY || !inHand(chair)) return true;
    takeOut(chair);
    // His pending choice lapses, but the money stays in m_total and goes to the winner.
    if (m_staked == chair) m_staked = kNoChair;
    table.broadcast(SUB_S_GIVE_UP, bytesOf(CMD_S_Chair{.wChair = chair}));
    passTurn(table, chair);
    return true;
}

void GoldenFlowerTable::passTurn(TableContext& table, ChairId from) {
    // Relies on the caller having taken the chair out already. Raising the step keeps a pending
    // compare or turn from finishing the hand a second time.
    if (liveCount() <= 1) {
        ++m_step;
        m_current = kNoChair;
        finish(table);
        return;
    }
    // Someone out of turn dropped out: the player on the move keeps his turn and his running
    // clock.
    if (from != m_current) return;
    // The give-up names no next chair: a bet of nothing does.
    m_current = nextLive(from);
    // Neither the totals nor m_betCount change with it, so a give-up does not bring the bet limit
    // nearer.
    table.broadcast(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wCompareState = BetKind::Other,
                                                            .wCurrentUser = m_current,
                                                            .wAddScoreUser = from,
                                                            .lAddScoreCount = 0,
                                                            .lCurrentTimes = m_times}));
    prompt(table, kRobotSeconds);
}

bool GoldenFlowerTable::onLook(TableContext& table, ChairId chair) {
    if (m_status != GS_T_PLAY || !inHand(chair) || m_looked[chair]) return true;
    m_looked[chair] = true;
    // Only the player who looked gets his cards.
    for (ChairId each = 0; each < kChairCount; ++each) {
        if (!table.occupied(each)) continue;
        // Everyone seated learns who looked, but the card field is filled in for that player
        // alone.
        CMD_S_LookCard look{.wLookCardUser = chair};
        if (each == chair) look.cbCardData = m_hands[chair];
        table.send(each, SUB_S_LOOK_CARD, bytesOf(look));
    }
    // Looking does not use up the turn. A person's clock starts afresh, and a robot is asked
    // again, now as one who has looked.
    if (chair == m_current) prompt(table, kRobotSeconds);
    return true;
}

void GoldenFlowerTable::finish(TableContext& table) {
    ++m_step;
    m_status = GS_T_FREE;
    m_current = kNoChair;
    Score pot = 0;
    // Sums every chair, so the stakes of those who gave up or left are included.
    for (const Score total : m_total)
        pot += total;
    CMD_S_GameEnd end;
    // This table takes no tax: what its end panel shows beside the winner is the pot he takes.
    end.lGameTax = pot;
    std::array<Score, kChairCount> changes{};
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!m_dealt[chair]) continue;
        // With totals of 4, 6 and 10 the pot is 20; if the last player is the one left live he
        // gains 10, and the others lose 4 and 6. The changes then add up to zero.
        changes[chair] = m_live[chair] ? pot - m_total[chair] : -m_total[chair];
        end.lGameScore[chair] = changes[chair];
        end.cbCardData[chair] = m_hands[chair];
    }
    // Only now, since the loop above needs both to tell the winner from the losers.
    m_live.fill(false);
    m_dealt.fill(false);
    table.broadcast(SUB_S_GAME_END, bytesOf(end));
    // The room's status and score updates come after the end.
    table.conclude(changes);
}

void GoldenFlowerTable::onLeave(TableContext& table, ChairId chair) {
    // A player who already went out changes nothing by leaving; finish() still books his loss
    // through m_dealt.
    if (m_status != GS_T_PLAY || !inHand(chair)) return;
    takeOut(chair);
    if (m_staked == chair) m_staked = kNoChair;
    table.broadcast(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_Chair{.wChair = chair}));
    passTurn(table, chair);
}

void GoldenFlowerTable::prompt(TableContext& table, double seconds) {
    // Raised before the check below, so earlier waits lapse even when no chair is on the move.
    const std::uint64_t step = ++m_step;
    if (m_current >= kChairCount) return;
    const ChairId chair = m_current;
    if (!table.isRobot(chair)) {
        // A person whose time runs out gives up the hand, after the turn time plus whatever the
        // caller added for display.
        table.after(kTurnSeconds + seconds, [this, &table, chair, step] {
            if (step == m_step && m_current == chair) onGiveUp(table, chair);
        });
        return;
    }
    table.after(seconds + kRobotSeconds, [this, &table, chair, step] {
        if (step == m_step && m_current == chair) robotMove(table, chair);
    });
}

void GoldenFlowerTable::robotMove(TableContext& table, ChairId chair) {
    const GoldenFlowerRobot::Table seen{.looked = m_looked[chair],
                                        .liveCount = liveCount(),
                                        .betCount = m_betCount,
                                        .times = m_times,
                                        .maxTimes = kMaxTimes};
    switch (GoldenFlowerRobot::choose(m_hands[chair], seen, table.random())) {
    case RobotMove::Look: onLook(table, chair); break;
    case RobotMove::GiveUp: onGiveUp(table, chair); break;
    case RobotMove::Compare:
        stake(table, chair, BetFlag::Compare);
        // Needs the stake() just before it, since onCompare() accepts only the staked chair.
        onCompare(table, chair, previousLive(chair));
        break;
    case RobotMove::Raise: {
        // One to three above the current multiple, up to the ceiling: from 4 it is 5, 6 or 7. The
        // amount sent is scaled by the cell and by looking, so that the division in onBet() gives
        // this multiple back.
        const Score times = std::min(m_times + 1 + static_cast<Score>(table.random()() % 3), kMaxTimes);
        onBet(table, chair,
              {.wState = 0, .lScore = times * kCellScore * (m_looked[chair] ? 2 : 1), .wFlag = BetFlag::Plain});
        break;
    }
    case RobotMove::Follow:
        onBet(table, chair, {.wState = 1, .lScore = betUnit(chair), .wFlag = BetFlag::Plain});
        break;
    }
}

} // namespace standin::goldenflower
