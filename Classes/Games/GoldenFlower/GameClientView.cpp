/*
 * Draws the golden flower table and turns button presses, clock ticks and notices into screen
 * changes or calls on the frame engine. init builds the layers from the layout files, and attach
 * then points the view and its betting panel at a shared TableState, which is read afresh at each
 * call, so callers change the state before asking for a redraw. Button presses meet in onButton,
 * which picks the action by the widget's tag. A widget the layout lacks leaves a null pointer that
 * is tested before use. Leaving goes through closeGame to the frame engine, while CloseGameViewWnd
 * takes the view itself down.
 */
#include "Classes/Games/GoldenFlower/GameClientView.h"

#include "Classes/Games/GoldenFlower/GameEndLayer.h"
#include "Classes/Games/GoldenFlower/JJSMusicManager.h"
#include "Classes/Games/GoldenFlower/JSSBackMenuLayer.h"
#include "Classes/Games/GoldenFlower/TableClock.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Room/RoomAttributes.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <fmt/format.h>

namespace SANSHUN {

namespace {

// Draw order over the scene, which is added at 1: cards lie lowest, pot and panel share a level,
// and the menu and end layer cover both.
constexpr int kCardsZ = 2;
constexpr int kPotZ = 4;
constexpr int kPanelZ = 4;
constexpr int kMenuZ = 6;
constexpr int kEndZ = 6;
// Above the pot's chips, which the signs cross.
constexpr int kBannerZ = 5;
// Far above the other layers here, so the grouping overlay covers the whole table.
constexpr int kGroupingZ = 999999;
// How far left of the own chip point the clock stands on the player's turn: a chip point at x 640
// gives 410.
constexpr float kOwnClockShift = 230;
// The menu button moves down by this when opened and up by the same when closed, so a pair of
// presses brings it back.
constexpr float kMenuDrop = 245;
/// The settings page is laid out on the same design as this table.
constexpr float kSettingsScale = 1.0f;
// These are bits that may be combined: a type of 0x3 shows the text in the bar and in a dialog as
// well.
constexpr std::uint16_t kBarNotice = 0x1;
constexpr std::uint16_t kDialogNotice = 0x2;
constexpr std::uint16_t kClosingNotice = 0x200;
/// After the shell shows the message bar.
constexpr float kMessageBarDelay = 0.45f;
constexpr const char* kPlayingQuestion = "你正在游戏中，强行退出将被扣分，确定要强退吗？";
constexpr const char* kLeaveQuestion = "确定退出游戏吗？";
constexpr const char* kNoCoinsText = "金币不够，请到大厅充值";

} // namespace

engine::Ref<CGameClientView> CGameClientView::create() {
    auto view = engine::make<CGameClientView>();
    view->init();
    return view;
}

CGameClientView::CGameClientView() = default;

// The dealt notice registered in init calls back into this object, so it must be withdrawn before
// the object goes.
CGameClientView::~CGameClientView() {
    engine::notifications().forgetAll(*this);
}

// Only the pointer is kept, so the state must stay alive as long as the view uses it. The panel
// gets the same state, so both show one table.
void CGameClientView::attach(TableState& state) {
    m_state = &state;
    if (m_panel) m_panel->attach(state);
}

// Asked of the kernel at each call. With no frame engine or no kernel the answer is false, and the
// room is treated as an ordinary one.
bool CGameClientView::isAnonymousRoom() const {
    CGameFrameEngine* game = frameEngine();
    IClientKernel* kernel = game ? game->GetClientKernel() : nullptr;
    return kernel && (kernel->GetServerAttribute().dwServerRule & SR_ANONYMOUS);
}

// The order matters: the scene supplies the nodes for the seats, and the seats supply the chip
// points for the own clock and the cards, so neither can be built earlier.
void CGameClientView::init() {
    engine::director().setDesignSize(kDesign, engine::FitPolicy::ExactFit);
    setContentSize(kDesign);
    const engine::Size visible = engine::director().visibleSize();
    // Stays hidden until CreateGameViewWnd finds an anonymous room or showGrouping asks for it.
    if (auto grouping = engine::ui::loadLayout("GroupingScene.csb")) {
        grouping->setAnchorPoint({0.5f, 0.5f});
        grouping->setPosition({visible.width / 2, visible.height / 2});
        grouping->setVisible(false);
        if (auto* close = grouping->getChildByName<engine::ui::Widget>("btnClose")) {
            close->setTag(kTagGroupingClose);
            close->addTouchEventListener(
                [this](engine::ui::Widget* b, engine::ui::TouchEventType t) { onButton(b, t); });
        }
        addChild(grouping, kGroupingZ);
        m_grouping = grouping.get();
    }
    // The value sent with the notice is taken as the number of players, and the first turn's clock
    // and panel are put up from here.
    engine::notifications().observe(*this, CardAction::kDealtNotice,
                                    [this](const engine::Value& players) { showBankerJettonLayer(players.asInt()); });

    auto scene = engine::ui::loadLayout("jss_GameScene.csb");
    const auto handler = [this](engine::ui::Widget* b, engine::ui::TouchEventType t) { onButton(b, t); };
    if (scene) {
        addChild(scene, 1);
        m_gamePanel = scene->getChildByName("GamePanel");
        m_start = scene->getChildByName<engine::ui::Widget>("btnStart");
        m_leave = scene->getChildByName<engine::ui::Widget>("btnleave");
        m_showEnd = scene->getChildByName<engine::ui::Widget>("btnEnd");
        const std::array<std::pair<engine::ui::Widget*, int>, 3> buttons = {
            {{m_start, kTagStart}, {m_leave, kTagLeave}, {m_showEnd, kTagEndPanel}}};
        for (const auto& [button, tag] : buttons) {
            if (!button) continue;
            button->setTag(tag);
            button->addTouchEventListener(handler);
        }
        // The order is tied to updateTableLabels, which writes values[i] into m_labels[i]:
        // guodiJetton at 0 gets the ante. A name added or moved here needs the same change there.
        const std::array<const char*, 5> labels = {"guodiJetton", "currentAllJetton", "limlitJetton", "didiJetton",
                                                   "currentJetton"};
        for (std::size_t i = 0; i < labels.size(); ++i) {
            m_labels[i] = scene->getChildByName(labels[i]);
            if (auto* text = dynamic_cast<engine::ui::Text*>(m_labels[i])) text->setString("");
        }
    }
    m_seats.create(scene.get(), this);
    // One point for each chip denomination. The layout numbers its nodes from 1, so pot[0] comes
    // from "postion1"; a missing node leaves the default point.
    std::array<engine::Vec2, PotCounts::kDenominations> pot{};
    for (std::size_t k = 0; k < pot.size(); ++k)
        if (engine::Node* at = scene ? scene->getChildByName(fmt::format("postion{}", k + 1)) : nullptr)
            pot[k] = at->convertToWorldSpace({});
    m_pot.attach(this, pot, kPotZ);
    m_banners.attach(this, kBannerZ);
    m_ownTurnClock = m_seats.chipPoint(kOwnSeat) - engine::Vec2{kOwnClockShift, 0};

    auto touches = engine::TouchListener::create();
    // Touches are only watched here, not swallowed, so the widgets under the finger still get
    // them.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [](const engine::Touch&) { return true; };
    touches->onTouchEnded = [this](const engine::Touch& touch) { onTouchEnded(touch.location); };
    engine::eventDispatcher().addListener(touches, *this, -128);

    // The cards use the same points as the seats' chips, one for each seat, and the deck's own
    // node as their start.
    std::array<engine::Vec2, SANSHUN::kSeatCount> points{};
    for (std::uint16_t seat = 0; seat < SANSHUN::kSeatCount; ++seat)
        points[seat] = m_seats.chipPoint(seat);
    const engine::Node* deck = scene ? scene->getChildByName("startCardPos") : nullptr;
    auto cards = CardAction::create(points, deck ? deck->convertToWorldSpace({}) : engine::Vec2{});
    cards->setSink(this);
    addChild(cards, kCardsZ);
    m_cards = cards.get();
    // Built on the state m_state points at now; a later attach moves the panel to another one.
    auto panel = JettonCotrolLayer::create(*m_state);
    panel->setVisible(false);
    panel->setSink(this);
    addChild(panel, kPanelZ);
    m_panel = panel.get();
    auto menu = JSSBackMenuLayer::create();
    menu->setCallBack(handler);
    addChild(menu, kMenuZ);
    m_menu = menu.get();
}

bool CGameClientView::CreateGameViewWnd() {
    // A view already in the tree is left alone, so a second call does not restart the music or
    // schedule the bar again.
    if (getParent()) return true;
    m_shell.enter(this);
    // The message bar runs along the top of this table, between the leave and menu buttons.
    scheduleOnce("messageBar", kMessageBarDelay, [] {
        // Fetched when the delay is over, not when it was scheduled, so a bar that is not there by
        // then is simply skipped.
        engine::Node* bar = SystemMessageroll::getInstance()->root();
        if (!bar) return;
        const engine::Rect box = bar->getWorldBoundingBox();
        const engine::Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
        // Shifting by the difference of the centres works whatever the bar's anchor point: a
        // centre at x 600 with a target of 640 moves it by 40.
        bar->setPosition(bar->getPosition() + (kMessageBarCentre - centre));
    });
    CGAudioHelper::getInstance()->playMusic("music/jss_bgm.mp3", true);
    // Here the player waits behind the overlay to be grouped, so the start and leave buttons and
    // the own clock are put away.
    if (isAnonymousRoom()) {
        if (m_grouping) m_grouping->setVisible(true);
        if (m_start) m_start->setVisible(false);
        if (m_leave) m_leave->setVisible(false);
        m_seats.showClock(kOwnSeat, false);
    }
    return CGameFrameView::CreateGameViewWnd();
}

void CGameClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    // The frame's texts are UTF-8 already and are shown as they came.
    if (type & kClosingNotice) {
        // A closing notice goes to the shell alone: with the bar or dialog bit also set, as in
        // 0x201, those are not reached.
        m_shell.showNotice(type, text);
        return;
    }
    if (type & kBarNotice) SystemMessageroll::getInstance()->requestNetWorld(text);
    if (type & kDialogNotice) CDialogHelper::getInstance()->show(text, {});
}

