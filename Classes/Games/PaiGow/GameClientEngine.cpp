/*
 * Runs the client side of a round: decodes the table's messages, keeps bets, banker, cards and
 * history, and tells the view what to draw. Messages move the phase from free to betting to
 * result, and the clock ticks time when the result and the new figures appear. A finished round
 * waits behind m_roundPending until its card show completes or the next phase message arrives, and
 * is then written to the history once. Its cards and bets must stay untouched until that happens.
 * Own bets are booked when sent and taken back if the table refuses them.
 */
#include "Classes/Games/PaiGow/GameClientEngine.h"

#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace WENZHOUTWO {
namespace {

// Cards lie hand after hand, kHandCards each; deduceWinner takes hand 0 as the banker's and hands
// 1 and up as the doors'.
std::span<const std::uint8_t> hand(const TableCards& cards, std::size_t index) {
    return std::span<const std::uint8_t>(cards).subspan(index * kHandCards, kHandCards);
}

/// Area numbers 1-6 as the bet book's 0-5.
std::size_t slot(std::uint8_t area) {
    // An area below kFirstArea would wrap to a huge index, so the number has to be in range before
    // it gets here.
    return static_cast<std::size_t>(area - kFirstArea);
}

/// The seconds left on the result clock when the result may show, and when the texts catch up with it.
constexpr std::uint32_t kResultReadySeconds = 10;
constexpr std::uint32_t kTextsSeconds = 8;

} // namespace

CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view)
    : CBankerTableEngineWith(kAreaCount, kKindID, "brpj", std::move(view)) {
    m_view->bind(*this);
}

CGameClientEngine::~CGameClientEngine() = default;

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool) {
    if (user == nullptr || user != GetMeUserItem()) return;
    takeOwnUser();
    m_view->updateAllInfo();
}

bool CGameClientEngine::OnEventGameClockInfo(std::uint16_t chair, std::uint32_t seconds, std::uint16_t clockId) {
    CBankerTableEngine::OnEventGameClockInfo(chair, seconds, clockId);
    // The bet controls need both time left and the betting phase, so the tick at 0 seconds already
    // closes them.
    if (clockId == IDI_PLACE_JETTON) {
        m_view->showBetting(seconds > 0 && status() == GS_PLACE_JETTON);
        return true;
    }
    m_view->showBetting(false);
    // Tested before the flag is set below, so the tick at 10 seconds only arms it and the result
    // can first show on the next tick. Even then m_resultShown decides, which stays false until
    // the card show is complete.
    if (m_resultReady) m_view->showGameResult(m_resultShown);
    if (clockId == IDI_DISPATCH_CARD) {
        if (seconds == kResultReadySeconds) m_resultReady = true;
        if (seconds == kTextsSeconds) m_view->updateAllInfo();
    }
    return true;
}

void CGameClientEngine::takeOwnUser() {
    // Without an own user item the last known name and gold stay.
    if (const IClientUserItem* own = GetMeUserItem()) {
        m_playerName = own->GetNickName();
        m_ownGold = own->GetUserScore();
    }
}

// For rounds and winnings, -1 means keep the present figure, as at the start of betting, where the
// message brings only the chair.
void CGameClientEngine::setBankerInfo(ChairId chair, std::int64_t rounds, Score winnings) {
    if (chair == kNoChair) {
        m_banker.chair = kNoChair;
        m_banker.system = true;
        m_banker.score = 0;
        m_bankerName = "系统做庄";
    } else {
        const IClientUserItem* user = chair < kChairCount ? GetTableUserItem(chair) : nullptr;
        // A chair whose user is not found leaves the previous seat, figures and banker flag as
        // they were.
        if (user == nullptr) return;
        m_banker.chair = chair;
        m_banker.system = false;
        m_banker.score = user->GetUserScore();
        m_bankerName = user->GetNickName();
    }
    // The wire value is clamped before narrowing, so a large count becomes INT32_MAX and does not
    // wrap to a negative one.
    if (rounds != -1) m_banker.rounds = static_cast<std::int32_t>(std::clamp<std::int64_t>(rounds, 0, INT32_MAX));
    if (winnings != -1) m_banker.winnings = winnings;
    // A looker-on shares the chair number of the player watched, so the chair alone does not make
    // the viewer the banker.
    m_flags.banker = isOwnChair(m_banker.chair) && playing();
}

void CGameClientEngine::takeCards(const TableCards& cards) {
    m_cards = cards;
    for (std::size_t index = 0; index < kHandCount; ++index)
        m_typeCodes[index] = static_cast<std::uint8_t>(CGameLogic::GetCardTypeDraw(hand(m_cards, index)) & 0xFF);
}

