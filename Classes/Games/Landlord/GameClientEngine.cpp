/*
 * Turns the server's messages for a Landlord table into shared game data and calls on the view.
 * Scene messages rebuild the table for a player who joins or returns, and sub messages then carry
 * the hand on step by step. Each handler decodes its record first and returns false, with nothing
 * changed, if that fails. Hands and counts in CGameData are indexed by the server's chair, while
 * user records and the view go by screen seat; SwitchChairID converts between them and depends on
 * the player's own chair being stored.
 */
#include "Classes/Games/Landlord/GameClientEngine.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/RoomAttributes.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <algorithm>

namespace LANDLORD {
namespace {

constexpr std::uint8_t kReadyStatus = US_READY;
constexpr double kTipSeconds = 3;

bool isBombOrRocket(CardType type) {
    return type == CardType::Bomb || type == CardType::Rocket;
}

// Bids up to kMaxBid are cast straight to SeatTip, so the enum's numbers must match the bids; a
// bid of 2 becomes the tip with value 2.
SeatTip bidTip(std::uint8_t bid) {
    return bid == kNoCall || bid > kMaxBid ? SeatTip::NoCall : static_cast<SeatTip>(bid);
}

} // namespace

// The game data is shared by the whole program, so it is reset here and again on destruction to
// keep one table's state out of the next.
CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {
    CGameData::shared().reset();
}

CGameClientEngine::~CGameClientEngine() {
    CGameData::shared().reset();
}

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "LandLord");
    return true;
}

bool CGameClientEngine::OnEventLookonMode(const std::uint8_t*, std::size_t) {
    engine::log::debug("flow->ClientKernelSink::OnEventLookonMode");
    return true;
}

// Turns the table so that the player sits on seat 1, the next chair on 2 and the previous one on
// 0. With own chair 2, chair 2 gives (2 + 3 + 1 - 2) % 3 = 1, chair 0 gives 2 and chair 1 gives 0.
// Adding kChairCount keeps the sum from going negative. A chair out of range comes back unchanged,
// so callers can still recognise it.
std::uint16_t CGameClientEngine::SwitchChairID(std::uint16_t chair) const {
    if (chair >= kChairCount) return chair;
    const std::uint16_t own = CGameData::shared().m_wMeChairID % kChairCount;
    return static_cast<std::uint16_t>((chair + kChairCount + 1 - own) % kChairCount);
}

// user tells which chair is meant, and shown is what to put there: the same user on entering or a
// status change, null on leaving, which empties the seat.
void CGameClientEngine::seatUser(IClientUserItem* user, IClientUserItem* shown, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const std::uint16_t chair = user->GetChairID();
    if (chair >= kChairCount) return;
    const std::uint16_t seat = SwitchChairID(chair);
    CGameData::shared().m_pUserInfo[seat] = shown ? shown->GetUserInfo() : nullptr;
    m_view->updatePlayerInfo(seat, shown);
}

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    engine::log::debug("......{}", user->GetUserID());
    // Users may enter before the player does; every seat is placed around the player's chair all the same.
    if (GetMeChairID() < kChairCount) CGameData::shared().m_wMeChairID = GetMeChairID();
    // Runs after the own chair is stored, because the seat is worked out from it.
    seatUser(user, user, watching);
}

void CGameClientEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    seatUser(user, nullptr, watching);
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    engine::log::debug("CGameClientEngine::OnEventUserStatus : {}", user->GetUserStatus());
    seatUser(user, user, watching);
}

