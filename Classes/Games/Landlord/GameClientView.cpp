#include "Classes/Games/Landlord/GameClientView.h"

#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Games/Landlord/ControlPanel.h"
#include "Classes/Games/Landlord/EffectAnim.h"
#include "Classes/Games/Landlord/GameData.h"
#include "Classes/Games/Landlord/NetTips.h"
#include "Classes/Games/Landlord/SettlementView.h"
#include "Classes/Games/Landlord/SmartSelect.h"
#include "Classes/Games/Landlord/Trustee.h"
#include "Classes/Kit/PKCardsView.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Room/RoomAttributes.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <array>

namespace LANDLORD {

namespace {

constexpr engine::Vec2 kRowPosition{400, 195};
constexpr engine::Vec2 kDoubleRowPosition{400, 180};
constexpr std::array<engine::Vec2, 3> kClockPositions = {{{150, 415}, {400, 255}, {650, 415}}};
constexpr engine::Vec2 kStartClockPosition{400, 200};
constexpr std::array<engine::Vec2, 3> kTipPositions = {{{168, 368}, {168, 236}, {632, 368}}};
constexpr engine::Vec2 kCannotBeatTipPosition{400, 40};
constexpr engine::Vec2 kNetTipsPosition{400, 480};
constexpr engine::Vec2 kPanelPosition{380, 443};
constexpr engine::Vec2 kSettlementPosition{400, 215};
constexpr float kTipSeconds = 3;
constexpr int kCannotBeatSeconds = 5;
constexpr float kTurnDelay = 2;
constexpr float kChangeDeskToastSize = 35;
constexpr float kMaskSeconds = 0.4f;
constexpr std::uint16_t kNoSeat = 0xFFFF;
constexpr std::uint16_t kSubBid = 1, kSubPlay = 2, kSubPass = 3, kSubDouble = 5;
constexpr const char* kTurnKey = "turn";
constexpr const char* kTrusteeKey = "trustee";

CGameFrameEngine* frameEngine() {
    return CGameFrameEngine::m_pGameFrameEngine;
}

/// Keeps the view's own user-item handle alive while the engine holds the view.
class ViewHandle final : public IGameClientView {
public:
    explicit ViewHandle(engine::Ref<CGameClientView> view) : m_view(std::move(view)) {}

    CGameClientView* view() const { return m_view.get(); }

    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) override { m_view->updatePlayerInfo(seat, user); }
    void resetReady() override { m_view->resetReady(); }
    void hideAllPlayerControl() override { m_view->hideAllPlayerControl(); }
    void updateDiScore(std::int32_t baseScore) override { m_view->updateDiScore(baseScore); }
    void updateBeiShuScore(std::int32_t multiple) override { m_view->updateBeiShuScore(multiple); }
    void startDeal(std::span<const std::uint8_t> cards, bool ownFirst) override { m_view->startDeal(cards, ownFirst); }
    void showHands(std::span<const std::uint8_t> cards, std::array<std::uint8_t, kChairCount> counts) override {
        m_view->showHands(cards, counts);
    }
    void showPlayerTips(std::uint16_t seat, SeatTip tip, double seconds) override {
        m_view->showPlayerTips(seat, tip, seconds);
    }
    void showClock(std::uint16_t seat, ClockKind kind, std::uint32_t seconds) override {
        m_view->showClock(seat, kind, seconds);
    }
    void hideClock() override { m_view->hideClock(); }
    void raiseCallMessageCount() override { m_view->raiseCallMessageCount(); }
    void showGStartControl(std::uint32_t seconds) override { m_view->showGStartControl(seconds); }
    void showGCallControl(std::uint8_t topBid) override { m_view->showGCallControl(topBid); }
    void setLordChair(std::uint16_t seat) override { m_view->setLordChair(seat); }
    void showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) override {
        m_view->showBankerCards(cards, lordSeat);
    }
    void clearLastOutCards() override { m_view->clearLastOutCards(); }
    void astOutCard(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        m_view->astOutCard(seat, cards);
    }
    void onOutCard(std::uint16_t seat, bool newTurn, bool rocket) override { m_view->onOutCard(seat, newTurn, rocket); }
    void showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        m_view->showAbandonCards(seat, cards);
    }
    bool isTrustee() const override { return m_view->isTrustee(); }
    void setTrustee(bool on) override { m_view->setTrustee(on); }
    void playSound(std::string_view name, std::uint8_t gender) override { m_view->playSound(name, gender); }
    void showSettlement(const SettlementInfo& info) override { m_view->showSettlement(info); }