DoorWins CGameClientEngine::deduceWinner() const {
    DoorWins wins{};
    // The banker's hand is the first argument and only a result of 1 counts for the door; every
    // other result goes to the banker.
    for (std::size_t door = 0; door < kDoorCount; ++door)
        wins[door] = CGameLogic::CompareCard(hand(m_cards, 0), hand(m_cards, door + 1)) == 1;
    return wins;
}

void CGameClientEngine::settlePendingRound() {
    // Several handlers call this for the same round; clearing the flag first makes every call
    // after the first do nothing.
    if (!m_roundPending) return;
    m_roundPending = false;
    const DoorWins wins = deduceWinner();
    RoundRecord record;
    // The door areas 1, 4 and 5 carry the player's stake on each door.
    constexpr std::array<std::uint8_t, kDoorCount> kDoorArea{kFirstDoor, kSecondDoor, kThirdDoor};
    for (std::size_t door = 0; door < kDoorCount; ++door) {
        record.won[door] = wins[door];
        const bool staked = m_bets.own(slot(kDoorArea[door])) > 0;
        // 0 means no stake on the door, 1 a stake that won and 2 a stake that lost.
        record.stake[door] = !staked ? 0 : wins[door] ? 1 : 2;
    }
    m_records.push(record);
    m_view->refreshHistory();
}

bool CGameClientEngine::OnSubGameFree(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameFree>(data);
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    m_view->setGameStatus(GS_FREE);
    // A show still running ends here: its round enters the history, and nothing of it reaches the next round.
    settlePendingRound();
    m_view->stopShow();
    m_resultShown = false;
    m_view->showGameResult(false);
    // Cleared only after settlePendingRound, which reads the own stakes from m_bets and the
    // winners from m_cards. Clearing earlier would enter the round without its stakes.
    m_bets.clear();
    m_cards = {};
    m_view->cleanAllJectton();
    // A result phase too short for its late refresh still leaves the round's gold and banker figures shown.
    m_view->updateAllInfo();
    return true;
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameStart>(data);
    if (!message) return false;
    // Covers a round that is still pending because no free phase came between; it must run before
    // the bets are cleared.
    settlePendingRound();
    setBankerInfo(message->wBankerUser, -1, -1);
    m_bets.clear();
    m_bets.setOwnMaximum(message->lUserMaxScore);
    enterPhase(GS_PLACE_JETTON, IDI_PLACE_JETTON, message->cbTimeLeave);
    m_view->setGameStatus(GS_PLACE_JETTON);
    m_view->updateAllInfo();
    m_view->refreshBanker();
    return true;
}

bool CGameClientEngine::OnSubPlaceJetton(Bytes data) {
    const auto message = decodeRecord<CMD_S_PlaceJetton>(data);
    if (!message) return false;
    // Others' chips land where this sequence puts them, drawn afresh for every bet.
    m_spots.seed(0);
    // placeBet has already booked and drawn the player's own chip, so counting this message too
    // would double it. A looker-on has booked nothing, and the watched player's bet goes on as
    // somebody else's.
    if (isOwnChair(message->wChairID) && playing()) return true;
    const std::uint8_t area = message->cbJettonArea;
    m_bets.addOther(slot(area), message->lJettonScore);
    m_view->placeUserJetton(area, message->lJettonScore);
    m_view->showAreaTotals(area);
    m_view->playSound("WenZhouTwo_addGold.mp3");
    return true;
}

bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameEnd>(data);
    if (!message) return false;
    // The earlier round is settled before takeCards overwrites the hands its winners are worked
    // out from.
    settlePendingRound();
    // Left over from the last round, the flag would let the clock act on the result before this
    // round's tick at 10 seconds.
    m_resultReady = false;
    enterPhase(GS_GAME_END, IDI_DISPATCH_CARD, message->cbTimeLeave);
    takeCards(message->cbTableCardArray);
    m_roundPending = true;
    m_view->setGameStatus(GS_GAME_END);
    m_view->dealCards(m_cards);
    setBankerInfo(message->wBankerUser, message->nBankerTime, message->lBankerTotallScore);
    m_end = {.player = message->lUserScore,
             .playerReturn = message->lUserReturnScore,
             .banker = message->lBankerScore,
             .bankerReturn = message->lBankerReturnScore};
    m_view->setGameEndScore();
    // The table booked the round before it sent the result: the own user holds the gold after it. The texts show
    // it late in the result phase, once the hands are open, so that they do not tell the result before the cards.
    takeOwnUser();
    // A looker-on's running winnings do not change with the watched player's score.
    if (playing()) m_playerWinnings = addScore(m_playerWinnings, message->lUserScore);
    return true;
}

