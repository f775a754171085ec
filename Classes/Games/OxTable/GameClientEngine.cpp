/*
 * Turns the table server's messages into the state of the table and tells the view what to redraw.
 * A handler decodes its record, returns false if that fails, and otherwise stores the new values
 * before the view needs them, because the view reads bets, flags and gold back from here. A
 * round's result waits behind m_roundPending until the card show is over or a later message
 * settles it, so it enters the history once. placeBet() and requestBanker() go the other way; a
 * bet is booked when the server echoes it, not when it is sent.
 */
#include "Classes/Games/OxTable/GameClientEngine.h"

#include "Classes/Services/Toast.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace DAZEZIRE {
namespace {

// Hand 0 is the banker's and hand n belongs to area n.
std::span<const std::uint8_t> hand(const TableCards& cards, std::size_t index) {
    return std::span<const std::uint8_t>(cards).subspan(index * kHandCards, kHandCards);
}

/// Area numbers 1-4 as the bet book's 0-3.
std::size_t slot(std::uint8_t area) {
    return static_cast<std::size_t>(area - kFirstArea);
}

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view)
    : CBankerTableEngineWith(kAreaCount, kKindID, "DaZezire", std::move(view)) {
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnResetGameEngine() {
    m_banker.rounds = 0;
    m_banker.winnings = 0;
    return true;
}

// A sub-command this table does not know is reported as handled, so it does not count as a failed
// message.
bool CGameClientEngine::OnSubOther(std::uint16_t sub, Bytes data) {
    return sub == SUB_S_CATCH_BANKER ? OnSubCatchBanker(data) : true;
}

// Without an own user item the last known gold stands, so the display does not drop to zero.
Score CGameClientEngine::ownUserScore() const {
    if (IClientUserItem* own = GetMeUserItem()) return own->GetUserScore();
    return m_ownGold;
}

// Clearing the flag before the push makes a second call harmless. The winners come from m_cards,
// so a pending round has to be settled before the next round's cards are stored.
void CGameClientEngine::settlePendingRound() {
    if (!m_roundPending) return;
    m_roundPending = false;
    m_history.push(deduceWinners());
    m_view->refreshHistory();
}

RoundFlags CGameClientEngine::deduceWinners() const {
    RoundFlags flags{};
    // Only a comparison result of exactly 1 marks the area as a winner; any other result leaves 0.
    for (std::size_t area = 0; area < kAreaCount; ++area)
        flags[area] = CGameLogic::CompareCard(hand(m_cards, 0), hand(m_cards, area + 1)) == 1 ? 1 : 0;
    return flags;
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameFree>(data, "wDataSize == sizeof(CMD_S_GameFree)");
    if (!message) return false;
    // The free phase may cut a show short: the view drops it on the status change below, and
    // onShowComplete() would then never come for that round.
    settlePendingRound();
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    m_bets.clear();
    // Comes before the refreshes, since the view holds back new figures until it has left the end
    // phase.
    m_view->setGameStatus(GS_FREE);
    m_ownGold = message->lUserScore;
    m_banker.score = message->lBankerScore;
    m_banker.winnings = message->lBankerWinScore;
    m_view->refreshBanker();
    m_view->refreshPlayer();
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameStart>(data, "wDataSize == sizeof(CMD_S_GameStart)");
    if (!message) return false;
    settlePendingRound();
    m_bets.clear();
    // Maximum, banker flag and phase are all in place before setGameStatus(), which works out at
    // once which chips may be used.
    m_bets.setOwnMaximum(message->lUserMaxScore);
    m_banker.chair = message->wBankerUser;
    m_banker.score = message->lBankerScore;
    m_flags.banker = isOwnChair(m_banker.chair);
    enterPhase(GS_PLACE_JETTON, IDI_PLACE_JETTON, message->cbTimeLeave);
    m_view->playSound("Sound/GAME_START_BT.mp3");
    m_view->setGameStatus(GS_PLACE_JETTON);
    m_view->refreshBanker();
    // After the status change, because the view ignores a chip choice outside the betting phase.
    if (message->lUserMaxScore >= kFirstChipMaximum) m_view->selectFirstChip();
    return true;
}

bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto message = decodeAsserted<CMD_S_PlaceJetton>(data, "wDataSize == sizeof(CMD_S_PlaceJetton)");
    if (!message) return false;
    const std::uint8_t area = message->cbJettonArea;
    if (isOwnChair(message->wChairID) && playing()) {
        // The touch drew the chip already; the echo books it.
        m_bets.addOwn(slot(area), message->lJettonScore);
        m_ownGold = subScore(m_ownGold, message->lJettonScore);
        m_view->refreshPlayer();
    } else {
        // Someone who only watches takes this branch even for the own chair: no touch of theirs
        // drew a chip, so it is drawn here.
        m_bets.addOther(slot(area), message->lJettonScore);
        m_view->placeUserJetton(area, message->lJettonScore);
    }
    m_view->showAreaTotals(area);
    m_view->refreshChips();
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameEnd>(data, "wDataSize == sizeof(CMD_S_GameEnd)");
    if (!message) return false;
    // Before m_cards is overwritten, or the earlier round would be judged by the new cards.
    settlePendingRound();
    enterPhase(GS_GAME_END, IDI_DISPATCH_CARD, message->cbTimeLeave);
    m_cards = message->cbTableCardArray;
    m_roundPending = true;
    m_banker.rounds = message->nBankerTime;
    m_banker.winnings = message->lBankerTotallScore;
    m_endOwnScore = message->lUserScore;
    m_endBankerScore = message->lBankerScore;
    // The low four bits carry the code: 0x23 gives code 3, which starts at hand 2, and code 0
    // starts at hand 0.
    const std::uint8_t code = message->cbFirstHand & 0x0F;
    // Codes 1 and 2 both start at hand 1.
    const std::uint8_t first = code > 1 ? static_cast<std::uint8_t>((code - 1) % kHandCount) : code;
    // The status change comes before the deal: it draws the bets still queued and freezes the
    // figures, so the winnings stored above stay out of sight while the cards are dealt.
    m_view->setGameStatus(GS_GAME_END);
    m_view->dealCards(m_cards, first);
    // The box keeps the banker's figures until the result shows them.
    m_view->refreshBankerButton();
    m_view->setGameEndScore(m_endOwnScore, m_endBankerScore);
    return true;
}

