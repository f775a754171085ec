/*
 * Takes the frame's events and the server's messages, keeps the hand record in step with them and
 * tells the view what to show. A message enters through one of the two OnEvent...Message methods,
 * is decoded into a record, has its chairs checked, and then changes the TableState, which the
 * view owns and the engine reaches through state(). Chairs number the table and seats number the
 * screen, so seatOf stands between a message's chair and a view call. Scene and game messages are
 * refused until OnInitGameEngine has run, and accepted but dropped once the view is closing. A
 * handler's false refuses the message, while true also covers one that was ignored.
 */
#include "Classes/Games/Sparrow/GameClientEngine.h"

#include "Classes/Games/Sparrow/RuleState.h"
#include "Classes/Games/Sparrow/SparrowAudio.h"
#include "Classes/Games/Sparrow/TextCut.h"
#include "engine/core/Log.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/UserRecords.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <fmt/format.h>

#include <algorithm>

namespace XZDDSPARROW {
namespace {

/// The frame's clock of a restored game, which only marks whose turn it is.
constexpr std::uint16_t kTurnClock = 202;
/// The end panel's slot for a result text.
constexpr std::size_t kResultSlotBytes = 64;

// A chair from a message passes this test before it indexes an array by chair or goes to seatOf.
bool isTableChair(ChairId chair) {
    return chair < kChairCount;
}

/// A result text as it arrives: GBK up to its first zero within its block, shown as UTF-8 within its slot.
std::string resultText(std::span<const std::uint8_t, kResultTextBytes> block) {
    const auto end = std::ranges::find(block, std::uint8_t(0));
    const std::string gbk(block.begin(), end);
    const std::string text = CMUtf8::gbk_utf8(gbk);
    // The text gets at most 63 of the slot's 64 bytes.
    return std::string(cutUtf8(text, kResultSlotBytes - 1));
}

} // namespace

// The engine owns the view from here on. The handlers use m_view without a null test, so the
// caller must pass a real view.
CGameClientEngine::CGameClientEngine(std::unique_ptr<IGameClientView> view) : m_view(std::move(view)) {}

CGameClientEngine::~CGameClientEngine() = default;

bool CGameClientEngine::OnInitGameEngine() {
    SetGameAttribute(kKindID, kChairCount, 0, "MJXZDD");
    // From here on the table's messages are taken: the gate never meets a message of a started game closed.
    m_started = true;
    return true;
}

// Shared by entering and status changes. Watchers take no seat, and a null user or a closing view
// ends the call before anything is touched.
void CGameClientEngine::seatUser(IClientUserItem* user, bool watching, bool entering) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const ChairId chair = user->GetChairID();
    if (!isTableChair(chair)) return;
    const std::uint16_t seat = seatOf(chair);
    // The chair was in range, but the seat comes from the frame's own mapping and is tested
    // separately.
    if (seat >= kSeatCount) return;
    // The rule state learns the own chair as the own player comes to the table.
    if (entering && chair == GetMeChairID()) MSingleton<MRuleAuxManager>::instance()->setChairID(std::int16_t(chair));
    m_view->setPlayerInfo(seat, false, user);
    // The mark is set from the status at each call, so a user who goes from ready to another
    // status loses it.
    m_view->SetPortraitVisible(seat, user->GetUserStatus() == US_READY);
}

void CGameClientEngine::OnEventUserEnter(IClientUserItem* user, bool watching) {
    seatUser(user, watching, true);
}

void CGameClientEngine::OnEventUserStatus(IClientUserItem* user, bool watching) {
    seatUser(user, watching, false);
}

// The null user passed to setPlayerInfo empties the seat: the view forgets the player and hides
// the panel, name and gold.
void CGameClientEngine::OnEventUserLeave(IClientUserItem* user, bool watching) {
    if (watching || user == nullptr || m_view->isClosing()) return;
    const ChairId chair = user->GetChairID();
    if (!isTableChair(chair)) return;
    const std::uint16_t seat = seatOf(chair);
    if (seat < kSeatCount) m_view->setPlayerInfo(seat, false, nullptr);
}