void CGameClientEngine::onShowComplete() {
    // If the next phase came first, the round is already in the history, and neither its result
    // nor its sound may appear now.
    if (!m_roundPending) return;
    settlePendingRound();
    // Later clock ticks pass this flag to the view, so the result stays up until the free phase
    // clears it.
    m_resultShown = true;
    m_view->showGameResult(true);
    if (m_end.player > 0) m_view->playSound("WenZhouTwo_win.mp3");
    if (m_end.player < 0) m_view->playSound("WenZhouTwo_lost.mp3");
}

bool CGameClientEngine::OnSubCancelBanker(Bytes data) {
    const auto message = decodeRecord<CMD_S_CancelBanker>(data);
    if (!message) return false;
    const IClientUserItem* user = nullptr;
    if (IClientKernel* kernel = GetClientKernel()) user = kernel->SearchUserByNickName(message->szCancelUser);
    // The message names the user by nickname; a name that cannot be found is ignored and not
    // treated as a malformed message.
    if (user == nullptr) return true;
    onCancelBanker(user->GetChairID());
    m_view->refreshBanker();
    return true;
}

bool CGameClientEngine::OnSubChangeBanker(Bytes data) {
    const auto message = onChangeBanker(data);
    if (!message) return false;
    // The seat's figures start again; a seated banker is named by its user item.
    m_banker.system = message->wBankerUser == kNoChair;
    // This returns early when the chair's user is not found, so the system flag is set ahead of
    // it. The zeros reset rounds and winnings, where -1 would keep them.
    setBankerInfo(message->wBankerUser, 0, 0);
    m_view->updateAllInfo();
    m_view->refreshBanker();
    return true;
}

bool CGameClientEngine::OnSubGameRecord(Bytes data) {
    // A payload that is not a whole number of records is refused entirely, before any round enters
    // the history.
    if (data.size() % tagServerGameRecord::kSize != 0) return false;
    const auto records = decodeList<tagServerGameRecord>(data, room_cmd::kMaxPayload / tagServerGameRecord::kSize);
    if (!records) return false;
    for (const auto& record : *records) {
        RoundRecord round;
        // Only the doors' results are read from these records, so the stakes keep their default
        // values.
        for (std::size_t door = 0; door < kDoorCount; ++door)
            round.won[door] = record.bWin[door] != 0;
        m_records.push(round);
    }
    m_view->refreshHistory();
    return true;
}

bool CGameClientEngine::OnSubPlaceJettonFail(Bytes data) {
    const auto message = decodeRecord<CMD_S_PlaceJettonFail>(data);
    if (!message) return false;
    if (!isOwnChair(message->wPlaceUser) || !playing()) return true;
    const std::uint8_t area = message->lJettonArea;
    const Score score = message->lPlaceScore;
    // Only a chip the player still has there comes back.
    if (score <= 0 || m_bets.own(slot(area)) < score) return true;
    // Undoes the booking placeBet made when it sent the chip. With 1,000 left on the area, a
    // refusal of 5,000 has been dropped above, so the own bet cannot go below 0.
    m_bets.addOwn(slot(area), -score);
    m_view->removeOwnChip(area, score);
    m_view->showAreaTotals(area);
    return true;
}

bool CGameClientEngine::OnSceneFree(Bytes data) {
    const auto message = decodeRecord<CMD_S_StatusFree>(data);
    if (!message) return false;
    enterPhase(GS_FREE, IDI_FREE, message->cbTimeLeave);
    takeOwnUser();
    m_bets.clear();
    m_bets.setOwnMaximum(message->lUserMaxScore);
    setBankerInfo(message->wBankerUser, message->wBankerTime, message->lBankerWinScore);
    m_areaLimit = message->lAreaLimitScore;
    // Must follow setBankerInfo, which sets the banker flag. A player who joins while seated as
    // banker or waiting in the queue counts as having applied.
    if (playing()) m_flags.applied = m_flags.banker || m_queue.contains(GetMeChairID());
    m_view->updateAllInfo();
    m_view->refreshBanker();
    m_view->setGameStatus(GS_FREE);
    return true;
}

