/*
 * Keeps the state of one table from the server's messages, tells the view what to draw and sends
 * the player's bets and banker requests. A round runs through OnSubGameFree, OnSubGameStart and
 * OnSubGameEnd; the cards and figures stored at the end wait until the result clock makes
 * OnEventGameClockInfo call showResult. An own chip is booked in m_bets, m_ownGold and m_sumSent
 * the moment placeBet sends it, and stays in m_unconfirmed until an echo confirms it or a refusal
 * undoes it. Entry in mid-round goes through the scene handlers, which rebuild the same state. The
 * view reads its figures back from the engine, so state is set before the view is called.
 */
#include "Classes/Games/Baccarat/GameClientEngine.h"

#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>
#include <limits>

namespace BACCARATNEW {
namespace {

// Lies outside the area indexes, so it must be tested before it is used on an array of areas.
constexpr std::uint8_t kNone = 255;
// Equals the number of areas, one past the last index; it fills the short rows, and the loops pass
// over it.
constexpr std::uint8_t kSkip = 8;
/// The banker's outcomes: one entry of each row wins (255: none of the row's areas), 8 is no entry.
constexpr std::uint8_t kCombinations[4][4] = {{6, 255, 8, 8}, {7, 255, 8, 8}, {0, 1, 2, 8}, {3, 5, 4, 255}};

const char* const kBetRefused = "投注失败,请重新投注!";

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view)
    : CGoldChipTableEngineWith(kAreaCount, kKindID, kProcessName, std::move(view), kChipValues) {
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

// Goes further than clearRound: the banker seat, the flags and the table's limits go too.
// takeScene fills them again from the entry snapshot.
bool CGameClientEngine::OnResetGameEngine() {
    m_bets.clear();
    m_banker = {};
    m_flags = {};
    m_ceiling = 0;
    m_systemBanker = false;
    m_areaLimit = 0;
    m_applyCondition = 0;
    clearRound();
    return true;
}

// Sets m_sumSent to zero without giving gold back; settling the stakes is showResult's work.
void CGameClientEngine::clearRound() {
    m_bets.clear();
    m_sumSent = 0;
    m_unconfirmed.clear();
    m_robots.clear();
}

// The base class handles the report first. A report of 15 followed by one of 13 still shows the
// result, since the test is for 14 or less and m_resultShown stops a second show.
bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) {
    CBankerTableEngine::OnEventGameClockInfo(chair, seconds, clockId);
    // The result shows once a round, at the first report at 14 s or less, however the clock's seconds fall.
    if (clockId == IDI_DISPATCH_CARD && status() == GS_GAME_END && !m_resultShown && seconds <= kResultSeconds)
        showResult(true);
    return true;
}

// Engine and view are emptied together: clearRound drops the waiting robot bets, and cleanUserBet
// removes the chips drawn and stops the timer that would draw those bets.
bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameFree>(data, "wDataSize == sizeof(CMD_S_GameFree)");
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    // Nothing of the last round's show reaches this one.
    m_view->stopShow();
    clearRound();
    m_resultShown = false;
    m_view->setGameStatus(GS_FREE);
    m_view->cleanUserBet();
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

// Brings the figures GetMaxPlayerScore works with: the banker's score and the player's own
// maximum. Both are in place before the view writes the caps.
bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameStart>(data);
    if (!message) return false;
    m_banker.score = message->lBankerScore;
    m_bets.setOwnMaximum(message->lPlayBetScore);
    m_ceiling = message->lPlayFreeSocre;
    m_banker.chair = message->wBankerUser;
    // Set before setGameStatus, which reads it to decide on the betting tip. A looker-on at the
    // banker's chair does not count as the banker.
    m_flags.banker = isOwnChair(m_banker.chair) && playing();
    m_view->playSound("jj30_GAME_START.MP3");
    enterPhase(GS_PLACE_JETTON, IDI_PLACE_JETTON, message->cbTimeLeave);
    m_view->setGameStatus(GS_PLACE_JETTON);
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

// Sorts a bet three ways: a robot's goes to the queue and is counted when drawn, an own one is
// matched with its waiting chip, and another player's is counted and drawn at once.
bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto message = decodeRecord<CMD_S_PlaceJetton>(data);
    if (!message) return false;
    const std::uint8_t area = message->cbJettonArea;
    const Score score = message->lJettonScore;
    if (queueRobotBet(*message)) return true;
    // placeBet has already counted the own chip. Adding it again would turn a stake of 100 into
    // 200 in the area's total and shrink the room left.
    if (isOwnChair(message->wChairID) && playing()) {
        // The echo confirms the oldest chip of that area and amount still waiting.
        const auto chip = std::ranges::find_if(
            m_unconfirmed, [&](const OwnChip& each) { return each.area == area && each.score == score; });
        if (chip != m_unconfirmed.end()) {
            m_unconfirmed.erase(chip);
            m_view->confirmOwnChip(area, score);
        }
        return true;
    }
    m_bets.addOther(area, score);
    m_view->placeUserJetton(area, score);
    m_view->showAreaTotals(area);
    return true;
}

