/*
 * Draws the Landlord table and turns touches, button presses and clock expiries into bids, plays,
 * passes and ready messages. A turn is first recorded in m_turn, then runTurn starts the seat's
 * clock and, for the player's own seat, showGOutCardControl shows the buttons, passes or plays at
 * once, or lets the trustee move. The cards of a play reach astOutCardAt, which stores them as the
 * last play, and later hints and legality checks compare against that. The trustee sends its moves
 * through the same TableMessages calls after a delay. The end of a hand leads through
 * OnSwitchEvent to a new ready, a table change or closing.
 */
#include "Classes/Games/Landlord/GameClientView.h"

#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Games/Landlord/ControlPanel.h"
#include "Classes/Games/Landlord/GameData.h"
#include "Classes/Games/Landlord/PlayShow.h"
#include "Classes/Games/Landlord/SettlementView.h"
#include "Classes/Games/Landlord/SmartSelect.h"
#include "Classes/Games/Landlord/TableMessages.h"
#include "Classes/Games/Landlord/Trustee.h"
#include "Classes/Kit/PKCardsView.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <array>

namespace LANDLORD {

namespace {

constexpr engine::Vec2 kPanelPosition{380, 443};
constexpr float kTipSeconds = 3;
// Length of the clock shown when nothing in the hand beats the last play; its expiry sends the
// pass.
constexpr int kCannotBeatSeconds = 5;
// Pause after a rocket before the next seat's turn is run on screen.
constexpr float kTurnDelay = 2;
constexpr float kChangeDeskToastSize = 35;
constexpr float kMaskSeconds = 0.4f;
/// The lobby's settings page, drawn for the lobby's design, over the table's smaller one.
constexpr float kSettingsScale = 0.45f;
constexpr std::uint16_t kNoSeat = 0xFFFF;
// The delayed turn and the trustee's delayed move have separate keys, so cancelling the trustee
// leaves a turn that is still waiting after a rocket in place.
constexpr const char* kTurnKey = "turn";
constexpr const char* kTrusteeKey = "trustee";

// Can be null when no game is running, so callers check the result before using it.
CGameFrameEngine* frameEngine() {
    return CGameFrameEngine::m_pGameFrameEngine;
}

TableShellOptions shellOptions() {
    TableShellOptions options;
    options.designSize = CGameClientView::kDesign;
    // A quarter across and near the top of the table.
    options.messageBarPosition = {CGameClientView::kDesign.width * 0.25f, CGameClientView::kDesign.height * 0.85f};
    options.exitQuestion = "是否退出游戏";
    options.notices = TableShellOptions::Notices::ByBits;
    options.leaveOnlyGroupingRoom = true;
    return options;
}

} // namespace

engine::Ref<CGameClientView> CGameClientView::create() {
    auto view = engine::make<CGameClientView>();
    view->init();
    return view;
}

// Button events arrive as plain integers and are cast to SwitchEvent; a value that matches no case
// falls through the switch in OnSwitchEvent and does nothing.
CGameClientView::CGameClientView() : m_shell(shellOptions()) {
    engine::notifications().observe(*this, kSwitchEventName,
                                    [this](const engine::Value& code) { OnSwitchEvent(SwitchEvent(code.asInt())); });
}

// The design size is shared by the whole director, so the lobby's size, replaced in init, has to
// be put back here or the lobby would be laid out at the table's size.
CGameClientView::~CGameClientView() {
    engine::notifications().forgetAll(*this);
    engine::director().setDesignSize(TableShell::kLobbyDesign, engine::FitPolicy::ExactFit);
}

// The design size is set before anything is placed, because the positions below are in the table's
// own coordinates. A picture that can't be created is left out and the rest of the table is still
// built.
void CGameClientView::init() {
    engine::director().setDesignSize(kDesign, engine::FitPolicy::ExactFit);
    setContentSize(kDesign);
    const engine::Vec2 centre{kDesign.width / 2, kDesign.height / 2};
    if (auto background = createSprite("ddz_background.jpg", centre)) addChild(background, 0, kTagBackground);
    if (auto overlay = createSprite("ddz_backgroud_jd.png", centre)) addChild(overlay, 0, kTagBackgroundOverlay);
    CGControlPanel::instance()->loadToGameRender(this);
    CGControlPanel::instance()->setPosition(kPanelPosition);

    // Builds a sign with a number label beside it. The returned plain pointer is good only while
    // the label remains a child of this view, which is what the two members below rely on.
    const auto scoreLabel = [this](const char* picture, float x, float labelX, std::string_view text) {
        if (auto sign = createSprite(picture, {x, 390}, 0.7f)) addChild(sign, 2);
        auto label = MBitmapFont::create("ddz_BeishuNumber.png", "0123456789.", 0.7f);
        label->setAlignment(BitmapFontAlignment::Centre);
        label->setPosition(labelX, 390);
        label->setString(text);
        addChild(label, 2);
        return label.get();
    };
    m_baseScore = scoreLabel("ddz_DiScore.png", 270, 340, "");
    m_multiple = scoreLabel("ddz_BeiShu.png", 450, 520, "1");
    m_seats.create(this, this);
    m_signs.attach(this, this);
    m_rows.attach(this, this);
}

// A view that already has a parent is on screen, so a second call is logged and dropped. Entering
// goes through the shell, and only for flag 0.
void CGameClientView::CreateGameScene(int flag) {
    engine::log::info("--CGameClientView::CreateGameScene");
    if (getParent()) {
        engine::log::warning("LandLord CGameClientView::CreateGameScene() error!");
        return;
    }
    if (flag == 0) m_shell.enter(this);
}

void CGameClientView::onEnter() {
    engine::Layer::onEnter();
    addTouchListeners();
}

void CGameClientView::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    CGAudioManager::instance()->stopBackgroundMusic();
    CGAudioManager::instance()->playBackgroundMusic("sound/ddz_back_music.mp3");
}

