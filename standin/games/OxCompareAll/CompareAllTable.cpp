/*
 * Deals five cards to each occupied chair, waits until every dealt chair has opened, then settles
 * each pair of hands. onStart shuffles, deals and sets one timer per dealt chair; a player's
 * message, a departure and that timer all end in onOpen, and the last open runs settle, which
 * announces the result and hands the score changes to the table. m_status admits opens only during
 * a deal, and m_step ties each timer to its deal. The recent jackpot rows outlive the deals, so
 * scene can show them later.
 */
#include "standin/games/OxCompareAll/CompareAllTable.h"

#include "standin/room/TableGames.h"

#include <fmt/format.h>

#include <algorithm>

namespace standin::oxcompare {

using namespace OXTB;

namespace {

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

} // namespace

void CompareAllTable::add() {
    if (TableGames::shared().has(kKindID)) return;
    RoomServer::Options options;
    options.chairCount = kChairCount;
    TableGames::shared().add(kKindID, {options, [] { return std::make_unique<CompareAllTable>(); }});
}

std::vector<std::uint8_t> CompareAllTable::scene(ChairId) const {
    const std::vector<CajinInfo> winners(m_winners.begin(), m_winners.end());
    if (m_status == GS_TK_PLAYING) {
        CMD_S_StatusPlay play;
        play.lCellScore = kCellScore;
        // A chair whose player left is somebody else's now: it shows no deal and no cards of the one who left.
        for (ChairId chair = 0; chair < kChairCount; ++chair) {
            const bool dealt = m_playing[chair] && !m_left[chair];
            play.cbPlayStatus[chair] = dealt ? 1 : 0;
            if (dealt) play.cbHandCardData[chair] = m_hands[chair];
        }
        play.cajin = latestRows(winners);
        return bytesOf(play);
    }
    CMD_S_StatusFree free;
    free.lCellScore = kCellScore;
    free.cajin = latestRows(winners);
    return bytesOf(free);
}

Score CompareAllTable::jackpotFor(std::uint8_t type) {
    switch (type) {
    case ox::OX_OXOX: return kJackpotOxOx;
    case ox::OX_FIVE_FLOWERS: return kJackpotFiveFlowers;
    default: return 0;
    }
}

void CompareAllTable::onStart(TableContext& table) {
    ++m_step;
    m_playing = {};
    m_opened = {};
    m_left = {};
    m_hands = {};
    std::array<std::uint8_t, ox::kDeckSize> deck = ox::OxRules::m_cbCardListData;
    std::shuffle(deck.begin(), deck.end(), table.random());
    std::size_t next = 0;
    CMD_S_SendCard deal;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        m_playing[chair] = table.occupied(chair);
        if (!m_playing[chair]) continue;
        // next advances only for dealt chairs: with chairs 0 and 2 occupied, chair 0 takes deck
        // cards 0 to 4 and chair 2 takes 5 to 9.
        std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(next), kCardCount, m_hands[chair].begin());
        next += kCardCount;
        deal.cbPlayStatus[chair] = 1;
    }
    deal.cbCardData = m_hands;
    m_status = GS_TK_PLAYING;
    table.broadcast(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{}));
    table.broadcast(SUB_S_SEND_CARD, bytesOf(deal));
    // The timers are not cancelled, so each keeps its own copy of the step and does nothing once
    // settle or a new deal has raised m_step.
    const std::uint64_t step = m_step;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!m_playing[chair]) continue;
        // Robots open one after another by chair number: chair 2 after 3.5 + 0.6 * 2 = 4.7
        // seconds. A player's chair is opened after 3.5 + 15 = 18.5 seconds.
        const double wait = table.isRobot(chair) ? kDealSeconds + kRobotSeconds * chair : kDealSeconds + kOpenSeconds;
        table.after(wait, [this, &table, chair, step] {
            if (m_step == step) onOpen(table, chair);
        });
    }
}

void CompareAllTable::onOpen(TableContext& table, ChairId chair) {
    // A repeated open, or one of a chair not dealt in, changes nothing.
    if (m_status != GS_TK_PLAYING || chair >= kChairCount || !m_playing[chair] || m_opened[chair]) return;
    m_opened[chair] = true;
    const bool hasOx = OXTB::CGameLogic().GetCardType(m_hands[chair]) != ox::OX_VALUE0;
    table.broadcast(SUB_S_OPEN_CARD,
                    bytesOf(CMD_S_Open_Card{.wPlayerID = chair, .bOpen = hasOx ? std::uint8_t{1} : std::uint8_t{0}}));
    // Chairs not dealt in hold nobody up; the open that leaves no dealt chair closed goes on to
    // settle within the same call.
    for (ChairId each = 0; each < kChairCount; ++each)
        if (m_playing[each] && !m_opened[each]) return;
    settle(table);
}

void CompareAllTable::settle(TableContext& table) {
    ++m_step;
    const OXTB::CGameLogic logic;
    std::array<Score, kChairCount> changes{};
    std::array<std::uint8_t, kChairCount> types{};
    // Empty chairs are typed too, from zeroed cards; the m_playing checks below keep them out of
    // the result.
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        types[chair] = logic.GetCardType(m_hands[chair]);
    for (ChairId a = 0; a < kChairCount; ++a)
        for (ChairId b = a + 1; b < kChairCount; ++b) {
            if (!m_playing[a] || !m_playing[b]) continue;
            // There is no draw: unless a wins, b does. Only the winner's multiple counts, so a
            // hand with times 3 takes 3 * 10 = 30 from each hand it beats, and the changes of all
            // chairs add up to zero.
            const bool aWins = logic.CompareCard(m_hands[a], m_hands[b], types[a] != 0, types[b] != 0);
            const ChairId winner = aWins ? a : b;
            const ChairId loser = aWins ? b : a;
            const Score amount = kCellScore * logic.GetTimes(m_hands[winner]);
            changes[winner] += amount;
            changes[loser] -= amount;
        }
    // Only this deal's winners go out; the snapshots keep the latest ten.
    std::vector<CajinInfo> winners;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const Score prize = jackpotFor(types[chair]);
        if (!m_playing[chair] || prize == 0) continue;
        CajinInfo row;
        row.lScore = prize;
        row.szNickName = fmt::format("{}号座位", chair + 1);
        winners.push_back(row);
        m_winners.push_back(row);
        if (m_winners.size() > kJackpotRows) m_winners.pop_front();
    }
    CMD_S_GameEnd end;
    end.lGameScore = changes;
    end.cajin = latestRows(winners);
    m_status = GS_TK_FREE;
    table.broadcast(SUB_S_GAME_END, bytesOf(end));
    table.conclude(changes);
}

bool CompareAllTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                                std::span<const std::uint8_t> payload) {
    switch (sub) {
    case SUB_C_OPEN_CARD:
        // The payload is decoded only to reject a malformed one; the cards judged are those in
        // m_hands.
        if (!decodeRecord<CMD_C_OxCard>(payload)) return false;
        onOpen(table, chair);
        return true;
    case SUB_C_AUTO_PLAY: return decodeRecord<CMD_C_AutoPlay>(payload).has_value();
    default: return true;
    }
}

void CompareAllTable::onLeave(TableContext& table, ChairId chair) {
    if (chair >= kChairCount) return;
    m_left[chair] = true;
    table.broadcast(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_PlayerExit{.wPlayerID = chair}));
    // Opening for the one who left spares the others the wait for the timer, and settles at once
    // if this was the last closed hand. onOpen ignores the call if the chair was not dealt in or
    // is open already.
    onOpen(table, chair);
}

} // namespace standin::oxcompare
