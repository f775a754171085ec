/*
 * Keeps the player's side of the table: it decodes the server's messages into phase, bets, gold
 * and history, and has the view redraw from them. A phase message runs `enterPhase`, then
 * `setGameStatus`, then the button update, and the order matters because `setGameStatus` makes the
 * view switch all the buttons at once. Bets and repeats are only sent; the gold and the totals
 * follow when the server echoes them. Clearing is the exception and gives the gold back at once.
 * During the result phase the view reports each stop of the light through `onLightStopped`, which
 * books the outcome and the score.
 */
#include "Classes/Games/FowlsBeasts/GameClientEngine.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Toast.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace RAZADIDUDOVOZA {
namespace {

/// Area numbers 1-11 as the bet book's 0-10.
std::size_t slot(std::size_t area) {
    // Does no check of its own: area 1 gives 0, but area 0 would wrap round to a huge index.
    // Callers either test `isArea` first or loop from `kFirstArea`.
    return area - kFirstArea;
}

bool isArea(std::size_t index) {
    return index >= kFirstArea && index <= kLastArea;
}

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view)
    : CBankerTableEngineWith(kAreaCount, kKindID, "DideviRadIraraz", std::move(view)) {
    // Gives the view its way back to this engine; until then the view's engine pointer is null and
    // its handlers return early.
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

void CGameClientEngine::OnCloseGame() {
    CGAudioHelper::getInstance()->stopMusic();
    CBankerTableEngineWith::OnCloseGame();
}

bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t, std::uint32_t seconds, std::uint16_t clockId) {
    // Bets placed in the last two seconds would reach the server after it closed the betting.
    if (clockId == IDI_PLACE_JETTON && seconds < 2 && !m_lastSeconds) {
        // A latch: it spares the view a repeat on the following tick, and `placeBet` reads it to
        // refuse late bets. `setGameStatus` releases it at the next phase.
        m_lastSeconds = true;
        m_view->SetAllCashButtonEnable(false);
    }
    return true;
}

void CGameClientEngine::setGold(Score gold) {
    // The one place where the gold is written, so that this engine, the global user record and the
    // label on screen stay equal. Change the gold through here or `AddPlayerAssets`.
    m_ownGold = gold;
    if (CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) user->gold = gold;
    m_view->UpdateAssets();
}

void CGameClientEngine::AddPlayerAssets(Score amount) {
    setGold(addScore(m_ownGold, amount));
}

void CGameClientEngine::OnEventUserScore(IClientUserItem* user, bool) {
    // The round's booking reaches the player as a score update of the own user: the gold follows it.
    if (user && user == GetMeUserItem()) setGold(user->GetUserScore());
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool) {
    if (user && user == GetMeUserItem()) setGold(user->GetUserScore());
}

bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    // The gold and the labels move only with the echoes: a refused bet changes nothing.
    return sizeAsserted<CMD_S_PlaceJettonFail>(data, "wDataSize == sizeof(CMD_S_PlaceJettonFail)");
}

// No banker seat: subs 103, 104 and 108 of any size are taken and do nothing.
bool CGameClientEngine::OnSubOther(std::uint16_t sub, Bytes data) {
    switch (sub) {
    case SUB_S_CLEAR_JETTON: return OnSubClearJetton(data);
    case SUB_S_CONTINUE_JETTON: return OnSubContinueJetton(data);
    default: return true;
    }
}

void CGameClientEngine::setGameStatus(std::uint8_t status, std::uint32_t seconds) {
    m_lastSeconds = false;
    if (status == GS_FREE) {
        m_timeMode = kModeFree;
        // What the echoes booked this round is what a repeat stakes next round.
        m_continueCash = m_thisRangeCash;
        m_thisRangeCash = 0;
        m_bets.clear();
    } else if (status == GS_PLACE_JETTON) {
        m_timeMode = kModeBetting;
        // Cleared as betting opens and set again by `OnSubGameEnd`; in between the last round's
        // score remains readable.
        m_roundScore = 0;
    } else {
        m_timeMode = kModeResult;
    }
    m_view->setGameStatus(status, seconds);
    // Comes after the bets were cleared, so that on a free phase the labels empty at once.
    m_view->refreshLabels();
}

