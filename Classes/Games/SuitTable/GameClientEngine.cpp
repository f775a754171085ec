/*
 * Keeps one player's picture of a betting round in m_round and passes phases, cards and sounds to
 * the view. A scene message fills the picture on joining, and game messages then move it through
 * free, betting and result, with enterStatus doing the work common to each change. Touches on the
 * screen come in through placeBet, repeatBets and takeBack, which check the round and send a
 * request. They leave the area totals alone: those change when a message brings them.
 */
#include "Classes/Games/SuitTable/GameClientEngine.h"

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <numeric>

namespace FIVESTARS {

using BANKER::decodeAsserted;

namespace {

constexpr const char* kAddGold = "wxhh_ADD_GOLD.mp3";
constexpr const char* kWarning = "wxhh_TIME_WARIMG.mp3";
/// The betting clock warns when this many seconds are left.
constexpr std::uint32_t kWarningSeconds = 2;

// The start value is Score{0} because accumulate keeps its running total in that type; a plain 0
// would make it an int.
Score sum(const AreaScores& scores) {
    return std::accumulate(scores.begin(), scores.end(), Score{0}, [](Score a, Score b) { return addScore(a, b); });
}

} // namespace

std::string_view refusalText(BetCheck check, std::uint8_t area) {
    static constexpr std::array<std::string_view, kAreaCount> kOverArea{
        "黑桃已超出上限,下注失败!", "红桃已超出上限,下注失败!", "梅花已超出上限,下注失败!", "方块已超出上限,下注失败!",
        "大小王超出上限,下注失败!"};
    switch (check) {
    case BetCheck::NoGold: return "金币不足,请充值!";
    case BetCheck::OverTotal: return "个人下注已超出上限,下注失败!";
    // The area comes from the caller, so it is checked before it indexes the table; one out of
    // range gives an empty text.
    case BetCheck::OverArea: return area < kAreaCount ? kOverArea[area] : std::string_view{};
    case BetCheck::NoPrevious: return "上轮未压注,请先押注!";
    case BetCheck::Sent:
    case BetCheck::Closed: return {};
    }
    return {};
}

std::int32_t nextChipStep(std::int32_t step) {
    switch (step) {
    case 1'000: return 10'000;
    case 10'000: return 100'000;
    case 100'000: return 1'000'000;
    case 1'000'000: return 10'000'000;
    default: return 1'000;
    }
}

// The body runs once m_view and m_round are both built, so the view is bound to an engine whose
// members exist.
CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "pwrn");
    return true;
}

void CGameClientEngine::OnCloseGame() {
    m_view->CloseGameViewWnd();
}

bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) {
    // Ticks for another chair, or while only watching, need nothing here but still count as
    // handled.
    if (chair != GetMeChairID() || !playing()) return true;
    // Testing for equality sounds the warning at 2 seconds left and not again at 1.
    if (clockId == IDI_PLACE_JETTON && seconds == kWarningSeconds) m_view->playSound(kWarning);
    if (seconds == 0 && (clockId == IDI_PLACE_JETTON || clockId == IDI_GAME_END || clockId == IDI_FREE))
        KillGameClock(clockId);
    return true;
}

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // Null data becomes an empty span whatever size says, so the decoders never read through a
    // null pointer.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_FREE: return OnSubGameFree(bytes);
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_GAME_END: return OnSubGameEnd(bytes);
    case SUB_S_PLACE_BET: return OnSubPlaceBet(bytes);
    case SUB_S_PLACE_BET_FAIL: return OnSubPlaceBetFail(bytes);
    case SUB_S_CONTINUE_BET:
    case SUB_S_TAKE_BACK: return OnSubUserContinueDetain(bytes);
    // An unknown message is accepted, whereas an unknown status in OnEventSceneMessage is refused.
    default: return true;
    }
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t status, bool, const std::uint8_t* data, std::size_t size) {
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (status) {
    case GS_FREE: return OnSceneFree(bytes);
    case GS_PLACE_JETTON:
    case GS_GAME_END: return OnScenePlay(bytes);
    default: return false;
    }
}

// Guards every use of the chair as an index: with 100 chairs, 99 is the last one accepted.
std::optional<std::size_t> CGameClientEngine::ownIndex() const {
    const ChairId chair = GetMeChairID();
    if (chair >= kChairCount) return std::nullopt;
    return chair;
}

void CGameClientEngine::SetMeChairID() {
    m_round.meChair = GetMeChairID();
}

// The table's own user item comes first and the global user record stands in for it. With neither,
// the gold last read stays.
void CGameClientEngine::readGold() {
    if (m_round.meChair == kNoChair) return;
    if (const IClientUserItem* own = GetMeUserItem()) {
        m_round.gold = own->GetUserScore();
    } else if (const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) {
        m_round.gold = user->gold;
    }
}

