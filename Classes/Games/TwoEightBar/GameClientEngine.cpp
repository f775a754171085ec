/*
 * Keeps the client's picture of one betting table: it decodes server messages into the phase, the
 * bets, the banker seat and queue, the tiles and the gold, then tells the view what to draw. A
 * round runs from OnSubGameStart through echoed bets and OnSubGameEnd to settle, which the result
 * clock triggers and OnSubGameFree or a further result forces if it is still due. While
 * m_holdingGold is set, the gold shown is computed here and the server's figure waits in
 * m_heldGold. Handlers change the state before they call the view, because the view reads it back
 * through the accessors.
 */
#include "Classes/Games/TwoEightBar/GameClientEngine.h"

#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace GANGBATTLE28 {
namespace {

// Hand 0 is the banker's and door d has hand d + 1. Index 2 with two tiles a hand, for instance,
// gives tiles 4 and 5. The span points into the caller's array, so it must not outlive it.
std::span<const std::uint8_t> hand(const TableTiles& tiles, std::size_t index) {
    return std::span<const std::uint8_t>(tiles).subspan(index * kHandTiles, kHandTiles);
}

/// Area numbers 1-6 as the bet book's 0-5.
std::size_t slot(std::uint8_t area) {
    // Valid for areas from kFirstArea to kLastArea; a smaller number would wrap round to a huge
    // index in the unsigned result.
    return static_cast<std::size_t>(area - kFirstArea);
}

// Also the size at which appendHistory still looks for an empty column to fill.
constexpr std::uint8_t kHistoryColumnsAtStart = 5;
constexpr HistoryColumn kEmptyColumn{-1, -1, -1};

// 70000, for example, becomes 4464. OnSubCancelBanker compares IDs in this form.
std::uint16_t low16(std::uint32_t userId) {
    return static_cast<std::uint16_t>(userId & 0xFFFF);
}

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view)
    : CGoldChipTableEngineWith(kAreaCount, kKindID, kProcessName, std::move(view), JecttonValue),
      m_history(kHistoryColumnsAtStart, kEmptyColumn) {
    // The view gets its engine here, in the body, when the base and the history already exist.
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

// The history and the counts of rounds and banker rounds are not touched, so they run on across a
// reset.
bool CGameClientEngine::OnResetGameEngine() {
    m_shownMaximum = 0;
    m_bets.clear();
    m_bets.setOwnMaximum(0);
    m_banker = {};
    m_flags = {};
    m_applySent = false;
    m_systemBanker = false;
    m_areaLimit = 0;
    m_applyCondition = 0;
    clearRound();
    return true;
}

// The dice, the start slot and the end figures stay: startSlotFor needs the previous slot when a
// sum is out of range. Whoever still has a round to settle must do so before this call, since it
// drops the bets, the tiles and m_roundArrived.
void CGameClientEngine::clearRound() {
    m_bets.clear();
    m_robots.clear();
    m_tiles = {};
    m_areaWins = {};
    m_roundArrived = false;
    m_settled = false;
    m_panelOpen = false;
    m_resultMaximum = 0;
}

// An area outside 1-6 counts as no stake, so the bet book is not asked for it.
Score CGameClientEngine::ownTotal(std::uint8_t area) const {
    return area >= kFirstArea && area <= kLastArea ? m_bets.own(slot(area)) : 0;
}

// The remainder picks one of the four hands and the factor 2 turns it into the hand's first tile
// slot: sum 5 gives 0, sum 2 gives 2, sum 7 gives 4 and sum 12 gives 6.
std::uint8_t CGameClientEngine::startSlotFor(int sum, std::uint8_t previous) {
    if (sum < 2 || sum > 12) return previous;
    return static_cast<std::uint8_t>(2 * ((sum - 1) % 4));
}

// Worked out afresh from m_tiles at each call, so it means something only while a round's tiles
// are held. Just the comparison result 1 gives the door the win; whatever else comes back leaves
// it with the banker.
DoorWins CGameClientEngine::doorWins() const {
    DoorWins wins{};
    for (std::size_t door = 0; door < kDoorCount; ++door)
        wins[door] = CGameLogic::CompareCard(hand(m_tiles, 0), hand(m_tiles, door + 1)) == 1;
    return wins;
}

// The table's user item comes first and the global login record second; 0 means that neither is
// there.
std::uint32_t CGameClientEngine::ownUserId() const {
    if (const IClientUserItem* own = GetMeUserItem()) return own->GetUserID();
    if (const CGlobalUserInfo* global = CGlobalUserInfo::GetInstance()) return global->userId;
    return 0;
}

bool CGameClientEngine::ownInQueue() const {
    const IClientUserItem* own = GetMeUserItem();
    if (own == nullptr) return false;
    const std::uint32_t id = own->GetUserID();
    return std::ranges::any_of(m_applicants, [&](const Applicant& each) { return each.userId == id; });
}

// With nothing held, the gold computed here stays. With a held figure, the server's replaces it,
// and the reset keeps that figure from being used again in a later round.
void CGameClientEngine::releaseGold() {
    m_holdingGold = false;
    if (m_heldGold) m_ownGold = *m_heldGold;
    m_heldGold.reset();
}

void CGameClientEngine::clearApplied() {
    m_flags.applied = false;
    m_applySent = false;
}

bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) {
    CBankerTableEngine::OnEventGameClockInfo(chair, seconds, clockId);
    // The clock counts one above what the screen shows, so 10 is passed on as 9. Zero is kept at
    // zero because the unsigned subtraction would wrap.
    if (clockId == IDI_DISPATCH_CARD && status() == GS_GAME_END) onResultSecond(seconds == 0 ? 0 : seconds - 1);
    return true;
}

