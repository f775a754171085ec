/*
 * Turns server messages, room snapshots and user events into calls on the screen, and the player's
 * presses into messages to the server. Chairs pass through `viewSeat` before they index `m_deal`,
 * so its hands and flags are by view seat. A deal runs from `SUB_S_SEND_CARD` to the view's
 * `SendCard`, and comes back as `onDealFinished`, which lets the player open or, under auto-play,
 * opens for him. `setStatus` and `setClock` feed `onSecond`, which acts on the status once the
 * countdown is at 0. Flags and hands must be stored before `SendCard` and `onDealFinished` use
 * them.
 */
#include "Classes/Games/OxCompareAll/GameClientEngine.h"

#include "Classes/Services/Toast.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <algorithm>

namespace OXTB {
namespace {

/// The countdown warns over its last three seconds.
constexpr int kWarningBelow = 4;

// The array is returned by value. Callers take `.data()` of the temporary, which lives until the
// end of the full expression, so the bytes hold for the whole `SendSocketData` call but not beyond
// it.
template <class R> std::array<std::uint8_t, kWireSize<R>> bytesOf(const R& record) {
    return encodeRecord(record);
}

} // namespace

// `view` must not be null and is empty after the move, so the body goes through `m_view`.
CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    m_view->setActions(this);
}

// The view tests its actions pointer for null before it reports a second, a press or a finished
// deal, so clearing it here keeps late callbacks from reaching a destroyed engine.
CGameClientEngine::~CGameClientEngine() {
    m_view->setActions(nullptr);
}

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "oxtb");
    return true;
}

// Gives `kNoSeat` for a chair of 6 or more, and for every chair while the player has none himself,
// because the view's order is relative to his chair. Callers test for `kNoSeat` before they index
// an array.
std::uint16_t CGameClientEngine::viewSeat(std::uint16_t chair) const {
    if (chair >= kChairCount || GetMeChairID() >= kChairCount) return kNoSeat;
    const std::uint16_t seat = SwitchViewChairID(chair);
    return seat < kChairCount ? seat : kNoSeat;
}

void CGameClientEngine::setStatus(std::uint8_t status) {
    m_deal.status = status;
    SetGameStatus(status);
}

void CGameClientEngine::setClock(int seconds) {
    m_deal.countdown = seconds;
    m_deal.countdownShown = true;
    m_view->SetClock(seconds, true);
}

// Only a flag of exactly 1 counts as playing. A chair without a view seat is skipped, and seats
// that no chair reaches keep the flag they had.
void CGameClientEngine::takePlaying(std::span<const std::uint8_t> flags) {
    for (std::uint16_t chair = 0; chair < kChairCount && chair < flags.size(); ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat != kNoSeat) m_deal.playing[seat] = flags[chair] == 1;
    }
}

void CGameClientEngine::storeHands(const ChairHands& hands) {
    // Cleared first, so that a seat no chair maps to holds an empty hand instead of the last
    // deal's cards.
    m_deal.hands = {};
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat != kNoSeat) m_deal.hands[seat] = hands[chair];
    }
}

void CGameClientEngine::showJackpot(const JackpotRows& rows) {
    m_view->SetCaiJinPlayer(listedRows(rows));
}

// --- the player and the countdown

void CGameClientEngine::onStart() {
    SendUserReady(nullptr, 0);
    // `startGameInit` hides the clock, but `onSecond` passes this flag to `SetClock` every second,
    // so the label would come back if the flag stayed on. `setClock` turns it on again.
    m_deal.countdownShown = false;
    m_view->startGameInit();
}

void CGameClientEngine::onOpen() {
    // Cleared before sending, so that auto-play switched on afterwards finds nothing left to open.
    // A watcher gets this far too, but sends nothing.
    m_deal.openEnabled = false;
    m_view->setEnableOpen(false);
    if (IsLookonMode()) return;
    const bool hasOx = m_logic.GetCardType(m_deal.hands[kOwnSeat]) != ox::OX_VALUE0;
    SendSocketData(SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{.bOX = hasOx ? std::uint8_t{1} : std::uint8_t{0}}).data(),
                   CMD_C_OxCard::kSize);
}