private:
    engine::Ref<CGameClientView> m_view;
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return std::make_unique<ViewHandle>(CGameClientView::create());
}

CGameClientView* viewOf(IGameClientView& handle) {
    if (auto* wrapped = dynamic_cast<ViewHandle*>(&handle)) return wrapped->view();
    return dynamic_cast<CGameClientView*>(&handle);
}

engine::Ref<CGameClientView> CGameClientView::create() {
    auto view = engine::make<CGameClientView>();
    view->init();
    return view;
}

CGameClientView::CGameClientView() : m_random(std::random_device{}()) {
    engine::notifications().observe(*this, kSwitchEventName,
                                    [this](const engine::Value& code) { OnSwitchEvent(SwitchEvent(code.asInt())); });
}

CGameClientView::~CGameClientView() {
    engine::notifications().forgetAll(*this);
    engine::director().setDesignSize(kLobbyDesign, engine::FitPolicy::ExactFit);
}

void CGameClientView::init() {
    engine::director().setDesignSize(kDesign, engine::FitPolicy::ExactFit);
    setContentSize(kDesign);
    const engine::Vec2 centre{kDesign.width / 2, kDesign.height / 2};
    if (auto background = createSprite("ddz_background.jpg", centre)) addChild(background, 0, kTagBackground);
    if (auto overlay = createSprite("ddz_backgroud_jd.png", centre)) addChild(overlay, 0, kTagBackgroundOverlay);
    CGControlPanel::instance()->loadToGameRender(this);
    CGControlPanel::instance()->setPosition(kPanelPosition);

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
}

bool CGameClientView::CreateGameViewWnd() {
    CreateGameScene(0);
    return true;
}

void CGameClientView::CreateGameScene(int flag) {
    engine::log::info("--CGameClientView::CreateGameScene");
    if (getParent()) {
        engine::log::warning("LandLord CGameClientView::CreateGameScene() error!");
        return;
    }
    if (flag != 0) return;
    auto scene = engine::Scene::create();
    scene->addChild(this);
    engine::director().pushScene(scene);
}

void CGameClientView::onEnter() {
    engine::Layer::onEnter();
    addTouchListeners();
    scheduleOnce("messageBar", 0.4f, [] {
        const engine::Size visible = engine::director().visibleSize();
        SystemMessageroll::getInstance()->show({visible.width * 0.25f, visible.height * 0.85f});
        // The bar is laid out for the lobby's design; the table's is smaller by this much.
        if (engine::Node* bar = SystemMessageroll::getInstance()->root())
            bar->setScale(kDesign.width / kLobbyDesign.width);
    });
}

void CGameClientView::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    CGAudioManager::instance()->stopBackgroundMusic();
    CGAudioManager::instance()->playBackgroundMusic("sound/ddz_back_music.mp3");
}

void CGameClientView::onExit() {
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void CGameClientView::addTouchListeners() {
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) {
        m_seats.own().CardsViewTouchBegan(touch.location);
        CGControlPanel::instance()->cpTouchBegin(touch.location);
        bool onHead = false;
        for (std::uint16_t seat = 0; seat < TableSeats::kSeats; ++seat) {
            CGPlayerView& avatar = m_seats.avatar(seat);
            if (avatar.getIsAnimating()) return true;
            if (avatar.getIsShowing() && avatar.getHeadTouchArea().contains(touch.location)) {
                loadDetailToGameRender(seat);
                onHead = true;
                break;
            }
        }
        CGPlayerDetail* detail = m_detail.get();
        if (!onHead && detail && !detail->getTouchArea().contains(touch.location)) loadDetailToGameRender(m_detailSeat);
        return true;
    };
    touches->onTouchMoved = [this](const engine::Touch& touch) { m_seats.own().CardsViewTouchMoved(touch.location); };
    touches->onTouchEnded = [this](const engine::Touch& touch) { m_seats.own().CardsViewTouchEnded(touch.location); };
    touches->onTouchCancelled = touches->onTouchEnded;
    engine::eventDispatcher().addListener(touches, this);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code != engine::KeyCode::Back || engine::director().designSize().width > kDesign.width) return;
        CDialogHelper::getInstance()->show(
            "是否退出游戏", guard([this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Ended && button && button->getTag() == CDialogHelper::kOkTag)
                    closeGame();
            }));
    };
    engine::eventDispatcher().addListener(keys, this);
}