void CGameClientView::onExit() {
    // Pairs with addTouchListeners in onEnter: without it, a view that left and entered again
    // would handle each touch twice.
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void CGameClientView::addTouchListeners() {
    auto touches = engine::TouchListener::create();
    // Returning true claims the touch; otherwise the moved and ended callbacks would not follow. A
    // touch is offered to the hand, the control panel and the seats alike, with none of them able
    // to stop the others.
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        m_seats.own().CardsViewTouchBegan(touch.location);
        CGControlPanel::instance()->cpTouchBegin(touch.location);
        m_seats.touchBegan(touch.location, this, isGroupingRoom());
        return true;
    };
    touches->onTouchMoved = [this](const engine::Touch& touch) { m_seats.own().CardsViewTouchMoved(touch.location); };
    touches->onTouchEnded = [this](const engine::Touch& touch) { m_seats.own().CardsViewTouchEnded(touch.location); };
    // A touch the system breaks off is finished like a lifted finger, so a card selection or drag
    // isn't left half done.
    touches->onTouchCancelled = touches->onTouchEnded;
    engine::eventDispatcher().addListener(touches, this);
    m_shell.listenForBack(this);
}

// Leaves this table and asks the room for a seat with no table or chair named. The room is looked
// up through the plaza centre after the close, not through a member of this view.
void CGameClientView::closeAndSitAnywhere() {
    CGameFrameEngine* game = frameEngine();
    if (!game) return;
    // The close takes this view down: nothing of it is touched afterwards.
    game->CloseGame();
    if (CGPlazaCenter* center = CGPlazaCenter::existing())
        if (CMServerCenter* room = center->currentRoom()) room->PerformSitDownAction(kNoChair, kNoChair, false);
}

void CGameClientView::CloseGameViewWnd() {
    if (m_shell.closing()) return;
    // Closing may drop the last outside reference to the view; this one keeps it alive until the
    // function returns.
    engine::Ref<CGameClientView> keep(this);
    m_turn.clearLastPlayed();
    // Button events are cut off before the shell starts closing, so none can begin a new action on
    // a view that is going away.
    engine::notifications().forget(*this, kSwitchEventName);
    m_shell.close(this);
}