void CGameClientEngine::OnCloseGame() {
    m_view->CloseGameViewWnd();
    // The room frees its user records as the game closes; the next table must not find them here.
    CGameData::shared().m_pUserInfo = {};
}

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    // Null data becomes an empty range whatever size says, so the decoders see a record of length
    // zero. An unknown sub command is passed over with true; an unknown scene status below is
    // answered with false.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_CALL_SCORE: return OnSubCallScore(bytes);
    case SUB_S_BANKER_INFO:
    case SUB_S_BANKER_INFO_B:
    case SUB_S_BANKER_INFO_C: return OnSubBankerInfo(bytes);
    case SUB_S_OUT_CARD: engine::log::debug("user out card"); return OnSubOutCard(bytes);
    case SUB_S_PASS_CARD: return OnSubPassCard(bytes);
    case SUB_S_GAME_CONCLUDE: return OnSubGameConclude(bytes);
    default: return true;
    }
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                                            std::size_t size) {
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (gameStatus) {
    case GS_T_FREE: return OnSceneFree(bytes, watching);
    case GS_T_CALL: return OnSceneCall(bytes);
    case GS_T_PLAY: return OnScenePlay(bytes);
    default: return false;
    }
}

bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameStart>(data);
    if (!message) return false;
    auto& game = CGameData::shared();
    game.resetHand();
    // Read after resetHand, so the view shows the new hand's multiple and not the last one's.
    m_view->updateBeiShuScore(game.m_nMultiple);
    SetGameStatus(GS_T_CALL);
    m_view->resetReady();

    game.clearHands();
    game.m_cbHandCardCount.fill(kHandCount);
    const std::uint16_t own = game.m_wMeChairID % kChairCount;
    // Only the player's own cards are known; the other chairs have a count and no card values.
    std::copy(message->cbCardData.begin(), message->cbCardData.end(), game.m_cbHandCardData[own].begin());
    game.m_wCurrentUser = message->wCurrentUser;

    m_view->hideAllPlayerControl();
    m_view->startDeal(message->cbCardData, message->wCurrentUser == own);
    return true;
}

bool CGameClientEngine::OnSubCallScore(Bytes data) {
    const auto message = decodeRecord<CMD_S_CallScore>(data);
    if (!message) return false;
    auto& game = CGameData::shared();
    game.m_wCurrentUser = message->wCurrentUser;
    // Old controls are hidden before the bid buttons may be shown further down; the other way
    // round, this call would take the new buttons away.
    m_view->hideAllPlayerControl();
    if (message->wCallScoreUser != game.m_wMeChairID)
        m_view->showPlayerTips(SwitchChairID(message->wCallScoreUser), bidTip(message->cbUserCallScore), kTipSeconds);
    // With no next bidder there is no clock to start and no button to show.
    if (message->wCurrentUser == kNoChair) return true;
    m_view->showClock(SwitchChairID(message->wCurrentUser), ClockKind::CallScore, game.m_times.cbTimeCallScore);
    m_view->raiseCallMessageCount();
    if (message->wCurrentUser == game.m_wMeChairID) m_view->showGCallControl(message->cbCurrentScore);
    return true;
}

bool CGameClientEngine::OnSubBankerInfo(Bytes data) {
    const auto message = decodeRecord<CMD_S_BankerInfo>(data);
    if (!message) return false;
    auto& game = CGameData::shared();
    SetGameStatus(GS_T_PLAY);
    game.m_wBankerUser = message->wBankerUser;
    game.m_wCurrentUser = message->wCurrentUser;
    game.m_cbBankerScore = message->cbBankerScore;

    if (message->wCurrentUser != kNoChair) {
        // The lord's buttons first: the turn they open would set the usual clock, and the lord's first play has the
        // first-turn time.
        if (message->wCurrentUser == game.m_wMeChairID) m_view->onOutCard(kOwnSeat, true, false);
        m_view->showClock(SwitchChairID(message->wCurrentUser), ClockKind::OutCard, game.m_times.cbTimeHeadOutCard);
    }

    game.m_cbBankerCard = message->cbBankerCard;
    const std::uint16_t lordSeat = SwitchChairID(message->wBankerUser);
    m_view->setLordChair(lordSeat);
    m_view->showBankerCards(message->cbBankerCard, lordSeat);
    auto& lordCount = game.m_cbHandCardCount[message->wBankerUser];
    // The bottom cards go behind the cards already held: with 17 in hand they start at index 17,
    // and the count becomes 20. If the sum would pass kMaxCards, neither the hand nor the count
    // changes.
    if (lordCount + kBottomCount <= kMaxCards) {
        std::copy(message->cbBankerCard.begin(), message->cbBankerCard.end(),
                  game.m_cbHandCardData[message->wBankerUser].begin() + lordCount);
        lordCount = static_cast<std::uint8_t>(lordCount + kBottomCount);
    }
    return true;
}

