/*
 * Turns the server's messages and the user events into changes of one TableState and calls on the
 * view. A message is decoded first, and one that does not decode returns false; the state is then
 * updated and the view told to draw. Server chairs become view seats through `seatOf`, and kNoSeat
 * marks a chair that has no place on the screen. A hand is filled in by the start message or by
 * the scene for a player who joins midway, changed by the bets, looks, comparisons and give-ups,
 * and cleared at the game's end. Two lists follow the players: `playStatus` loses those who go
 * out, while `endStatus` keeps everyone dealt in for the settlement.
 */
#include "Classes/Games/GoldenFlower/GameClientEngine.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Storage/UserRecords.h"
#include "libQuenmarix/Wire/Saturating.h"

namespace SANSHUN {

namespace {

constexpr std::uint32_t kWarningFrom = 4;
constexpr std::string_view kWarningSound = "music/jss_timewaring.mp3";

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    // The view is given the state before any message can arrive; calls such as updateTableLabels
    // pass no values, so the state has to be set before them.
    m_view->attach(m_state);
    resetTable();
}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "sanshun");
    return true;
}

void CGameClientEngine::resetTable() {
    m_state.clearHand();
    m_state.gameStarted = false;
}

bool CGameClientEngine::OnResetGameEngine() {
    resetTable();
    return true;
}

void CGameClientEngine::OnCloseGame() {
    resetTable();
    m_view->CloseGameViewWnd();
}

// The range test comes before SwitchViewChairID, so kNoChair and other numbers past the chairs
// never reach it. Callers test for kNoSeat before they index an array by seat.
std::uint16_t CGameClientEngine::seatOf(ChairId chair) const {
    if (chair >= kChairCount) return kNoSeat;
    const std::uint16_t seat = SwitchViewChairID(chair);
    return seat < kSeatCount ? seat : kNoSeat;
}

// Chair and seat of the player to move are set together so that they can't disagree.
void CGameClientEngine::setCurrent(ChairId chair) {
    m_state.currentChair = chair;
    m_state.currentSeat = seatOf(chair);
}

// Clearing the chair's entry is what makes a second call return false, so a player who gives up
// and then exits lowers `liveCount` once. `endStatus` is left alone for the settlement.
bool CGameClientEngine::takeOut(ChairId chair) {
    if (!m_state.plays(chair)) return false;
    m_state.playStatus[chair] = kNoSeat;
    if (m_state.liveCount > 0) --m_state.liveCount;
    return true;
}

void CGameClientEngine::voice(Voice line, ChairId chair, bool second) {
    // A chair that is nobody has no voice.
    const std::uint16_t seat = seatOf(chair);
    if (seat != kNoSeat) m_view->playVoice(line, m_state.gender[seat], second);
}

// The user's score does not yet lack the bets of this hand, so they are taken off first. With 1000
// coins, 700 on the table, a cell of 50 and 4 times, 300 are left against a need of 2 * 200 = 400,
// and the panel's actions are disabled.
void CGameClientEngine::checkCoinsLeft() {
    IClientUserItem* me = GetTableUserItem(m_state.ownChair);
    if (!me) return;
    const Score left = subScore(me->GetUserScore(), m_state.ownTableScore());
    const Score unit = mulScore(m_state.cellScore, m_state.currentTimes);
    engine::log::debug("---- userScore = {}, leftScore = {} ,playJetton = {}", me->GetUserScore(), left, unit);
    if (left < mulScore(2, unit)) m_view->disablePanelActions();
}

bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t, std::uint32_t seconds, std::uint16_t clockID) {
    // Clock numbers outside the game's own range are accepted without effect.
    if (clockID < IDI_START_GAME || clockID > IDI_DISABLE || m_view->isClosing()) return true;
    m_state.clockID = clockID;
    // Sounds at 4 seconds and at each call below that, but not for IDI_DISABLE, whose time is
    // still shown.
    if (clockID != IDI_DISABLE && seconds <= kWarningFrom) m_view->playSound(kWarningSound);
    m_view->setTime(seconds);
    return true;
}

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // Null data becomes an empty span, whatever size was given, so the decoders don't touch the
    // pointer.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_ADD_SCORE: return OnSubAddScore(bytes);
    case SUB_S_GIVE_UP: return OnSubGiveUp(bytes);
    case SUB_S_GAME_END: return OnSubGameEnd(bytes);
    case SUB_S_COMPARE_CARD: return OnSubCompareCard(bytes);
    case SUB_S_LOOK_CARD: return OnSubLookCard(bytes);
    case SUB_S_PLAYER_EXIT: return OnSubPlayerExit(bytes);
    case SUB_S_OPEN_CARD: return OnSubOpenCard(bytes);
    case SUB_S_WAIT_COMPARE: return OnSubWaitCompare(bytes);
    // An unknown sub counts as handled, unlike a known one that does not decode.
    default: return true;
    }
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                                            std::size_t size) {
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (gameStatus) {
    case GS_T_FREE: {
        // Decoded just to test the record; none of its values is used here.
        if (!decodeRecord<CMD_S_StatusFree>(bytes)) return false;
        // Once a start message has come, a scene that arrives after it is older than the table and
        // is dropped.
        if (m_state.gameStarted || m_view->isClosing()) return true;
        m_state.gameStatus = GS_T_FREE;
        SetGameStatus(GS_T_FREE);
        IClientUserItem* me = GetMeUserItem();
        // The ready clock is for a seated player who has not pressed ready yet; a watcher gets
        // none.
        if (!watching && !IsLookonMode() && me && me->GetUserStatus() != US_READY)
            SetGameClock(GetMeChairID(), IDI_START_GAME, kReadySeconds);
        return true;
    }
    case GS_T_PLAY: return OnScenePlay(bytes);
    default: return false;
    }
}