// Safe to call again while closing, as the repeat returns at once. Callbacks are cut off before
// the shell closes, so no notice or touch reaches a view being taken down.
void CGameClientView::CloseGameViewWnd() {
    if (m_shell.closing()) return;
    // Closing may drop the last other reference; this one keeps the object alive until the method
    // returns.
    engine::Ref<CGameClientView> keep(this);
    engine::notifications().forgetAll(*this);
    engine::eventDispatcher().removeListenersOf(*this);
    m_pot.clear();
    m_shell.close(this);
}

void CGameClientView::setVisiblePlayerInfo(std::uint16_t seat, IClientUserItem* user) {
    if (user)
        m_seats.showPlayer(seat, user, isAnonymousRoom());
    else
        m_seats.hidePlayer(seat);
}

// The two buttons and the own clock show together. The clock is reset first because setTime may
// have moved it for the player's turn.
void CGameClientView::setSelfBtnStartVisible(bool show) {
    if (m_start) m_start->setVisible(show);
    if (m_leave) m_leave->setVisible(show);
    m_seats.resetOwnClock();
    m_seats.showClock(kOwnSeat, show);
}

void CGameClientView::updateTableLabels() {
    const TableState& s = *m_state;
    // Same order as the label names in init. A label that is missing or is not a text is skipped
    // by the cast below.
    const std::array<Score, 5> values = {s.ante, s.currentBet, s.cellScore, s.maxScore, s.potTotal()};
    for (std::size_t i = 0; i < values.size(); ++i)
        if (auto* text = dynamic_cast<engine::ui::Text*>(m_labels[i])) text->setString(fmt::format("{}", values[i]));
}