bool CGameClientEngine::OnSubOutCard(Bytes data) {
    const auto message = CMD_S_OutCard::decode(data);
    if (!message) return false;
    auto& game = CGameData::shared();
    const CardType type = CGameLogic::getSortedCopyType(message->cards());
    engine::log::debug("2_________________OnSubOutCard");
    if (isBombOrRocket(type)) {
        ++game.m_nBombCount;
        // Each bomb or rocket doubles the stake, so 3 becomes 6 and a second one makes it 12.
        game.m_nMultiple *= 2;
        m_view->updateBeiShuScore(game.m_nMultiple);
    }
    engine::log::debug("4_________________OnSubOutCard");
    // The player's copy of a hand shrinks by the cards it played; the others are counted.
    auto& count = game.m_cbHandCardCount[message->wOutCardUser];
    // The count stops at zero; without the test, 2 - 3 would wrap round to 255 in the byte.
    count = static_cast<std::uint8_t>(count >= message->cbCardCount ? count - message->cbCardCount : 0);
    if (message->wOutCardUser == game.m_wMeChairID)
        m_view->clearLastOutCards();
    else
        m_view->astOutCard(SwitchChairID(message->wOutCardUser), message->cards());
    engine::log::debug("5_________________OnSubOutCard");
    game.m_wCurrentUser = message->wCurrentUser;
    // The second argument says whether the next player leads a new turn, the third whether a
    // rocket lies on the table. If no chair is next, no turn is opened.
    if (message->wCurrentUser != kNoChair)
        m_view->onOutCard(SwitchChairID(message->wCurrentUser), game.m_bOwnRocket, type == CardType::Rocket);
    // Cleared after its use above, so that it counts for this one play.
    game.m_bOwnRocket = false;
    engine::log::debug("6_________________OnSubOutCard");
    return true;
}

bool CGameClientEngine::OnSubPassCard(Bytes data) {
    const auto message = decodeRecord<CMD_S_PassCard>(data);
    if (!message) return false;
    auto& game = CGameData::shared();
    if (message->wPassCardUser != game.m_wMeChairID)
        m_view->showPlayerTips(SwitchChairID(message->wPassCardUser), SeatTip::Pass, kTipSeconds);
    engine::log::debug("turn over : {}", message->cbTurnOver);
    game.m_wCurrentUser = message->wCurrentUser;
    // A turn over value of 1 means that the next player leads freely instead of having to beat the
    // last cards.
    if (message->wCurrentUser != kNoChair)
        m_view->onOutCard(SwitchChairID(message->wCurrentUser), message->cbTurnOver == 1, false);
    return true;
}