bool CGameClientEngine::allowsBetting() const {
    // Somebody has to hold the bank, a player's chair or the system. The player must also be
    // seated as a player, not looking on, and must not be the banker.
    const bool banked = m_banker.chair != kNoChair || m_banker.system;
    return banked && status() == GS_PLACE_JETTON && !isOwnChair(m_banker.chair) && playing();
}

void CGameClientEngine::UpdateButtonContron(bool allow) {
    if (!allow || !allowsBetting()) {
        m_view->SetAllCashButtonEnable(false);
        return;
    }
    // Sets each chip by whether the gold covers it; gold equal to the chip is enough. The area
    // buttons are not touched here: they are already on from the view's handling of the betting
    // phase.
    for (std::size_t chip = 0; chip < GoldArray.size(); ++chip)
        m_view->EnableBattleJettonButton(m_ownGold >= GoldArray[chip], chip);
}

void CGameClientEngine::CashButtonCanUse() {
    // Only switches off, never on. Below the first chip no bet is possible, so the areas go dark
    // too; otherwise just the chips the gold no longer covers do. This takes the first entry of
    // `GoldArray` to be the smallest.
    if (m_ownGold < GoldArray.front()) {
        m_view->SetAllCashButtonEnable(false);
        return;
    }
    for (std::size_t chip = 0; chip < GoldArray.size(); ++chip)
        if (GoldArray[chip] > m_ownGold) m_view->EnableBattleJettonButton(false, chip);
}

bool CGameClientEngine::hiddenRobot(ChairId chair, std::uint8_t robot) const {
    // The player's own bets are never hidden, or the gold would not be charged for them. For other
    // chairs both the user right and the robot mark are needed; without a kernel the rights count
    // as 0 and nothing is hidden.
    if (isOwnChair(chair) && playing()) return false;
    const IClientKernel* kernel = GetClientKernel();
    const std::uint32_t rights = kernel ? kernel->GetUserAttribute().dwUserRight : 0;
    return (rights & kHideRobotBetsRight) != 0 && robot == 1;
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameFree>(data, "wDataSize == sizeof(CMD_S_GameFree)");
    if (!message) return false;
    m_roundFromItsStart = false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    setGameStatus(GS_FREE, message->cbTimeLeave);
    UpdateButtonContron(false);
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameStart>(data, "wDataSize == sizeof(CMD_S_GameStart)");
    if (!message) return false;
    m_roundFromItsStart = true;
    m_bets.setOwnMaximum(message->lUserMaxScore);
    enterPhase(GS_PLACE_JETTON, IDI_PLACE_JETTON, message->cbTimeLeave);
    setGameStatus(GS_PLACE_JETTON, message->cbTimeLeave);
    // `setGameStatus` has just switched on all the buttons, so the limits by banker and gold have
    // to be applied after it.
    UpdateButtonContron(true);
    CashButtonCanUse();
    return true;
}

bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto message = decodeAsserted<CMD_S_PlaceJetton>(data, "wDataSize == sizeof(CMD_S_PlaceJetton)");
    if (!message) return false;
    // The message counts as handled, but the bet stays out of the totals.
    if (hiddenRobot(message->wChairID, message->cbAndroid)) return true;
    const std::size_t area = message->cbJettonArea;
    const Score amount = message->lJettonScore;
    if (isOwnChair(message->wChairID) && playing()) {
        // The player's own bet, booked: the own total grows and the gold falls by it. A looker-on sees the watched
        // chair's bets as everybody's.
        if (isArea(area)) m_bets.addOwn(slot(area), amount);
        // The running stake of this round, which becomes the price of a repeat at the next free
        // phase. With 2,000 gold, an echo of 500 adds 500 here and leaves 1,500.
        m_thisRangeCash = addScore(m_thisRangeCash, amount);
        AddPlayerAssets(-amount);
    } else if (isArea(area)) {
        m_bets.addOther(slot(area), amount);
    }
    m_view->refreshLabels();
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameEnd>(data, "wDataSize == sizeof(CMD_S_GameEnd)");
    if (!message) return false;
    enterPhase(GS_GAME_END, IDI_DISPATCH_CARD, message->cbTimeLeave);
    setGameStatus(GS_GAME_END, message->cbTimeLeave);
    // Both values are stored before the run starts, because the view reads them later, when the
    // light stops and when the shark is shown.
    m_sharkExtra = message->cbShaYuAddMulti;
    m_roundScore = message->lUserScore;
    m_view->setCardData(message->cbTargetLamp, message->cbBonusLamp, static_cast<float>(message->cbTimeLeave));
    UpdateButtonContron(false);
    return true;
}

bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    const auto records = decodeRecordsAsserted<tagServerGameRecord>(data);
    if (!records) return false;
    std::size_t added = 0;
    for (const auto& record : *records) {
        // One record can give more than one outcome, so the outcomes are counted and not the
        // records: three records of which one gives two move the window by four.
        for (const ResultType outcome : recordOutcomes(record)) {
            m_history.push_back(outcome);
            ++added;
        }
    }
    m_strip.addNewest(added);
    m_view->refreshHistory();
    return true;
}

bool CGameClientEngine::OnSubClearJetton(Bytes data) {
    const auto message = decodeAsserted<CMD_S_CeanJetton>(data, "wDataSize == sizeof(CMD_S_CeanJetton)");
    if (!message) return false;
    // Brings everybody's totals only. The player's own were already zeroed by `clearBets` when the
    // request went out.
    for (std::size_t index = kFirstArea; index <= kLastArea; ++index)
        m_bets.setAll(slot(index), message->lAllJettonScore[index]);
    m_view->refreshLabels();
    CashButtonCanUse();
    return true;
}

bool CGameClientEngine::OnSubContinueJetton(Bytes data) {
    const auto message = decodeAsserted<CMD_S_ContiueJetton>(data, "wDataSize == sizeof(CMD_S_ContiueJetton)");
    if (!message) return false;
    if (hiddenRobot(message->wChairID, message->cbAndroid)) return true;
    const bool own = isOwnChair(message->wChairID) && playing();
    Score added = 0;
    for (std::size_t index = kFirstArea; index <= kLastArea; ++index) {
        if (own) {
            // The message carries whole totals and not increments, so the price is the difference
            // from what is already booked: 100 on an area and 500 in the message cost 400. It has
            // to be taken before `setOwn` overwrites the old total.
            added = addScore(added, subScore(message->lUserJettonScore[index], m_bets.own(slot(index))));
            m_bets.setOwn(slot(index), message->lUserJettonScore[index]);
        }
        m_bets.setAll(slot(index), message->lAllJettonScore[index]);
    }
    if (own) {
        // The server staked the bets again: the gold pays for what it added.
        m_thisRangeCash = addScore(m_thisRangeCash, added);
        AddPlayerAssets(-added);
        CashButtonCanUse();
    }
    m_view->refreshLabels();
    return true;
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusFree>(data, "wDataSize == sizeof(CMD_S_StatusFree)");
    if (!message) return false;
    m_banker.system = message->bEnableSysBanker != 0;
    m_banker.chair = message->wBankerUser;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    setGameStatus(GS_FREE, message->cbTimeLeave);
    m_view->SetAllCashButtonEnable(false);
    m_bets.setOwnMaximum(message->lUserMaxScore);
    // The seat's user record gives the gold on entry; without one the old amount stays.
    if (IClientUserItem* own = GetMeUserItem()) setGold(own->GetUserScore());
    UpdateButtonContron(false);
    return true;
}

bool CGameClientEngine::OnScenePlay(std::uint8_t frameStatus, Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusPlay>(data, "wDataSize == sizeof(CMD_S_StatusPlay)");
    if (!message) return false;
    m_roundFromItsStart = false;
    const std::uint8_t byte = message->cbGameStatus;
    // The status inside the message wins when it is betting or result; for any other value the
    // status from the frame is used.
    const std::uint8_t status = byte == GS_PLACE_JETTON || byte == GS_GAME_END ? byte : frameStatus;
    // The clock's id is the status byte itself.
    enterPhase(status, status, message->cbTimeLeave);
    setGameStatus(status, message->cbTimeLeave);
    // Who joins during betting bets from the next round on.
    if (frameStatus == GS_PLACE_JETTON) m_timeMode = kModeFree;
    m_banker.system = message->bEnableSysBanker != 0;
    m_banker.chair = message->wBankerUser;
    m_bets.setOwnMaximum(message->lUserMaxScore);
    for (std::size_t index = kFirstArea; index <= kLastArea; ++index) {
        m_bets.setOwn(slot(index), addScore(m_bets.own(slot(index)), message->lUserJettonScore[index]));
        m_bets.setAll(slot(index), addScore(m_bets.all(slot(index)), message->lAllJettonScore[index]));
    }
    if (IClientUserItem* own = GetMeUserItem()) setGold(own->GetUserScore());
    m_view->refreshLabels();
    UpdateButtonContron(false);
    return true;
}

