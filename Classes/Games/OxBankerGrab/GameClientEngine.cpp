/*
 * Runs one table of the game between the server and the screen. Messages and snapshots are
 * decoded, their chairs turned into view seats, the result kept in m_deal and then shown through
 * m_view. Decisions come back from the view's buttons or from a clock that runs out, and both take
 * the same methods. Two kinds of clock run side by side: startClock sets the frame clock whose end
 * acts for the player, while the view's SetClock only concerns the screen. Checks such as mayBet
 * read the status and m_deal, so handlers update those first.
 */
#include "Classes/Games/OxBankerGrab/GameClientEngine.h"

#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/RoomAttributes.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <algorithm>

namespace OXNEWFOUR {
namespace {

constexpr std::uint32_t kWarningSeconds = 5;

// A zero byte stands for no card, so a hand of zeros only counts as no hand.
bool holdsCards(const ox::Hand& hand) {
    return std::any_of(hand.begin(), hand.end(), [](std::uint8_t card) { return card != 0; });
}

// The array is returned by value. Callers use data() on the temporary inside the send call, where
// it lives until that statement ends; the pointer must not be stored.
template <class R> std::array<std::uint8_t, kWireSize<R>> bytesOf(const R& record) {
    return encodeRecord(record);
}

} // namespace

// The variant is kept by reference and has to outlive the engine. The body must use m_view, since
// the parameter has been moved from by then.
CGameClientEngine::CGameClientEngine(const Variant& variant, std::unique_ptr<IGameClientView> view)
    : m_variant(variant), m_view(std::move(view)) {
    m_view->setActions(this);
}

CGameClientEngine::~CGameClientEngine() {
    // The body runs before the members are destroyed, so m_view is still there to be told. A view
    // that lives on then holds no pointer to a dead engine.
    m_view->setActions(nullptr);
}

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(m_variant.kind, kChairCount, 0, "pwrn");
    return true;
}

bool CGameClientEngine::OnResetGameEngine() {
    // A fresh deal has bystander set and nobody playing, so playsHere stays false until a snapshot
    // or a game end clears the flag.
    m_deal = BankerDeal{};
    return true;
}

void CGameClientEngine::OnCloseGame() {
    m_view->CloseGameViewWnd();
}

std::uint16_t CGameClientEngine::viewSeat(std::uint16_t chair) const {
    // The own chair is checked too, because the turn to view seats depends on it. With the check
    // on the result, whatever is not kNoSeat is below kChairCount and may index the seat arrays.
    if (chair >= kChairCount || GetMeChairID() >= kChairCount) return kNoSeat;
    const std::uint16_t seat = SwitchViewChairID(chair);
    return seat < kChairCount ? seat : kNoSeat;
}

bool CGameClientEngine::mayBet() const {
    // Two marks tell of a bet made: betSent covers the time between sending and the server's
    // answer, and bets holds the amount the server reported.
    return playsHere() && !ownBanker() && m_deal.playing[kOwnSeat] && !m_deal.betSent && m_deal.bets[kOwnSeat] == 0 &&
           GetGameStatus() == GS_TK_SCORE;
}

void CGameClientEngine::startClock(ClockID id, std::uint32_t seconds) {
    // The clock is set on the player's own chair, which is what OnEventGameClockInfo looks for
    // before it acts.
    SetGameClock(GetMeChairID(), id, seconds);
}

void CGameClientEngine::setStatus(std::uint8_t status) {
    SetGameStatus(status);
    m_view->SetGameStatusP(status);
}

void CGameClientEngine::clearReadyMarks() {
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        m_view->setPrepare(seat, false);
}

// --- clocks

bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockID) {
    // This stands before the filter below, so the sound is also played for another chair's clock
    // and for a watcher. It comes at 5, 4, 3, 2 and 1, not at 0.
    if (seconds >= 1 && seconds <= kWarningSeconds) m_view->playSound("frnn_TIME_WARIMG.mp3");
    // From here on only the end of the player's own clock counts; a watcher never acts.
    if (seconds != 0 || chair != GetMeChairID() || IsLookonMode()) return true;
    switch (clockID) {
    // A player who does not get ready in time leaves the table.
    case IDI_START_GAME:
        KillGameClock(IDI_START_GAME);
        closeForGrouping();
        break;
    case IDI_CALL_BANKER:
        // A player who lets the call run out grabs the seat.
        onCallBanker(true);
        break;
    case IDI_ADD_SCORE:
        KillGameClock(IDI_ADD_SCORE);
        // Running out of time bets a quarter of the limit: with a maxScore of 400 it is 100. A
        // quarter that comes to zero is turned down by onBet, and no bet goes out.
        if (mayBet()) onBet(m_deal.maxScore / 4);
        m_view->ShowUpScoreBt(false, m_deal.maxScore);
        break;
    case IDI_OPEN_CARD: onOpen(); break;
    default: break;
    }
    return true;
}