// Shared by all phase changes. The own chair must be stored before the first call, since readGold
// does nothing without it.
void CGameClientEngine::enterStatus(std::uint8_t status) {
    SetGameStatus(status);
    m_round.status = status;
    if (status == GS_FREE) {
        // The round is over: its bets become the ones a repeat sends.
        m_round.previous = m_round.own;
        // Cleared only after the copy above. A round without bets therefore leaves an all-zero
        // previous, and repeatBets answers NoPrevious.
        m_round.own = {};
        m_round.ownSent = 0;
        m_round.roundScore = 0;
    }
    // Entering a result does not read the gold, so the amount read earlier stays until the round
    // is free again.
    if (status == GS_FREE || status == GS_PLACE_JETTON) readGold();
    // The view is told last, so whatever it reads from the round already belongs to the new phase.
    m_view->SetGameStatus(status);
}

void CGameClientEngine::showHistory(const HistoryCards& cards) {
    for (const std::uint8_t card : cards) {
        // Zero marks a slot with no card and must not take a place in the grid.
        if (card == 0) continue;
        m_round.grid.add(card);
        // The false sets these old cards apart from the fresh one, which OnSubGameEnd sends with
        // true.
        m_view->Sever_Send_CardNumber(card, false);
    }
}

// For a watcher, or without a valid chair, the own bets stay as they are.
void CGameClientEngine::takeOwn(const ChairScores& chairs) {
    const auto own = ownIndex();
    if (own && playing()) m_round.own = chairs[*own];
}

// Replaces the running count with the total of the bets in own, dropping stakes that were counted
// on sending but did not get there.
void CGameClientEngine::sumOwnSent() {
    m_round.ownSent = sum(m_round.own);
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto scene = decodeAsserted<CMD_S_StatusFree>(data, "wDataSize == sizeof(CMD_S_StatusFree)");
    if (!scene) return false;
    // Must come before enterStatus, which reads the gold only once the chair is stored.
    SetMeChairID();
    if (scene->cbTimeLeave != 0) enterStatus(GS_FREE);
    SetGameClock(GetMeChairID(), IDI_FREE, scene->cbTimeLeave);
    showHistory(scene->cbHistory);
    m_round.areaHistory = scene->cbAreaHistory;
    m_round.round = scene->cbRound;
    m_round.limits = scene->limits;
    return true;
}

bool CGameClientEngine::OnScenePlay(Bytes data) {
    const auto scene = decodeAsserted<CMD_S_StatusPlay>(data, "wDataSize == sizeof(CMD_S_StatusPlay)");
    if (!scene) return false;
    // The own chair first: entering the betting reads the player's gold from it.
    SetMeChairID();
    SetGameClock(GetMeChairID(), scene->cbGameStatus, scene->cbTimeLeave);
    enterStatus(scene->cbGameStatus);
    // Joined during a result, the player still sees the gold held.
    readGold();
    m_round.multiple = scene->nMultiple;
    showHistory(scene->cbHistory);
    m_round.round = scene->cbRound;
    m_round.areaHistory = scene->cbAreaHistory;
    m_round.limits = scene->limits;
    return true;
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameFree>(data, "wDataSize == sizeof(CMD_S_GameFree)");
    if (!message) return false;
    SetGameClock(GetMeChairID(), IDI_FREE, message->cbTimeLeave);
    // Has to run before own is cleared below: it saves those bets as previous, and the other order
    // would leave nothing to repeat.
    enterStatus(GS_FREE);
    m_round.areaHistory = message->cbAreaHistory;
    m_round.all = {};
    m_round.own = {};
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameStart>(data, "wDataSize == sizeof(CMD_S_GameStart)");
    if (!message) return false;
    SetGameClock(GetMeChairID(), IDI_PLACE_JETTON, message->cbTimeLeave);
    enterStatus(GS_PLACE_JETTON);
    m_round.multiple = message->nMultiple;
    m_round.areaHistory = message->cbAreaHistory;
    m_round.limits = message->limits;
    m_round.round = message->cbRound;
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GAMEEND>(data, "wDataSize == sizeof(CMD_S_GAMEEND)");
    if (!message) return false;
    // A closing screen gets no result, and the round stays untouched; true still marks the message
    // as handled.
    if (m_view->isClosing()) return true;
    SetGameClock(GetMeChairID(), IDI_GAME_END, message->cbTimeLeave);
    enterStatus(GS_GAME_END);
    m_round.card = message->cbCard;
    m_round.grid.add(message->cbCard);
    m_view->Sever_Send_CardNumber(message->cbCard, true);
    m_round.areaHistory = message->cbAreaHistory;
    if (const auto own = ownIndex()) {
        const Score first = message->lFirstScore[*own];
        const Score second = message->lSecondScore[*own];
        m_round.runningTotal = addScore(m_round.runningTotal, first);
        // A loss shows the first score, anything else the second: -5,000 and 0 show -5,000, while
        // 8,000 and 7,600 show 7,600. The running total takes the first score in both cases.
        m_round.roundScore = first < 0 ? first : second;
    }
    return true;
}