void CGameClientView::OnNotifyMsg(std::uint16_t flags, std::string_view text) {
    CGameFrameView::OnNotifyMsg(flags, text);
    // The frame delivers its texts as UTF-8 already; they are shown as they came.
    m_shell.showNotice(flags, text);
}

// --- seats ---

void CGameClientView::updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) {
    // An empty seat is passed on as null user info.
    m_seats.setUser(seat, user ? user->GetUserInfo() : nullptr);
}

// --- hands ---

void CGameClientView::startDeal(std::span<const std::uint8_t> ownCards, bool ownFirst) {
    m_ownFirst = ownFirst;
    m_seats.deal(ownCards, ownFirst);
}

void CGameClientView::showHands(std::span<const std::uint8_t> ownCards,
                                std::array<std::uint8_t, kChairCount> seatCounts) {
    m_seats.showHands(ownCards, seatCounts);
    // A hand rebuilt while the trustee is on must remain closed to touches, just as
    // clickTrusteeCallback left it.
    m_seats.own().setIsHandleTouch(!m_trustee.isOn());
}

void CGameClientView::showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) {
    m_seats.own().startLordCardsAnim(cards);
    // The three cards are shown whoever gets them, but a hand grows only if the lord's seat is a
    // real one.
    if (TableSeats::isSeat(lordSeat)) m_seats.hand(lordSeat).addHandCards(cards, true);
}

void CGameClientView::showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) {
    if (!TableSeats::isSeat(seat)) return;
    m_seats.hand(seat).showAbandonCards(cards);
    // A pass the seat made just before would lie over the cards left in its hand.
    if (!cards.empty()) m_signs.removeTipAt(seat);
}

// --- rows, tips, clocks ---

void CGameClientView::showGCallControl(std::uint8_t topBid) {
    // Kept so that clickTrusteeCallback can bring back the same bidding row when the player takes
    // over from the trustee during the bidding.
    m_topBid = topBid;
    hideAllPlayerControl();
    if (m_trustee.isOn()) {
        scheduleTrusteeBid();
        return;
    }
    m_rows.showCall(topBid);
}

void CGameClientView::showClock(std::uint16_t seat, ClockKind kind, std::uint32_t seconds) {
    switch (kind) {
    case ClockKind::Start: showClockAt(seat, CGClockKind::Start, int(seconds), seat == kOwnSeat); break;
    case ClockKind::OutCard: showClockAt(seat, CGClockKind::OutCard, int(seconds), false); break;
    case ClockKind::CallScore: showClockAt(seat, CGClockKind::Call, int(seconds), false); break;
    }
}

// Starting a seat's clock opens its turn: the cards it played last are taken off the table, and
// when the seat isn't the player's, the player's buttons go too. A value that is no seat changes
// nothing.
void CGameClientView::showClockAt(std::uint16_t seat, CGClockKind kind, int seconds, bool startPosition) {
    if (!TableSeats::isSeat(seat)) return;
    m_seats.hand(seat).cleanupAbandonCards();
    if (seat != kOwnSeat) hideAllPlayerControl();
    m_signs.showClock(seat, kind, seconds, startPosition);
}

// Expiry depends on the kind and the seat. On the player's own seat, an unanswered start clock
// closes the game and an unanswered bid or play switches the trustee on. For the others, seat 0
// (the one before the player) and seat 2 (the one after) only bring up a notice about a slow
// network.
void CGameClientView::onClockEvent(int kind, int, int seat) {
    switch (CGClockKind(kind)) {
    case CGClockKind::Start:
        if (seat == kOwnSeat)
            closeGame();
        else
            CGAudioManager::instance()->playEffect("ddz_alarm.mp3", Voice::Effect);
        return;
    // Time ran out with nothing to beat the last play, so the turn is passed as if the player had
    // chosen to pass.
    case CGClockKind::CannotBeat: controlsMenuNoOut(nullptr); return;
    case CGClockKind::OutCard:
    case CGClockKind::FirstCall:
    case CGClockKind::Call:
        if (seat == kOwnSeat) {
            CGAudioManager::instance()->playEffect("ddz_alarm.mp3", Voice::Effect);
            // The callback is a toggle; without this check, an expiry while the trustee is on
            // would switch it off.
            if (!m_trustee.isOn()) clickTrusteeCallback();
        } else if (seat == 0) {
            m_signs.showNetTips("上家网络有点差，请稍等片刻…", kTipSeconds);
        } else if (seat == 2) {
            m_signs.showNetTips("下家网络有点差，请稍等片刻…", kTipSeconds);
        }
        return;
    }
}