// Called by the view's timer and by OnSubGameEnd. Each bet enters m_bets before its label is
// written, because showAreaTotals reads the total from there.
void CGameClientEngine::drawRobotBets() {
    m_robots.drain([this](const BANKER::RobotBetQueue::Entry& entry) {
        const auto area = static_cast<std::uint8_t>(entry.area);
        m_bets.addOther(area, entry.score);
        m_view->placeUserJetton(area, entry.score);
        m_view->showAreaTotals(area);
    });
}

// Stores the round's cards and figures but leaves gold and history alone; showResult changes those
// when the clock is due.
bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeAsserted<CMD_S_GameEnd>(data, "wDataSize == sizeof(CMD_S_GameEnd)");
    if (!message) return false;
    // The result shows over every bet.
    drawRobotBets();
    // A closing view starts no new show; the message still counts as handled.
    if (m_view->isClosing()) return true;
    // The clock reports its seconds as it is set, before this round's cards are in: that report shows nothing.
    m_resultShown = true;
    enterPhase(GS_GAME_END, IDI_DISPATCH_CARD, message->cbTimeLeave);
    m_counts = message->cbCardCount;
    m_cards = message->cbTableCardArray;
    m_result = {.areas = message->lPlayScore, .total = message->lPlayAllScore, .banker = message->lBankerScore};
    m_resultShown = false;
    m_view->setGameStatus(GS_GAME_END);
    m_view->dealCards();
    UpdateButtonContron();
    return true;
}

// Settles the round when withHistory is set. A newcomer's call leaves the gold alone, as takeScene
// has just read it from the user item.
void CGameClientEngine::showResult(bool withHistory) {
    m_resultShown = true;
    // Points and outcome are worked out here from the stored cards, so m_counts and m_cards must
    // already be this round's.
    const RoundOutcome outcome = CGameLogic::DeduceOutcome(m_counts, m_cards);
    const std::uint8_t player = CGameLogic::HandPoints(m_counts, m_cards, kPlayerHand);
    const std::uint8_t banker = CGameLogic::HandPoints(m_counts, m_cards, kBankerHand);
    if (withHistory) {
        // Taken from the sign of the net total: above zero is 1, below is 2, and exactly zero is
        // 0, the same as not played.
        const std::uint8_t played = m_result.total > 0 ? 1 : m_result.total < 0 ? 2 : 0;
        appendHistory({.played = played,
                       .playerPoints = player,
                       .bankerPoints = banker,
                       .king = outcome.king,
                       .playerPair = outcome.playerPair,
                       .bankerPair = outcome.bankerPair});
        // The stakes taken at the touch come back, and the result is the round's net.
        m_ownGold = addScore(m_ownGold, addScore(m_result.total, m_sumSent));
        // With 1,000 gold and a stake of 100, m_ownGold stands at 900. A net win of 95 makes it
        // 900 + 95 + 100 = 1,095, a net loss of 100 leaves 900. Zeroing the sum keeps the stake
        // from coming back twice.
        m_sumSent = 0;
    }
    // Set here and not in OnSubGameEnd, so a refreshBanker between the two still writes the
    // earlier winnings.
    m_banker.winnings = m_result.banker;
    m_view->showGameResult();
    m_view->refreshBanker();
}