void CGameClientEngine::closeForGrouping() {
    IClientKernel* kernel = GetClientKernel();
    // Read before the game closes and used after it. The flag can only be true when there is a
    // kernel, so the last line needs no null check of its own.
    const bool grouping =
        m_variant.leaveGroupingRoom && kernel && (kernel->GetServerAttribute().dwServerRule & SR_ANONYMOUS);
    CloseGame();
    if (grouping) kernel->IntermitConnect();
}

// --- the player's decisions

void CGameClientEngine::onReady() {
    SendUserReady(nullptr, 0);
    KillGameClock(IDI_START_GAME);
}

// Reached from the button and from the clock running out. The clock is stopped first, so a player
// who has answered is not answered for again.
void CGameClientEngine::onCallBanker(bool grab) {
    KillGameClock(IDI_CALL_BANKER);
    SendSocketData(SUB_C_CALL_BANKER,
                   bytesOf(CMD_C_CallBanker{.bBanker = grab ? std::uint8_t{1} : std::uint8_t{0}}).data(),
                   CMD_C_CallBanker::kSize);
    m_view->SetCALLBtVi(false);
    m_view->SetRobBankerTag(false);
}

void CGameClientEngine::onBet(Score bet) {
    // Checked here as well as by the callers, since the button calls straight in. A second press
    // before the server answers finds betSent set and sends nothing.
    if (!mayBet() || bet <= 0) return;
    KillGameClock(IDI_ADD_SCORE);
    SendSocketData(SUB_C_ADD_SCORE, bytesOf(CMD_C_AddScore{.lScore = bet}).data(), CMD_C_AddScore::kSize);
    m_deal.betSent = true;
    m_view->ShowUpScoreBt(false, m_deal.maxScore);
}

void CGameClientEngine::onOpen() {
    KillGameClock(IDI_OPEN_CARD);
    // The buttons go even when the checks below keep the open from being sent, so a press outside
    // the playing status still clears them.
    m_view->setVisibleB(false);
    if (!playsHere() || GetGameStatus() != GS_TK_PLAYING) return;
    sendOpen();
}

void CGameClientEngine::sendOpen() {
    const ox::Hand& hand = m_deal.hands[kOwnSeat];
    // The server is told one flag, not the cards: 1 when the hand evaluates to anything but
    // OX_VALUE0, else 0.
    const bool hasOx = m_variant.logic->evaluate(hand, nullptr) != ox::OX_VALUE0;
    SendSocketData(SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{.bOX = hasOx ? std::uint8_t{1} : std::uint8_t{0}}).data(),
                   CMD_C_OxCard::kSize);
    m_deal.openSent = true;
}

// --- game messages

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // Null data becomes an empty span whatever the size says, so the decoders never get a null
    // pointer with a length.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_ADD_SCORE: return OnSubAddScore(bytes);
    case SUB_S_PLAYER_EXIT: return OnSubPlayerExit(bytes);
    case SUB_S_SEND_CARD: return OnSubSendCard(bytes);
    case SUB_S_GAME_END: return OnSubGameEnd(bytes);
    case SUB_S_OPEN_CARD: return OnSubOpenCard(bytes);
    case SUB_S_CALL_BANKER: return OnSubCallBanker(bytes);
    // An unknown message is accepted and ignored; false is kept for a known one whose record does
    // not decode.
    default: return true;
    }
}