// --- bidding ---

void CGameClientView::controllerAssignFinished() {
    // Bidding opens with a top bid of 0. This clock's expiry is treated like that of a later bid
    // clock.
    showClockAt(kOwnSeat, CGClockKind::FirstCall, CGameData::shared().m_times.cbTimeHeadOutCard, false);
    showGCallControl(0);
}

void CGameClientView::controlsMenuPoint(engine::MenuItem* sender) {
    engine::log::info("{}", "controlsMenuPoint");
    hideClock();
    const int tag = sender ? sender->getTag() : -1;
    // The item's tag is the bid: tag 2 bids 2 and shows TipKind(2). A null sender gives -1, and
    // that or any other tag outside 1 to 3 counts as no call. The cast needs the point tips in
    // TipKind to have the values 1 to 3.
    const std::uint8_t bid = tag >= 1 && tag <= 3 ? std::uint8_t(tag) : TrusteePlay::kNoCall;
    hideAllPlayerControl();
    TableMessages::bid(*this, bid);
    showTips(kOwnSeat, bid == TrusteePlay::kNoCall ? TipKind::NoCall : TipKind(bid), kTipSeconds);
}

void CGameClientView::scheduleTrusteeBid() {
    // Trustee bids, plays and doubling answers share one key, so a single unschedule takes back
    // whichever is waiting.
    scheduleOnce(kTrusteeKey, TrusteePlay::kDelaySeconds, [this] { trusteeBid(); });
}

void CGameClientView::trusteeBid() {
    hideClock();
    const std::uint8_t bid = m_trustee.nextBid();
    CGameData::shared().m_cbBankerScore = bid;
    TableMessages::bid(*this, bid);
    showTips(kOwnSeat, bid == TrusteePlay::kNoCall ? TipKind::NoCall : TipKind::OnePoint, kTipSeconds);
}

// --- the turn ---

void CGameClientView::onOutCard(std::uint16_t seat, bool newTurn, bool rocket) {
    // The turn is recorded at once even when a rocket delays its display, so runTurn reads the
    // seat from m_turn when it fires and needs nothing captured.
    m_turn.handOver(seat, newTurn);
    if (rocket)
        scheduleOnce(kTurnKey, kTurnDelay, [this] { runTurn(); });
    else
        runTurn();
}

// Shows the recorded turn. The general play clock is started first; the player's own seat may then
// have it replaced by the shorter one below.
void CGameClientView::runTurn() {
    const std::uint16_t seat = m_turn.seat();
    if (!TableSeats::isSeat(seat)) return;
    showClockAt(seat, CGClockKind::OutCard, CGameData::shared().m_times.cbTimeOutCard, false);
    if (seat != kOwnSeat) {
        m_seats.own().setIsSelfOutCard(false);
        return;
    }
    const CardList hand = m_seats.own().getTotalHandCards();
    // Only a turn that must answer a play can be unbeatable, since a new turn may lead anything.
    // The trustee is left out because it sends its own pass after its delay.
    if (!m_turn.newTurn() && searchPoker(hand, m_turn.lastPlayed()).empty() && !m_trustee.isOn()) {
        showTips(kOwnSeat, TipKind::CannotBeat, kTipSeconds);
        showClockAt(kOwnSeat, CGClockKind::CannotBeat, kCannotBeatSeconds, false);
    }
    showGOutCardControl(m_turn.newTurn());
}