// With 20 as the longest second shown, the settling comes at 10 and the panel at 6, since 20 / 3
// rounds down. If the first second seen is already 0, both steps happen in the same call: settle
// sets m_settled before the second test reads it.
void CGameClientEngine::onResultSecond(std::uint32_t shown) {
    // The marks are taken from this round's longest second, and each step comes once, at the first second at or
    // below its mark, however the seconds fall.
    m_resultMaximum = std::max(m_resultMaximum, shown);
    if (m_roundArrived && !m_settled && shown <= m_resultMaximum / 2) settle();
    if (m_settled && !m_panelOpen && shown <= m_resultMaximum / 3) {
        m_panelOpen = true;
        m_view->showEndPanel(true);
    }
}

void CGameClientEngine::takeOwnScore(IClientUserItem* user) {
    // The server books the round before its result reaches the table: from the start of betting to the settling,
    // the gold shown is the table's own, and the server's waits.
    if (m_holdingGold && isOwnUpdate(user)) {
        // A later update overwrites an earlier one, so the newest server figure is the one
        // releaseGold takes.
        m_heldGold = user->GetUserScore();
        return;
    }
    CGoldChipTableEngineWith::takeOwnScore(user);
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameFree>(data);
    if (!message) return false;
    m_roundFromItsStart = false;
    // A round whose show outran its result phase still settles, and nothing of its show reaches the next round.
    if (m_roundArrived && !m_settled) settle();
    // The running show is stopped before the table is cleaned, so that no delayed step deals or
    // flips a tile afterwards.
    m_view->stopShow();
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    clearRound();
    m_view->setGameStatus(GS_FREE);
    m_view->showEndPanel(false);
    m_view->cleanUserBet();
    releaseGold();
    // The seated user's score has the last word on the gold in the free phase, over both the
    // computed and the held figure.
    if (const IClientUserItem* own = GetMeUserItem()) m_ownGold = own->GetUserScore();
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameStart>(data);
    if (!message) return false;
    m_roundFromItsStart = true;
    m_shownMaximum = message->lUserMaxScore;
    m_bets.setOwnMaximum(message->lUserMaxScore);
    m_banker.chair = message->wBankerUser;
    m_banker.score = message->lBankerScore;
    m_flags.banker = isOwnChair(m_banker.chair) && playing();
    // A player still in the queue stays applied; one who is neither queued nor banker may apply again.
    if (!m_flags.banker && !ownInQueue()) clearApplied();
    m_view->refreshBanker();
    // Set before the first bet of the round can be echoed; from here own bets are taken off
    // m_ownGold locally until settle or the free phase releases it.
    m_holdingGold = true;
    // The phase and its clock are entered before setGameStatus, which reads the own clock to
    // decide whether a chip is preselected.
    enterPhase(GS_PLACE_JETTON, IDI_PLACE_JETTON, message->cbTimeLeave);
    m_view->setGameStatus(GS_PLACE_JETTON);
    m_view->showEndPanel(false);
    UpdateButtonContron();
    return true;
}