// Rebuilds a running hand for a player who comes in midway. The order matters: the cell score
// before the chips, the seats before the cards, and the cards before any is turned up.
bool CGameClientEngine::OnScenePlay(Bytes data) {
    const auto scene = decodeRecord<CMD_S_StatusPlay>(data);
    if (!scene) return false;
    if (m_state.gameStarted || m_view->isClosing()) return true;
    auto& state = m_state;
    state.gameStatus = GS_T_PLAY;
    SetGameStatus(GS_T_PLAY);
    state.ownChair = GetMeChairID();
    // The chips below are counted in cells: the cell score comes first.
    state.cellScore = TableState::cellOf(scene->lCellScore);
    state.maxScore = scene->lMaxScore;
    state.ante = scene->lAnte;
    m_view->setSelfBtnStartVisible(false);
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = seatOf(chair);
        if (scene->cbPlayStatus[chair] == 0 || seat == kNoSeat) {
            // Both lists are blanked, so a chair not in the hand is skipped by the loops here and
            // at the settlement.
            state.playStatus[chair] = state.endStatus[chair] = kNoSeat;
            continue;
        }
        ++state.liveCount;
        state.playStatus[chair] = state.endStatus[chair] = seat;
        m_view->setBoxVisbile(seat, true);
        state.tableScore[seat] = addScore(state.tableScore[seat], scene->lTableScore[chair]);
        m_view->setPlayerMutilple(seat, state.tableScore[seat]);
        m_view->updateJettonView(seat, scene->lTableScore[chair], state.tableScore[seat]);
        // Leaving counts as leaving a running hand only if the player's own chair was dealt in.
        if (chair == state.ownChair) state.endOfGame = false;
    }
    // The scene's last bet is taken unless a larger one is already held; an equal one replaces it,
    // which also brings in the bettor's chair.
    if (scene->lLastBetScore >= state.lastBet.amount) state.lastBet = {scene->lLastBetScore, scene->wLastBetUser};
    state.currentTimes = scene->lCurrentTimes;
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        state.looked[chair] = scene->bMingZhu[chair] != 0;
    setCurrent(scene->wCurrentUser);
    state.bankerChair = scene->wBankerUser;
    state.currentBet = mulScore(state.cellScore, scene->lBetTimes);
    m_view->updateTableLabels();
    m_view->setPanelMultiple(mulScore(state.cellScore, state.currentTimes));
    // False lays the cards without the flight, so they are in place for the openCard calls below.
    m_view->startSendCardAction(false);
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        if (!state.plays(chair) || !state.looked[chair]) continue;
        const std::uint16_t seat = state.playStatus[chair];
        m_view->setFlag(seat, picture::kLookFlag);
        // Other players who have looked get the flag alone; the scene carries faces for the own
        // hand.
        if (chair == state.ownChair) m_view->openCard(seat, scene->cbHandCardData);
    }
    // Both branches start the clock for the chair to move, but the betting buttons appear only for
    // a player who is still in. With kNoChair no clock runs.
    if (state.ownTurn() && state.plays(state.ownChair)) {
        m_view->setJettonLayerVisible(true);
        SetGameClock(state.ownChair, IDI_USER_ADD_SCORE, kTurnSeconds);
    } else if (state.currentChair != kNoChair) {
        SetGameClock(state.currentChair, IDI_USER_ADD_SCORE, kTurnSeconds);
    }
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameStart>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    auto& state = m_state;
    m_view->playSound("music/jss_start.mp3");
    // Set ahead of the return below, so that even a start message that deals nothing makes a later
    // scene be ignored.
    state.gameStarted = true;
    // A hand already in play is not dealt a second time, which would count the players and the
    // ante twice.
    if (state.gameStatus == GS_T_PLAY) return true;

    // Has to come before the loop, which adds to `liveCount` and to the table scores instead of
    // setting them.
    state.clearHand();
    // Only a player dealt in is in the hand: one who sits it out (or watches) leaves without a forfeit.
    state.endOfGame = true;
    state.ownChair = GetMeChairID();
    // A deal may come without the start button's press (to a watcher, or before the ready clock shows): the button
    // and the ready clock go all the same.
    KillGameClock(IDI_START_GAME);
    m_view->setSelfBtnStartVisible(false);
    state.cellScore = TableState::cellOf(message->lCellScore);
    state.maxScore = message->lMaxScore;
    state.ante = message->lAnte;
    state.currentTimes = message->lCurrentTimes;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = seatOf(chair);
        if (message->cbPlayStatus[chair] == 0 || seat == kNoSeat) continue;
        ++state.liveCount;
        state.playStatus[chair] = state.endStatus[chair] = seat;
        if (chair == state.ownChair) state.endOfGame = false;
        m_view->setBoxVisbile(seat, true);
        // Everyone dealt in pays the ante at once: with an ante of 10 and three players, each of
        // the three seats shows 10.
        state.tableScore[seat] = addScore(state.tableScore[seat], message->lAnte);
        m_view->setPlayerMutilple(seat, state.tableScore[seat]);
        m_view->updateJettonView(seat, state.cellScore, state.tableScore[seat]);
        m_view->showPlayerReady(seat, false);
    }
    setCurrent(message->wCurrentUser);
    state.bankerChair = message->wBankerUser;
    state.currentBet = mulScore(state.cellScore, message->lCurrentTimes);
    m_view->updateTableLabels();
    m_view->setPanelMultiple(state.cellScore);
    m_view->startSendCardAction(true);
    // Set once the deal is laid out; from here a repeated start message returns early.
    state.gameStatus = GS_T_PLAY;
    SetGameStatus(GS_T_PLAY);
    return true;
}