void CGameClientView::showGOutCardControl(bool newTurn) {
    hideAllPlayerControl();
    // The trustee gets no buttons; its move is scheduled and works from the last play on record.
    if (m_trustee.isOn()) {
        scheduleTrusteePlay();
        return;
    }
    // The player leads: old cards leave the table and the last play is emptied, so hints and
    // legality checks have nothing to beat.
    if (newTurn) {
        m_seats.cleanupAllAbandon();
        m_turn.clearLastPlayed();
    }
    if (row(kTagOutCardControl)) return;
    CPKCardsController& own = m_seats.own();
    const CardList hand = own.getTotalHandCards();
    switch (m_turn.ownTurn(hand, newTurn)) {
    case OwnTurn::PassAtOnce: controlsMenuNoOut(nullptr); return;
    case OwnTurn::PlayLastCard:
        // outCardsByType(false) sends whatever is selected, so the whole remaining hand has to be
        // selected first.
        own.setSelectCards(hand);
        outCardsByType(false);
        return;
    case OwnTurn::ShowRow: break;
    }
    // Cards raised before the turn came round count at once in how the buttons are shown.
    m_rows.showPlay(own.getSelectedHandCards(), m_turn.lastPlayed(), newTurn);
    own.setIsSelfOutCard(true);
}

void CGameClientView::controllerTouchEnd() {
    // Buttons depend on the selection, so they are refreshed after it changes, but only while the
    // play row is on screen.
    if (row(kTagOutCardControl)) m_rows.refreshPlay(m_seats.own().getSelectedHandCards(), m_turn.lastPlayed());
}

// Both ways of playing meet here: dragged cards and selected cards differ only in where they are
// read from. The play is sent and then shown on the table straight away, without waiting for an
// answer.
void CGameClientView::outCardsByType(bool dragged) {
    hideAllPlayerControl();
    hideClock();
    CPKCardsController& own = m_seats.own();
    CardList cards;
    if (dragged) {
        engine::log::debug("case kUIEvent_ControlOutCard isDRAG_OUTCARD");
        cards = own.getDragOutCards();
    } else {
        engine::log::debug("case kUIEvent_ControlOutCard isnotDRAG_OUTCARD");
        cards = own.getSelectedHandCards();
    }
    if (cards.empty()) return;
    own.setIsSelfOutCard(false);
    TableMessages::play(*this, cards);
    astOutCardAt(kOwnSeat, cards, dragged);
}

// Called with dragged cards. A play that doesn't beat the last one returns false with nothing
// changed; otherwise the hand and the other seats are updated here, because astOutCardAt skips
// those steps for a dragged play.
bool CGameClientView::controllerCanOutCards(std::span<const CardByte> cards) {
    if (!canPlay(cards, m_turn.lastPlayed())) return false;
    m_seats.own().canOutCardsCallback(cards.size());
    m_seats.greyOthers(kOwnSeat);
    outCardsByType(true);
    return true;
}

void CGameClientView::astOutCardAt(std::uint16_t seat, std::span<const CardByte> cards, bool dragged) {
    if (!TableSeats::isSeat(seat)) return;
    hideClock();
    // Stored for whichever seat played, since the next seat's play is checked against it.
    m_turn.setLastPlayed(cards);
    CPKCardsController& hand = m_seats.hand(seat);
    if (seat == kOwnSeat && dragged) {
        engine::log::debug("MAssistFuncs specialize outCard");
    } else {
        engine::log::debug("MAssistFuncs common outCard");
        m_seats.greyOthers(seat);
        hand.showAbandonCards(cards);
    }
    // The seat's bid or pass bubble would lie over the cards just played.
    m_signs.removeTipAt(seat);
    PlayShow::sayPlay(cards, hand.getHandCardsNum(), m_seats.voice(seat));
    if (seat == kOwnSeat && CGameLogic::getSortedCopyType(cards) == CardType::Rocket)
        CGameData::shared().m_bOwnRocket = true;
    PlayShow::showEffect(this, seat, cards, hand);
}