bool CGameClientEngine::OnScenePlay(std::uint8_t, Bytes data) {
    const auto message = decodeRecord<CMD_S_StatusPlay>(data);
    if (!message) return false;
    const std::uint8_t status = message->cbGameStatus;
    // Any other status is refused before the engine's state is touched.
    if (status != GS_PLACE_JETTON && status != GS_GAME_END) return false;
    takeOwnUser();
    if (playing()) m_playerWinnings = addScore(m_playerWinnings, message->lEndUserScore);
    m_bets.clear();
    m_bets.setOwnMaximum(message->lUserMaxScore);
    if (status == GS_GAME_END) {
        takeCards(message->cbTableCardArray);
        // A client joining in the result phase sees the hands open at once, without the dealing
        // show. The ready and shown flags are therefore set here and do not wait for the tick at
        // 10 seconds or for onShowComplete.
        m_view->showCardsOpen(m_cards);
        m_resultReady = true;
        m_end = {.player = message->lEndUserScore,
                 .playerReturn = message->lEndUserReturnScore,
                 .banker = message->lEndBankerScore,
                 .bankerReturn = message->lEndBankerReturnScore};
        m_view->setGameEndScore();
        // The round joined enters the history when it ends, after the past rounds sent with the snapshot.
        m_roundPending = true;
        m_resultShown = true;
    } else {
        m_cards = {};
    }
    setBankerInfo(message->wBankerUser, message->wBankerTime, message->lBankerWinScore);
    m_areaLimit = message->lAreaLimitScore;
    if (playing()) m_flags.applied = m_flags.banker || m_queue.contains(GetMeChairID());
    enterPhase(status, status == GS_GAME_END ? IDI_DISPATCH_CARD : IDI_PLACE_JETTON, message->cbTimeLeave);
    m_view->setGameStatus(status);
    m_view->updateAllInfo();
    m_view->refreshBanker();
    return true;
}

Score CGameClientEngine::GetUserMaxJetton(std::uint8_t area) const {
    Score areaRoom = 0;
    // Area 255 asks for the most that could be bet on any single area, so the roomiest one counts.
    // Another number out of range leaves the room at 0.
    if (area == 255) {
        for (std::uint8_t each = kFirstArea; each <= kLastArea; ++each)
            areaRoom = std::max(areaRoom, subScore(m_areaLimit, m_bets.all(slot(each))));
    } else if (inRange(area, kFirstArea, kLastArea)) {
        areaRoom = subScore(m_areaLimit, m_bets.all(slot(area)));
    }
    const Score bankerScore = m_banker.chair == kNoChair ? kSystemBankerRoom : m_banker.score;
    const Score bankerRoom = subScore(bankerScore, m_bets.allSum());
    const Score ownRoom = subScore(m_bets.ownMaximum(), m_bets.ownSum());
    // The tightest of three limits wins. With 6,000 left on the area, 3,000 left of the banker's
    // gold and 5,000 left of the own maximum, the answer is 3,000; a limit already exceeded gives
    // 0, not a negative sum.
    return std::max<Score>(std::min({areaRoom, bankerRoom, ownRoom}), 0);
}

BetResult CGameClientEngine::placeBet(std::uint8_t area, Score chip) {
    // The banker and a looker-on do not bet, whatever the buttons show.
    if (!bettingOpen() || m_flags.banker || !playing() || !inRange(area, kFirstArea, kLastArea))
        return BetResult::Closed;
    // A chip exactly as large as the remaining room is accepted.
    if (chip <= 0 || GetUserMaxJetton(area) < chip) return BetResult::OverCap;
    const auto bet = encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = chip});
    SendSocketData(SUB_C_PLACE_JETTON, bet.data(), bet.size());
    // Booked without waiting for the table's answer, so the next GetUserMaxJetton already counts
    // this chip; OnSubPlaceJettonFail takes it back if it is refused.
    m_bets.addOwn(slot(area), chip);
    m_view->placeOwnJetton(area, chip);
    m_view->showAreaTotals(area);
    return BetResult::Sent;
}

void CGameClientEngine::requestBanker(int request) {
    // A request that is neither of the two sends nothing.
    if (request == kRequestApply)
        SendSocketData(SUB_C_APPLY_BANKER);
    else if (request == kRequestCancel)
        SendSocketData(SUB_C_CANCEL_BANKER);
}

void CGameClientEngine::pageRecords(bool back) {
    // The view is redrawn only when the page really moved, so paging past either end costs
    // nothing.
    if (back ? m_records.pageBack() : m_records.pageOn()) m_view->refreshHistory();
}

} // namespace WENZHOUTWO