void CGameClientEngine::OnCloseGame() {
    m_view->CloseGameViewWnd();
}

// Starts the view's countdown for a chair and does nothing for a seat outside the view. It leaves
// the clock's purpose alone, so callers set that themselves with setPurpose.
void CGameClientEngine::clock(ChairId chair, int seconds) {
    const std::uint16_t seat = seatOf(chair);
    if (seat < kSeatCount) m_view->showTime(seat, seconds);
}

// Sends the tile without touching the hand or the screen. The discard is shown when the table's
// SUB_S_OUT_CARD comes in through OnSubOutCard.
void CGameClientEngine::sendDiscard(std::uint8_t tile) {
    const CMD_C_OutCard out{.cbCardData = tile};
    const auto bytes = encodeRecord(out);
    SendSocketData(SUB_C_OUT_CARD, bytes.data(), bytes.size());
}

bool CGameClientEngine::OnEventSceneMessage(std::uint8_t gameStatus, bool, const std::uint8_t* data, std::size_t size) {
    if (!m_started) return false;
    if (m_view->isClosing()) return true;
    // A null pointer becomes an empty span whatever the size says, so the decoders never get a
    // length without data.
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    TableState& state = m_view->state();
    switch (gameStatus) {
    case GS_MJ_FREE:
        m_view->showReadyButton();
        m_view->showTime(kOwnSeat, kReadySeconds);
        state.setPurpose(GetMeChairID(), ClockPurpose::Ready);
        return true;
    case GS_MJ_PLAY: return OnScenePlay(bytes);
    default: return false;
    }
}

// Rebuilds a running game from one record: own hand, then discards and melds seat by seat, then
// whose turn it is. A record that can't be decoded is refused before the state changes.
bool CGameClientEngine::OnScenePlay(Bytes data) {
    const auto scene = decodeHead<CMD_S_StatusPlay>(data);
    if (!scene) return false;
    const ChairId own = GetMeChairID();
    // When the record names no current user, the own chair counts as the mover, so the own tiles
    // are enabled and the clock stands at the own seat.
    const ChairId mover = scene->wCurrentUser == kNoChair ? own : scene->wCurrentUser;
    if (!isTableChair(mover) || !isTableChair(own)) return true;
    TableState& state = m_view->state();
    SetGameClock(mover, kTurnClock, kRestoredSeconds);

    // Clearing first leaves 0, the empty place, behind the restored tiles when the hand is shorter
    // than the array.
    state.hand.fill(0);
    std::copy_n(scene->cbCardData.begin(), scene->cbCardCount, state.hand.begin());
    CGameLogic::SwitchToCardIndex(std::span(state.hand).first(scene->cbCardCount), state.counts);
    m_view->setHandCard(std::span(scene->cbCardData).first(scene->cbCardCount));
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = seatOf(chair);
        m_view->setOutCard(seat, std::span(scene->cbDiscardCard[chair]).first(scene->cbDiscardCount[chair]));
        if (scene->cbWeaveCount[chair] == 0) continue;
        for (const CMD_WeaveItem& meld : scene->WeaveItemArray[chair])
            m_view->setGroupCard(seat, meld.cbWeaveKind, meld.cbCenterCard);
    }
    m_view->showElseCard();
    m_view->setOwnTilesEnabled(mover == own);
    m_view->showTime(seatOf(mover), kRestoredSeconds);
    state.setPurpose(mover, ClockPurpose::Discard);
    // A hand that includes its drawn tile leaves remainder 2: 14 % 3 = 2, and 11 % 3 = 2 after one
    // meld. With 13 or 10 tiles the remainder is 1, there is no drawn tile, and the newest place
    // is hidden.
    if (scene->cbCardCount % 3 != 2) m_view->hideOwnNewestTile();
    return true;
}