bool CGameClientEngine::OnSubAddScore(Bytes data) {
    const auto message = decodeRecord<CMD_S_AddScore>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    auto& state = m_state;
    const ChairId chair = message->wAddScoreUser;
    const std::uint16_t seat = seatOf(chair);
    if (seat == kNoSeat) return true;
    // The bet is added first, because the comparison with `currentBet` below means the total
    // including this bet.
    state.tableScore[seat] = addScore(state.tableScore[seat], message->lAddScoreCount);

    // The unit the panel follows with: what the bet was, in the bettor's unlooked terms.
    const bool other = message->wCompareState == BetKind::Other;
    const bool looked = state.hasLooked(chair);
    Score unit = message->lAddScoreCount;
    // A player who has looked pays double, and the halving below takes that out again. With a cell
    // of 10, a looked player whose total has reached `currentBet` gives 20 and then 10; below it,
    // a bet of 40 gives 20. An unlooked player gives 10 or the bet itself.
    if (state.tableScore[seat] >= state.currentBet) unit = mulScore(state.cellScore, looked && !other ? 2 : 1);
    if (other) unit = state.cellScore;
    if (looked && !other) unit /= 2;

    state.currentTimes = message->lCurrentTimes;
    state.lastBet = {message->lAddScoreCount, chair};
    // Another player's bet stops the turn clock here, and for a watcher every bet does; the
    // player's own bet does not pass through this branch.
    if (watching() || chair != state.ownChair) {
        KillGameClock(IDI_USER_ADD_SCORE);
        m_view->setClockVisible(seat, false);
    }
    // Comes after the old clock is hidden and before ownTurn is asked below, which depends on the
    // new chair.
    setCurrent(message->wCurrentUser);
    m_view->setPanelMultiple(unit);
    ++state.betCount;
    // The buttons stay hidden while a comparison runs or its target is being chosen, and they are
    // left as they are once the cards are being opened.
    if (!state.openCard) m_view->setJettonLayerVisible(!state.comparing && !state.choosingTarget);

    m_view->setPlayerMutilple(seat, state.tableScore[seat]);
    m_view->updateJettonView(seat, message->lAddScoreCount, state.tableScore[seat]);
    m_view->updateTableLabels();
    if (message->wCompareState == BetKind::Follow) {
        m_view->setBubleScaleVisible(seat, picture::kFollowBubble);
        voice(Voice::Follow, chair);
    } else if (message->wCompareState == BetKind::Raise) {
        m_view->setBubleScaleVisible(seat, picture::kRaiseBubble);
        voice(Voice::Add, chair, false);
    }
    m_view->playSound("music/jss_addscore.mp3");
    if (message->wCurrentUser != kNoChair) SetGameClock(message->wCurrentUser, IDI_USER_ADD_SCORE, kTurnSeconds);
    // Runs last, when the total, the times and the player to move are all those after this bet.
    if (state.ownTurn()) checkCoinsLeft();
    return true;
}

bool CGameClientEngine::OnSubGiveUp(Bytes data) {
    const auto message = decodeRecord<CMD_S_Chair>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    auto& state = m_state;
    const ChairId chair = message->wChair;
    const std::uint16_t seat = seatOf(chair);
    // A chair that was out already is counted out once; the rest of the give-up shows all the same.
    takeOut(chair);
    // Runs even for a chair without a seat, since the live count may have changed.
    m_view->updatePlayStatus();
    if (seat == kNoSeat) return true;
    m_view->setCardToGray(seat);
    const bool own = chair == state.ownChair && !watching();
    if (own) m_view->setJettonLayerVisible(false);
    // A player's client stops the clock only if the one who gave up was another player to move;
    // giving up out of turn leaves the mover's clock running.
    if (watching() || (chair != state.ownChair && chair == state.currentChair)) KillGameClock(IDI_USER_ADD_SCORE);
    m_view->setClockVisible(seat, false);
    m_view->setBubleScaleVisible(seat, picture::kGiveUpBubble);
    m_view->setFlag(seat, picture::kGiveUpFlag);
    if (own) {
        // The hand is over for this player though others play on: ready marks show again, and the
        // next start message is not taken for a repeat. The status set through SetGameStatus stays
        // as it was.
        state.gameStatus = GS_T_FREE;
        state.endOfGame = true;
    }
    voice(Voice::Quit, chair);
    return true;
}