bool CGameClientEngine::OnSubGameConclude(Bytes data) {
    const auto message = decodeRecord<CMD_S_GameConclude>(data);
    if (!message) return false;
    if (m_view->isClosing()) return true;
    auto& game = CGameData::shared();
    SetGameStatus(GS_T_FREE);
    // Read before the trustee is switched off, because the settlement still reports whether it was
    // on.
    const bool trusteeWasOn = m_view->isTrustee();
    if (trusteeWasOn) m_view->setTrustee(false);

    const ChairId own = game.m_wMeChairID % kChairCount;
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (chair != own) m_view->showAbandonCards(SwitchChairID(chair), message->remaining(chair));

    IClientUserItem* me = GetMeUserItem();
    const Score ownScore = me ? me->GetUserScore() : 0;
    // The spring's doubling has to come before info.multiple is filled in below, so that a
    // multiple of 6 is settled as 12.
    if (message->bChunTian != 0) {
        game.m_nMultiple *= 2;
        m_view->updateBeiShuScore(game.m_nMultiple);
    }

    SettlementInfo info;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = SwitchChairID(chair);
        // Rows and scores go by chair but user records by seat, so both indexes are needed here. A
        // seat without a record gets gender 0.
        const tagUserInfo* user = game.m_pUserInfo[seat];
        SettlementRow& row = info.rows[chair];
        row.own = seat == kOwnSeat;
        row.lord = chair == game.m_wBankerUser;
        row.gender = user ? user->cbGender : 0;
        // Seat 1 is the player, seat 0 the one who plays before, seat 2 the one who plays after,
        // as SwitchChairID lays them out.
        row.label = seat == kOwnSeat ? "本家" : seat == 0 ? "上家" : "下家";
        row.score = static_cast<double>(message->lGameScore[chair]);
    }
    const Score ownChange = message->lGameScore[own];
    // A change of exactly zero counts as a win.
    info.win = ownChange >= 0;
    info.baseScore = message->lCellScore;
    info.multiple = game.m_nMultiple;
    info.spring = message->bChunTian != 0;
    // The change is added to the score in the player's record: 1000 with a change of -60 gives
    // 940. Without a record the sum starts from 0.
    info.ownNewScore = ownScore + ownChange;
    info.trusteeWasOn = trusteeWasOn;
    info.settleFlag = message->cbSettleFlag;

    if (!info.win) {
        m_view->playSound("ddz_fail.mp3", 0);
    } else {
        m_view->playSound("ddz_win.mp3", 0);
        // The second sound needs the player's gender, so it is left out when the own seat has no
        // record.
        if (const tagUserInfo* self = game.m_pUserInfo[kOwnSeat]) {
            const std::uint8_t gender = self->cbGender;
            m_view->playSound(m_random() % 2 ? "ddz_haha.mp3" : "ddz_shouqibucuo.mp3", gender);
        }
    }
    m_view->hideClock();
    m_view->showSettlement(info);
    return true;
}

bool CGameClientEngine::OnSceneFree(Bytes data, bool watching) {
    const auto scene = decodeRecord<CMD_S_StatusFree>(data);
    if (!scene) return false;
    auto& game = CGameData::shared();
    game.m_times = scene->times;
    m_view->updateDiScore(scene->lCellScore);
    // The times and the base score above are set for everyone. Watchers, rooms with the anonymous
    // rule and a player who is already ready get no start button and no start clock.
    if (watching || IsLookonMode()) return true;
    if (m_pIClientKernel && (m_pIClientKernel->GetServerAttribute().dwServerRule & SR_ANONYMOUS)) return true;
    IClientUserItem* me = GetMeUserItem();
    if (me && me->GetUserStatus() == kReadyStatus) return true;
    m_view->showGStartControl(game.m_times.cbTimeStartGame);
    m_view->showClock(kOwnSeat, ClockKind::Start, game.m_times.cbTimeStartGame);
    return true;
}

bool CGameClientEngine::OnSceneCall(Bytes data) {
    const auto scene = decodeRecord<CMD_S_StatusCall>(data);
    if (!scene) return false;
    auto& game = CGameData::shared();
    game.m_times = scene->times;
    game.m_wCurrentUser = scene->wCurrentUser;
    const ChairId own = game.m_wMeChairID % kChairCount;
    game.clearHands();
    game.m_cbHandCardCount.fill(kHandCount);
    std::copy(scene->cbHandCardData.begin(), scene->cbHandCardData.end(), game.m_cbHandCardData[own].begin());

    // The view gets a sorted copy, while the game data keeps the cards in the order they were
    // sent.
    auto ownCards = scene->cbHandCardData;
    CGameLogic::sortCardList(ownCards, SortKind::ByValue);
    m_view->showHands(ownCards, {kHandCount, kHandCount, kHandCount});
    m_view->updateDiScore(scene->lCellScore);
    m_view->hideAllPlayerControl();
    const std::uint16_t seat = SwitchChairID(scene->wCurrentUser);
    if (scene->wCurrentUser != own) m_view->showPlayerTips(seat, bidTip(scene->cbBankerScore), kTipSeconds);
    m_view->showClock(seat, ClockKind::CallScore, game.m_times.cbTimeCallScore);
    m_view->raiseCallMessageCount();
    if (scene->wCurrentUser == own) m_view->showGCallControl(scene->cbScoreInfo[own]);
    return true;
}

