/*
 * Runs a two-chair game of stones placed in turn, ended by five in a row, a full board, an agreed
 * draw, a surrender, a lapsed clock or a departure. onStart() resets the game and calls prompt(),
 * which arms the mover's clock and a robot's move; onPlace() passes the turn and prompts again
 * until finish() books the result. Delayed callbacks are not cancelled: each compares a counter
 * captured when it was armed (m_step for turns, m_game for the fee, m_drops for countdowns) with
 * its present value and does nothing if they differ. The fee is settled alongside the moves and
 * matters only in finish().
 */
#include "standin/games/GoBang/GoBangTable.h"

#include "standin/room/TableGames.h"

#include <algorithm>

namespace standin::gobang {

using namespace GOBANG;

namespace {

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

// One direction of each opposite pair is enough, because lineThrough() walks both ways along it.
constexpr std::array<std::array<int, 2>, 4> kDirections{{{1, 0}, {0, 1}, {1, -1}, {1, 1}}};

/// The line through (x, y) in one direction if a stone of `colour` stood there: its length and how many of its two
/// ends are open.
struct Line {
    int length = 1;
    int openEnds = 0;
};

// The point itself is not read, only counted as the 1 that length starts from, so an empty point
// can be tried for either colour. With own stones at x = 5, 6 and 8 of a row, trying x = 7 gives
// length 4, and both ends are open if 4 and 9 are empty.
Line lineThrough(const CGameLogic& board, int x, int y, std::uint8_t colour, int dx, int dy) {
    Line line;
    for (const int sign : {1, -1}) {
        int k = 1;
        while (CGameLogic::onBoard(x + sign * k * dx, y + sign * k * dy) &&
               board.colourAt(std::uint8_t(x + sign * k * dx), std::uint8_t(y + sign * k * dy)) == colour) {
            ++line.length;
            ++k;
        }
        // Here k is the first step that did not match, so this is the point just past the line.
        // The board's edge or a rival stone there leaves the end closed.
        const int ex = x + sign * k * dx;
        const int ey = y + sign * k * dy;
        if (CGameLogic::onBoard(ex, ey) && board.isEmpty(std::uint8_t(ex), std::uint8_t(ey))) ++line.openEnds;
    }
    return line;
}

/// The longest line through the point; `openFours` counts its lines of four with both ends open.
int longestLine(const CGameLogic& board, int x, int y, std::uint8_t colour, int* openFours = nullptr) {
    int longest = 0;
    for (const auto& [dx, dy] : kDirections) {
        const Line line = lineThrough(board, x, y, colour, dx, dy);
        longest = std::max(longest, line.length);
        // The count is only added to, so the caller has to start it at zero.
        if (openFours && line.length == 4 && line.openEnds == 2) ++*openFours;
    }
    return longest;
}

} // namespace

void GoBangTable::add() {
    // A second call leaves the first registration in place.
    if (TableGames::shared().has(kKindID)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    options.robotReadySeconds = 0;
    TableGames::shared().add(kKindID, {options, [] { return std::make_unique<GoBangTable>(); }});
}

std::vector<std::uint8_t> GoBangTable::scene(ChairId chair) const {
    // Between games only the next black is told; finish() has already switched it.
    if (!m_playing) return bytesOf(CMD_S_StatusFree{.wBlackUser = m_black});
    CMD_S_StatusPlay play;
    // The opponent's countdown, when the opponent is away.
    if (chair < kChairCount && m_offlineLeft[other(chair)] > 0) {
        play.cbOffline = 1;
        play.cbLeftTime = m_offlineLeft[other(chair)];
    }
    play.wGameTime = kMoveSeconds;
    play.wBlackUser = m_black;
    play.wCurrentUser = m_current;
    play.wMoveTime = {kMoveSeconds, kMoveSeconds};
    return bytesOf(play);
}

void GoBangTable::onSceneTaken(TableContext& table, ChairId chair) {
    // A player who joins a game in play gets the moves after the play scene.
    if (m_playing && chair < kChairCount) sendMoveList(table, chair);
}

void GoBangTable::onOffline(TableContext& table, ChairId chair, std::uint8_t seconds) {
    if (!m_playing || chair >= kChairCount) return;
    m_offlineLeft[chair] = seconds;
    table.send(other(chair), SUB_S_OFFLINE, bytesOf(CMD_S_OffLIneMsg{.cbOffline = 1, .cbLeftTime = seconds}));
    // The raised number belongs to this drop alone, so a countdown left from an earlier drop of
    // the same chair stops at its next tick.
    countDown(table, chair, ++m_drops[chair]);
}

void GoBangTable::countDown(TableContext& table, ChairId chair, std::uint64_t drop) {
    table.after(1, [this, &table, chair, drop] {
        // Ends the chain after a return, which changes the number and zeroes the seconds, or after
        // a newer drop.
        if (m_drops[chair] != drop || m_offlineLeft[chair] == 0) return;
        // From 30 the first tick leaves 29 and arms the next one; the tick that reaches 0 arms
        // none. Running out here only ends the display's count and does not finish the game.
        if (--m_offlineLeft[chair] > 0) countDown(table, chair, drop);
    });
}

void GoBangTable::onReturn(TableContext& table, ChairId chair) {
    if (!m_playing || chair >= kChairCount) return;
    m_offlineLeft[chair] = 0;
    ++m_drops[chair];
    table.send(other(chair), SUB_S_OFFLINE, bytesOf(CMD_S_OffLIneMsg{}));
    // The play scene gives a whole move time: a player who comes back on the move gets it, and the opponent's
    // clock, which the opponent's screen shows running, runs on.
    if (m_current == chair) prompt(table);
}

void GoBangTable::sendMoveList(TableContext& table, ChairId chair) {
    WireMessage moves;
    moves.appendList(std::span<const tagChessManual>(m_board.manual()));
    table.send(chair, SUB_S_CHESS_MANUAL, moves.bytes());
}

void GoBangTable::onStart(TableContext& table) {
    ++m_step;
    ++m_game;
    m_playing = true;
    m_board.InitGameLogic();
    // Has to be set before prompt(), which arms the clock for whoever m_current names.
    m_current = m_black;
    m_proposed.reset();
    m_fee.reset();
    m_feeSettled = false;
    m_regretAsker = kNoChair;
    m_peaceAsker = kNoChair;
    m_robotAgreedRegret = false;
    m_offlineLeft = {};
    table.broadcast(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.wGameTime = kMoveSeconds, .wBlackUser = m_black}));
    if (table.isRobot(m_black)) {
        const std::uint64_t game = m_game;
        // Compared by game and not by step, since black may already have moved within this wait
        // and raised m_step. The other tests drop the proposal if the game ended or a fee was
        // proposed meanwhile.
        table.after(kRobotSeconds / 2, [this, &table, game] {
            if (game == m_game && m_playing && !m_proposed && !m_feeSettled) proposeFee(table, kRobotFee);
        });
    }
    prompt(table);
}