bool CGameClientView::isGroupingRoom() const {
    CGameFrameEngine* game = frameEngine();
    IClientKernel* kernel = game ? game->GetClientKernel() : nullptr;
    return kernel && (kernel->GetServerAttribute().dwServerRule & SR_ANONYMOUS);
}

void CGameClientView::closeGame() {
    CGameFrameEngine* game = frameEngine();
    if (!game) return;
    const bool grouping = isGroupingRoom();
    IClientKernel* kernel = game->GetClientKernel();
    game->CloseGame();
    if (grouping && kernel) kernel->IntermitConnect();
}

void CGameClientView::CloseGameViewWnd() {
    if (m_closing) return;
    engine::Ref<CGameClientView> keep(this);
    engine::director().setDesignSize(kLobbyDesign, engine::FitPolicy::ExactFit);
    m_turn.clearLastPlayed();
    m_closing = true;
    engine::notifications().forget(*this, kSwitchEventName);
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllChildren();
    removeFromParent();
    CGAudioHelper::getInstance()->stopAll();
    SystemMessageroll::getInstance()->ClearPointer();
    engine::director().popToRootScene();
}

void CGameClientView::OnNotifyMsg(std::uint16_t flags, std::string_view text) {
    CGameFrameView::OnNotifyMsg(flags, text);
    // The frame delivers its texts as UTF-8 already; they are shown as they came.
    if (flags & 0x200) {
        CDialogHelper::getInstance()->show(
            text, guard([this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Ended && button && button->getTag() == CDialogHelper::kOkTag)
                    closeGame();
            }));
        return;
    }
    if (flags & 1) SystemMessageroll::getInstance()->InsertSystemChat(text);
    if (flags & 2) CDialogHelper::getInstance()->show(text, {});
}

// --- seats ---

void CGameClientView::updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) {
    if (!TableSeats::isSeat(seat)) return;
    const tagUserInfo* info = user ? user->GetUserInfo() : nullptr;
    if (info && info->wChairID >= kChairCount) info = nullptr;
    CGameData::shared().m_pUserInfo[seat] = info;
    CGPlayerView& avatar = m_seats.avatar(seat);
    avatar.setUser(info);
    avatar.resetPlayerInfo();
}

void CGameClientView::resetReady() {
    for (std::uint16_t seat = 0; seat < TableSeats::kSeats; ++seat) {
        m_seats.avatar(seat).resetStatus(kStatusReady);
        if (auto* tag = m_seats.avatar(seat).readyTag()) tag->setVisible(false);
    }
}

void CGameClientView::setLordChair(std::uint16_t seat) {
    for (std::uint16_t each = 0; each < TableSeats::kSeats; ++each) {
        CGPlayerView& avatar = m_seats.avatar(each);
        avatar.resetStatus(kStatusLord | kStatusFarmer);
        if (TableSeats::isSeat(seat)) avatar.setStatus(each == seat ? kStatusLord : kStatusFarmer);
        avatar.resetPlayerInfo();
    }
}

Voice CGameClientView::seatVoice(std::uint16_t seat) const {
    const tagUserInfo* user = TableSeats::isSeat(seat) ? CGameData::shared().m_pUserInfo[seat] : nullptr;
    return voiceOf(user ? user->cbGender : 1);
}

std::uint8_t CGameClientView::ownGender() const {
    const tagUserInfo* user = CGameData::shared().m_pUserInfo[kOwnSeat];
    return user ? user->cbGender : 1;
}

void CGameClientView::loadDetailToGameRender(std::uint16_t seat) {
    if (!TableSeats::isSeat(seat)) return;
    const bool wasOpen = m_detail.get() != nullptr;
    const bool sameSeat = wasOpen && m_detailSeat == seat;
    if (CGPlayerDetail* open = m_detail.get()) {
        open->unloadFromGameRender(sameSeat);
        m_detail = nullptr;
        m_seats.avatar(m_detailSeat).headTurnAction(false);
        m_detailSeat = kNoSeat;
    }
    if (sameSeat) return;
    const tagUserInfo* user = CGameData::shared().m_pUserInfo[seat];
    if (!user) return;
    auto detail = CGPlayerDetail::makePlayerDetail(*user, isGroupingRoom(), seat == kOwnSeat);
    detail->loadToGameRender(this, !wasOpen);
    detail->setSeatType(seat);
    m_detail = detail.get();
    m_detailSeat = seat;
    for (std::uint16_t each = 0; each < TableSeats::kSeats; ++each)
        m_seats.avatar(each).headTurnAction(each == seat);
}