bool CGameClientEngine::OnSubCallBanker(Bytes data) {
    const auto message = decodeRecord<CMD_S_CallBanker>(data);
    if (!message) return false;
    if (GetGameStatus() != GS_TK_CALL) {
        // The first call of a deal: nothing of the last one stays.
        m_deal.bets = {};
        m_deal.hands = {};
        m_deal.betSent = m_deal.openSent = false;
        m_deal.bankerSeat = kNoSeat;
    }
    // Has to follow the test above, which needs the old status. Later calls of the same deal find
    // GS_TK_CALL and leave the deal as it is.
    setStatus(GS_TK_CALL);
    const std::uint16_t seat = viewSeat(message->wCallBanker);
    // Only the player whose turn it is gets the buttons and the frame clock; for the other seats
    // the view's clock alone is set.
    if (message->wCallBanker == GetMeChairID() && playsHere()) {
        m_view->SetCALLBtVi(true);
        startClock(IDI_CALL_BANKER, m_variant.callSeconds);
    }
    if (seat != kNoSeat) m_view->SetClock(seat, m_variant.callSeconds);
    clearReadyMarks();
    m_view->SetRobBankerTag(true);
    m_view->SetTrends(m_deal.bystander);
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameStart>(data);
    if (!message) return false;
    // The status and, below, the banker's seat must be set before mayBet is asked: it demands
    // GS_TK_SCORE and turns the banker down.
    setStatus(GS_TK_SCORE);
    KillGameClock(IDI_CALL_BANKER);
    m_view->SetCALLBtVi(false);
    m_deal.maxScore = message->lTurnMaxScore;
    m_deal.bankerSeat = viewSeat(message->wBankerUser);
    if (m_deal.bankerSeat != kNoSeat) m_view->SetBanker(m_deal.bankerSeat, true);
    m_view->playSound("frnn_GAME_START.mp3");
    // The banker does not bet, so he gets neither the bet buttons nor the centre clock.
    if (ownBanker()) return true;
    if (mayBet()) {
        m_view->ShowUpScoreBt(true, m_deal.maxScore);
        startClock(IDI_ADD_SCORE, m_variant.betSeconds);
    }
    m_view->SetClock(kCentreClock, m_variant.betSeconds);
    m_view->SetXiaZhu(true);
    m_view->SetTrends(m_deal.bystander);
    return true;
}

bool CGameClientEngine::OnSubAddScore(Bytes data) {
    const auto message = decodeRecord<CMD_S_AddScore>(data);
    if (!message) return false;
    m_view->playSound("frnn_ADD_SCORE.mp3");
    m_view->SetXiaZhu(false);
    const std::uint16_t seat = viewSeat(message->wAddScoreUser);
    if (seat == kNoSeat) return true;
    // The server's amount is what counts and overwrites whatever the seat held.
    m_deal.bets[seat] = message->lAddScoreCount;
    m_view->SetChip(seat, message->lAddScoreCount);
    // The own bet coming back repeats the clean-up of onBet, which also covers a bet that did not
    // go out through it.
    if (seat == kOwnSeat) {
        m_deal.betSent = true;
        KillGameClock(IDI_ADD_SCORE);
        m_view->ShowUpScoreBt(false, m_deal.maxScore);
    }
    return true;
}

void CGameClientEngine::storeHands(const ChairHands& hands) {
    m_deal.hands = {};
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat == kNoSeat) continue;
        m_deal.hands[seat] = hands[chair];
        // Seats are only taken out here, never put in: no cards means not in the deal, while cards
        // do not make a seat play that was not marked before.
        if (!holdsCards(hands[chair])) m_deal.playing[seat] = false;
    }
}

bool CGameClientEngine::OnSubSendCard(Bytes data) {
    const auto message = decodeRecord<CMD_S_SendCard>(data);
    if (!message) return false;
    setStatus(GS_TK_PLAYING);
    m_deal.openSent = false;
    // Must come before SendCard, as it fills the hands and drops the seats without cards from
    // playing, and the view is given both.
    storeHands(message->cbCardData);
    m_view->SendCard(m_deal.hands, m_deal.playing, true);
    if (playsHere()) {
        m_view->SetClock(kCentreClock, m_variant.openSeconds);
        startClock(IDI_OPEN_CARD, m_variant.openSeconds);
    }
    return true;
}