bool CGameClientEngine::OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) {
    if (!m_started) return false;
    if (m_view->isClosing()) return true;
    const Bytes bytes = data ? Bytes(data, size) : Bytes();
    switch (sub) {
    case SUB_S_GAME_START: return OnSubGameStart(bytes);
    case SUB_S_SICE: {
        const auto dice = decodeRecord<CMD_S_Sice>(bytes);
        if (!dice) return false;
        m_view->showSice(dice->cbFirstSice, dice->cbSecondSice);
        return true;
    }
    case SUB_S_CHANGE_CARD_USER: return OnSubChangeCardUser(bytes);
    case SUB_S_CHANGE_CARD_RESULT: return OnSubChangeCardResult(bytes);
    case SUB_S_SEND_CARD: return OnSubSendCard(bytes);
    case SUB_S_OUT_CARD: return OnSubOutCard(bytes);
    case SUB_S_OPERATE_NOTIFY: return OnSubOperateNotify(bytes);
    case SUB_S_OPERATE_RESULT: return OnSubOperateResult(bytes);
    case SUB_S_GAME_END: return OnSubGameEnd(bytes);
    // An unknown message is accepted and ignored rather than refused.
    default: return true;
    }
}

// Sets up the record for a new deal. Both checks come before the first change, so a refused start
// leaves the previous state and status as they were.
bool CGameClientEngine::OnSubGameStart(Bytes data) {
    const auto start = decodeRecord<CMD_S_GameStart>(data);
    if (!start) return false;
    const bool ownIsBanker = start->wBankerUser == GetMeChairID();
    if (!start->countedTilesFit(ownIsBanker)) return false;
    SetGameStatus(GS_MJ_PLAY);
    TableState& state = m_view->state();
    state.banker = start->wBankerUser;
    // Wins are kept per game. A flag left from the last one would make onDrawn throw away drawn
    // tiles at once.
    state.hasWon = false;
    state.wonFrom.fill(0);
    state.hand = start->cbCardData;
    // The fourteenth byte is a tile only for the banker.
    if (!ownIsBanker) state.hand[kMaxCount - 1] = 0;
    CGameLogic::SwitchToCardIndex(std::span(state.hand).first(start->countedTiles(ownIsBanker)), state.counts);
    // The call carries no tiles, so the hand has to stand in the state before it.
    m_view->sendAllCred();
    state.setPurpose(GetMeChairID(), ClockPurpose::Exchange);
    return true;
}

// Marks the seat that handed in its exchange tiles. For the own chair it also takes those tiles
// out of the hand. An undecodable record or a chair off the table is ignored, not refused.
bool CGameClientEngine::OnSubChangeCardUser(Bytes data) {
    const auto handedIn = decodeHead<CMD_S_ChangeCardUser>(data);
    if (!handedIn || !isTableChair(handedIn->wChairID)) return true;
    m_view->showExchangeMarker(seatOf(handedIn->wChairID), true);
    if (handedIn->wChairID != GetMeChairID()) return true;
    m_view->showTime(kOwnSeat, 0);
    // The given tiles' places take the tiles of places 12, 11 and 10, which then stand empty for the three received.
    TableState& state = m_view->state();
    // Works from the back so that places 12, 11 and 10 become free in turn. With given tiles at
    // places 2 and 12, the first step moves the tile of 12 to 2 and clears 12; the second finds
    // that given tile at 2 and covers it with the tile of 11.
    for (std::size_t k = 0; k < kExchangeCount; ++k) {
        const std::size_t from = kMaxCount - 2 - k;
        const auto place = std::ranges::find(state.hand, state.given[k]);
        // Zero means nothing was picked. Searching for it would hit an empty place of the hand
        // instead of a tile.
        if (state.given[k] == 0 || place == state.hand.end()) continue;
        *place = state.hand[from];
        state.hand[from] = 0;
    }
    m_view->refreshOwnHand();
    return true;
}