// --- scores, hands ---

void CGameClientView::updateDiScore(std::int32_t baseScore) {
    m_baseScore->setString(std::to_string(baseScore));
}

void CGameClientView::updateBeiShuScore(std::int32_t multiple) {
    m_multiple->setString(std::to_string(multiple));
}

void CGameClientView::startDeal(std::span<const std::uint8_t> ownCards, bool ownFirst) {
    m_ownFirst = ownFirst;
    for (std::uint16_t seat = 0; seat < TableSeats::kSeats; ++seat) {
        CPKCardsController& hand = m_seats.hand(seat);
        hand.cleanupAbandonCards();
        if (seat == kOwnSeat)
            hand.setHandCards(ownCards);
        else
            hand.setHandCount(17);
        hand.startAnimHandCards(seat == kOwnSeat && ownFirst, true, false);
    }
}

void CGameClientView::showHands(std::span<const std::uint8_t> ownCards,
                                std::array<std::uint8_t, kChairCount> seatCounts) {
    for (std::uint16_t seat = 0; seat < TableSeats::kSeats; ++seat) {
        CPKCardsController& hand = m_seats.hand(seat);
        if (seat == kOwnSeat) {
            CardList sorted(ownCards.begin(), ownCards.end());
            CGameLogic::sortCardList(sorted);
            hand.setHandCards(sorted);
        } else {
            hand.setHandCount(seatCounts[seat]);
        }
        hand.startAnimHandCards(false, false, false);
    }
    m_seats.own().setIsHandleTouch(!m_trustee.isOn());
}

void CGameClientView::showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) {
    m_seats.own().startLordCardsAnim(cards);
    if (TableSeats::isSeat(lordSeat)) m_seats.hand(lordSeat).addHandCards(cards, true);
}

void CGameClientView::showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) {
    if (TableSeats::isSeat(seat)) m_seats.hand(seat).showAbandonCards(cards);
}

// --- rows, tips, clocks ---

void CGameClientView::hideAllPlayerControl() {
    for (int tag = kTagStartControl; tag <= kTagOutCardControl; ++tag)
        removeChildByTag(tag);
}

void CGameClientView::showControlRow(RowKind kind, ViewTag tag, CGControlRow::Options options) {
    auto row = CGControlRow::create(kind, this, options);
    row->setPosition(kind == RowKind::Double ? kDoubleRowPosition : kRowPosition);
    addChild(row, 1, tag);
}

void CGameClientView::showGStartControl(std::uint32_t) {
    hideAllPlayerControl();
    showControlRow(RowKind::Start, kTagStartControl, {});
}

void CGameClientView::showGCallControl(std::uint8_t topBid) {
    hideAllPlayerControl();
    if (m_trustee.isOn()) {
        scheduleTrusteeBid();
        return;
    }
    if (row(kTagCallControl)) return;
    CGControlRow::Options options;
    options.topBid = topBid;
    showControlRow(RowKind::Call, kTagCallControl, options);
}

void CGameClientView::showPlayerTips(std::uint16_t seat, SeatTip tip, double seconds) {
    showTips(seat, TipKind(tip), float(seconds));
}

void CGameClientView::showTips(std::uint16_t seat, TipKind kind, float seconds) {
    if (!TableSeats::isSeat(seat)) return;
    const bool cannotBeat = kind == TipKind::CannotBeat;
    removeChildByTag(cannotBeat ? kTagCannotBeatTips : kTagTips);
    auto tips = CGPlayerTips::create(kind, seconds, true);
    tips->setPosition(cannotBeat ? kCannotBeatTipPosition : kTipPositions[seat]);
    addChild(tips, 11, cannotBeat ? kTagCannotBeatTips : kTagTips);
    const std::string_view voice = tipVoice(kind, m_random() & 1);
    if (!voice.empty()) CGAudioManager::instance()->playEffect(voice, seatVoice(seat));
    if (kind == TipKind::Kick || kind == TipKind::Pull || kind == TipKind::Double || kind == TipKind::SuperDouble)
        CGAudioManager::instance()->playEffect("ddz_anim_double.mp3", Voice::Effect);
    if (kind == TipKind::Attack || kind == TipKind::Defend || kind == TipKind::ReAttack)
        CGAudioManager::instance()->playEffect("ddz_attack.mp3", Voice::Effect);
}