// The tally goes by points alone: 8 against 6 counts for the higher side, equal points count as a
// tie. The caller has to redraw the grid.
void CGameClientEngine::appendHistory(const HistoryEntry& entry) {
    if (entry.bankerPoints > entry.playerPoints)
        ++m_tally.banker;
    else if (entry.playerPoints > entry.bankerPoints)
        ++m_tally.player;
    else
        ++m_tally.ties;
    m_history.push(entry);
}

void CGameClientEngine::pageHistory(bool older) {
    if (older)
        m_history.pageOlder();
    else
        m_history.pageNewer();
    m_view->refreshHistory();
}

// The size is checked even while closing, so a malformed message is refused in either case; a
// well-formed one then changes nothing.
bool CGameClientEngine::OnSubChangeBanker(Bytes data) {
    if (!sizeAsserted<CMD_S_ChangeBanker>(data, "wDataSize == sizeof(CMD_S_ChangeBanker)")) return false;
    if (m_view->isClosing()) return true;
    if (!onChangeBanker(data)) return false;
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

// Appends in the order received and redraws once after the last record. These entries carry no own
// result, hence played is 0, and they leave the gold alone.
bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    const auto records = decodeRecordsAsserted<tagServerGameRecord>(data);
    if (!records) return false;
    // Every record counts, before the grid is drawn and after.
    for (const auto& record : *records)
        appendHistory({.played = 0,
                       .playerPoints = record.cbPlayerCount,
                       .bankerPoints = record.cbBankerCount,
                       .king = record.cbKingWinner,
                       .playerPair = record.bPlayerTwoPair,
                       .bankerPair = record.bBankerTwoPair});
    m_view->refreshHistory();
    return true;
}

// Undoes placeBet step by step: after a refused chip of 100 the gold goes from 900 back to 1,000,
// m_sumSent from 100 to 0, and the room on the area opens again.
bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    const auto message = decodeAsserted<CMD_S_PlaceBetFail>(data, "wDataSize == sizeof(CMD_S_PlaceBetFail)");
    if (!message) return false;
    if (!isOwnChair(message->wPlaceUser) || !playing()) return true;
    const std::uint8_t area = message->lJettonArea;
    const Score score = message->lPlaceScore;
    // The refusal takes back the oldest chip of that area and amount still waiting, and only that one.
    const auto chip = std::ranges::find_if(
        m_unconfirmed, [&](const OwnChip& each) { return each.area == area && each.score == score; });
    // With no such chip waiting there is nothing booked to undo, so totals and gold stay.
    if (chip == m_unconfirmed.end()) return true;
    m_unconfirmed.erase(chip);
    m_bets.addOwn(area, -score);
    m_sumSent = subScore(m_sumSent, score);
    m_ownGold = addScore(m_ownGold, score);
    m_view->removeOwnChip(area, score);
    m_view->showAreaTotals(area);
    m_view->showNotice(kBetRefused);
    UpdateButtonContron();
    return true;
}

// Shared by both entry snapshots. The gold stays as it was when there is no own user item.
template <class Scene> void CGameClientEngine::takeScene(const Scene& scene) {
    if (const IClientUserItem* own = GetMeUserItem()) m_ownGold = own->GetUserScore();
    m_ceiling = scene.lPlayFreeSocre;
    m_banker.chair = scene.wBankerUser;
    m_banker.score = scene.lBankerScore;
    m_banker.winnings = scene.lBankerWinScore;
    m_banker.rounds = scene.wBankerTime;
    m_systemBanker = scene.bEnableSysBanker;
    m_banker.system = m_systemBanker;
    m_applyCondition = scene.lApplyBankerCondition;
    m_areaLimit = scene.lAreaLimitScore;
    // Needs m_banker.chair from above, and the applied flag below needs this one: the banker
    // counts as having applied even when absent from the queue.
    m_flags.banker = isOwnChair(m_banker.chair) && playing();
    if (playing()) m_flags.applied = m_flags.banker || m_queue.contains(GetMeChairID());
}

