/*
 * Keeps the state of one betting table from the server's messages and decides what the player may
 * do. The message handlers decode their data, return false when that fails, and otherwise update
 * phase, bets, banker and gold and have the view redraw. A round goes from free through betting to
 * the result, after which the screen calls onRoundOver to move the winner into the history. The
 * player's own moves only send requests: stakes and gold change when the server's echo comes back
 * through OnSubPlaceJetton.
 */
#include "Classes/Games/BumperCar/GameClientEngine.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Toast.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace PENGPENGCAR {
namespace {

std::size_t slotOf(std::uint8_t area) {
    // Areas count from 1 and the bet slots from 0, so area 3 is slot 2.
    return static_cast<std::size_t>(area - kFirstArea);
}

/// Betting closes this many seconds before the clock does: a later bet would reach the server too late.
constexpr std::uint32_t kLastBetSeconds = 2;

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view)
    : CBankerTableEngineWith(kAreaCount, kKindID, "DideviRadIraraz", std::move(view)) {
    // The view can be bound only after the base has been built around it, since it receives a
    // reference to this engine.
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

void CGameClientEngine::OnCloseGame() {
    CGAudioHelper::getInstance()->stopMusic();
    CBankerTableEngineWith::OnCloseGame();
}

void CGameClientEngine::onBettingClosed() {
    // Stays set until a free, start or end message clears it; meanwhile buttons() disables the
    // chips, apply and cancel alike.
    m_clockClosed = true;
    m_view->refreshButtons();
}

bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    // Only the size is checked. There is no stake to take back, because a chip is counted when the
    // server echoes it and not when it is sent.
    return sizeAsserted<CMD_S_PlaceJettonFail>(data, "wDataSize == sizeof(CMD_S_PlaceJettonFail)");
}

bool CGameClientEngine::OnSubOther(std::uint16_t sub, Bytes data) {
    if (sub == SUB_S_CHECK_IMAGE) return sizeAsserted<CMD_C_CheckImage>(data, "wDataSize == sizeof(CMD_C_CheckImage)");
    return true;
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t status, bool watching, const std::uint8_t* data,
                                            std::size_t size) {
    CGAudioHelper::getInstance()->playMusic("BGM_PPC.mid", true);
    return CBankerTableEngineWith::OnEventSceneMessage(status, watching, data, size);
}