void CGameClientView::showClock(std::uint16_t seat, ClockKind kind, std::uint32_t seconds) {
    switch (kind) {
    case ClockKind::Start: showClockAt(seat, CGClockKind::Start, int(seconds), seat == kOwnSeat); break;
    case ClockKind::OutCard: showClockAt(seat, CGClockKind::OutCard, int(seconds), false); break;
    case ClockKind::CallScore: showClockAt(seat, CGClockKind::Call, int(seconds), false); break;
    }
}

void CGameClientView::showClockAt(std::uint16_t seat, CGClockKind kind, int seconds, bool startPosition) {
    if (!TableSeats::isSeat(seat)) return;
    m_seats.hand(seat).cleanupAbandonCards();
    if (seat != kOwnSeat) hideAllPlayerControl();
    removeChildByTag(kTagClock);
    auto clock = CGClock::create(kind, seconds, seat, this);
    clock->setPosition(seat == kOwnSeat && startPosition ? kStartClockPosition : kClockPositions[seat]);
    addChild(clock, 1, kTagClock);
}

void CGameClientView::hideClock() {
    removeChildByTag(kTagClock);
}

void CGameClientView::onClockEvent(int kind, int, int seat) {
    switch (CGClockKind(kind)) {
    case CGClockKind::Start:
        if (seat == kOwnSeat)
            closeGame();
        else
            CGAudioManager::instance()->playEffect("ddz_alarm.mp3", Voice::Effect);
        return;
    case CGClockKind::CannotBeat: controlsMenuNoOut(nullptr); return;
    case CGClockKind::OutCard:
    case CGClockKind::FirstCall:
    case CGClockKind::Call:
        if (seat == kOwnSeat) {
            CGAudioManager::instance()->playEffect("ddz_alarm.mp3", Voice::Effect);
            if (!m_trustee.isOn()) clickTrusteeCallback();
        } else if (seat == 0) {
            showNetTips("上家网络有点差，请稍等片刻…");
        } else if (seat == 2) {
            showNetTips("下家网络有点差，请稍等片刻…");
        }
        return;
    }
}

void CGameClientView::showNetTips(std::string_view text) {
    if (getChildByTag(kTagNetTips)) return;
    auto tips = CGNetTips::create(kTipSeconds, text);
    tips->setPosition(kNetTipsPosition);
    addChild(tips, 30, kTagNetTips);
}

// --- bidding ---

void CGameClientView::controllerAssignFinished() {
    showClockAt(kOwnSeat, CGClockKind::FirstCall, CGameData::shared().m_times.cbTimeHeadOutCard, false);
    showGCallControl(0);
}

void CGameClientView::sendBid(std::uint8_t bid) {
    SendSocketData(kSubBid, &bid, 1);
}

void CGameClientView::controlsMenuPoint(engine::MenuItem* sender) {
    engine::log::info("{}", "controlsMenuPoint");
    hideClock();
    const int tag = sender ? sender->getTag() : -1;
    const std::uint8_t bid = tag >= 1 && tag <= 3 ? std::uint8_t(tag) : TrusteePlay::kNoCall;
    hideAllPlayerControl();
    sendBid(bid);
    showTips(kOwnSeat, bid == TrusteePlay::kNoCall ? TipKind::NoCall : TipKind(bid), kTipSeconds);
}

void CGameClientView::scheduleTrusteeBid() {
    scheduleOnce(kTrusteeKey, TrusteePlay::kDelaySeconds, [this] { trusteeBid(); });
}

void CGameClientView::trusteeBid() {
    hideClock();
    const std::uint8_t bid = m_trustee.nextBid();
    CGameData::shared().m_cbBankerScore = bid;
    sendBid(bid);
    showTips(kOwnSeat, bid == TrusteePlay::kNoCall ? TipKind::NoCall : TipKind::OnePoint, kTipSeconds);
}

// --- the turn ---

void CGameClientView::onOutCard(std::uint16_t seat, bool newTurn, bool rocket) {
    m_turn.handOver(seat, newTurn);
    if (rocket)
        scheduleOnce(kTurnKey, kTurnDelay, [this] { runTurn(); });
    else
        runTurn();
}