bool CGameClientEngine::OnSubChangeCardResult(Bytes data) {
    const auto received = decodeHead<CMD_S_ChangeCardResult>(data);
    if (!received) return true;
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat)
        m_view->showExchangeMarker(seat, false);
    TableState& state = m_view->state();
    // The received tiles go in from place 10 on, the places cleared in OnSubChangeCardUser, so the
    // own hand-in has to be handled before this message.
    std::copy(received->cbCardData.begin(), received->cbCardData.end(), state.hand.begin() + 10);
    m_view->refreshOwnHand();
    if (!isTableChair(state.banker)) return true;
    // The banker opens the game without a draw. When that is the own player, the fourteenth tile
    // goes through onDrawn as if it had just been drawn; for another banker the clock and its
    // purpose are enough.
    if (state.banker == GetMeChairID()) {
        onDrawn(state.hand[kMaxCount - 1], 0, state.banker);
        return true;
    }
    state.setPurpose(state.banker, ClockPurpose::Discard);
    clock(state.banker, kBankerFirstSeconds);
    return true;
}

bool CGameClientEngine::OnSubSendCard(Bytes data) {
    const auto drawn = decodeRecord<CMD_S_SendCard>(data);
    if (!drawn) return false;
    if (isTableChair(drawn->wCurrentUser)) onDrawn(drawn->cbCardData, drawn->cbActionMask, drawn->wCurrentUser);
    return true;
}

// Serves the server's draws and the own banker's first turn. For another player it sets clock and
// purpose and stops, since the drawn tile concerns the own hand alone.
void CGameClientEngine::onDrawn(std::uint8_t tile, std::uint8_t mask, ChairId drawer) {
    TableState& state = m_view->state();
    clock(drawer, kDrawSeconds);
    state.setPurpose(drawer, ClockPurpose::Discard);
    if (drawer != GetMeChairID()) return;
    // After a win the hand is fixed: a drawn tile with no operation to choose goes straight back
    // as the discard and never enters the hand.
    if (state.hasWon && mask == 0) {
        sendDiscard(tile);
        return;
    }
    if (tile != 0) {
        // After a win the tiles stay locked even when the draw offers an operation.
        if (!state.hasWon) m_view->setOwnTilesEnabled(true);
        m_view->setLostCard(kOwnSeat, tile, false);
        state.addToHand(tile);
    }
    const OperateOffer offer = drawnTileOffer(mask);
    if (!offer.any()) return;
    // The kong code and the tile are stored with the state so that they outlast this message while
    // the buttons wait for a choice. An offer without a kong keeps the earlier code.
    if (offer.kongCode) state.kongCode = *offer.kongCode;
    state.operateTile = tile;
    m_view->showOperateButtons(offer, false);
}

bool CGameClientEngine::OnSubOutCard(Bytes data) {
    const auto out = decodeRecord<CMD_S_OutCard>(data);
    if (!out) return false;
    if (!isTableChair(out->wOutCardUser)) return true;
    const std::uint16_t seat = seatOf(out->wOutCardUser);
    m_view->showTime(seat, 0);
    speak(out->wOutCardUser, MAudioManager::tileLine(out->cbOutCardData));
    // The own discard leaves the own hand, which PlayerSetLostCard handles. After a win the own
    // discards take the same path as the other players', because onDrawn never put such a tile
    // into the hand.
    if (out->wOutCardUser == GetMeChairID() && !m_view->state().hasWon) {
        m_view->PlayerSetLostCard(out->cbOutCardData);
        return true;
    }
    m_view->setLostCard(seat, out->cbOutCardData, true);
    m_view->hideOperateButtons();
    return true;
}

// Asks the own player about a tile that can be claimed. The win flag goes into discardOffer, so
// the same mask can give a different offer after a win.
bool CGameClientEngine::OnSubOperateNotify(Bytes data) {
    const auto notify = decodeRecord<CMD_S_OperateNotify>(data);
    if (!notify) return false;
    TableState& state = m_view->state();
    m_view->showTime(kOwnSeat, kOperateSeconds);
    state.setPurpose(GetMeChairID(), ClockPurpose::Operate);
    state.operateTile = notify->cbActionCard;
    const OperateOffer offer = discardOffer(notify->cbActionMask, state.hasWon);
    if (offer.kongCode) state.kongCode = *offer.kongCode;
    m_view->showOperateButtons(offer, true);
    return true;
}