void CGameClientEngine::onAutoPlay() {
    m_deal.autoPlay = !m_deal.autoPlay;
    m_view->setAutoPlay(m_deal.autoPlay);
    SendSocketData(SUB_C_AUTO_PLAY,
                   bytesOf(CMD_C_AutoPlay{.bAuto = m_deal.autoPlay ? std::uint8_t{1} : std::uint8_t{0}}).data(),
                   CMD_C_AutoPlay::kSize);
    // A hand that may be opened now is opened, as it would have been had auto-play been on when the deal ended.
    if (m_deal.autoPlay && m_deal.openEnabled) onOpen();
}

void CGameClientEngine::onDealFinished() {
    // Auto-play opens at once and never shows the open button. A player outside the deal gets
    // `openEnabled` false, and auto-play then sends nothing for him.
    m_deal.openEnabled = m_deal.playing[kOwnSeat];
    if (m_deal.openEnabled && m_deal.autoPlay) return onOpen();
    m_view->setEnableOpen(m_deal.openEnabled);
}

void CGameClientEngine::onSecond() {
    if (m_deal.countdown > 0) {
        --m_deal.countdown;
        m_view->SetClock(m_deal.countdown, m_deal.countdownShown);
        // Tested after the decrement: the step from 4 to 3 is the first to sound. A hidden
        // countdown runs on silently.
        if (m_deal.countdown < kWarningBelow && m_deal.countdownShown) m_view->playSound("OxTB_timeWarning.mp3");
        return;
    }
    // Reached only with the countdown at 0. The call and score statuses have no branch, so nothing
    // happens in them.
    if (m_deal.status == GS_TK_FREE) {
        // A player who sits without getting ready is taken out of the game.
        IClientUserItem* own = GetMeUserItem();
        if (own && own->GetUserStatus() == US_SIT && !IsLookonMode()) CloseGame();
    } else if (m_deal.status == GS_TK_PLAYING) {
        onOpen();
    }
}

// --- game messages

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // A null pointer becomes an empty span whatever `size` says, and so fails the decoding as a
    // message of a wrong size does.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    // A message of a wrong size is not acted on, and the game goes on.
    switch (sub) {
    case SUB_S_GAME_START:
        if (decodeRecord<CMD_S_GameStart>(bytes)) {
            SetGameStatus(GS_TK_PLAYING);
            setClock(kCountdown);
        }
        return true;
    case SUB_S_PLAYER_EXIT:
        if (const auto message = decodeRecord<CMD_S_PlayerExit>(bytes)) {
            const std::uint16_t seat = viewSeat(message->wPlayerID);
            if (seat != kNoSeat) m_view->SetUserInfo(seat, nullptr);
        }
        return true;
    case SUB_S_SEND_CARD:
        if (const auto message = decodeRecord<CMD_S_SendCard>(bytes)) {
            setStatus(GS_TK_PLAYING);
            setClock(kCountdown);
            // While the cards fly the hand may not be opened, so auto-play pressed now only sets
            // its flag. `onDealFinished` reads that flag when the cards lie.
            m_deal.openEnabled = false;
            takePlaying(message->cbPlayStatus);
            storeHands(message->cbCardData);
            m_view->SendCard(m_deal.hands, m_deal.playing, true);
        }
        return true;
    case SUB_S_GAME_END:
        if (const auto message = decodeRecord<CMD_S_GameEnd>(bytes)) onGameEnd(*message);
        return true;
    case SUB_S_OPEN_CARD:
        if (const auto message = decodeRecord<CMD_S_Open_Card>(bytes)) onOpenCard(*message);
        return true;
    case SUB_S_CALL_BANKER:
        if (decodeRecord<CMD_S_CallBanker>(bytes)) setStatus(GS_TK_CALL);
        return true;
    default: return true;
    }
}

// The message names a server chair, and one that maps to no seat is dropped. After a deal is cut
// short the sender's badge is not shown here. `onGameEnd` shows the badges of all playing seats.
void CGameClientEngine::onOpenCard(const CMD_S_Open_Card& message) {
    const std::uint16_t seat = viewSeat(message.wPlayerID);
    if (seat == kNoSeat) return;
    if (m_view->isDealing()) {
        // An open while the cards still fly ends the deal: every hand lies down, and the player may open.
        m_view->layDown();
        onDealFinished();
        return;
    }
    if (seat == kOwnSeat) {
        m_view->hideValuePanel();
        m_view->openOwnHand();
    }
    m_view->showMOxNode(seat);
}