// Passes for the player. It is also called without a button, by the clock and by a turn that
// passes at once, so the sender is ignored and may be null.
void CGameClientView::controlsMenuNoOut(engine::MenuItem*) {
    hideAllPlayerControl();
    hideClock();
    // The "cannot beat" tip goes first, as the pass tip takes its place at the same seat.
    m_signs.removeCannotBeatTip();
    showTips(kOwnSeat, TipKind::Pass, kTipSeconds);
    m_seats.own().setIsSelfOutCard(false);
    TableMessages::pass(*this);
    m_seats.own().unselectCards();
}

void CGameClientView::controlsMenuTip(engine::MenuItem*, int tipCount) {
    const CardList hand = m_seats.own().getTotalHandCards();
    engine::log::debug("[searchPoker] handCardsNum:{}, lastOutNum:{}", hand.size(), m_turn.lastPlayed().size());
    const auto hints = searchPoker(hand, m_turn.lastPlayed());
    // Asking for a hint with nothing to offer is itself a pass, and the message goes out at once.
    if (hints.empty()) {
        engine::log::debug("[kUIEvent_ControlTip]: sendPassCard");
        showTips(kOwnSeat, TipKind::Pass, kTipSeconds);
        hideClock();
        hideAllPlayerControl();
        m_seats.own().unselectCards();
        TableMessages::pass(*this);
    } else {
        // Repeated presses walk round the hints: with 3 hints, a count of 4 gives index 1, the
        // second one. A negative count is raised to 0 first, as converting it to an unsigned size
        // would give a huge number.
        const auto& hint = hints[std::size_t(std::max(tipCount, 0)) % hints.size()];
        m_seats.own().setSelectCards(hint.cards());
    }
    // The hint changed the selection without a touch, so the buttons have to be refreshed by hand.
    controllerTouchEnd();
}

// Suggests a selection from the hand, the cards already raised and those just touched, measured
// against the last play. False means there is no suggestion and the selection is unchanged.
bool CGameClientView::controllerAiSelectPoker(bool, std::span<const std::uint8_t> positions) {
    CPKCardsController& own = m_seats.own();
    const auto choice =
        SmartSelect::choose(own.handCards(), own.raisedCards(), own.cardsAt(positions), m_turn.lastPlayed());
    if (!choice) return false;
    own.setSelectCards(*choice);
    return true;
}

void CGameClientView::controlsMenuDouble(engine::MenuItem*) {
    hideAllPlayerControl();
    TableMessages::doubleScore(*this, true);
}

void CGameClientView::controlsMenuNoDouble(engine::MenuItem*) {
    hideAllPlayerControl();
    TableMessages::doubleScore(*this, false);
}

// --- trustee play ---

void CGameClientView::scheduleTrusteePlay() {
    scheduleOnce(kTrusteeKey, TrusteePlay::kDelaySeconds, [this] { trusteePlay(); });
}

void CGameClientView::trusteePlay() {
    const CardList hand = m_seats.own().getTotalHandCards();
    // An empty result means the trustee has nothing to play, which is sent as a pass.
    if (const auto play = TrusteePlay::nextPlay(hand, m_turn.lastPlayed())) {
        m_signs.removeTip();
        TableMessages::play(*this, play->cards());
        // Not dragged, so astOutCardAt itself lays the cards on the table and greys the other
        // seats.
        astOutCardAt(kOwnSeat, play->cards(), false);
    } else {
        TableMessages::pass(*this);
        showTips(kOwnSeat, TipKind::Pass, kTipSeconds);
    }
    hideClock();
    hideAllPlayerControl();
}