// The seat's chip follows its whole stake, the pot only what was just added: a bet of 100 that
// brings the seat to 300 picks the chip by 300 and adds 100 to the pot.
void CGameClientView::updateJettonView(std::uint16_t seat, Score amount, Score seatTotal) {
    m_seats.setChip(seat, PotCounts::denominationOf(seatTotal, m_state->cellScore));
    m_pot.add(amount, m_state->cellScore);
}

void CGameClientView::startSendCardAction(bool animate) {
    if (m_cards) m_cards->sendCard(m_state->playStatus, animate);
}

void CGameClientView::openCard(std::uint16_t seat, const Hand& cards) {
    if (m_cards) m_cards->openCard(seat, cards);
}

void CGameClientView::setCardToGray(std::uint16_t seat) {
    if (m_cards) m_cards->setCardToGray(seat);
}

void CGameClientView::showCardCompareData(std::uint16_t winnerSeat, std::uint16_t, std::uint16_t firstSeat,
                                          std::uint16_t secondSeat, ChairId winnerChair) {
    if (m_cards) m_cards->showCardCompareData(kOwnSeat, winnerSeat, firstSeat, secondSeat, winnerChair);
}

// The test goes by chair, not by seat, and reads the play status as it is now, so the state must
// be updated first.
void CGameClientView::updatePlayStatus() {
    m_seats.withdrawMarkers([this](ChairId chair) { return m_state->plays(chair); });
}