bool CGameClientEngine::OnSubPlaceBet(Bytes data) {
    const auto message = decodeAsserted<CMD_S_UserPoint>(data, "wDataSize == sizeof(CMD_S_UserPoint)");
    if (!message) return false;
    // The message carries the new stakes, so they are added to the table's totals; the player's
    // own row below is a total already and replaces the old one.
    for (std::size_t area = 0; area < kAreaCount; ++area)
        m_round.all[area] = addScore(m_round.all[area], message->lBetScore[area]);
    if (const auto own = ownIndex(); own && message->wChairID == *own && playing())
        m_round.own = message->lUserBetScore[*own];
    m_view->playSound(kAddGold);
    return true;
}

bool CGameClientEngine::OnSubPlaceBetFail(Bytes data) {
    // The record is decoded only to check it; nothing in it is used.
    if (!decodeAsserted<CMD_S_JettonFail>(data, "wDataSize == sizeof(CMD_S_JettonFail)")) return false;
    // The refused stake never reached the own totals: what was sent is what they hold.
    sumOwnSent();
    return true;
}

bool CGameClientEngine::OnSubUserContinueDetain(Bytes data) {
    const auto message =
        decodeAsserted<CMD_S_UserContinueDetain>(data, "wDataSize == sizeof(CMD_S_UserContinueDetain)");
    if (!message) return false;
    // After a repeat or a take-back the message brings whole totals, so they replace the old ones
    // instead of being added.
    m_round.all = message->lAllBetScore;
    // Must precede sumOwnSent, which adds up the bets stored here.
    takeOwn(message->lUserBetScore);
    // After the player's own repeat or take-back, what was sent is what the table holds now.
    if (const auto own = ownIndex(); own && message->wChairID == *own && playing()) sumOwnSent();
    return true;
}

void CGameClientEngine::stepChip() {
    m_round.step = nextChipStep(m_round.step);
}

// Tests run from the general to the particular, and the first that fails names the refusal. A
// multiple below 1 closes betting, since the stake, step times multiple, would be zero or
// negative: 10,000 x 3 gives 30,000.
BetCheck CGameClientEngine::placeBet(std::uint8_t area) {
    const auto own = ownIndex();
    if (!own || !playing() || area >= kAreaCount || m_round.status != GS_PLACE_JETTON || m_round.multiple < 1)
        return BetCheck::Closed;
    const Score stake = m_round.stake();
    if (m_round.gold < stake) return BetCheck::NoGold;
    // The limit is tested before this stake is added.
    if (m_round.ownSent >= m_round.limits.lUserLimitScore) return BetCheck::OverTotal;
    // Unlike the total above, this sum includes the new stake: with 90,000 on an area limited to
    // 100,000, a stake of 10,000 passes and 100,000 does not.
    if (addScore(m_round.own[area], stake) > m_round.limits.lAreaLimitScore[area]) return BetCheck::OverArea;
    // Counted before the server answers, so quick touches in a row are all seen by the total
    // limit. A refusal sets the count right in OnSubPlaceBetFail.
    m_round.ownSent = addScore(m_round.ownSent, stake);
    CMD_C_PlaceBet bet{.wChairID = static_cast<ChairId>(*own)};
    bet.lBetScore[area] = stake;
    const auto bytes = encodeRecord(bet);
    SendSocketData(SUB_C_PLACE_BET, bytes.data(), bytes.size());
    return BetCheck::Sent;
}

// Sends last round's bets as one request. ownSent is not raised here; OnSubUserContinueDetain
// recomputes it when the answer arrives.
BetCheck CGameClientEngine::repeatBets() {
    if (!ownIndex() || !playing() || m_round.status != GS_PLACE_JETTON || m_round.multiple < 1) return BetCheck::Closed;
    if (m_round.gold < m_round.stake()) return BetCheck::NoGold;
    if (sum(m_round.previous) == 0) return BetCheck::NoPrevious;
    const auto bytes = encodeRecord(CMD_C_ContinueBet{.lBetScore = m_round.previous});
    SendSocketData(SUB_C_CONTINUE_BET, bytes.data(), bytes.size());
    return BetCheck::Sent;
}

// Uses the same record as placeBet, filled with all own totals and sent under another command. The
// bets stay in m_round until the answer replaces them.
bool CGameClientEngine::takeBack() {
    const auto own = ownIndex();
    if (!own || !playing() || m_round.status != GS_PLACE_JETTON) return false;
    const auto bytes = encodeRecord(CMD_C_PlaceBet{.wChairID = static_cast<ChairId>(*own), .lBetScore = m_round.own});
    return SendSocketData(SUB_C_TAKE_BACK, bytes.data(), bytes.size());
}

} // namespace FIVESTARS