// Toggles the trustee. Switching on closes the hand to touches and takes over whatever the player
// was being asked; switching off cancels the waiting move and gives the question back.
void CGameClientView::clickTrusteeCallback() {
    const bool switchingOn = !m_trustee.isOn();
    if (switchingOn) {
        const tagUserInfo* own = CGameData::shared().m_pUserInfo[kOwnSeat];
        // The trustee can't be switched on for a player known not to be in a hand; switching off
        // has no such condition.
        if (own && own->cbUserStatus != US_PLAYING) return;
    }
    m_trustee.setOn(switchingOn);
    m_seats.own().setIsHandleTouch(!switchingOn);
    const OwnAction action = ownAction();
    if (!switchingOn) {
        // Without this, a move already scheduled would still be sent after the player took control
        // back.
        unschedule(kTrusteeKey);
        CGTrustee::hideOn(this, kTagTrustee);
        // Handed back in the middle of the player's own turn, the buttons come back with it.
        if (action == OwnAction::Play) showGOutCardControl(m_turn.newTurn());
        if (action == OwnAction::Bid) showGCallControl(m_topBid);
        return;
    }
    CGTrustee::showOn(this, kTagTrustee);
    // The row on screen tells which question is open. An open start row is answered with Continue,
    // which readies up for the next hand, or in a grouping room leaves to sit elsewhere.
    if (row(kTagStartControl)) {
        OnSwitchEvent(SwitchEvent::Continue);
    } else if (row(kTagCallControl)) {
        hideAllPlayerControl();
        scheduleTrusteeBid();
    } else if (row(kTagDoubleControl)) {
        // Doubling is declined, after the same delay and under the same key as the other trustee
        // moves.
        scheduleOnce(kTrusteeKey, TrusteePlay::kDelaySeconds, [this] {
            hideClock();
            TableMessages::doubleScore(*this, false);
            showTips(kOwnSeat, TipKind::NoDouble, kTipSeconds);
        });
    } else if (row(kTagOutCardControl) || action == OwnAction::Play) {
        // Also with no buttons on screen: the turn is the player's all the same, and the trustee takes it.
        hideAllPlayerControl();
        scheduleTrusteePlay();
    } else if (action == OwnAction::Bid) {
        // No row is showing but the bid is still the player's, for instance with the trustee
        // switched on before the row appeared.
        scheduleTrusteeBid();
    }
}

// Says what the table is waiting for from the player. m_wCurrentUser and m_wMeChairID are chairs
// and can be compared directly, while m_turn holds a view seat and is compared with kOwnSeat.
// Playing needs both to agree.
CGameClientView::OwnAction CGameClientView::ownAction() const {
    const CGameData& game = CGameData::shared();
    CGameFrameEngine* engine = frameEngine();
    if (!engine || game.m_wCurrentUser != game.m_wMeChairID) return OwnAction::None;
    switch (engine->GetGameStatus()) {
    case GS_T_CALL: return OwnAction::Bid;
    case GS_T_PLAY: return m_turn.seat() == kOwnSeat ? OwnAction::Play : OwnAction::None;
    default: return OwnAction::None;
    }
}

// --- the end of a hand, and the table ---

void CGameClientView::playSound(std::string_view name, std::uint8_t gender) {
    // The end of a hand's jingles are effects; every other line is said in the player's voice.
    const bool jingle = name == "ddz_win.mp3" || name == "ddz_fail.mp3";
    CGAudioManager::instance()->playEffect(name, jingle ? Voice::Effect : voiceOf(gender));
}

void CGameClientView::showSettlement(const SettlementInfo& info) {
    // One settlement at a time: while one is showing, later results are ignored.
    if (!getChildByTag(kTagSettlement)) CGSettlementView::present(this, info, kTagSettlement);
}

void CGameClientView::resetSceneUI() {
    m_turn.clearLastPlayed();
    setLordChair(kNoSeat);
    CGameData& game = CGameData::shared();
    game.m_cbBankerScore = 0;
    game.m_wBankerUser = kNoChair;
    // With no current user, ownAction reports nothing to do for a seated player, so the trustee
    // won't act on the finished hand.
    game.m_wCurrentUser = kNoChair;
    hideClock();
}