bool GoBangTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                            std::span<const std::uint8_t> payload) {
    // other() computes 1 - chair, which names a seat only for chairs 0 and 1, so anything else has
    // to stop here.
    if (chair >= kChairCount) return true;
    switch (sub) {
    case SUB_C_PLACE_CHESS: return onPlace(table, chair, payload);
    case SUB_C_REGRET_REQ: return onRegretRequest(table, chair);
    case SUB_C_REGRET_ANSWER: {
        const auto answer = decodeRecord<CMD_C_Answer>(payload);
        if (!answer) return false;
        // Only the opponent of the one who asked can answer; an answer with no request waiting, or
        // from the asker himself, is ignored.
        if (m_playing && m_regretAsker == other(chair)) answerRegret(table, other(chair), answer->cbAgree != 0);
        return true;
    }
    case SUB_C_PEACE_REQ: return onPeaceRequest(table, chair);
    case SUB_C_PEACE_ANSWER: {
        const auto answer = decodeRecord<CMD_C_Answer>(payload);
        if (!answer) return false;
        if (!m_playing || m_peaceAsker != other(chair)) return true;
        // Cleared on either answer, so after a refusal a draw can be asked for again.
        m_peaceAsker = kNoChair;
        if (answer->cbAgree != 0)
            finish(table, kNoChair);
        else
            table.send(other(chair), SUB_S_PEACE_ANSWER);
        return true;
    }
    case SUB_C_GIVEUP:
        // Giving up needs no turn: the other chair wins even while it is on the move.
        if (m_playing) finish(table, other(chair));
        return true;
    case SUB_C_SET_SCORE: return onProposeFee(table, chair, payload);
    case SUB_C_ANSWER_SCORE: return onAnswerFee(table, chair, payload);
    default: return true;
    }
}