// The round is cleared before takeScene, and the view is told last, when the seat and limits are
// in.
bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusFree>(data, "wDataSize == sizeof(CMD_S_StatusFree)");
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    clearRound();
    takeScene(*message);
    m_view->setGameStatus(GS_FREE);
    m_view->refreshBanker();
    UpdateButtonContron();
    return true;
}

// The phase comes from the record's own cbGameStatus; the status argument is not used.
bool CGameClientEngine::OnScenePlay(std::uint8_t, Bytes data) {
    const auto message = decodeAsserted<CMD_S_StatusPlay>(data, "wDataSize == sizeof(CMD_S_StatusPlay)");
    if (!message) return false;
    const std::uint8_t status = message->cbGameStatus;
    // Refused before anything has changed, so an unknown phase leaves the table as it was.
    if (status != GS_PLACE_JETTON && status != GS_GAME_END) return false;
    m_resultShown = true; // as at sub 102: the clock's first report comes before the round's cards
    enterPhase(status, status == GS_GAME_END ? IDI_DISPATCH_CARD : IDI_PLACE_JETTON, message->cbTimeLeave);
    clearRound();
    // The order matters: with 100 own out of 500 on the area, addOwn brings the total to 100 and
    // setAll then sets 500. The other way round it would end at 600.
    for (std::uint8_t area = 0; area < kAreaCount; ++area) {
        // The own total counts in the area's as well, which the record gives whole.
        if (playing()) m_bets.addOwn(area, message->lPlayBet[area]);
        m_bets.setAll(area, message->lAllBet[area]);
    }
    m_bets.setOwnMaximum(message->lPlayBetScore);
    takeScene(*message);
    m_counts = message->cbCardCount;
    m_cards = message->cbTableCardArray;
    m_resultShown = false;
    m_view->setGameStatus(status);
    m_view->refreshBanker();
    // Draws the whole total, own stakes included, as table chips; none of them waits in
    // m_unconfirmed.
    for (std::uint8_t area = 0; area < kAreaCount; ++area)
        if (m_bets.all(area) > 0) m_view->placeUserJetton(area, m_bets.all(area));
    for (std::uint8_t area = 0; area < kAreaCount; ++area)
        m_view->showAreaTotals(area);
    if (status == GS_GAME_END && playing()) {
        m_result = {.areas = message->lPlayScore, .total = message->lPlayAllScore, .banker = message->lBankerWinScore};
        // A newcomer sees the cards laid while the show has time, and the result (without the history) once it
        // is due; that counts as the round's one result.
        if (message->cbTimeLeave > kJoinCardsAbove) m_view->showCardsOpen();
        // With 20 seconds left the cards open and the clock brings the result later; with 10 both
        // happen here; with 3 the result shows without the cards being laid open.
        if (message->cbTimeLeave < kJoinResultBelow) showResult(false);
    }
    // The chips stay off until the next message that updates the buttons; the banker buttons keep their state.
    chipsOff();
    return true;
}