void CGameClientEngine::updateGold() {
    const IClientUserItem* own = GetMeUserItem();
    // With neither an own user item nor a signed-in user, the last gold stays and is drawn again.
    if (own && GetMeChairID() < kChairCount) {
        m_ownGold = own->GetUserScore();
    } else if (const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) {
        m_ownGold = user->gold;
    }
    m_view->updateUserPlaerInfor();
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameFree>(data, "wDataSize == sizeof(CMD_S_GameFree)");
    if (!message) return false;
    m_roundFromItsStart = false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    m_clockClosed = false;
    // From here a late onRoundOver finds no result to close and adds nothing to the history.
    m_roundShown = false;
    m_view->setGameStatus(GS_FREE);
    m_bets.clear();
    m_view->CleanUserBet();
    // Reads the gold afresh, replacing the figure that the round's own bets had lowered.
    updateGold();
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameStart>(data, "wDataSize == sizeof(CMD_S_GameStart)");
    if (!message) return false;
    m_roundFromItsStart = true;
    enterPhase(GS_PLACE_JETTON, IDI_PLACE_JETTON, message->cbTimeLeave);
    m_clockClosed = false;
    m_banker.chair = message->wBankerUser;
    m_banker.score = message->lBankerScore;
    // Must be set before setGameStatus below: the view asks playerBets() there to decide whether
    // to select a chip for the player.
    m_flags.banker = isOwnChair(m_banker.chair);
    m_bets.setOwnMaximum(message->lUserMaxScore);
    m_view->setGameStatus(GS_PLACE_JETTON);
    m_view->refreshBanker();
    m_view->playSound("PlaseBet_PPC.mp3");
    m_view->playSound("GAME_START_PPC.mp3");
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto message = decodeAsserted<CMD_S_PlaceJetton>(data, "wDataSize == sizeof(CMD_S_PlaceJetton)");
    if (!message) return false;
    const std::uint8_t area = message->cbJettonArea;
    const Score amount = message->lJettonScore;
    // A robot's bet raises the total at once, while its chip waits in the view. The sound is left
    // to the view, which plays it when the chip is drawn.
    if (message->cbAndroid) {
        m_bets.addOther(slotOf(area), amount);
        m_view->AndroidPlaceBuffer(*message);
        return true;
    }
    // The echo of the player's own chip. With 5000 gold, a chip of 1000 adds 1000 to the own stake
    // and leaves 4000.
    if (isOwnChair(message->wChairID) && playing()) {
        m_bets.addOwn(slotOf(area), amount);
        m_ownGold = subScore(m_ownGold, amount);
        m_view->showMeJetton(area, amount);
        m_view->updateUserPlaerInfor();
    } else {
        // Others' bets wait in the robots' queue and come in after their delays.
        m_bets.addOther(slotOf(area), amount);
        m_view->AndroidPlaceBuffer(*message);
    }
    m_view->playSound("ADD_GOLD_PPC.mp3");
    // The lowered gold may no longer cover the larger chips.
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameEnd>(data, "wDataSize == sizeof(CMD_S_GameEnd)");
    if (!message) return false;
    // The result shows over every bet.
    m_view->drainBets();
    m_view->playSound("DISPATCH_CARD_PPC.mp3");
    enterPhase(GS_GAME_END, IDI_DISPATCH_CARD, message->cbTimeLeave);
    m_clockClosed = false;
    // The waiting bets have to be drained before this, because in the result phase the view
    // discards those still queued.
    m_view->setGameStatus(GS_GAME_END);
    // Kept beyond this message: onRoundOver works out the winning area from it later.
    m_slot = message->cbCarSlot;
    m_roundShown = true;
    m_endOwnScore = message->lUserScore;
    // A running sum over the banker's rounds: 500 so far and -200 now give 300.
    m_banker.winnings = addScore(m_banker.winnings, message->lBankerScore);
    // The banker's shown score takes the round's once.
    m_banker.score = addScore(m_banker.score, message->lBankerScore);
    // Starts the wheel's run and the timer that leads to onRoundOver.
    m_view->setCardData(m_slot);
    m_view->setGameEndScore(message->lUserScore, message->lUserReturnScore, message->lBankerScore,
                            message->lBankerSecondScore);
    UpdateButtonContron();
    return true;
}

void CGameClientEngine::onRoundOver() {
    // The end of a round shows only while its result does.
    if (!m_roundShown || status() != GS_GAME_END) return;
    // Cleared first, so a second call for the same round adds nothing.
    m_roundShown = false;
    addHistory(DeduceWinner(m_slot));
    m_view->refreshBanker();
}

void CGameClientEngine::addHistory(const WinFlags& flags) {
    // Taken before the push: afterwards, a history that has just become full looks the same as one
    // that has dropped a round.
    const bool full = m_history.size() == History::kKept;
    m_history.push(flags);
    if (full) m_strip.dropOldest();
    m_strip.addNewest();
    ++m_roundsAdded;
    m_view->refreshHistory();
}

bool CGameClientEngine::pageHistory(bool back) {
    const bool moved = back ? m_strip.pageBack() : m_strip.pageOn();
    if (moved) m_view->refreshHistory();
    return moved;
}

bool CGameClientEngine::OnSubChangeBanker(Bytes data) {
    if (!sizeAsserted<CMD_S_ChangeBanker>(data, "wDataSize == sizeof(CMD_S_ChangeBanker)")) return false;
    // A player still queued stays applied and may cancel.
    if (!onChangeBanker(data)) return false;
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    const auto records = decodeRecordsAsserted<tagServerGameRecord>(data);
    if (!records) return false;
    for (const auto& record : *records) {
        WinFlags flags{};
        // 1 marks a winning area and 2 a losing one; the view looks for the first 1.
        for (std::size_t area = 0; area < kAreaCount; ++area)
            flags[area] = record.bWinner[area] != 0 ? 1 : 2;
        addHistory(flags);
    }
    UpdateButtonContron();
    return true;
}