bool GoBangTable::onPlace(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto place = decodeRecord<CMD_C_PlaceChess>(payload);
    if (!place) return false;
    if (!m_playing || chair != m_current || !m_board.isEmpty(place->cbXPos, place->cbYPos)) return true;
    m_board.PlaceChess(place->cbXPos, place->cbYPos, colourOf(chair));
    const bool five = m_board.WinEstimate(place->cbXPos, place->cbYPos);
    // Passed on before the broadcast, which names the next mover. finish() clears it again if this
    // stone ended the game.
    m_current = other(chair);
    // A request that waited is answered by the move.
    m_regretAsker = kNoChair;
    table.broadcast(SUB_S_PLACE_CHESS, bytesOf(CMD_S_PlaceChess{.cbXPos = place->cbXPos,
                                                                .cbYPos = place->cbYPos,
                                                                .wPlaceUser = chair,
                                                                .wCurrentUser = m_current,
                                                                .wMoveTime = {kMoveSeconds, kMoveSeconds}}));
    // Tested before the full board, so a last stone that makes five wins instead of drawing.
    if (five)
        finish(table, chair);
    else if (m_board.full())
        finish(table, kNoChair);
    else
        prompt(table);
    return true;
}

bool GoBangTable::onRegretRequest(TableContext& table, ChairId chair) {
    if (!m_playing || m_regretAsker != kNoChair) return true;
    const auto& moves = m_board.manual();
    // Without a stone of the asker on the board there is nothing to take back, and the count in
    // answerRegret() would run through every move.
    const bool hasMove = std::any_of(moves.begin(), moves.end(),
                                     [&](const tagChessManual& move) { return move.cbColor == colourOf(chair); });
    if (!hasMove) return true;
    m_regretAsker = chair;
    const ChairId opponent = other(chair);
    if (!table.isRobot(opponent)) {
        table.send(opponent, SUB_S_REGRET_REQ);
        return true;
    }
    // A robot agrees once a game.
    const bool agree = !m_robotAgreedRegret;
    // Set whichever way the robot answers, so the first request of a game is granted and later
    // ones are refused.
    m_robotAgreedRegret = true;
    answerRegret(table, chair, agree);
    return true;
}

void GoBangTable::answerRegret(TableContext& table, ChairId asker, bool agree) {
    m_regretAsker = kNoChair;
    if (!agree) {
        table.send(asker, SUB_S_REGRET_FAILE, bytesOf(CMD_S_RegretFaile{.cbFaileReason = kRegretRefused}));
        return;
    }
    // The asker's last move, and the reply to it when there is one.
    const auto& moves = m_board.manual();
    // Counts back from the newest move up to and including the asker's last. If black asks right
    // after his own move the count is 1; if white has replied it is 2, and both stones go.
    std::uint16_t count = 0;
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        ++count;
        if (move->cbColor == colourOf(asker)) break;
    }
    m_board.RegretChess(count);
    // The asker is on the move again in both cases. prompt() then voids the clock and any robot
    // move that were pending for the position taken back.
    m_current = asker;
    table.broadcast(SUB_S_REGRET_RESULT, bytesOf(CMD_S_RegretResult{.wRegretUser = asker, .wRegretCount = count}));
    prompt(table);
}

bool GoBangTable::onPeaceRequest(TableContext& table, ChairId chair) {
    if (!m_playing || m_peaceAsker != kNoChair) return true;
    const ChairId opponent = other(chair);
    // A robot refuses a draw at once; the same message without a payload tells a refusal by a
    // person.
    if (table.isRobot(opponent)) {
        table.send(chair, SUB_S_PEACE_ANSWER);
        return true;
    }
    m_peaceAsker = chair;
    table.send(opponent, SUB_S_PEACE_REQ);
    return true;
}

bool GoBangTable::onProposeFee(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto fee = decodeRecord<CMD_C_SetScore>(payload);
    if (!fee) return false;
    // m_proposed stays set after a refusal, so black gets one proposal a game.
    if (m_playing && chair == m_black && !m_proposed && !m_feeSettled) proposeFee(table, fee->lScore);
    return true;
}

void GoBangTable::proposeFee(TableContext& table, Score fee) {
    // Stored as it came; the amount is checked only in settleFee(), against the scores at that
    // time.
    m_proposed = fee;
    const ChairId white = other(m_black);
    table.send(white, SUB_S_REQ_SET_SCORE, bytesOf(CMD_S_ReqSetScore{.wChairID = white, .lScore = fee}));
    if (table.isRobot(white)) {
        const std::uint64_t game = m_game;
        table.after(kRobotSeconds / 2, [this, &table, game] {
            if (game == m_game && m_playing && m_proposed && !m_feeSettled) settleFee(table, true);
        });
    }
}

bool GoBangTable::onAnswerFee(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload) {
    const auto answer = decodeRecord<CMD_C_Answer>(payload);
    if (!answer) return false;
    // Once the fee is settled an answer changes nothing.
    if (m_playing && chair == other(m_black) && m_proposed && !m_feeSettled) settleFee(table, answer->cbAgree != 0);
    return true;
}