void CGameClientView::setAllFlagVisible() {
    for (std::uint16_t seat = 0; seat < SANSHUN::kSeatCount; ++seat)
        m_seats.hideFlag(seat);
}

void CGameClientView::showWaitCompareCard(bool show) {
    m_banners.showWaitCompare(show);
}

void CGameClientView::setSystemOpenSpriteVisible() {
    m_banners.showSystemOpen();
}

void CGameClientView::setPlayerOpenSpriteVisible() {
    m_banners.showPlayerOpen();
}

void CGameClientView::showGrouping(bool show) {
    if (m_grouping) m_grouping->setVisible(show);
}

// Hiding takes effect at once, but a request to show it that fails the turn test leaves the panel
// as it was.
void CGameClientView::offerPanel(bool show, int betCount) {
    if (!m_panel) return;
    if (!show) {
        m_panel->setVisible(false);
        return;
    }
    // Only the player on turn, and still in the hand, is offered the panel.
    if (!m_state->ownTurn() || !m_state->plays(m_state->ownChair)) return;
    m_panel->setVisible(true);
    m_panel->setBtnFollowEnable(true);
    // A player looks once.
    if (m_state->ownLooked()) m_panel->setBtnLookEnable(false);
    m_panel->showRow();
    // Comparing opens once betCount reaches the number of other live players: with four in the
    // hand, at 3. With two left it is open at any count and shown as opening the cards.
    m_panel->setBtnCompareEnable(betCount >= m_state->liveCount - 1);
    m_panel->setCompareAsOpen(false);
    if (m_state->liveCount == 2) {
        m_panel->setBtnCompareEnable(true);
        m_panel->setCompareAsOpen(true);
    }
}

// Runs when the dealt notice arrives. On another player's turn only that chair's clock starts; on
// the own turn the panel comes up too, with following and comparing switched off.
void CGameClientView::showBankerJettonLayer(int players) {
    if (isClosing()) return;
    if (!m_state->ownTurn()) {
        startClock(m_state->currentChair, IDI_USER_ADD_SCORE, kTurnSeconds);
        return;
    }
    startClock(m_state->ownChair, IDI_USER_ADD_SCORE, kTurnSeconds);
    if (!m_panel) return;
    m_panel->setVisible(true);
    m_panel->showRow();
    m_panel->setBtnFollowEnable(false);
    m_panel->setBtnCompareEnable(false);
    if (players == 2) m_panel->setCompareAsOpen(false);
}

void CGameClientView::setPanelMultiple(Score unit) {
    if (m_panel) m_panel->setNewMultiple(unit);
}

// Leaves the panel in sight with its buttons off, unlike offerPanel(false), which hides it.
void CGameClientView::disablePanelActions() {
    if (!m_panel) return;
    m_panel->setBtnAddJettonEnable(false);
    m_panel->setBtnFollowEnable(false);
    m_panel->setBtnCompareEnable(false);
    m_panel->setBtnLookEnable(false);
}

void CGameClientView::resetPanel() {
    if (!m_panel) return;
    m_panel->resetView();
}