bool CGameClientEngine::OnScenePlay(Bytes data) {
    const auto scene = decodeRecord<CMD_S_StatusPlay>(data);
    if (!scene) return false;
    auto& game = CGameData::shared();
    const ChairId own = game.m_wMeChairID % kChairCount;
    game.m_times = scene->times;
    game.m_cbPlayingByte = scene->cbBombCount;
    game.m_wBankerUser = scene->wBankerUser;
    game.m_wCurrentUser = scene->wCurrentUser;
    game.m_cbBankerScore = scene->cbBankerScore;
    game.m_nMultiple = scene->cbBankerScore;
    game.m_cbTurnCardCount = scene->cbTurnCardCount;
    game.m_cbTurnCardData = scene->cbTurnCardData;
    game.m_cbBankerCard = scene->cbBankerCard;
    game.clearHands();
    game.m_cbHandCardCount = scene->cbHandCardCount;
    // The whole array is kept, but only the first cbHandCardCount[own] entries are cards in hand;
    // the sort and the view below are limited to these.
    game.m_cbHandCardData[own] = scene->cbHandCardData;

    auto ownCards = scene->cbHandCardData;
    const std::size_t ownCount = scene->cbHandCardCount[own];
    CGameLogic::sortCardList(std::span(ownCards).first(ownCount), SortKind::ByValue);
    std::array<std::uint8_t, kChairCount> seatCounts{};
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        // If the last player has 10 cards left after playing 2, the hand is first shown with 12,
        // and the replay brings it down to 10. The player's own hand is not replayed and keeps its
        // count.
        std::size_t count = scene->cbHandCardCount[chair];
        // The replay of the turn cards below takes them from this seat again.
        if (chair == scene->wTurnWiner && chair != own) count = std::min(count + scene->cbTurnCardCount, kMaxCards);
        seatCounts[SwitchChairID(chair)] = static_cast<std::uint8_t>(count);
    }
    // The hands must be on the table before astOutCard plays the turn cards out of one of them.
    m_view->showHands(std::span(ownCards).first(ownCount), seatCounts);
    if (scene->cbTurnCardCount > 0 && scene->wTurnWiner != own)
        m_view->astOutCard(SwitchChairID(scene->wTurnWiner), scene->turnCards());

    const CardType turnType = CGameLogic::getSortedCopyType(scene->turnCards());
    // A player who rejoins on lead leads: nobody played, or the turn cards are the current chair's own.
    const bool newTurn = scene->cbTurnCardCount == 0 || scene->wTurnWiner == scene->wCurrentUser;
    // Opens the current chair's turn after the last cards are back on the table, with the same
    // three arguments as during live play.
    if (scene->wCurrentUser != kNoChair)
        m_view->onOutCard(SwitchChairID(scene->wCurrentUser), newTurn, turnType == CardType::Rocket);
    m_view->updateBeiShuScore(game.m_nMultiple);
    m_view->updateDiScore(scene->lCellScore);
    const std::uint16_t lordSeat = SwitchChairID(scene->wBankerUser);
    m_view->setLordChair(lordSeat);
    // The lord's counted hand holds the bottom cards already: they are only shown, and joined to no hand again.
    m_view->showBankerCards(scene->cbBankerCard, kNoChair);
    return true;
}

} // namespace LANDLORD