// A bet takes one of three ways: into the robot queue for a later drawRobotBets, into the others'
// totals, or into the player's own totals with the gold reduced. A watcher's own chair counts as
// another player's.
bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto message = decodeRecord<CMD_S_PlaceJetton>(data);
    if (!message) return false;
    const std::uint8_t area = message->cbJettonArea;
    const Score score = message->lJettonScore;
    if (queueRobotBet(*message)) return true;
    const char* sound = score >= 1'000'000 ? "ADD_GOLD_EX.mp3" : "ADD_GOLD.mp3";
    if (!isOwnChair(message->wChairID) || !playing()) {
        m_bets.addOther(slot(area), score);
        m_view->placeUserJetton(area, score);
        m_view->playSound(sound);
        return true;
    }
    // The player's own bets appear with the server's echo; one above the gold is drawn but not booked.
    if (score <= m_ownGold) {
        m_bets.addOwn(slot(area), score);
        m_ownGold = subScore(m_ownGold, score);
        m_view->playSound(sound);
    }
    m_view->placeUserJetton(area, score);
    m_view->showAreaTotals(area);
    UpdateButtonContron();
    return true;
}

// Runs from the view's short timer, and from OnSubGameEnd for whatever still waits then. Each
// entry is booked and drawn together, so the totals and the chips on the table agree.
void CGameClientEngine::drawRobotBets() {
    m_robots.drain([this](const BANKER::RobotBetQueue::Entry& entry) {
        const auto area = static_cast<std::uint8_t>(entry.area);
        m_bets.addOther(slot(area), entry.score);
        m_view->placeUserJetton(area, entry.score);
    });
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameEnd>(data);
    if (!message) return false;
    // The result shows over every bet.
    drawRobotBets();
    // On a closing screen the message is accepted, but no phase, result or count changes.
    if (m_view->isClosing()) return true;
    // A result on top of an unsettled one settles that first.
    if (m_roundArrived && !m_settled) settle();
    enterPhase(GS_GAME_END, IDI_DISPATCH_CARD, message->cbTimeLeave);
    m_tiles = message->cbTableCardArray;
    m_dice = message->cbDice;
    // Must be set before startShow, whose deal and flips both begin at this slot.
    m_startSlot = startSlotFor(m_dice[0] + m_dice[1], m_startSlot);
    m_end = {.banker = message->lBankerScore, .own = message->lUserScore, .returned = message->lUserReturnScore};
    m_banker.winnings = message->lBankerTotallScore;
    m_banker.rounds = message->nBankerTime;
    m_areaWins = {};
    m_roundArrived = true;
    m_settled = false;
    m_panelOpen = false;
    // The longest second is measured anew for each result, so the marks of a longer earlier round
    // do not carry over.
    m_resultMaximum = 0;
    ++m_gameCount;
    if (m_flags.banker) ++m_bankerCount;
    m_view->setGameStatus(GS_GAME_END);
    m_view->refreshBanker();
    m_view->startShow();
    UpdateButtonContron();
    return true;
}

// The first five rounds replace the empty columns from the left, and the sixth makes the list grow
// to six. From then on each round is appended, so the newest column stays last.
void CGameClientEngine::appendHistory(const HistoryColumn& column) {
    if (m_history.size() == kHistoryColumnsAtStart) {
        const auto empty = std::ranges::find_if(m_history, [](const HistoryColumn& each) { return each[0] == -1; });
        if (empty != m_history.end()) {
            *empty = column;
            return;
        }
    }
    m_history.push_back(column);
}