bool CGameClientEngine::OnSubOperateResult(Bytes data) {
    const auto result = decodeRecord<CMD_S_OperateResult>(data);
    if (!result) return false;
    // Both chairs are turned into seats, and the provider also indexes wonFrom, so both must
    // belong to the table.
    if (!isTableChair(result->wOperateUser) || !isTableChair(result->wProvideUser)) return true;
    const std::uint16_t seat = seatOf(result->wOperateUser);
    const std::uint16_t provider = seatOf(result->wProvideUser);
    const std::uint8_t tile = result->cbOperateCard;
    TableState& state = m_view->state();
    switch (result->cbOperateCode) {
    case WIK_NULL:
        if (tile != 0) m_view->setLostCard(seat, tile, false);
        break;
    case WIK_LEFT:
    case WIK_CENTER:
    // The three codes end in the same call; which of them it was isn't passed on.
    case WIK_RIGHT: m_view->onOperateCHi(seat, tile, provider); break;
    case WIK_PENG:
        speak(result->wOperateUser, "peng.mp3");
        m_view->onOperatePeng(seat, tile, provider);
        // A peng is followed by a discard without a draw, so the turn starts here and not in
        // onDrawn.
        state.setPurpose(result->wOperateUser, ClockPurpose::Discard);
        m_view->showTime(seat, kDrawSeconds);
        break;
    case WIK_FILL:
        speak(result->wOperateUser, "gang.mp3");
        m_view->onOperateWanGang(seat, tile);
        break;
    case WIK_GANG:
        speak(result->wOperateUser, "gang.mp3");
        // The provider tells the two kongs apart: operator 2 with provider 2 made it from the own
        // tiles, operator 2 with provider 0 took the tile from chair 0.
        if (result->wProvideUser == result->wOperateUser)
            m_view->onOperateAnGang(seat, tile);
        else
            m_view->onOperateZhiGang(seat, tile, provider);
        m_view->showTime(seat, kOperateSeconds);
        break;
    case WIK_CHI_HU:
        speak(result->wOperateUser, result->wProvideUser == result->wOperateUser ? "zimo.mp3" : "hu.mp3");
        // Notes the chair the own player won from; a win on the own draw marks the own chair.
        if (result->wOperateUser == GetMeChairID()) state.wonFrom[result->wProvideUser] = 1;
        break;
    default: break;
    }
    return true;
}

void CGameClientEngine::speak(ChairId chair, std::string_view line) {
    if (line.empty()) return;
    const IClientUserItem* user = GetTableUserItem(chair);
    // A chair without a user speaks with the voice for gender 0.
    m_view->speak(line, MAudioManager::voiceOf(user ? user->GetGender() : 0));
}

// Fills the end panel's rows by seat, not by chair, then returns the table to its ready state. A
// chair without a user leaves its row empty.
bool CGameClientEngine::OnSubGameEnd(Bytes data) {
    const auto end = decodeRecord<CMD_S_GameEnd>(data);
    if (!end) return false;
    std::array<EndRow, kSeatCount> rows;
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        const std::uint16_t seat = seatOf(chair);
        IClientUserItem* user = GetTableUserItem(chair);
        if (seat >= kSeatCount || user == nullptr) continue;
        // The score carries its sign: 8 becomes +8, -8 stays -8 and 0 becomes +0.
        rows[seat] = {user->GetNickName(), resultText(end->szResultText[chair]),
                      fmt::format("{:+d}", end->lGameScore[chair])};
        // With refresh set, the view rereads name and score from the user already stored for the
        // seat.
        m_view->setPlayerInfo(seat, true, user);
    }
    // The frame's status follows the table's, which is free again until the next deal.
    SetGameStatus(GS_MJ_FREE);
    m_view->showGameEnd(rows);
    m_view->showTime(kOwnSeat, kReadySeconds);
    m_view->state().setPurpose(GetMeChairID(), ClockPurpose::Ready);
    return true;
}

} // namespace XZDDSPARROW