void CGameClientView::runTurn() {
    const std::uint16_t seat = m_turn.seat();
    if (!TableSeats::isSeat(seat)) return;
    showClockAt(seat, CGClockKind::OutCard, CGameData::shared().m_times.cbTimeOutCard, false);
    if (seat != kOwnSeat) {
        m_seats.own().setIsSelfOutCard(false);
        return;
    }
    const CardList hand = m_seats.own().getTotalHandCards();
    if (!m_turn.newTurn() && searchPoker(hand, m_turn.lastPlayed()).empty() && !m_trustee.isOn()) {
        showTips(kOwnSeat, TipKind::CannotBeat, kTipSeconds);
        showClockAt(kOwnSeat, CGClockKind::CannotBeat, kCannotBeatSeconds, false);
    }
    showGOutCardControl(m_turn.newTurn());
}

void CGameClientView::showGOutCardControl(bool newTurn) {
    hideAllPlayerControl();
    if (m_trustee.isOn()) {
        scheduleTrusteePlay();
        return;
    }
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
        own.setSelectCards(hand);
        outCardsByType(false);
        return;
    case OwnTurn::ShowRow: break;
    }
    const CardList raised = own.getSelectedHandCards();
    CGControlRow::Options options;
    options.passAllowed = !newTurn;
    options.playEnabled = canPlay(raised, m_turn.lastPlayed());
    options.reselectEnabled = !raised.empty();
    showControlRow(RowKind::OutCard, kTagOutCardControl, options);
    own.setIsSelfOutCard(true);
}

void CGameClientView::refreshSelection() {
    CGControlRow* play = row(kTagOutCardControl);
    if (!play) return;
    const CardList raised = m_seats.own().getSelectedHandCards();
    play->updateEnabled(canPlay(raised, m_turn.lastPlayed()), !raised.empty());
}

void CGameClientView::controllerTouchEnd() {
    refreshSelection();
}

void CGameClientView::sendPlay(std::span<const CardByte> cards) {
    std::array<std::uint8_t, kMaxCards + 1> payload{};
    const std::size_t count = std::min(cards.size(), kMaxCards);
    payload[0] = std::uint8_t(count);
    std::copy_n(cards.begin(), count, payload.begin() + 1);
    SendSocketData(kSubPlay, payload.data(), count + 1);
}

void CGameClientView::sendPass() {
    SendSocketData(kSubPass);
}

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
    sendPlay(cards);
    astOutCardAt(kOwnSeat, cards, dragged);
}

bool CGameClientView::controllerCanOutCards(std::span<const CardByte> cards) {
    if (!canPlay(cards, m_turn.lastPlayed())) return false;
    m_seats.own().canOutCardsCallback(cards.size());
    m_seats.greyOthers(kOwnSeat);
    outCardsByType(true);
    return true;
}

void CGameClientView::astOutCard(std::uint16_t seat, std::span<const std::uint8_t> cards) {
    astOutCardAt(seat, cards, false);
}

void CGameClientView::astOutCardAt(std::uint16_t seat, std::span<const CardByte> cards, bool dragged) {
    if (!TableSeats::isSeat(seat)) return;
    hideClock();
    m_turn.setLastPlayed(cards);
    CPKCardsController& hand = m_seats.hand(seat);
    if (seat == kOwnSeat && dragged) {
        engine::log::debug("MAssistFuncs specialize outCard");
    } else {
        engine::log::debug("MAssistFuncs common outCard");
        m_seats.greyOthers(seat);
        hand.showAbandonCards(cards);
    }
    const Voice voice = seatVoice(seat);
    const std::size_t left = hand.getHandCardsNum();
    if (left == 1)
        CGAudioManager::instance()->playEffect("ddz_wojiu1zhangpaile.mp3", voice);
    else if (left == 2)
        CGAudioManager::instance()->playEffect("ddz_wojiu2zhangpaile.mp3", voice);
    else
        CGAudioManager::instance()->playOutCardEffect(cards, voice);
    const CardType type = CGameLogic::getSortedCopyType(cards);
    if (seat == kOwnSeat && type == CardType::Rocket) CGameData::shared().m_bOwnRocket = true;
    playAnimation(seat, cards);
}