bool CGameClientEngine::OnSubLookCard(Bytes data) {
    const auto message = decodeRecord<CMD_S_LookCard>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    const ChairId chair = message->wLookCardUser;
    const std::uint16_t seat = seatOf(chair);
    if (seat == kNoSeat) return true;
    m_state.looked[chair] = true;
    m_view->setBubleScaleVisible(seat, picture::kLookBubble);
    m_view->setFlag(seat, picture::kLookFlag);
    // The faces are turned up for the player who looked and for watchers; everyone else sees the
    // flag and the bubble.
    if (watching() || chair == m_state.ownChair) m_view->openCard(seat, message->cbCardData);
    // Looking does not end the turn, so the same chair gets a full turn's time again.
    SetGameClock(chair, IDI_USER_ADD_SCORE, kTurnSeconds);
    m_view->setClockVisible(seat, true);
    voice(Voice::Look, chair);
    return true;
}

bool CGameClientEngine::OnSubCompareCard(Bytes data) {
    const auto message = decodeRecord<CMD_S_CompareCard>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    auto& state = m_state;
    // Releases the betting buttons, which OnSubAddScore holds back while a comparison runs.
    state.comparing = false;
    setCurrent(message->wCurrentUser);
    if (message->wCompareUser != state.ownChair) m_view->showWaitCompareCard(false);
    const std::uint16_t winner = seatOf(message->wWinUser), loser = seatOf(message->wLostUser);
    if (winner != kNoSeat) m_view->setFlagVisible(winner);
    if (loser != kNoSeat) m_view->setFlagVisible(loser);
    const std::uint16_t first = seatOf(message->wComparedUser[0]), second = seatOf(message->wComparedUser[1]);
    // The flight needs a place for both sides; with either seat unknown it is left out, but the
    // loser is still counted out below.
    if (first != kNoSeat && second != kNoSeat)
        m_view->showCardCompareData(winner, loser, first, second, message->wWinUser);
    // The clock stops, so neither compared seat keeps showing it.
    for (const std::uint16_t seat : {first, second})
        if (seat != kNoSeat) m_view->setClockVisible(seat, false);
    KillGameClock(IDI_USER_ADD_SCORE);
    // Follows the start of the flight, and `endStatus` still lists the loser for the settlement.
    takeOut(message->wLostUser);
    m_view->updatePlayStatus();
    // Losing the comparison ends the hand for this player just as giving up does.
    if (message->wLostUser == state.ownChair && !watching()) {
        state.gameStatus = GS_T_FREE;
        state.endOfGame = true;
    }
    voice(Voice::Compare, message->wCurrentUser);
    if (state.ownTurn()) checkCoinsLeft();
    return true;
}

bool CGameClientEngine::OnSubPlayerExit(Bytes data) {
    const auto message = decodeRecord<CMD_S_Chair>(data);
    if (!message) return false;
    // A chair that was out already leaves the live count as it is; the screen no longer offers it.
    takeOut(message->wChair);
    // The count is kept up even while the view closes, unlike in the other handlers, which return
    // before they change the state.
    if (!m_view->isClosing()) m_view->updatePlayStatus();
    return true;
}

bool CGameClientEngine::OnSubOpenCard(Bytes data) {
    const auto message = decodeRecord<CMD_S_OpenCard>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    // Refreshes the own total before the cards are opened, as the view seat is fixed and needs no
    // chair.
    m_view->setPlayerMutilple(kOwnSeat, m_state.ownTableScore());
    m_state.keptChair = message->wKeptUser;
    KillGameClock(IDI_USER_ADD_SCORE);
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        m_view->setClockVisible(seat, false);
    voice(Voice::Compare, message->wOpenUser);
    // An opening by a player shows a bubble at that player's seat, if it has one; an opening by
    // the system has no seat to show it at.
    if (message->cbSystemOpen == 0) {
        if (const std::uint16_t seat = seatOf(message->wOpenUser); seat != kNoSeat)
            m_view->setBubleScaleVisible(seat, picture::kOpenBubble);
        m_view->setPlayerOpenSpriteVisible();
    } else {
        m_view->setSystemOpenSpriteVisible();
    }
    return true;
}