void CGameClientEngine::onShowComplete() {
    // False when a later message has settled the round already, or when the cards came with an
    // entry snapshot; the gold is then left as it is.
    if (!m_roundPending) return;
    settlePendingRound();
    // The gold the table's server booked for the round, which reaches the own user before the show ends; without
    // the user, at least the stake comes back.
    if (playing()) {
        const IClientUserItem* own = GetMeUserItem();
        // With 900 left after a stake of 100 and no user item, the gold goes back to 1000.
        m_ownGold = own ? own->GetUserScore() : addScore(m_ownGold, m_bets.ownSum());
    }
    m_view->refreshPlayer();
}

bool CGameClientEngine::OnSubChangeBanker(Bytes data) {
    if (!sizeAsserted<CMD_S_ChangeBanker>(data, "wDataSize == sizeof(CMD_S_ChangeBanker)") || !onChangeBanker(data))
        return false;
    m_view->refreshBanker();
    m_view->refreshChips();
    return true;
}

bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    const auto records = decodeRecordsAsserted<tagServerGameRecord>(data);
    if (!records) return false;
    for (const auto& record : *records) {
        RoundFlags flags{};
        // Any nonzero byte becomes 1, so recorded rounds hold the same 0 and 1 as those from
        // deduceWinners().
        for (std::size_t area = 0; area < kAreaCount; ++area)
            flags[area] = record.bWin[area] != 0 ? 1 : 0;
        m_history.push(flags);
    }
    m_view->refreshHistory();
    return true;
}

// The chip was drawn when the area was touched, so a refusal has to take it off again. The bet
// book needs no correction, as it is filled from the echo alone.
bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    const auto message = decodeAsserted<CMD_S_PlaceJettonFail>(data, "wDataSize == sizeof(CMD_S_PlaceJettonFail)");
    if (!message) return false;
    if (isOwnChair(message->wPlaceUser) && playing()) m_view->removeOwnChip(message->lJettonArea, message->lPlaceScore);
    m_view->refreshChips();
    return true;
}

bool CGameClientEngine::OnSubCatchBanker(Bytes data) {
    const auto message = decodeAsserted<CMD_S_CatchBanker>(data, "wDataSize == sizeof(CMD_S_CatchBanker)");
    if (!message) return false;
    const ChairId chair = message->wCatchUser;
    // No chair means that nobody holds the grab, so it may be offered again; a real chair is the
    // user who grabbed and now goes to the head of the queue.
    if (chair == kNoChair) {
        m_flags.grab = true;
    } else {
        if (isOwnChair(chair)) {
            m_flags.grab = false;
            m_ownGold = ownUserScore();
            m_view->refreshPlayer();
        }
        m_queue.moveToTop(chair);
    }
    m_view->refreshBanker();
    return true;
}

// Both scenes call this before setGameStatus(), so the status change works with the new bets,
// maximum and banker.
template <class Scene> void CGameClientEngine::takeScene(const Scene& scene) {
    m_ownGold = ownUserScore();
    m_bets.clear();
    m_bets.setOwnMaximum(scene.lUserMaxScore);
    m_banker = {.chair = scene.wBankerUser,
                .score = scene.lBankerScore,
                .winnings = scene.lBankerWinScore,
                .rounds = scene.cbBankerTime,
                .system = scene.bEnableSysBanker};
    // Set before the applied flag, which is derived from it.
    m_flags.banker = isOwnChair(m_banker.chair);
    // A banker counts as applied, so the button offers stepping down rather than applying.
    if (playing()) m_flags.applied = m_flags.banker || m_queue.contains(GetMeChairID());
    m_applyCondition = scene.lApplyBankerCondition;
    m_areaLimit = scene.lAreaLimitScore;
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusFree>(data, "wDataSize == sizeof(CMD_S_StatusFree)");
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    takeScene(*message);
    m_view->refreshPlayer();
    m_view->refreshBanker();
    m_view->setGameStatus(GS_FREE);
    return true;
}

