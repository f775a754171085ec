/*
 * Turns the room's messages into changes of the board store and calls on the view. A payload is
 * decoded into a record first, and one that does not decode makes its handler return false before
 * the store or the view is touched. Server chairs pass through SwitchChairID to become view seats,
 * with the player always at kOwnSeat. The scene and start messages set m_blackChair, which later
 * stones need for their colour, so they have to come before the first placed stone. The store and
 * the view's stone list describe the same moves and must change together.
 */
#include "Classes/Games/GoBang/GameClientEngine.h"

#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/UserRecords.h"

namespace GOBANG {
namespace {

constexpr std::uint16_t kReadyClock = 101;

constexpr std::string_view kSoundStart = "gobang_musicStart.mp3";
constexpr std::string_view kSoundDeny = "gobang_musicDeny.mp3";
constexpr std::string_view kSoundWin = "gobang_musicWin.mp3";
constexpr std::string_view kSoundLost = "gobang_musicLost.mp3";

// Fetched anew at each use: the view destroys this shared instance when it closes, so a kept
// reference would dangle.
CGameLogic& board() {
    return CGameLogic::getInstance();
}

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    board().InitGameLogic();
}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "gobang");
    return true;
}

// With the player on server chair 0, chair 0 becomes kOwnSeat and chair 1 kOpponentSeat; with the
// player on chair 1 it is the other way round. Values from kChairCount up pass through, so
// "nobody" still reads as nobody in the view.
std::uint16_t CGameClientEngine::SwitchChairID(std::uint16_t chair) const {
    if (chair >= kChairCount) return chair;
    return chair == GetMeChairID() ? kOwnSeat : kOpponentSeat;
}

// Enter and status events share the showing path, so each status change redraws the panel and its
// ready mark; leaving hides the panel instead. Watchers have no panel, and a view that is closing
// is left alone.
void CGameClientEngine::seatUser(IClientUserItem* user, bool watching, bool leaving) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t chair = user->GetChairID();
    if (chair >= kChairCount) return;
    const std::uint16_t seat = SwitchChairID(chair);
    if (leaving) {
        m_view->HidePlayerInfo(seat);
        return;
    }
    m_view->ShowPlayerInfo(user, seat);
    m_view->SetPlayerReady(seat, user->GetUserStatus() == US_READY);
}

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    seatUser(user, watching, false);
}

void CGameClientEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    seatUser(user, watching, true);
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    seatUser(user, watching, false);
}

void CGameClientEngine::OnCloseGame() {
    m_view->CloseGameViewWnd();
}

// The array is indexed by server chair, not by seat. With the player on chair 0, times of {30, 12}
// give kOwnSeat 30 and kOpponentSeat 12.
void CGameClientEngine::setMoveTimes(const std::array<std::uint16_t, kChairCount>& times) {
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
        m_view->SetMoveTimer(SwitchChairID(chair), times[chair]);
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                                            std::size_t size) {
    // Null data becomes an empty span whatever the size says, so the decoder is not handed a null
    // pointer with a length.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (gameStatus) {
    case GS_FREE: return OnSceneFree(bytes, watching);
    case GS_PLAYING: return OnScenePlay(bytes, watching);
    default: return true;
    }
}

bool CGameClientEngine::OnSceneFree(Bytes data, bool watching) {
    const auto scene = decodeRecord<CMD_S_StatusFree>(data);
    if (!scene) return false;
    m_view->setRealChair(GetMeChairID());
    m_blackChair = scene->wBlackUser;
    m_view->SetBlackChessUer(SwitchChairID(m_blackChair));
    // The view's move timer doubles as the ready countdown: when it runs out before the player is
    // ready, the view closes the game. A watcher has nothing to press, so no countdown is started
    // here.
    if (!watching) {
        SetGameClock(GetMeChairID(), kReadyClock, kReadySeconds);
        m_view->SetMoveTimer(kOwnSeat, kReadySeconds);
        m_view->setGameStatus(kViewFree);
    }
    return true;
}