void CGameClientView::playAnimation(std::uint16_t seat, std::span<const CardByte> cards) {
    const CardType type = CGameLogic::getSortedCopyType(cards);
    const auto effect = [this] {
        auto layer = CGEffectAnim::createAnimEffectplayer();
        addChild(layer, 20);
        return layer;
    };
    auto* audio = CGAudioManager::instance();
    switch (type) {
    case CardType::Straight:
        effect()->playStraightEffectAnim();
        audio->playEffect("ddz_anim_shunzi.mp3", Voice::Effect);
        break;
    case CardType::PairStraight: {
        const auto& played = m_seats.hand(seat).view()->playedSprites();
        float width = 0;
        if (!played.empty()) width = played.back()->getPositionX() - played.front()->getPositionX() + 60;
        effect()->playLinkPairEffectAnim(seat, width);
        audio->playEffect("ddz_anim_liandui.mp3", Voice::Effect);
        break;
    }
    case CardType::TripleStraight:
    case CardType::TripleWithOne:
    case CardType::TripleWithPair:
        if (cards.size() > 5) {
            effect()->playAirPlaneEffectAnim(seat);
            audio->playEffect("ddz_anim_feiji.mp3", Voice::Effect);
        }
        break;
    case CardType::Bomb:
        effect()->playSmallBombEffectAnim(seat);
        audio->playEffect("ddz_anim_zhadan.mp3", Voice::Effect);
        break;
    case CardType::Rocket:
        effect()->playBigBombEffectAnim(seat);
        audio->playEffect("ddz_anim_huojian.mp3", Voice::Effect);
        break;
    default: break;
    }
}

void CGameClientView::controlsMenuOutCard(engine::MenuItem*) {
    outCardsByType(false);
}

void CGameClientView::controlsMenuNoOut(engine::MenuItem*) {
    hideAllPlayerControl();
    hideClock();
    removeChildByTag(kTagCannotBeatTips);
    showTips(kOwnSeat, TipKind::Pass, kTipSeconds);
    m_seats.own().setIsSelfOutCard(false);
    sendPass();
    m_seats.own().unselectCards();
}

void CGameClientView::controlsMenuReSelect(engine::MenuItem*) {
    m_seats.own().unselectCards();
}

void CGameClientView::controlsMenuTip(engine::MenuItem*, int tipCount) {
    const CardList hand = m_seats.own().getTotalHandCards();
    engine::log::debug("[searchPoker] handCardsNum:{}, lastOutNum:{}", hand.size(), m_turn.lastPlayed().size());
    const auto hints = searchPoker(hand, m_turn.lastPlayed());
    if (hints.empty()) {
        engine::log::debug("[kUIEvent_ControlTip]: sendPassCard");
        showTips(kOwnSeat, TipKind::Pass, kTipSeconds);
        hideClock();
        hideAllPlayerControl();
        m_seats.own().unselectCards();
        sendPass();
    } else {
        const auto& hint = hints[std::size_t(std::max(tipCount, 0)) % hints.size()];
        m_seats.own().setSelectCards(hint.cards());
    }
    controllerTouchEnd();
}

bool CGameClientView::controllerAiSelectPoker(bool, std::span<const std::uint8_t> positions) {
    CPKCardsController& own = m_seats.own();
    const CardList& hand = own.handCards();
    CardList touched;
    for (std::uint8_t position : positions)
        if (position < hand.size()) touched.push_back(hand[position]);
    CardList raised;
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (own.getIsSelected(i)) raised.push_back(hand[i]);
    const auto choice = SmartSelect::choose(hand, raised, touched, m_turn.lastPlayed());
    if (!choice) return false;
    own.setSelectCards(*choice);
    return true;
}

void CGameClientView::controllerSortCards(std::span<CardByte> cards, int) {
    CGameLogic::sortCardList(cards);
}

void CGameClientView::controlsMenuDouble(engine::MenuItem*) {
    hideAllPlayerControl();
    const std::uint8_t yes = 1;
    SendSocketData(kSubDouble, &yes, 1);
}

void CGameClientView::controlsMenuNoDouble(engine::MenuItem*) {
    hideAllPlayerControl();
    const std::uint8_t no = 0;
    SendSocketData(kSubDouble, &no, 1);
}

// --- trustee play ---

void CGameClientView::scheduleTrusteePlay() {
    scheduleOnce(kTrusteeKey, TrusteePlay::kDelaySeconds, [this] { trusteePlay(); });
}

void CGameClientView::trusteePlay() {
    const CardList hand = m_seats.own().getTotalHandCards();
    if (const auto play = TrusteePlay::nextPlay(hand, m_turn.lastPlayed())) {
        removeChildByTag(kTagTips);
        sendPlay(play->cards());
        astOutCardAt(kOwnSeat, play->cards(), false);
    } else {
        sendPass();
        showTips(kOwnSeat, TipKind::Pass, kTipSeconds);
    }
    hideClock();
    hideAllPlayerControl();
}