// --- the player's moves ---

void CGameClientEngine::selectChip(std::size_t index) {
    // An index past the chips leaves the selection as it was.
    if (index < GoldArray.size()) m_selected = GoldArray[index];
}

BetResult CGameClientEngine::placeBet(std::uint8_t area) {
    // Checked again although the buttons are normally dark by then, so the rule does not depend on
    // the state of the view.
    if (m_timeMode != kModeBetting || m_lastSeconds || !allowsBetting() || !isArea(area)) return BetResult::Closed;
    if (m_ownGold < m_selected) {
        // Searches from the end, so with chips in rising order it finds the largest one covered:
        // with chips of 100 and 1,000 and 700 gold that is 100. The lower chip stays selected for
        // later bets, and the view moves its highlight to it.
        const auto covered = std::ranges::find_if(GoldArray.rbegin(), GoldArray.rend(),
                                                  [this](Score chip) { return chip <= m_ownGold; });
        if (covered == GoldArray.rend()) return BetResult::NoGold;
        m_selected = *covered;
    }
    CashButtonCanUse();
    const auto bet = encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = m_selected});
    SendSocketData(SUB_C_BET, bet.data(), bet.size());
    return BetResult::Sent;
}

bool CGameClientEngine::clearBets() {
    if (m_timeMode != kModeBetting) return false;
    m_thisRangeCash = 0;
    const auto clear = encodeRecord(CMD_C_ClearJetton{GetMeChairID()});
    SendSocketData(SUB_C_CLEAR_JETTON, clear.data(), clear.size());
    // Gives the stakes back without waiting for the server: 200 and 300 on two areas return 500.
    // Each own total is zeroed as it is paid out, so a second clear finds nothing more to return.
    // Everybody's totals wait for `OnSubClearJetton`.
    for (std::size_t area = kFirstArea; area <= kLastArea; ++area) {
        const Score own = m_bets.own(slot(area));
        if (own == 0) continue;
        AddPlayerAssets(own);
        m_bets.setOwn(slot(area), 0);
    }
    m_view->refreshLabels();
    return true;
}

BetResult CGameClientEngine::repeatBets() {
    if (m_timeMode != kModeBetting) return BetResult::Closed;
    // Compares with the whole stake of the last round; gold that just equals it is enough.
    if (m_ownGold < m_continueCash) return BetResult::NoGold;
    // The server stakes the whole last round again, or nothing: the gold falls with its echo.
    const auto repeat = encodeRecord(CMD_C_ContinueJetton{.wChairID = GetMeChairID()});
    SendSocketData(SUB_C_CONTINUE_JETTON, repeat.data(), repeat.size());
    return BetResult::Sent;
}

bool CGameClientEngine::pageHistory(bool back) {
    const bool moved = back ? m_strip.pageBack() : m_strip.pageOn();
    // At either end of the history nothing moved, so there is nothing to redraw.
    if (moved) m_view->refreshHistory();
    return moved;
}

ResultType CGameClientEngine::onLightStopped(int lamp, bool bonus) {
    const ResultType outcome = lampOutcome(static_cast<std::size_t>(lamp));
    if (!bonus) {
        // The history and its window must grow together, as the view indexes one by the other.
        // With a total of 1,000 and a round score of 300, the main stop makes 1,300; a bonus stop
        // skips this block and the total stays at 1,300.
        m_history.push_back(outcome);
        m_strip.addSliding();
        // A shark round counts its score once, at the shark.
        m_totalScore = addScore(m_totalScore, m_roundScore);
        m_view->refreshHistory();
    }
    return outcome;
}

} // namespace RAZADIDUDOVOZA