// Takes the smallest of three rooms: the player's own maximum, the area's limit, and what the
// banker can still pay. For the last it tries the 2 x 2 x 3 x 4 = 48 picks of one entry from each
// row of kCombinations and keeps the lowest balance the banker could be left with.
Score CGameClientEngine::GetMaxPlayerScore(std::uint8_t area) const {
    if (area >= kAreaCount) return 0;
    const Score ownRoom = subScore(m_bets.ownMaximum(), m_bets.ownSum());
    const Score areaRoom = subScore(m_areaLimit, m_bets.all(area));
    Score worst = std::numeric_limits<Score>::max();
    for (const std::uint8_t first : kCombinations[0]) {
        if (first == kSkip) continue;
        for (const std::uint8_t second : kCombinations[1]) {
            if (second == kSkip) continue;
            for (const std::uint8_t third : kCombinations[2]) {
                if (third == kSkip) continue;
                for (const std::uint8_t fourth : kCombinations[3]) {
                    if (fourth == kSkip) continue;
                    std::array<bool, kAreaCount> wins{};
                    for (const std::uint8_t picked : {first, second, third, fourth})
                        if (picked != kNone) wins[picked] = true;
                    // The asked area wins, and every other area of its rows loses.
                    for (const auto& row : kCombinations) {
                        if (std::ranges::find(row, area) == std::end(row)) continue;
                        for (const std::uint8_t each : row)
                            if (each < kAreaCount) wins[each] = false;
                    }
                    wins[area] = true;
                    // Winning areas cost the banker the stake times the pay less one, as the pay
                    // includes the stake. From 1,000, a winning 100 at pay 2 leaves 900, and a
                    // losing 50 brings it to 950. When AREA_PING wins, stakes on AREA_XIAN and
                    // AREA_ZHUANG move nothing.
                    Score balance = m_banker.score;
                    for (std::uint8_t each = 0; each < kAreaCount; ++each) {
                        const Score staked = m_bets.all(each);
                        if (wins[each])
                            balance = subScore(balance, mulScore(staked, kAreaPay[each] - 1));
                        else if (!(wins[AREA_PING] && (each == AREA_XIAN || each == AREA_ZHUANG)))
                            balance = addScore(balance, staked);
                    }
                    worst = std::min(worst, balance);
                }
            }
        }
    }
    // Each unit staked on the area would cost the banker the pay less one: a worst balance of 950
    // at pay 9 leaves room for 950 / 8 = 118, rounded down. A negative room becomes 0 below.
    const Score bankerRoom = worst / (kAreaPay[area] - 1);
    return std::max<Score>(0, std::min({ownRoom, areaRoom, bankerRoom}));
}

// The order of the tests decides which answer the view gets, and nothing is booked until all have
// passed. A chip exactly as large as the cap or the gold is accepted.
BetResult CGameClientEngine::placeBet(std::uint8_t area, Score chip) {
    if (area >= kAreaCount || chip <= 0 || !bettingOpen() || m_flags.banker || !playing()) return BetResult::Closed;
    if (chip > GetMaxPlayerScore(area)) return BetResult::OverCap;
    if (m_ownGold < chip) return BetResult::TooPoor;
    // Booked before the server answers, so a second quick touch already meets the smaller room and
    // the smaller gold.
    m_bets.addOwn(area, chip);
    m_ownGold = subScore(m_ownGold, chip);
    m_sumSent = addScore(m_sumSent, chip);
    m_unconfirmed.push_back({area, chip});
    const auto bytes = encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip});
    SendSocketData(SUB_C_PLACE_JETTON, bytes.data(), bytes.size());
    m_view->placeOwnJetton(area, chip);
    m_view->showAreaTotals(area);
    m_view->playSound(chip >= 5'000'000 ? "jj30_ADD_GOLD_EX.mp3" : "jj30_ADD_GOLD.mp3");
    // The stake just booked changes the caps, which the view writes in refreshBanker.
    m_view->refreshBanker();
    UpdateButtonContron();
    return BetResult::Sent;
}

// Asks without changing any state here; the answer arrives through OnSubApplyBanker. Both the gold
// and the ceiling must reach the condition, and without a user item the engine's own gold figure
// is used.
void CGameClientEngine::requestApply() {
    const IClientUserItem* own = GetMeUserItem();
    const Score score = own ? own->GetUserScore() : m_ownGold;
    if (!playing() || score < m_applyCondition || m_ceiling < m_applyCondition) return;
    SendSocketData(SUB_C_APPLY_BANKER);
}

void CGameClientEngine::requestCancel() {
    if (!playing()) return;
    SendSocketData(SUB_C_CANCEL_BANKER);
}

} // namespace BACCARATNEW