void CGameClientView::setTrustee(bool on) {
    if (m_trustee.isOn() != on) clickTrusteeCallback();
}

void CGameClientView::clickTrusteeCallback() {
    const bool switchingOn = !m_trustee.isOn();
    if (switchingOn) {
        const tagUserInfo* own = CGameData::shared().m_pUserInfo[kOwnSeat];
        if (own && own->cbUserStatus != US_PLAYING) return;
    }
    m_trustee.setOn(switchingOn);
    m_seats.own().setIsHandleTouch(!switchingOn);
    if (!switchingOn) {
        unschedule(kTrusteeKey);
        if (auto* overlay = getChildByTag<CGTrustee>(kTagTrustee)) {
            overlay->setTag(engine::Node::kNoTag);
            overlay->hide();
        }
        return;
    }
    if (!getChildByTag(kTagTrustee)) {
        auto overlay = CGTrustee::create();
        addChild(overlay, 20, kTagTrustee);
        overlay->show();
    }
    if (row(kTagStartControl)) {
        OnSwitchEvent(SwitchEvent::Continue);
    } else if (row(kTagCallControl)) {
        hideAllPlayerControl();
        scheduleTrusteeBid();
    } else if (row(kTagDoubleControl)) {
        scheduleOnce(kTrusteeKey, TrusteePlay::kDelaySeconds, [this] {
            hideClock();
            const std::uint8_t no = 0;
            SendSocketData(kSubDouble, &no, 1);
            showTips(kOwnSeat, TipKind::NoDouble, kTipSeconds);
        });
    } else if (row(kTagOutCardControl)) {
        hideAllPlayerControl();
        scheduleTrusteePlay();
    }
}

// --- the end of a hand, and the table ---

void CGameClientView::playSound(std::string_view name, std::uint8_t gender) {
    // The end of a hand's jingles are effects; every other line is said in the player's voice.
    const bool jingle = name == "ddz_win.mp3" || name == "ddz_fail.mp3";
    CGAudioManager::instance()->playEffect(name, jingle ? Voice::Effect : voiceOf(gender));
}

void CGameClientView::showSettlement(const SettlementInfo& info) {
    if (getChildByTag(kTagSettlement)) return;
    auto window = CGSettlementView::create(info);
    window->setWindowPosition(kSettlementPosition);
    window->setScale(0.05f);
    window->setVisible(false);
    window->runAction(engine::Sequence::create(engine::DelayTime::create(3.5f), engine::Show::create(),
                                               engine::ScaleTo::create(0.1f, 1.0f)));
    addChild(window, 200, kTagSettlement);
}

void CGameClientView::resetSceneUI() {
    m_turn.clearLastPlayed();
    setLordChair(kNoSeat);
    CGameData& game = CGameData::shared();
    game.m_cbBankerScore = 0;
    game.m_wBankerUser = kNoChair;
    game.m_wCurrentUser = kNoChair;
    hideClock();
}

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
    if (CGControlRow* start = row(kTagStartControl)) start->hideStartMenu(false);
}

void CGameClientView::OnSwitchEvent(SwitchEvent code) {
    if (m_closing) return;
    switch (code) {
    case SwitchEvent::Trustee: clickTrusteeCallback(); return;
    case SwitchEvent::Settings: engine::log::info("the settings page is not part of this table"); return;
    case SwitchEvent::Exit:
        CDialogHelper::getInstance()->show(
            "确定退出房间？", guard([this](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                if (type != engine::ui::TouchEventType::Ended || !button) return;
                if (button->getTag() == CDialogHelper::kOkTag || button->getTag() == 102020) closeGame();
            }));
        return;
    case SwitchEvent::ShowBottomCards:
        CGControlPanel::instance()->showBackCardsQuick(CGameData::shared().m_cbBankerCard, true);
        return;
    case SwitchEvent::SettlementClose:
        if (isGroupingRoom()) {
            closeGame();
            return;
        }
        startOver(false);
        return;
    case SwitchEvent::Continue:
        if (isGroupingRoom()) {
            closeGame();
            return;
        }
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
        closeGame();
        return;
    }
    CGameData::shared().m_pUserInfo = {};
    ShowTextUntil::getInstance()->showText("正在执行换桌,请耐心等候...", kChangeDeskToastSize);
    scheduleOnce("changeDesk", 0.2f, [this] {
        CGameFrameEngine* game = frameEngine();
        CloseGameViewWnd();
        if (game) game->PerformSwitchTable();
    });
}

} // namespace LANDLORD