// Clears the table for the next hand. Without sendReady, the start row appears with a countdown,
// and letting it run out closes the game. With it, the ready is sent immediately.
void CGameClientView::startOver(bool sendReady) {
    m_turn.clearLastPlayed();
    m_seats.cleanupPKCardsController();
    CGControlPanel::instance()->cleanBackCards();
    hideAllPlayerControl();
    if (!sendReady) {
        showGStartControl(CGameData::shared().m_times.cbTimeStartGame);
        showClockAt(kOwnSeat, CGClockKind::Start, CGameData::shared().m_times.cbTimeStartGame, true);
        return;
    }
    if (CGameFrameEngine* game = frameEngine()) game->SendUserReady(nullptr, 0);
    showGStartControl(0);
    // The player is already ready, so the start button is hidden while the row itself remains.
    if (CGControlRow* start = row(kTagStartControl)) start->hideStartMenu(false);
}

void CGameClientView::showSettings() {
    CGSettingPage* page = CGSettingPage::getInstance();
    page->show(false, kSettingsScale);
    engine::Node* root = page->screen().root();
    if (!root) return;
    // The page is laid out for the lobby's screen and shrinks towards its corner: it is centred on this one.
    const engine::Rect box = root->getBoundingBox();
    const engine::Vec2 at = root->getPosition();
    // Moves the page by the distance between the centre of its box and the centre of the table: a
    // box centred 40 to the left of the middle moves 40 to the right. Its current position is the
    // starting point, so calling this on a centred page moves it by nothing.
    root->setPosition(
        {at.x + kDesign.width / 2 - (box.x + box.width / 2), at.y + kDesign.height / 2 - (box.y + box.height / 2)});
}

void CGameClientView::OnSwitchEvent(SwitchEvent code) {
    // Once the shell is closing, button events are ignored.
    if (m_shell.closing()) return;
    switch (code) {
    case SwitchEvent::Trustee: clickTrusteeCallback(); return;
    case SwitchEvent::Settings: showSettings(); return;
    case SwitchEvent::Exit: m_shell.askToLeave("确定退出房间？"); return;
    case SwitchEvent::ShowBottomCards:
        CGControlPanel::instance()->showBackCardsQuick(CGameData::shared().m_cbBankerCard, true);
        return;
    case SwitchEvent::SettlementClose:
        // In a grouping room the next hand isn't played at the same table, so closing the
        // settlement closes the game.
        if (isGroupingRoom()) {
            closeGame();
            return;
        }
        startOver(false);
        return;
    case SwitchEvent::Continue:
        if (isGroupingRoom()) {
            closeAndSitAnywhere();
            return;
        }
        // Last hand's lord, bids and turn are cleared before the ready goes out, so they can't be
        // mistaken for the new hand's.
        resetSceneUI();
        startOver(true);
        return;
    case SwitchEvent::ChangeDesk:
        CGMaskHelper::getInstance()->show(kMaskSeconds);
        controlsMenuChangeDesk(nullptr);
        return;
    }
}

void CGameClientView::controlsMenuStart(engine::MenuItem*) {
    engine::log::info("{}", "controlsMenuStart");
    resetSceneUI();
    hideClock();
    if (CGameFrameEngine* game = frameEngine()) game->SendUserReady(nullptr, 0);
    m_multiple->setString("1");
}

void CGameClientView::controlsMenuChangeDesk(engine::MenuItem*) {
    if (isGroupingRoom()) {
        closeAndSitAnywhere();
        return;
    }
    // The users of the old table are forgotten before the move, so user info for this table can't
    // be read while the switch is waiting.
    CGameData::shared().m_pUserInfo = {};
    ShowTextUntil::getInstance()->showText("正在执行换桌,请耐心等候...", kChangeDeskToastSize);
    scheduleOnce("changeDesk", 0.2f, [this] {
        // The engine is fetched before the view closes and held in a local, because after
        // CloseGameViewWnd the view, and this callback's captures with it, may be gone.
        CGameFrameEngine* game = frameEngine();
        CloseGameViewWnd();
        if (game) game->PerformSwitchTable();
    });
}

} // namespace LANDLORD