bool CGameClientEngine::OnScenePlay(std::uint8_t frameStatus, Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusPlay>(data, "wDataSize == sizeof(CMD_S_StatusPlay)");
    if (!message) return false;
    // The record's own status byte names the phase; one that names neither phase yields to the frame's.
    const std::uint8_t byte = message->cbGameStatus;
    const std::uint8_t status = byte == GS_PLACE_JETTON || byte == GS_GAME_END ? byte : frameStatus;
    takeScene(*message);
    enterPhase(status, status == GS_GAME_END ? IDI_DISPATCH_CARD : IDI_PLACE_JETTON, message->cbTimeLeave);
    // The status change empties the areas and the queue of chips, so it has to come before the
    // loop that fills them.
    m_view->setGameStatus(status);
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        // The record is indexed by area number and the bet book by slot: entry 1 goes to slot 0,
        // and entry 0 is not read.
        const Score total = message->lAllJettonScore[area];
        m_bets.setAll(slot(area), total);
        // The whole total goes in as one bet, which the view splits into chips.
        if (status == GS_PLACE_JETTON && total > 0) m_view->placeUserJetton(area, total);
        m_view->showAreaTotals(area);
    }
    if (status == GS_GAME_END) {
        m_cards = message->cbTableCardArray;
        m_endOwnScore = message->lEndUserScore;
        m_endBankerScore = message->lEndBankerScore;
        settlePendingRound();
        // Reports the end of the show before it returns, so the end scores are stored above and
        // m_roundPending is still false; onShowComplete() therefore does nothing here.
        m_view->showCardsOpen(m_cards);
        m_view->setGameEndScore(m_endOwnScore, m_endBankerScore);
        // The round joined enters the history when it ends, after the past rounds the table sends with the
        // snapshot; entered now, it would stand before them.
        m_roundPending = true;
    } else {
        m_cards = {};
    }
    m_view->refreshPlayer();
    m_view->refreshBanker();
    if (status != GS_GAME_END && m_ownGold >= kFirstChipMaximum) m_view->selectFirstChip();
    return true;
}

// Dividing by the top multiple keeps the worst loss within the own maximum. With a maximum of
// 100000 and 3000 staked, a tenth is 10000 and 7000 are left; a cap of 5000 from the banker's side
// lowers that to 5000. Without a player as banker that cap does not apply, and a negative rest
// becomes 0.
Score CGameClientEngine::chipRoom() const {
    if (m_flags.banker) return 0;
    Score room = subScore(m_bets.ownMaximum() / kTopMultiple, m_bets.ownSum());
    if (m_banker.chair != kNoChair) {
        const BANKER::CapRule rule{.multiple = kTopMultiple, .bankerScore = m_banker.score, .areaLimit = m_areaLimit};
        room = std::min(room, BANKER::betCap(m_bets, rule));
    }
    return std::max<Score>(room, 0);
}

// Sends the bet and books nothing: OnSubPlaceJetton() does that with the echo, or
// OnSubPlaceJettonFail() has the chip removed.
BetResult CGameClientEngine::placeBet(std::uint8_t area, Score chip) {
    if (!bettingOpen() || m_flags.banker || !playing() || !inRange(area, kFirstArea, kLastArea))
        return BetResult::Closed;
    // A chip exactly as large as the room still goes through.
    if (chip < kLeastChip || chip > chipRoom() || chip > m_bets.ownMaximum()) return BetResult::OverCap;
    const auto bet = encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip});
    SendSocketData(SUB_C_PLACE_JETTON, bet.data(), bet.size());
    return BetResult::Sent;
}

bool CGameClientEngine::requestBanker(int request) {
    // Stepping down or leaving the queue costs nothing, so a cancel passes whatever the gold; gold
    // equal to the condition is enough for the other two.
    const bool needsGold = request == kRequestApply || request == kRequestGrab;
    if (needsGold && m_ownGold < m_applyCondition) return false;
    switch (request) {
    case kRequestApply:
        SendSocketData(SUB_C_APPLY_BANKER);
        m_flags.grab = true;
        break;
    case kRequestCancel:
        SendSocketData(SUB_C_CANCEL_BANKER);
        m_flags.grab = false;
        break;
    // The grab flag is left alone here and changes when the server names who caught the seat.
    case kRequestGrab: SendSocketData(SUB_C_CATCH_BANKER); break;
    default: break;
    }
    m_view->refreshBanker();
    return true;
}

bool CGameClientEngine::grabOffered() const {
    // With fewer than two in the queue there is nobody to overtake.
    return status() == GS_FREE && m_flags.applied && m_flags.grab && !m_flags.banker && m_queue.size() >= 2;
}

void CGameClientEngine::onBankerNotice() {
    // Notices are not told apart, so gold that still meets the condition is taken to mean that
    // this one was about something else. Nothing is sent; just the local flags change.
    if (m_ownGold >= m_applyCondition || !m_flags.applied) return;
    m_flags.applied = false;
    m_flags.grab = false;
    m_view->refreshBanker();
}

} // namespace DAZEZIRE