bool CGameClientEngine::OnSubOpenCard(Bytes data) {
    const auto message = decodeRecord<CMD_S_OpenCard>(data);
    if (!message) return false;
    const std::uint16_t seat = viewSeat(message->wPlayerID);
    // A seat that left the deal or got no cards has nothing to show, so its message is taken
    // without effect.
    if (seat == kNoSeat || !m_deal.playing[seat]) return true;
    // The badge first: an open during the deal ends the deal, which brings the open buttons up.
    m_view->showMOxNode(seat);
    if (seat == kOwnSeat) {
        KillGameClock(IDI_OPEN_CARD);
        m_view->setVisibleB(false);
    }
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameEnd>(data);
    if (!message) return false;
    // A good record for a screen on its way out is accepted, but nothing is drawn and no new clock
    // is started.
    if (m_view->isClosing()) return true;
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        if (m_deal.playing[seat]) m_view->showMOxNode(seat);
    // Scores arrive by chair and are shown by view seat. The array starts at zero, so a seat that
    // no chair maps to shows no change.
    SeatScores changes{};
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat != kNoSeat) changes[seat] = message->lGameScore[chair];
    }
    // Both clocks are stopped, or one left from this deal could still run out after it.
    KillGameClock(IDI_ADD_SCORE);
    KillGameClock(IDI_OPEN_CARD);
    m_view->ShowClear(changes);
    m_view->ShowUpScoreBt(false, m_deal.maxScore);
    m_view->SetCALLBtVi(false);
    // Whoever joined in mid-deal and sat this one out may take part from the next.
    m_deal.bystander = false;
    m_view->SetTrends(false);
    // The player now has readySeconds to press ready; when they run out, OnEventGameClockInfo
    // closes the game.
    startClock(IDI_START_GAME, m_variant.readySeconds);
    m_view->SetClock(kOwnSeat, m_variant.readySeconds);
    // Leaving the playing status also matters for the next deal: its first call is known by
    // finding a status other than GS_TK_CALL.
    setStatus(GS_TK_FREE);
    return true;
}

bool CGameClientEngine::OnSubPlayerExit(Bytes data) {
    const auto message = decodeRecord<CMD_S_PlayerExit>(data);
    if (!message) return false;
    const std::uint16_t seat = viewSeat(message->wPlayerID);
    if (seat == kNoSeat) return true;
    m_deal.playing[seat] = false;
    m_view->closeDetails(seat);
    ShowUserInfo();
    return true;
}

// --- snapshots

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool, const std::uint8_t* data, std::size_t size) {
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    if (gameStatus == GS_TK_FREE) {
        // Decoded only as a check; the table takes no value from the free record.
        if (!decodeRecord<CMD_S_StatusFree>(bytes)) return false;
        FreeDispose();
        return true;
    }
    // A status that the game does not have carries nothing the table reads: taken and ignored.
    if (gameStatus != GS_TK_CALL && gameStatus != GS_TK_SCORE && gameStatus != GS_TK_PLAYING) return true;
    // The lead picks the record layout at compile time, so both versions are built and the variant
    // chooses one here. Any lead other than kTwoLead reads as kFourLead.
    return m_variant.sceneLead == kTwoLead ? onScene<kTwoLead>(gameStatus, bytes)
                                           : onScene<kFourLead>(gameStatus, bytes);
}

void CGameClientEngine::FreeDispose() {
    setStatus(GS_TK_FREE);
    m_deal.bystander = false;
    m_view->SetTrends(false);
    m_view->SetClock(kOwnSeat, m_variant.readySeconds);
    startClock(IDI_START_GAME, m_variant.readySeconds);
    m_view->ShowPrepare(true);
}

template <class Record> void CGameClientEngine::takeFlags(std::uint8_t status, const Record& record) {
    setStatus(status);
    // Any value but zero makes the player a bystander, whereas a seat is in the deal only at
    // exactly 1. Callers run this first, since playsHere and mayBet depend on it.
    m_deal.bystander = record.cbDynamicJoin != 0;
    m_view->SetTrends(m_deal.bystander);
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat != kNoSeat) m_deal.playing[seat] = record.cbPlayStatus[chair] == 1;
    }
}

template <class Record> void CGameClientEngine::showBets(const Record& record) {
    m_deal.maxScore = record.lTurnMaxScore;
    m_deal.bankerSeat = viewSeat(record.wBankerUser);
    if (m_deal.bankerSeat != kNoSeat) m_view->SetBanker(m_deal.bankerSeat, false);
    m_deal.bets = {};
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat == kNoSeat) continue;
        m_deal.bets[seat] = record.lTableScore[chair];
        // A zero bet is stored but gets no chip.
        if (record.lTableScore[chair] > 0) m_view->SetChip(seat, record.lTableScore[chair]);
    }
    // After coming back in mid-deal, a bet already on the table counts as sent. With 50 in the own
    // seat, mayBet stays false and no second bet is offered.
    m_deal.betSent = m_deal.bets[kOwnSeat] > 0;
}

template <std::size_t Lead> bool CGameClientEngine::onScene(std::uint8_t status, Bytes data) {
    switch (status) {
    case GS_TK_CALL: return CallDispose<Lead>(data);
    case GS_TK_SCORE: return ScreeDispose<Lead>(data);
    // OnEventSceneMessage lets three statuses through, so what arrives here is GS_TK_PLAYING.
    default: return PlayingDispose<Lead>(data);
    }
}