void GoBangTable::settleFee(TableContext& table, bool agree) {
    // Set for a refusal too, which closes the matter until onStart().
    m_feeSettled = true;
    const Score fee = *m_proposed;
    // Either player may lose, so both must be able to pay. With scores of 50 and 8 a fee of 8 can
    // be agreed, while 10 is reported as refused even if white accepted. A negative fee would make
    // the winner pay, so it is turned down as well.
    const Score affordable = std::min(table.score(0), table.score(1));
    const bool agreed = agree && fee >= 0 && fee <= affordable;
    if (agreed) m_fee = fee;
    table.broadcast(SUB_S_SET_SCORE_RESULT, bytesOf(CMD_S_SetScoreResult{.cbAgree = std::uint8_t(agreed ? 1 : 0)}));
}

void GoBangTable::finish(TableContext& table, ChairId winner) {
    // Voids the move clock and the robot move still pending from the last turn.
    ++m_step;
    m_playing = false;
    m_current = kNoChair;
    // The free scene names the next game's black to whoever sits down before it starts.
    m_black = other(m_black);
    std::array<Score, kChairCount> changes{};
    // A draw comes in as kNoChair and leaves both changes at zero, as does a game without an
    // agreed fee. With a fee of 5 and chair 1 winning, the changes are -5 and 5.
    if (winner < kChairCount && m_fee) {
        changes[winner] = *m_fee;
        changes[other(winner)] = -*m_fee;
    }
    table.broadcast(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.wWinUser = winner, .lUserScore = changes}));
    // The room's status and score updates come after the game's end.
    table.conclude(changes);
}

void GoBangTable::onLeave(TableContext& table, ChairId chair) {
    // The test for a game in play keeps a departure between games from switching black or booking
    // a result.
    if (m_playing && chair < kChairCount) finish(table, other(chair));
}

void GoBangTable::prompt(TableContext& table) {
    // Every new prompt invalidates the callbacks of the one before, so at most one clock and one
    // robot move are live.
    const std::uint64_t step = ++m_step;
    const ChairId mover = m_current;
    // The move clock: a player whose time runs out loses.
    table.after(kMoveSeconds, [this, &table, step, mover] {
        if (step == m_step && m_playing && m_current == mover) finish(table, other(mover));
    });
    if (mover >= kChairCount || !table.isRobot(mover)) return;
    // Between 1 and 2 seconds, well inside the move clock.
    std::uniform_real_distribution<double> wait(kRobotSeconds - 0.5, kRobotSeconds + 0.5);
    table.after(wait(table.random()), [this, &table, step, mover] {
        if (step != m_step || !m_playing || m_current != mover) return;
        const auto [x, y] = robotMove(m_board, colourOf(mover));
        // The choice is packed as a client's two-byte payload, so a robot's move passes the same
        // checks as a person's.
        const std::array<std::uint8_t, 2> bytes{x, y};
        onPlace(table, mover, bytes);
    });
}

// Tries every empty point for both colours. An own line of 2 where the rival would get 3, one step
// from (7, 7), scores 200 + 30 - 1 = 229. The large base scores keep the urgent cases above such
// sums, and the rival's line and the distance still rank points within a case. A rival three
// counts as open when filling the point would give him a four with both ends free.
std::pair<std::uint8_t, std::uint8_t> GoBangTable::robotMove(const CGameLogic& board, std::uint8_t colour) {
    const std::uint8_t rival = colour == kBlackStone ? kWhiteStone : kBlackStone;
    std::pair<std::uint8_t, std::uint8_t> best{7, 7};
    int bestScore = -1;
    for (int x = 0; x < kBoardLines; ++x) {
        for (int y = 0; y < kBoardLines; ++y) {
            if (!board.isEmpty(std::uint8_t(x), std::uint8_t(y))) continue;
            int rivalOpenFours = 0;
            const int own = longestLine(board, x, y, colour);
            const int theirs = longestLine(board, x, y, rival, &rivalOpenFours);
            // Five first, then stopping the rival's five, then the rival's open three, then the own longest line;
            // nearer the centre breaks ties.
            int score = own * 100;
            if (own >= 5)
                score = 100000;
            else if (theirs >= 5)
                score = 50000;
            else if (rivalOpenFours > 0)
                score = 20000;
            score += theirs * 10 - (std::abs(x - 7) + std::abs(y - 7));
            // Strictly greater, so of equal points the first in scan order, lowest x and then
            // lowest y, is kept. On an empty board (7, 7) wins with 110.
            if (score > bestScore) {
                bestScore = score;
                best = {std::uint8_t(x), std::uint8_t(y)};
            }
        }
    }
    return best;
}

} // namespace standin::gobang