// Both flags change first, so that neither the next clock second nor the free phase settles the
// same round twice. The stakes and tiles must still be in place here.
void CGameClientEngine::settle() {
    m_settled = true;
    m_roundArrived = false;
    const DoorWins wins = doorWins();
    // Lower door, upper door, heaven door, each with the player's stake on its own area.
    const auto flag = [&](std::size_t door, std::uint8_t area) {
        const bool staked = ownTotal(area) > 0;
        return wins[door] ? (staked ? 3 : 1) : (staked ? 2 : 0);
    };
    // The order is that of the history's rows, not of the doors' indexes. A lower door that won
    // with an own stake puts 3 in the first place.
    appendHistory({flag(2, kThirdDoor), flag(0, kFirstDoor), flag(1, kSecondDoor)});
    m_areaWins = areaWins(wins);
    const Score round = m_end.own;
    m_view->playSound(round == 0 ? "END_DRAW.mp3" : round < 0 ? "END_LOST.mp3" : "END_WIN.mp3");
    // Every booked bet left the gold when it was echoed: the net change and the stakes come back, whatever the net.
    m_ownGold = addScore(m_ownGold, addScore(round, m_bets.ownSum()));
    // Starting with 1000 and staking 300 leaves 700; a net win of 200 makes it 700 + 200 + 300 =
    // 1200. A server figure that came in meanwhile then replaces this sum, so the release has to
    // follow the addition.
    releaseGold();
    m_view->refreshHistory();
    m_view->showSettled();
    UpdateButtonContron();
}

// An applicant whose chair has no user is passed over without error. The sitting banker's chair is
// not queued, though its owner's applied flag is still set.
bool CGameClientEngine::OnSubApplyBanker(Bytes data) {
    const auto message = decodeRecord<CMD_S_ApplyBanker>(data);
    if (!message) return false;
    const ChairId chair = message->wApplyUser;
    const IClientUserItem* user = chair < kChairCount ? GetTableUserItem(chair) : nullptr;
    if (user == nullptr) return true;
    if (chair != m_banker.chair) m_applicants.push_back({user->GetUserID(), chair});
    if (isOwnChair(chair) && playing()) m_flags.applied = true;
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnSubChangeBanker(Bytes data) {
    const auto message = decodeRecord<CMD_S_ChangeBanker>(data);
    if (!message) return false;
    const ChairId chair = message->wBankerUser;
    // Read before m_banker.chair is overwritten below, as it asks about the outgoing banker.
    const bool wasOwn = isOwnChair(m_banker.chair);
    const bool own = isOwnChair(chair);
    if (playing() && wasOwn && !own)
        clearApplied();
    else if (playing() && own)
        m_flags.applied = true;
    m_banker.chair = chair;
    m_banker.score = message->lBankerScore;
    m_banker.winnings = 0;
    m_banker.rounds = 0;
    m_flags.banker = own && playing();
    m_view->showBankerChange();
    if (chair != kNoChair) {
        const IClientUserItem* user = chair < kChairCount ? GetTableUserItem(chair) : nullptr;
        if (user == nullptr) return true;
        const std::uint32_t id = user->GetUserID();
        // The new banker leaves the queue by user ID. With kNoChair nobody took the seat and the
        // queue stays as it is.
        std::erase_if(m_applicants, [&](const Applicant& each) { return each.userId == id; });
    }
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

// A payload that is not a whole number of records is refused; an empty one passes.
bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    // The history is built from the rounds shown here; the server's list is taken and not read.
    return data.size() % kServerRecordSize == 0;
}

bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    // A refused bet was never drawn nor booked: there is nothing to undo.
    return decodeRecord<CMD_S_PlaceJettonFail>(data).has_value();
}