// Restores the clocks, colours and turn of a running game. The stones are not in this record; they
// come through OnSubChessManual.
bool CGameClientEngine::OnScenePlay(Bytes data, bool watching) {
    const auto scene = decodeRecord<CMD_S_StatusPlay>(data);
    if (!CGAssertHelper::Assert(scene.has_value(), "wDataSize == sizeof(CMD_S_StatusPlay)")) return false;
    m_view->setRealChair(GetMeChairID());
    for (const std::uint16_t seat : {kOpponentSeat, kOwnSeat})
        m_view->SetGameTimer(seat, scene->wGameTime);
    setMoveTimes(scene->wMoveTime);
    m_blackChair = scene->wBlackUser;
    m_view->SetBlackChessUer(SwitchChairID(m_blackChair));
    m_view->SetCurrentPlayer(SwitchChairID(scene->wCurrentUser));
    // The playing status brings up the take-back, peace and give-up buttons, which a watcher must
    // not get.
    if (!watching && !IsLookonMode()) m_view->setGameStatus(kViewPlaying);
    // If a player was already offline when the scene was sent, the countdown resumes from the
    // seconds left.
    if (scene->cbOffline != 0) m_view->OnOfflineCountTime(true, scene->cbLeftTime);
    return true;
}

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    engine::log::debug("{}, {}", "OnEventGameMessage", sub);
    // Closing the view has already dropped the store and the stone list, so later messages are
    // reported as handled and not processed.
    if (m_view->isClosing()) return true;
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_PLACE_CHESS: return OnSubPlaceChess(bytes);
    case SUB_S_REGRET_REQ: m_view->ShowTips(kAskRegret); return true;
    case SUB_S_REGRET_FAILE: return OnSubRegretFaile(bytes);
    case SUB_S_REGRET_RESULT: return OnSubRegretResult(bytes);
    case SUB_S_PEACE_REQ: m_view->ShowTips(kAskPeace); return true;
    case SUB_S_PEACE_ANSWER:
        m_view->showToast("对家不同意你\"和棋\"!");
        m_view->playSound(kSoundDeny);
        return true;
    case SUB_S_GAME_END: return OnSubGameEnd(bytes);
    case SUB_S_CHESS_MANUAL: return OnSubChessManual(bytes);
    case SUB_S_REQ_SET_SCORE: return OnSubSetScore(bytes);
    case SUB_S_SET_SCORE_RESULT: return OnSubSetScoreResult(bytes);
    case SUB_S_OFFLINE: return OnSubOfflineMsg(bytes);
    default: return true;
    }
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto start = decodeRecord<CMD_S_GameStart>(data);
    if (!CGAssertHelper::Assert(start.has_value(), "wDataSize == sizeof(CMD_S_GameStart)")) return false;
    // The frame's status follows the table's, as the room reports it to a player who joins.
    SetGameStatus(GS_PLAYING);
    m_view->setGameStatus(kViewPlaying);
    // The move clock borrows the game time for now; the first placed stone's message brings the
    // real move times.
    for (const std::uint16_t seat : {kOpponentSeat, kOwnSeat}) {
        m_view->SetGameTimer(seat, start->wGameTime);
        m_view->SetMoveTimer(seat, start->wGameTime);
    }
    m_blackChair = start->wBlackUser;
    const std::uint16_t blackSeat = SwitchChairID(m_blackChair);
    m_view->SetBlackChessUer(blackSeat);
    // Black moves first, so the turn starts at the black seat.
    m_view->SetCurrentPlayer(blackSeat);
    // Clears the store and the sprites of the previous game together, which must happen before the
    // first stone of this one arrives.
    m_view->ResetChessBorad();
    if (!IsLookonMode()) {
        // Black proposes the teaching fee, starting from 0, while the other player is told to wait
        // for the proposal.
        if (m_blackChair == GetMeChairID())
            m_view->ShowTeach(kProposeFee, 0);
        else
            m_view->showToast("请等待对家制定规则");
    }
    m_view->playSound(kSoundStart);
    return true;
}

bool CGameClientEngine::OnSubPlaceChess(Bytes data) {
    const auto place = decodeRecord<CMD_S_PlaceChess>(data);
    if (!CGAssertHelper::Assert(place.has_value(), "wDataSize == sizeof(CMD_S_PlaceChess)")) return false;
    // Every chair other than m_blackChair counts as white, so the black chair has to be known by
    // now.
    const std::uint8_t colour = colourOf(place->wPlaceUser);
    // Only a stone that the store took is drawn: a point off the board or taken shows nothing new.
    if (board().PlaceChess(place->cbXPos, place->cbYPos, colour) != 0)
        m_view->PlaceChess(place->cbXPos, place->cbYPos, colour, true, place->wPlaceUser == GetMeChairID());
    // The turn and the clocks follow the server even when the stone itself was not drawn.
    m_view->SetCurrentPlayer(SwitchChairID(place->wCurrentUser));
    setMoveTimes(place->wMoveTime);
    return true;
}

bool CGameClientEngine::OnSubRegretFaile(Bytes data) {
    const auto failed = decodeRecord<CMD_S_RegretFaile>(data);
    if (!CGAssertHelper::Assert(failed.has_value(), "wDataSize == sizeof(CMD_S_RegretFaile)")) return false;
    // Other reasons for a failed take-back pass without a note to the player.
    if (failed->cbFaileReason == kRegretRefused) {
        m_view->showToast("对家不同意你\"悔棋\"!");
        m_view->playSound(kSoundDeny);
    }
    return true;
}