void CGameClientEngine::onGameEnd(const CMD_S_GameEnd& message) {
    // From here a countdown that reaches 0 closes the game for a player who only sits, where
    // during play it would have opened his hand.
    setStatus(GS_TK_FREE);
    setClock(kCountdown);
    m_deal.openEnabled = false;
    m_view->setEnableOpen(false);
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        if (m_deal.playing[seat]) m_view->showMOxNode(seat);
    SeatScores changes{};
    // Scores arrive by chair and are shown by seat: if chair 0 is view seat 3, `lGameScore[0]`
    // becomes `changes[3]`. A seat without a chair keeps 0.
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat != kNoSeat) changes[seat] = message.lGameScore[chair];
    }
    m_view->ShowClear(changes);
    m_view->showStart(m_deal.autoPlay);
    showJackpot(message.cajin);
}

// --- snapshots

template <class R> bool CGameClientEngine::scene(Bytes data, std::string_view check, auto&& handle) {
    const auto record = decodeRecord<R>(data);
    // `handle` runs only on a decoded record. Unlike a game message of a wrong size, a snapshot
    // that does not decode is reported to the caller with false.
    if (!CGAssertHelper::Assert(record.has_value(), check)) return false;
    handle(*record);
    return true;
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool, const std::uint8_t* data, std::size_t size) {
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (gameStatus) {
    case GS_TK_FREE:
        return scene<CMD_S_StatusFree>(bytes, "sizeof(CMD_S_StatusFree) == wDataSize", [this](const auto& record) {
            setStatus(GS_TK_FREE);
            setClock(kCountdown);
            m_view->showStart(m_deal.autoPlay);
            showJackpot(record.cajin);
        });
    case GS_TK_CALL:
        return scene<CMD_S_StatusCall>(bytes, "sizeof(CMD_S_StatusCall) == wDataSize",
                                       [this](const auto&) { setStatus(GS_TK_CALL); });
    case GS_TK_SCORE:
        return scene<CMD_S_StatusScore>(bytes, "sizeof(CMD_S_StatusScore) == wDataSize", [this](const auto& record) {
            setStatus(GS_TK_SCORE);
            setClock(kCountdown);
            takePlaying(record.cbPlayStatus);
            for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
                m_view->setReady(seat, false);
            m_view->hideValuePanel();
        });
    case GS_TK_PLAYING:
        return scene<CMD_S_StatusPlay>(bytes, "sizeof(CMD_S_StatusPlay) == wDataSize", [this](const auto& record) {
            setStatus(GS_TK_PLAYING);
            setClock(kCountdown);
            takePlaying(record.cbPlayStatus);
            m_view->hideValuePanel();
            for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
                m_view->setReady(seat, false);
            // The hands must be in place before `onDealFinished` below, since under auto-play it
            // goes straight to `onOpen`, which works out the card type from them.
            storeHands(record.cbHandCardData);
            m_view->SendCard(m_deal.hands, m_deal.playing, false);
            showJackpot(record.cajin);
            // No deal runs after a snapshot: a player in the deal may open at once.
            onDealFinished();
        });
    default:
        // A status that the game does not have carries nothing the table reads: taken and ignored.
        return true;
    }
}

// --- seats

void CGameClientEngine::userEvent(IClientUserItem* user, bool watching, bool left) {
    if (watching || user == nullptr || m_view->isGameOver()) return;
    const std::uint16_t seat = viewSeat(user->GetChairID());
    if (seat == kNoSeat) return;
    if (left) {
        m_view->SetUserInfo(seat, nullptr);
        m_deal.playing[seat] = false;
        return;
    }
    m_view->SetUserInfo(seat, user);
    const std::uint8_t status = user->GetUserStatus();
    // The flag is only raised here. A user whose status turns to sitting keeps it until he leaves
    // or the next message or snapshot with play flags replaces it.
    if (status == US_PLAYING || status == US_READY) m_deal.playing[seat] = true;
    m_view->setReady(seat, status == US_READY);
}

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    userEvent(user, watching, false);
}

void CGameClientEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    userEvent(user, watching, true);
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    // A user whose status no longer holds a chair is treated as one who left. A null user yields
    // false here and is dropped by `userEvent`.
    userEvent(user, watching, user && !occupiesChair(user->GetUserStatus()));
}

} // namespace OXTB
