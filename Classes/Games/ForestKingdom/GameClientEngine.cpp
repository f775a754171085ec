/*
 * Turns the server's messages into the state of a round and the player's bets into records to
 * send. Each message handler decodes its record first and returns false with nothing changed when
 * that fails; then it updates what the record touches of clock, stakes, result and scores, and
 * tells the view last, so that the view finds finished state. `m_keptScore` leaves open stakes in,
 * while `restake` takes them off for `m_shownScore`. Sending a bet changes no stake here: stakes
 * move when the server's echo or refusal arrives.
 */
#include "Classes/Games/ForestKingdom/GameClientEngine.h"

namespace FORESETKINGDOM {

// The view is used without a null check here and later, so it must not be null.
CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "森林舞会");
    return true;
}

void CGameClientEngine::OnCloseGame() {
    m_view->CloseGameViewWnd();
}

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    if (m_view->isClosing()) return true;
    // A null pointer becomes an empty span, so a size that comes with it is ignored.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_FREE: return OnSubGameFree(bytes);
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_PLACE_JETTON: return data && OnSubPlaceJetton(bytes);
    case SUB_S_GAME_END: return OnSubGameEnd(bytes);
    // An empty history is a list of no records, whatever its pointer.
    case SUB_S_SEND_RECORD: return (data || size == 0) && OnSubGameRecord(bytes);
    case SUB_S_PLACE_JETTON_FAIL: return data && OnSubPlaceJettonFail(bytes);
    case SUB_S_CLEAR_JETTON: return data && OnSubJettonClear(bytes);
    default: return true;
    }
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t status, bool, const std::uint8_t* data, std::size_t size) {
    if (data == nullptr) return false;
    const Bytes bytes(data, size);
    switch (status) {
    case GS_FREE: return OnSceneFree(bytes);
    // Both states share one record; `OnScenePlay` tells them apart by the record's own status.
    case GS_PLACE_JETTON:
    case GS_GAME_END: return OnScenePlay(bytes);
    default: return false;
    }
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto free = decodeRecord<CMD_S_GameFree>(data);
    if (!free) return false;
    // Before any result of this visit the free phase leaves the clock as it is: there is no winner to show.
    if (m_resultSeen) m_clock.change(kPhaseFree, free->cbTimeLeave);
    m_view->onGameFree(m_resultSeen);
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto start = decodeRecord<CMD_S_GameStart>(data);
    if (!start) return false;
    m_clock.change(kPhaseBetting, start->cbTimeLeave);
    m_roundFromItsStart = true;
    // A result joins the history when the next round starts, not at its own end. A mode below 0
    // means that there is none to add.
    const bool recorded = m_last.mode >= 0;
    if (recorded) {
        const tagResult& result = m_last.result;
        m_history.add({result.animal, result.colour, m_last.side, result.mode, result.parameter});
    }
    m_bets.startRound(start->animals, start->sides, start->cbLimitTimes7 == 1);
    m_keptScore = start->lUserScore;
    m_shownScore = m_keptScore;
    m_view->onGameStart(*start);
    if (recorded) m_view->onHistory();
    return true;
}

void CGameClientEngine::restake() {
    // Worked out from the kept score each time, so repeated echoes do not deduct twice: 10000 with
    // stakes of 300 and 200 shows 9500, and a clear brings back 10000.
    m_shownScore = m_keptScore - m_bets.ownSum();
    m_view->onStakes();
}

bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto bet = decodeRecord<CMD_S_PlaceJetton>(data);
    if (!bet) return false;
    // A record that names no item changes no stake, yet it is accepted and the view is refreshed.
    if (const auto item = BetBoard::itemOf(bet->kind, bet->animal, bet->colour, bet->side))
        m_bets.setStakes(*item, bet->lOwnScore, bet->lTotalScore);
    restake();
    return true;
}

bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    const auto fail = decodeRecord<CMD_S_PlaceJettonFail>(data);
    if (!fail) return false;
    if (const auto item = BetBoard::itemOf(fail->kind, fail->animal, fail->colour, fail->side))
        m_bets.setOwn(*item, fail->lOwnScore);
    restake();
    return true;
}

bool CGameClientEngine::OnSubJettonClear(Bytes data) {
    if (!decodeRecord<CMD_S_ClearJetton>(data)) return false;
    m_bets.clearOwn();
    restake();
    return true;
}