template <std::size_t Lead> bool CGameClientEngine::CallDispose(Bytes data) {
    const auto scene = decodeRecord<StatusCall<Lead>>(data);
    if (!scene) return false;
    takeFlags(GS_TK_CALL, *scene);
    m_view->TrendsViewDispose();
    m_view->SetRobBankerTag(true);
    if (scene->wCallBanker == GetMeChairID() && playsHere()) {
        m_view->SetCALLBtVi(true);
        startClock(IDI_CALL_BANKER, m_variant.callSeconds);
    }
    const std::uint16_t seat = viewSeat(scene->wCallBanker);
    if (seat != kNoSeat) m_view->SetClock(seat, m_variant.callSeconds);
    clearReadyMarks();
    return true;
}

template <std::size_t Lead> bool CGameClientEngine::ScreeDispose(Bytes data) {
    const auto scene = decodeRecord<StatusScore<Lead>>(data);
    if (!scene) return false;
    takeFlags(GS_TK_SCORE, *scene);
    // Fills in the banker and the bets that mayBet reads next; asked earlier, it would judge by
    // the state before the snapshot.
    showBets(*scene);
    if (mayBet()) {
        m_view->ShowUpScoreBt(true, m_deal.maxScore);
        startClock(IDI_ADD_SCORE, m_variant.betSeconds);
    }
    m_view->SetClock(kCentreClock, m_variant.betSeconds);
    m_view->SetXiaZhu(true);
    clearReadyMarks();
    m_view->TrendsViewDispose();
    return true;
}

template <std::size_t Lead> bool CGameClientEngine::PlayingDispose(Bytes data) {
    const auto scene = decodeRecord<StatusPlay<Lead>>(data);
    if (!scene) return false;
    takeFlags(GS_TK_PLAYING, *scene);
    m_view->TrendsViewDispose();
    showBets(*scene);
    m_view->SetXiaZhu(false);
    clearReadyMarks();
    // Follows takeFlags on purpose: that sets playing from the record, then this takes out the
    // seats without cards. The other way round, takeFlags could put them back.
    storeHands(scene->cbHandCardData);
    m_view->SendCard(m_deal.hands, m_deal.playing, false);
    // A player without cards has nothing to open, so neither buttons nor clock appear. Here the
    // buttons are brought up directly, unlike in OnSubSendCard.
    if (playsHere() && holdsCards(m_deal.hands[kOwnSeat])) {
        m_view->setVisibleB(true);
        m_view->SetClock(kCentreClock, m_variant.openSeconds);
        startClock(IDI_OPEN_CARD, m_variant.openSeconds);
    }
    ShowUserInfo();
    return true;
}

// --- seats

void CGameClientEngine::ShowUserInfo() {
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = viewSeat(chair);
        if (seat == kNoSeat) continue;
        IClientUserItem* user = GetTableUserItem(chair);
        // An empty chair leaves the deal, but a user found there is not put into it; the flags and
        // seat events do that.
        if (!user) m_deal.playing[seat] = false;
        m_view->SetUserInfo(seat, user);
    }
}

void CGameClientEngine::seatEvent(IClientUserItem* user, bool watching, bool entered, bool statusOnly) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t seat = viewSeat(user->GetChairID());
    if (seat == kNoSeat) return;
    if (!entered) {
        m_view->ShowPlayerInfo(seat, false);
        m_deal.playing[seat] = false;
        m_view->closeDetails(seat);
        ShowUserInfo();
        // ShowUserInfo has just read every chair again and may still have found the leaving user,
        // so the seat is blanked after it, not before.
        m_view->SetUserInfo(seat, nullptr);
        return;
    }
    const std::uint8_t status = user->GetUserStatus();
    m_view->ShowPlayerInfo(seat, true);
    // Entering always marks the seat as playing, but a status change does so only for playing or
    // ready. Any other seated status leaves the mark as it was.
    if (!statusOnly || status == US_PLAYING || status == US_READY) m_deal.playing[seat] = true;
    ShowUserInfo();
}

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    seatEvent(user, watching, true, false);
}

void CGameClientEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    seatEvent(user, watching, false, false);
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    // A user who stands up leaves the seat.
    const bool seated = user && occupiesChair(user->GetUserStatus());
    // Standing up thus runs the same path as leaving. A null user gives false for seated and is
    // dropped at the top of seatEvent.
    seatEvent(user, watching, seated, true);
}

} // namespace OXNEWFOUR