// The layer is made at the first call and reused afterwards, so present must run each time to
// replace the last hand's figures. The view's child list owns it; m_endLayer only points at it.
void CGameClientView::showEndLayer(const std::array<std::uint16_t, kChairCount>& seats,
                                   const std::array<Score, kChairCount>& changes, Score value) {
    if (!m_endLayer) {
        auto layer = GameEndLayer::create(seats, changes, value);
        if (!layer) return;
        addChild(layer, kEndZ);
        m_endLayer = layer.get();
    }
    m_endLayer->present(seats, changes, value, m_state->ownChair);
    if (m_showEnd) m_showEnd->setVisible(true);
}

// Both arrays are indexed by chair, and seats gives the place on screen: seats[2] = 0 with
// changes[2] = 500 shows 500 at seat 0. A chair marked kNoSeat is passed over.
void CGameClientView::showResultAction(const std::array<std::uint16_t, kChairCount>& seats,
                                       const std::array<Score, kChairCount>& changes) {
    for (std::size_t chair = 0; chair < kChairCount; ++chair)
        if (seats[chair] != kNoSeat) m_seats.showResultLabel(seats[chair], changes[chair]);
}

// Besides the screen this changes the shared state, clearing the genders and currentTimes. The
// cards and the end layer stay until start() puts them away.
void CGameClientView::clearData() {
    m_pot.clear();
    m_seats.hideChips();
    m_seats.hideResults();
    m_seats.clearMarkers();
    m_state->gender.fill(0);
    m_state->currentTimes = 0;
    showWaitCompareCard(false);
}

void CGameClientView::playSound(std::string_view file) {
    CGAudioHelper::getInstance()->playVoice(file);
}

// The second flag matters only for Voice::Add; the other lines are chosen by gender alone.
void CGameClientView::playVoice(Voice voice, std::uint8_t gender, bool second) {
    switch (voice) {
    case Voice::Add: JJSMusicManager::playAdd(gender, second); break;
    case Voice::Follow: JJSMusicManager::playFollow(gender); break;
    case Voice::Look: JJSMusicManager::playLook(gender); break;
    case Voice::Compare: JJSMusicManager::playCompare(gender); break;
    case Voice::Quit: JJSMusicManager::playQuit(gender); break;
    case Voice::Lose: JJSMusicManager::playLose(gender); break;
    }
}

// Shows the seconds left and acts at zero. The wait for the start runs on the own seat's clock and
// ends by closing the game; a betting turn runs on the current seat's clock, and only the own turn
// has a consequence here.
void CGameClientView::setTime(std::uint32_t seconds) {
    TableState& s = *m_state;
    if (s.gameStatus == GS_T_FREE && s.clockID == IDI_START_GAME) {
        m_seats.resetOwnClock();
        m_seats.setClockTime(kOwnSeat, seconds);
        if (seconds == 0) closeGame();
        return;
    }
    if (s.currentSeat == kNoSeat) return;
    if (s.ownTurn()) m_seats.moveClock(s.currentSeat, m_ownTurnClock);
    m_seats.setClockTime(s.currentSeat, seconds);
    if (seconds != 0) return;
    if (s.clockID == IDI_START_GAME) {
        closeGame();
    } else if (s.clockID == IDI_USER_ADD_SCORE && s.ownTurn()) {
        // Time ran out with no comparison under way, so the hand is given up.
        if (!s.choosingTarget) {
            sendScoketGiveUp();
            return;
        }
        // Time ran out while a target was being picked: the flag is cleared first, then the
        // comparison goes to the live player before the own chair, and the markers offered for the
        // choice are removed.
        s.choosingTarget = false;
        compareWith(s.previousLive(s.ownChair));
        m_seats.clearMarkers();
    }
}

void CGameClientView::closeGame() {
    CGameFrameEngine* game = frameEngine();
    if (!game) return;
    IClientKernel* kernel = game->GetClientKernel();
    // Asked before CloseGame, because the answer comes through the frame engine and its kernel.
    const bool grouping = isAnonymousRoom();
    game->CloseGame();
    // A grouping room seats its players anew each hand: leaving the table leaves the room.
    if (grouping && kernel) kernel->IntermitConnect();
}