void CGameClientEngine::takeResult(const tagResult& result, std::int32_t side) {
    m_last.result = result;
    m_last.mode = result.mode;
    m_last.crownBonus = result.mode == kModeCrown ? low32(result.parameter) : -1;
    // The old side must be saved before the new one replaces it.
    m_last.previousSide = m_last.side;
    m_last.side = side;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto end = decodeRecord<CMD_S_GameEnd>(data);
    if (!end) return false;
    m_bets.recordRound();
    m_clock.change(kPhaseResult, end->cbTimeLeave);
    takeResult(end->result, end->side);
    m_last.scoreChange = end->lUserScore;
    // The message carries a change, not a whole score. The shown score is not touched here; the
    // next start sets both from the server's figure.
    m_keptScore += end->lUserScore;
    m_resultSeen = true;
    m_view->onGameEnd(*end);
    return true;
}

bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    const auto records = decodeList<tagHistoryRecord>(data, data.size() / tagHistoryRecord::kSize);
    if (!records) return false;
    // Records join the existing rows in message order, so of more than eight the last ones stay.
    for (const tagHistoryRecord& record : *records)
        m_history.add({record.animal, record.colour, record.side, record.mode, record.parameter});
    if (!records->empty()) m_view->onHistory();
    return true;
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto scene = decodeRecord<CMD_S_StatusFree>(data);
    if (!scene) return false;
    SetGameClock(GetMeChairID(), IDI_FREE, scene->cbTimeLeave);
    m_clock.change(kPhaseFree, scene->cbTimeLeave);
    m_bets.startRound(scene->animals, scene->sides, false);
    m_keptScore = scene->lUserScore;
    m_shownScore = m_keptScore;
    m_view->onSceneFree(*scene);
    return true;
}

bool CGameClientEngine::OnScenePlay(Bytes data) {
    const auto scene = decodeRecord<CMD_S_StatusPlay>(data);
    if (!scene) return false;
    const bool betting = scene->cbGameStatus == GS_PLACE_JETTON;
    m_clock.change(betting ? kPhaseBetting : kPhaseResult, scene->cbTimeLeave);
    m_roundFromItsStart = false;
    m_bets.startRound(scene->animals, scene->sides, false);
    takeResult(scene->result, scene->side);
    // A round still open has no result yet; without this the next start would add one to the
    // history.
    if (betting) m_last.mode = -1;
    m_keptScore += scene->lUserScore;
    m_shownScore = m_keptScore;
    if (!betting) m_resultSeen = true;
    m_view->onScenePlay(*scene);
    return true;
}

bool CGameClientEngine::bettingOpen() const {
    // Betting closes before the phase does: at 999 left a bet is refused, whereas `clearBets` asks
    // only for the phase.
    return !IsLookonMode() && m_clock.phase() == kPhaseBetting && m_clock.left() >= 1000;
}

bool CGameClientEngine::sendBet(std::int32_t kind, std::int32_t animal, std::int32_t colour, std::int32_t side,
                                std::int64_t amount) {
    const auto record = encodeRecord(
        CMD_C_PlaceJetton{.kind = kind, .animal = animal, .colour = colour, .side = side, .lJettonScore = amount});
    return SendSocketData(SUB_C_PLACE_JETTON, record.data(), record.size());
}

bool CGameClientEngine::placeBet(std::size_t item, std::int64_t chip) {
    if (item >= kItemCount || !bettingOpen()) return false;
    const auto amount = m_bets.betAmount(item, chip);
    if (!amount) return false;
    if (item < kAnimalItems) {
        // Undoes animal x 3 + colour: item 7 is animal 2, colour 1. Below, the items past the
        // animals are sides, so item 13 is side 1.
        const auto k = static_cast<std::int32_t>(item);
        return sendBet(kAnimalBet, k / kColorCount, k % kColorCount, -1, *amount);
    }
    return sendBet(kSideBet, 0, 0, static_cast<std::int32_t>(item - kAnimalItems), *amount);
}

bool CGameClientEngine::clearBets() {
    if (IsLookonMode() || m_clock.phase() != kPhaseBetting) return false;
    const auto record = encodeRecord(CMD_C_ClearJetton{});
    return SendSocketData(SUB_C_CLEAR_JETTON, record.data(), record.size());
}

bool CGameClientEngine::repeatBets() {
    // The clear goes out before the first bet, so the repeated stakes do not come on top of the
    // current ones; when it is refused or cannot be sent, no bet follows.
    if (!clearBets()) return false;
    for (std::size_t item = 0; item < kItemCount; ++item) {
        const std::int64_t stake = m_bets.item(item).lastOwn;
        const auto k = static_cast<std::int32_t>(item);
        if (item < kAnimalItems)
            sendBet(kAnimalBet, k / kColorCount, k % kColorCount, -1, stake);
        else
            sendBet(kSideBet, 0, 0, k - static_cast<std::int32_t>(kAnimalItems), stake);
    }
    return true;
}

} // namespace FORESETKINGDOM