// With five stones placed and a count of 2, stones five and four go and the mark returns to the
// third. A count above the store's moves fails the first test, so the view is not asked to remove
// anything and the store stays as it was.
bool CGameClientEngine::OnSubRegretResult(Bytes data) {
    const auto result = decodeRecord<CMD_S_RegretResult>(data);
    if (!CGAssertHelper::Assert(result.has_value(), "wDataSize == sizeof(CMD_S_RegretResult)")) return false;
    // The stones and the store move together, or neither does.
    if (result->wRegretCount <= board().manual().size() && m_view->RemoveChessSprite(result->wRegretCount))
        board().RegretChess(result->wRegretCount);
    m_view->SetRedPointByManual(board().GetLastChessManual());
    // After a take-back the turn belongs to the player who asked for it.
    if (!IsLookonMode()) m_view->SetCurrentPlayer(SwitchChairID(result->wRegretUser));
    if (result->wRegretUser == GetMeChairID()) m_view->showToast("悔棋成功!");
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto end = decodeRecord<CMD_S_GameEnd>(data);
    if (!CGAssertHelper::Assert(end.has_value(), "wDataSize == sizeof(CMD_S_GameEnd)")) return false;
    // Both calls act only while the play buttons are visible, so they must come before
    // setGameStatus(kViewFree) hides those buttons. Dismissing a fee that still waits for this
    // player's answer also sends a refusal.
    m_view->closeQuestion();
    m_view->dismissFee();
    const ChairId own = GetMeChairID();
    // Loss stands unless the winner is this player's chair or no chair at all.
    GameResult result = GameResult::Loss;
    if (end->wWinUser == own)
        result = GameResult::Win;
    else if (end->wWinUser == kNoChair)
        result = GameResult::Draw;
    // A draw sounds as a win.
    m_view->playSound(result == GameResult::Loss ? kSoundLost : kSoundWin);
    // The scores are indexed by server chair: on chair 1 the own change is entry 1 and the
    // opponent's is 1 - 1 = 0. An own chair outside the table falls back to entry 0, which keeps
    // both indexes in range.
    const std::size_t ownIndex = own < kChairCount ? own : 0;
    m_view->ShowGameOver(result, end->lUserScore[ownIndex], end->lUserScore[1 - ownIndex]);
    SetGameStatus(GS_FREE);
    m_view->setGameStatus(kViewFree);
    // Starts the ready countdown for the next game.
    m_view->SetMoveTimer(kOwnSeat, kReadySeconds);
    return true;
}

// The colour comes from each move itself, so this does not depend on m_blackChair. Passing own as
// false keeps replayed stones from enabling the take-back button.
bool CGameClientEngine::OnSubChessManual(Bytes data) {
    const auto moves = decodeList<tagChessManual>(data, kBoardPoints);
    if (!CGAssertHelper::Assert(moves.has_value(), "wDataSize%sizeof(tagChessManual) == 0")) return false;
    // A rejoined game: every move the store takes is drawn, quietly, and the last one marked. A move of no stone
    // colour, or on a point off the board or taken, is skipped.
    for (const tagChessManual& move : *moves)
        if (board().PlaceChess(move.cbXPos, move.cbYPos, move.cbColor) != 0)
            m_view->PlaceChess(move.cbXPos, move.cbYPos, move.cbColor, false, false);
    m_view->SetRedPointByManual(board().GetLastChessManual());
    return true;
}

bool CGameClientEngine::OnSubSetScore(Bytes data) {
    const auto request = decodeRecord<CMD_S_ReqSetScore>(data);
    if (!CGAssertHelper::Assert(request.has_value(), "wDataSize == sizeof(CMD_S_ReqSetScore)")) return false;
    // Just the player on the named chair is asked to answer.
    if (request->wChairID == GetMeChairID()) m_view->ShowTeach(kAnswerFee, request->lScore);
    return true;
}

bool CGameClientEngine::OnSubSetScoreResult(Bytes data) {
    const auto result = decodeRecord<CMD_S_SetScoreResult>(data);
    if (!CGAssertHelper::Assert(result.has_value(), "wDataSize == sizeof(CMD_S_SetScoreResult)")) return false;
    if (result->cbAgree != 0) {
        m_view->showToast("双方约定成功!");
    } else {
        m_view->showToast("双方约定失败!");
        m_view->playSound(kSoundDeny);
    }
    // The proposer has been looking at the wait-for-fee question since sending the fee; either
    // outcome ends that wait.
    m_view->closeQuestion();
    return true;
}

bool CGameClientEngine::OnSubOfflineMsg(Bytes data) {
    const auto offline = decodeRecord<CMD_S_OffLIneMsg>(data);
    if (!CGAssertHelper::Assert(offline.has_value(), "wDataSize == sizeof(CMD_S_OffLIneMsg)")) return false;
    // A zero flag means the player is back, which stops the countdown.
    if (offline->cbOffline != 0)
        m_view->OnOfflineCountTime(true, offline->cbLeftTime);
    else
        m_view->OnOfflineCountTime(false, 0);
    return true;
}

} // namespace GOBANG