bool CGameClientEngine::OnSubWaitCompare(Bytes data) {
    const auto message = decodeRecord<CMD_S_Chair>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    if (message->wChair != m_state.ownChair) m_view->showWaitCompareCard(true);
    if (const std::uint16_t seat = seatOf(message->wChair); seat != kNoSeat)
        m_view->setFlag(seat, picture::kCompareFlag);
    return true;
}

// Settles in a fixed order: stop the turn clocks, start the ready clock, show hands and results,
// and clear the state last, because everything before that reads the seats from it.
bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameEnd>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    auto& state = m_state;
    m_view->playSound("music/jss_end.mp3");
    state.gameStatus = GS_T_FREE;
    SetGameStatus(GS_T_FREE);
    KillGameClock(IDI_USER_ADD_SCORE);
    // The turn clocks of the hand go with it; the ready clock follows on the player's seat.
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        m_view->setClockVisible(seat, false);
    // Started after the loop above, which would otherwise hide the clock it has just put on the
    // player's seat.
    SetGameClock(GetMeChairID(), IDI_START_GAME, kReadySeconds);
    m_view->setSelfBtnStartVisible(true);

    // Opens the hands of those still in; players who gave up or lost a comparison are no longer in
    // `playStatus`, so their cards stay as they are.
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (state.plays(chair)) m_view->openCard(state.playStatus[chair], message->cbCardData[chair]);
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (state.endStatus[chair] != kNoSeat)
            m_view->setVisiblePlayerInfo(state.endStatus[chair], GetTableUserItem(chair));

    state.endOfGame = true;
    // The range test guards the index into `lGameScore` for someone without a chair. A result of
    // exactly 0 plays the winning sound.
    if (!watching() && state.ownChair < kChairCount) {
        if (message->lGameScore[state.ownChair] < 0) {
            m_view->playSound("music/jss_lose.mp3");
            m_view->playVoice(Voice::Lose, state.gender[kOwnSeat]);
        } else {
            m_view->playSound("music/jss_win.mp3");
        }
    }
    m_view->showEndLayer(state.endStatus, message->lGameScore, message->lGameTax);
    m_view->showResultAction(state.endStatus, message->lGameScore);

    // The end layer and the result action above take `endStatus` as it was in the hand, so this
    // can't move up.
    state.clearHand();
    m_view->resetPanel();
    m_view->setAllFlagVisible();
    m_view->clearData();
    return true;
}

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t seat = seatOf(user->GetChairID());
    if (seat == kNoSeat) return;
    m_view->setVisiblePlayerInfo(seat, user);
    // The voice's gender is noted here for a player who comes in ready; for others it is set by
    // the next status event.
    if (user->GetUserStatus() == US_READY) {
        m_state.gender[seat] = user->GetGender();
        m_view->showPlayerReady(seat, true);
    }
    // Chair numbers are turned into seats from the own chair's side, so the state has to follow
    // when the player sits down.
    if (user == GetMeUserItem()) m_state.ownChair = user->GetChairID();
}

// Empties the seat on the screen but leaves the hand's lists alone; counting a player out is the
// work of the exit and give-up messages.
void CGameClientEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t seat = seatOf(user->GetChairID());
    if (seat == kNoSeat) return;
    m_view->setVisiblePlayerInfo(seat, nullptr);
    m_view->setBoxVisbile(seat, false);
    m_view->showPlayerReady(seat, false);
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t seat = seatOf(user->GetChairID());
    if (seat == kNoSeat) return;
    m_state.gender[seat] = user->GetGender();
    // During a hand a ready status draws no mark, though the gender above is still kept for the
    // voices.
    if (m_state.gameStatus == GS_T_FREE && user->GetUserStatus() == US_READY) m_view->showPlayerReady(seat, true);
}

void CGameClientEngine::OnEventUserScore(IClientUserItem* user, bool watching) {
    // The settlement comes after the hand's end: the seat shows the coins the player has now.
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t seat = seatOf(user->GetChairID());
    if (seat != kNoSeat) m_view->updatePlayerScore(seat, user);
}

} // namespace SANSHUN