bool CGameClientEngine::OnSubCancelBanker(Bytes data) {
    const auto message = decodeRecord<CMD_S_CancelBanker>(data);
    if (!message) return false;
    const std::uint16_t value = message->wCancelUser;
    // The record carries 16 bits of the user ID: the list and the player are both matched by those.
    std::erase_if(m_applicants, [&](const Applicant& each) { return low16(each.userId) == value; });
    if (playing() && value == low16(ownUserId())) clearApplied();
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

// Both callers run clearRound first, so the maximum and the bets of the snapshot land on an
// emptied round. A figure held from an earlier round is dropped, and the player's score at entry
// becomes the gold shown.
template <class Scene> void CGameClientEngine::takeScene(const Scene& scene) {
    m_heldGold.reset();
    if (const IClientUserItem* own = GetMeUserItem()) m_ownGold = own->GetUserScore();
    m_bets.setOwnMaximum(scene.lUserMaxScore);
    m_banker.chair = scene.wBankerUser;
    m_banker.score = scene.lBankerScore;
    m_banker.winnings = scene.lBankerWinScore;
    m_systemBanker = scene.bEnableSysBanker;
    m_banker.system = m_systemBanker;
    m_applyCondition = scene.lApplyBankerCondition;
    m_areaLimit = scene.lAreaLimitScore;
    m_flags.banker = isOwnChair(m_banker.chair) && playing();
    // A banker counts as applied too. For a watcher the flag is left as it was.
    if (playing()) m_flags.applied = m_flags.banker || ownInQueue();
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto message = decodeRecord<CMD_S_StatusFree>(data);
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    clearRound();
    takeScene(*message);
    // No round is open, so score updates from the server are shown at once.
    m_holdingGold = false;
    m_shownMaximum = 0;
    m_view->setGameStatus(GS_FREE);
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

bool CGameClientEngine::OnScenePlay(std::uint8_t, Bytes data) {
    const auto message = decodeRecord<CMD_S_StatusPlay>(data);
    if (!message) return false;
    m_roundFromItsStart = false;
    // The phase is taken from the record itself; the status passed as an argument is not used.
    const std::uint8_t status = message->cbGameStatus;
    enterPhase(status, status == GS_GAME_END ? IDI_DISPATCH_CARD : IDI_PLACE_JETTON, message->cbTimeLeave);
    // The round's tiles are not shown to a newcomer, and a round joined during its result is not settled here.
    clearRound();
    takeScene(*message);
    // Someone who enters during betting has the gold held like the others, while one who enters
    // during the result sees the server's gold directly.
    m_holdingGold = status == GS_PLACE_JETTON;
    m_shownMaximum = message->lUserMaxScore;
    if (playing())
        for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
            m_bets.addOwn(slot(area), message->lUserJettonScore[area]);
    m_view->setGameStatus(status);
    m_view->refreshBanker();
    UpdateButtonContron();
    // The chips stay off until the next message that updates the buttons.
    chipsOff();
    return true;
}

// Lack of gold is tested before the phase, so TooPoor can come back outside betting too. Nothing
// is booked or taken off here: that happens when OnSubPlaceJetton receives the echo.
BetResult CGameClientEngine::placeBet(std::uint8_t area, Score chip, std::uint32_t clockSeconds) {
    if (area < kFirstArea || area > kLastArea || chip <= 0) return BetResult::Closed;
    if (chip > m_ownGold) return BetResult::TooPoor;
    // A value that is not among the chips gives the position past the last one; the size test on
    // the next line guards the lookup in m_buttons.chips.
    const auto index = std::ranges::find(JecttonValue, chip) - JecttonValue.begin();
    const bool enabled = static_cast<std::size_t>(index) < m_buttons.chips.size() && m_buttons.chips[index];
    if (!enabled || !bettingOpen() || m_flags.banker || !playing() || clockSeconds <= kLastBetSeconds)
        return BetResult::Closed;
    const auto bytes = encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip});
    SendSocketData(SUB_C_PLACE_JETTON, bytes.data(), bytes.size());
    return BetResult::Sent;
}

// A request already under way and a watcher's press both return true without sending, so the
// caller reports a lack of gold just when the condition is not met.
bool CGameClientEngine::requestApply() {
    const IClientUserItem* own = GetMeUserItem();
    const Score score = own ? own->GetUserScore() : m_ownGold;
    if (score < m_applyCondition) return false;
    if (!m_applySent && playing()) {
        m_applySent = true;
        SendSocketData(SUB_C_APPLY_BANKER);
    }
    return true;
}

void CGameClientEngine::requestCancel() {
    // This makes a new application possible at once, while the applied flag stays until the
    // server's message clears it.
    m_applySent = false;
    if (playing()) SendSocketData(SUB_C_CANCEL_BANKER);
}

} // namespace GANGBATTLE28