void CGameClientView::askToLeave() {
    // Once the hand is over a plain question is enough; during play the text warns that leaving
    // costs points.
    CDialogHelper::getInstance()->show(m_state->endOfGame ? kLeaveQuestion : kPlayingQuestion,
                                       guard([this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                                           // The callback also gets the earlier phases of a touch;
                                           // acting on those would answer before the finger is
                                           // lifted.
                                           if (type != engine::ui::TouchEventType::Ended || !button) return;
                                           if (button->getTag() == CDialogHelper::kOkTag)
                                               closeGame();
                                           else
                                               CDialogHelper::getInstance()->hide();
                                       }));
}

// The last hand is cleared and the start clock stopped before the coins are checked, so the table
// is already empty if the player is refused.
void CGameClientView::start() {
    if (m_endLayer) m_endLayer->setVisible(false);
    if (m_cards) m_cards->recycle();
    if (m_start) m_start->setVisible(false);
    if (m_leave) m_leave->setVisible(false);
    m_seats.showClock(kOwnSeat, false);
    m_seats.hideResultLabels();
    stopClock(IDI_START_GAME);
    CGameFrameEngine* game = frameEngine();
    IClientUserItem* me = GetClientUserItem(kOwnSeat);
    const Score enterScore = engine::settings().get("lEnterScore").asInt64();
    // Having exactly the entry score is enough: with 1000 required, 1000 passes and 999 is
    // refused. A missing own user is refused as well.
    if (!me || enterScore > me->GetUserScore()) {
        CDialogHelper::getInstance()->show(kNoCoinsText,
                                           guard([this](engine::ui::Widget*, engine::ui::TouchEventType t) {
                                               // Whichever button ends the touch, the game closes;
                                               // this dialog does not lead back to the table.
                                               if (t == engine::ui::TouchEventType::Ended) closeGame();
                                           }));
        return;
    }
    // In an ordinary room the players keep their seats, so being ready is all that is sent.
    if (!isAnonymousRoom()) {
        if (game) game->SendUserReady(nullptr, 0);
        return;
    }
    // An anonymous room asks to be seated anew, naming no table and no chair.
    if (CGPlazaCenter* center = CGPlazaCenter::existing())
        if (CMServerCenter* room = center->currentRoom()) room->PerformSitDownAction(kNoTable, kNoChair, false);
    // All seats are emptied, the own one included, since the next hand may bring other players.
    for (std::uint16_t seat = 0; seat < SANSHUN::kSeatCount; ++seat) {
        m_seats.hidePlayer(seat);
        m_seats.showBox(seat, false);
    }
}

void CGameClientView::onButton(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    // Only a completed press counts, and none once the view is closing.
    if (type != engine::ui::TouchEventType::Ended || !sender || isClosing()) return;
    switch (sender->getTag()) {
    case kTagStart: start(); break;
    case kTagMenuClose:
    case kTagLeave: askToLeave(); break;
    case kTagMenu:
    case kTagMenuOpened: {
        // The button's tag holds the menu's state: a press on kTagMenu lowers the button, opens
        // the menu and changes the tag, so the next press takes the way back.
        const bool opening = sender->getTag() == kTagMenu;
        sender->runAction(engine::MoveBy::create(0.2f, {0, opening ? -kMenuDrop : kMenuDrop}));
        sender->setTag(opening ? kTagMenuOpened : kTagMenu);
        if (m_menu) m_menu->setOpened(opening);
        break;
    }
    case kTagMenuMusic: CGSettingPage::getInstance()->show(false, kSettingsScale); break;
    case kTagGroupingClose: closeGame(); break;
    case kTagEndPanel: {
        CGMaskHelper::getInstance()->show(1);
        // Pressed before any result has been shown, so an empty layer is made with no chair seated
        // and no changes. Making it can fail, hence the second test below.
        if (!m_endLayer) {
            std::array<std::uint16_t, kChairCount> seats{};
            seats.fill(kNoSeat);
            showEndLayer(seats, {}, 0);
        }
        if (m_endLayer) m_endLayer->reopen();
        break;
    }
    case CDialogHelper::kOkTag: closeGame(); break;
    default: break;
    }
}

} // namespace SANSHUN