template <class Scene> void CGameClientEngine::takeScene(const Scene& scene) {
    m_banker = {.chair = scene.wBankerUser,
                .score = scene.lBankerScore,
                .winnings = scene.lBankerWinScore,
                .system = scene.bEnableSysBanker != 0};
    m_flags.banker = isOwnChair(m_banker.chair);
    // A banker counts as applied, so the button offers stepping down rather than applying.
    if (playing()) m_flags.applied = m_flags.banker || m_queue.contains(GetMeChairID());
    // A play scene fills in its stakes after this call, as clearing would wipe them.
    m_bets.clear();
    m_bets.setOwnMaximum(scene.lUserMaxScore);
    m_applyCondition = scene.lApplyBankerCondition;
    m_areaLimit = scene.lAreaLimitScore;
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusFree>(data, "wDataSize == sizeof(CMD_S_StatusFree)");
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    m_view->setGameStatus(GS_FREE);
    takeScene(*message);
    updateGold();
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnScenePlay(std::uint8_t frameStatus, Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusPlay>(data, "wDataSize == sizeof(CMD_S_StatusPlay)");
    if (!message) return false;
    m_roundFromItsStart = false;
    const std::uint8_t byte = message->cbGameStatus;
    // Only the betting and result values are taken from the message; with another byte the frame's
    // status decides.
    const std::uint8_t status = byte == GS_PLACE_JETTON || byte == GS_GAME_END ? byte : frameStatus;
    // The clock's id is the status byte itself.
    enterPhase(status, status, message->cbTimeLeave);
    m_view->setGameStatus(status);
    takeScene(*message);
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area) {
        m_bets.setAll(slotOf(area), message->lAllJettonScore[area - kFirstArea]);
        m_bets.setOwn(slotOf(area), message->lUserJettonScore[area - kFirstArea]);
    }
    updateGold();
    m_view->refreshBanker();
    m_view->setUserBet();
    UpdateButtonContron();
    return true;
}

// --- the player's moves ---

Score CGameClientEngine::GetUserMaxJetton() const {
    // With no banker, the banker's score last sent still counts.
    return BANKER::betCap(m_bets, {.multiple = 1, .bankerScore = m_banker.score, .areaLimit = m_areaLimit});
}

// The order of the checks decides the answer. With a cap of 3000, a chip of 5000 gives OverCap
// even when one second is left, since the clock is looked at last.
BetResult CGameClientEngine::placeBet(std::uint8_t area, Score chip, std::uint32_t clockSeconds) {
    // Neither the banker nor a looker-on bets.
    if (!playerBets() || status() != GS_PLACE_JETTON || !inRange(area, kFirstArea, kLastArea)) return BetResult::Closed;
    if (m_ownGold <= 0) return BetResult::NoGold;
    if (GetUserMaxJetton() < chip) return BetResult::OverCap;
    // With 2 seconds left the bet still goes out; with 1 it does not.
    if (clockSeconds < kLastBetSeconds || chip == 0) return BetResult::Closed;
    const auto bet = encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip});
    SendSocketData(SUB_C_PLACE_JETTON, bet.data(), bet.size());
    // Sent means handed to the socket, not accepted: the server may still refuse the chip.
    return BetResult::Sent;
}

void CGameClientEngine::applyBanker() {
    SendSocketData(SUB_C_APPLY_BANKER);
}

void CGameClientEngine::cancelBanker() {
    SendSocketData(SUB_C_CANCEL_BANKER);
}

ButtonState CGameClientEngine::buttons() const {
    ButtonState state;
    // The system counts as a banker although no chair is taken.
    const bool banked = m_banker.chair != kNoChair || m_banker.system;
    const bool chipsAllowed = banked && status() == GS_PLACE_JETTON && !m_flags.banker && playing() && !m_clockClosed;
    for (std::size_t chip = 0; chip < state.chips.size(); ++chip)
        state.chips[chip] = chipsAllowed && m_ownGold >= g_lJettons[chip];
    // A watcher keeps the defaults: apply shown but disabled, cancel hidden. The chips are already
    // false, as chipsAllowed needs playing().
    if (!playing()) {
        state.applyShown = true;
        return state;
    }
    const IClientUserItem* own = GetMeUserItem();
    // The condition is held against the user's score, not m_ownGold, which this round's bets have
    // already lowered.
    const Score score = own ? own->GetUserScore() : m_ownGold;
    state.applyEnabled = !m_flags.banker && !m_flags.applied && score >= m_applyCondition && !m_clockClosed;
    state.stepDown = m_flags.banker;
    // A seated banker can step down only in the free phase; a queued player can cancel in each
    // phase until the clock closes.
    state.cancelEnabled = m_flags.applied && !(m_flags.banker && status() != GS_FREE) && !m_clockClosed;
    state.cancelShown = m_flags.applied;
    state.applyShown = !m_flags.applied;
    return state;
}

void CGameClientEngine::UpdateButtonContron() {
    m_view->refreshButtons();
}

} // namespace PENGPENGCAR
