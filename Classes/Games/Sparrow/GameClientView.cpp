#include "Classes/Games/Sparrow/GameClientView.h"

#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/TextCut.h"
#include "Classes/Services/AudioHelper.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <fmt/format.h>

#include <algorithm>

namespace XZDDSPARROW {
namespace {

constexpr std::string_view kFolder = "xlchsparrow_res";
constexpr int kMenuZ = 100;
constexpr int kClockZ = 101;
constexpr int kDiceZ = 102;
constexpr int kEndZ = 1000;
constexpr engine::Color kOwnRow{255, 0, 255, 255};
constexpr std::array<engine::Vec2, 4> kClockPlaces{{{400, 336}, {480, 288}, {400, 240}, {320, 288}}};
/// The end panel's rows by view seat: own, right, opposite, left.
constexpr std::array<std::uint16_t, 4> kRowSeats{2, 1, 0, 3};

CGameFrameEngine* frameEngine() {
    return CGameFrameEngine::m_pGameFrameEngine;
}

TableShellOptions shellOptions() {
    TableShellOptions options;
    options.designSize = CGameClientView::kDesign;
    options.pageTurnSeconds = 1.0f;
    options.messageBarPosition = {200, 420};
    // The exit button asks its own question; the back key asks the same.
    options.exitQuestion = std::string(CGameClientView::kQuit);
    // Leaving keeps the room connection: the player goes back to the room's tables.
    options.leaveRoom = false;
    return options;
}

/// Keeps the view alive while the engine holds it.
class ViewHandle final : public IGameClientView {
public:
    explicit ViewHandle(engine::Ref<CGameClientView> view) : m_view(std::move(view)) {}
    CGameClientView* view() const { return m_view.get(); }

    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    TableState& state() override { return m_view->state(); }
    void setPlayerInfo(std::uint16_t seat, bool refresh, IClientUserItem* user) override {
        m_view->setPlayerInfo(seat, refresh, user);
    }
    void SetPortraitVisible(std::uint16_t seat, bool ready) override { m_view->SetPortraitVisible(seat, ready); }
    void showReadyButton() override { m_view->showReadyButton(); }
    void showTime(std::uint16_t seat, int seconds) override { m_view->showTime(seat, seconds); }
    void showSice(std::uint8_t first, std::uint8_t second) override { m_view->showSice(first, second); }
    void sendAllCred() override { m_view->sendAllCred(); }
    void refreshOwnHand() override { m_view->refreshOwnHand(); }
    void setOwnTilesEnabled(bool enabled) override { m_view->setOwnTilesEnabled(enabled); }
    void showExchangeMarker(std::uint16_t seat, bool shown) override { m_view->showExchangeMarker(seat, shown); }
    void setHandCard(std::span<const std::uint8_t> tiles) override { m_view->setHandCard(tiles); }
    void setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) override {
        m_view->setOutCard(seat, tiles);
    }
    void setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) override {
        m_view->setGroupCard(seat, kind, tile);
    }
    void showElseCard() override { m_view->showElseCard(); }
    void hideOwnNewestTile() override { m_view->hideOwnNewestTile(); }
    void setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) override { m_view->setLostCard(seat, tile, add); }
    void PlayerSetLostCard(std::uint8_t tile) override { m_view->PlayerSetLostCard(tile); }
    void showOperateButtons(const OperateOffer& offer, bool allShown) override {
        m_view->showOperateButtons(offer, allShown);
    }
    void hideOperateButtons() override { m_view->hideOperateButtons(); }
    void onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        m_view->onOperatePeng(seat, tile, provider);
    }
    void onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        m_view->onOperateZhiGang(seat, tile, provider);
    }
    void onOperateAnGang(std::uint16_t seat, std::uint8_t tile) override { m_view->onOperateAnGang(seat, tile); }
    void onOperateWanGang(std::uint16_t seat, std::uint8_t tile) override { m_view->onOperateWanGang(seat, tile); }
    void onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        m_view->onOperateCHi(seat, tile, provider);
    }
    void speak(std::string_view line, int voice) override { m_view->speak(line, voice); }
    void showGameEnd(const std::array<EndRow, XZDDSPARROW::kSeatCount>& rows) override { m_view->showGameEnd(rows); }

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

std::unique_ptr<CGameFrameEngine> createEngine() {
    return std::make_unique<CGameClientEngine>(createGameClientView());
}

engine::Ref<CGameClientView> CGameClientView::create() {
    auto view = engine::make<CGameClientView>();
    view->init();
    return view;
}

CGameClientView::CGameClientView() : m_shell(shellOptions()) {}

CGameClientView::~CGameClientView() {
    if (!m_searchPath.empty()) engine::files().removeSearchPath(m_searchPath);
}

void CGameClientView::init() {
    setContentSize(kDesign);
    // The game's pictures have generic names, so its folder is searched first; the lobby puts it there for a room
    // of the kind, and a table opened any other way puts it there itself.
    const std::string folder = (engine::files().writablePath() / kFolder).string() + "/";
    const auto& paths = engine::files().searchPaths();
    if (std::ranges::find(paths, folder) == paths.end()) {
        engine::files().addSearchPath(folder, true);
        m_searchPath = folder;
    }

    if (auto scene = engine::ui::loadLayout("XLCHGameScene.csb")) {
        m_scene = scene.get();
        addChild(scene, 0);
        for (std::size_t n = 0; n < 4; ++n) {
            const std::string base = fmt::format("Player{}", n + 1);
            Seat& seat = m_seats[n];
            seat.panel = m_scene->getChildByName<engine::Sprite>(base);
            if (!seat.panel) continue;
            seat.name = seat.panel->getChildByName<engine::ui::Text>(base + "_Name");
            seat.gold = seat.panel->getChildByName<engine::ui::Text>(base + "_Gold");
            seat.ready = seat.panel->getChildByName(base + "_Ready");
            seat.panel->setVisible(false);
            for (engine::Node* part :
                 {static_cast<engine::Node*>(seat.name), static_cast<engine::Node*>(seat.gold), seat.ready})
                if (part) part->setVisible(false);
        }
        if (auto* exit = m_scene->getChildByName<engine::ui::Button>("exitButton"))
            exit->addClickEventListener([this](engine::ui::Widget*) { onQuit(true); });
    }
    auto table = engine::Node::create();
    m_table = table.get();
    addChild(table, 10);

    if (auto end = engine::ui::loadLayout("SparrowEndScene.csb")) {
        addChild(end, kEndZ);
        m_endPanel = end->getChildByName("Panel_1");
        if (m_endPanel) {
            m_endPanel->setScale(0.625f, 0.6667f);
            m_endPanel->setAnchorPoint({0, 0});
            m_endPanel->setPosition({0, 0});
            m_endPanel->setVisible(false);
            const auto bind = [this](std::string_view name, void (CGameClientView::*handler)()) {
                if (auto* button = m_endPanel->getChildByName<engine::ui::Button>(name))
                    button->addTouchEventListener(
                        [this, handler](engine::ui::Widget*, engine::ui::TouchEventType type) {
                            if (type == engine::ui::TouchEventType::Ended) (this->*handler)();
                        });
            };
            bind("m_btClose", &CGameClientView::onGameEndClose);
            bind("m_btTradeTable", &CGameClientView::onGameEndTradeTable);
            bind("m_btContinue", &CGameClientView::onGameEndContinue);
            for (std::size_t row = 0; row < 4; ++row) {
                const char* names[] = {"m_nameText", "m_infoText", "m_scoreText"};
                for (std::size_t k = 0; k < 3; ++k)
                    m_endTexts[row][k] =
                        m_endPanel->getChildByName<engine::ui::Text>(fmt::format("{}{}", names[k], row + 1));
            }
            m_imgBanker = m_endPanel->getChildByName("m_imgBanker");
            m_imgWin = m_endPanel->getChildByName("m_imgWin");
            m_imgLose = m_endPanel->getChildByName("m_imgLose");
        }
    }

    const std::array<std::pair<const char*, engine::Vec2>, 4> markers{{{"trade_up_.png", {400, 288}},
                                                                       {"trade_left_.png", {480, 240}},
                                                                       {"trade_up_.png", {400, 192}},
                                                                       {"trade_left_.png", {320, 240}}}};
    for (std::size_t seat = 0; seat < 4; ++seat) {
        auto marker = engine::Sprite::create(markers[seat].first);
        if (!marker) continue;
        marker->setName(fmt::format("exchangeMarker{}", seat));
        marker->setPosition(markers[seat].second);
        marker->setVisible(false);
        m_markers[seat] = marker.get();
        addChild(marker, kMenuZ - 1);
    }

    if (auto clock = SparrowClockCtrl::create("xlch_aux_clock.png", "xlch_aux_clock_num.png", "0123456789")) {
        m_clock = clock.get();
        clock->setName("clock");
        clock->setPosition(kClockPlaces[kOwnSeat]);
        clock->setVisible(false);
        clock->setClockEvent(this);
        clock->onWarning = [this] { playSound("xlch_clockWarning.mp3"); };
        addChild(clock, kClockZ);
    }
    if (auto dice = SparrowSiceLayer::create(1, 1)) {
        m_dice = dice.get();
        dice->setName("dice");
        dice->Funend = [] {
            if (CGameFrameEngine* engine = frameEngine()) engine->SendSocketData(SUB_C_SICE_FINISH);
        };
        addChild(dice, kDiceZ);
    }

    struct ButtonLook {
        const char* name;
        const char* picture;
        engine::Vec2 at;
        float scale;
        void (CGameClientView::*handler)();
    };
    const std::array<ButtonLook, kButtonCount> looks{{
        {"btnReady", "xlch_btn_ready.png", {400, 48}, 1.0f, &CGameClientView::onReady},
        {"btnPass", "xlch_btn_pass.png", {550, 120}, 0.5f, &CGameClientView::onPass},
        {"btnHu", "xlch_btn_hu.png", {250, 120}, 0.5f, &CGameClientView::onHu},
        {"btnGang", "xlch_btn_gang.png", {325, 120}, 0.5f, &CGameClientView::onGang},
        {"btnPeng", "xlch_btn_peng.png", {475, 120}, 0.5f, &CGameClientView::onPeng},
        {"btnTrade", "xlch_trade_card.png", {400, 120}, 1.0f, &CGameClientView::onTradeCard},
    }};
    for (std::size_t k = 0; k < kButtonCount; ++k) {
        // A button shown but not offered shows its greyed picture.
        const std::string picture = looks[k].picture;
        const std::string off = picture.substr(0, picture.size() - 4) + "_off.png";
        const bool greys = k == kPass || k == kWin || k == kKong || k == kPeng;
        auto button = engine::ui::Button::create(picture, {}, greys ? std::string_view(off) : std::string_view());
        button->setName(looks[k].name);
        button->setPosition(looks[k].at);
        button->setScale(looks[k].scale);
        button->setVisible(false);
        const auto handler = looks[k].handler;
        button->addClickEventListener([this, handler](engine::ui::Widget*) { (this->*handler)(); });
        m_buttons[k] = button.get();
        addChild(button, kMenuZ);
    }

    m_cards.onDiscardTap = [this](std::uint8_t tile) { sendDiscard(tile); };
    m_cards.playSound = [this](std::string_view name) { m_audio.playEffect(name); };
}

void CGameClientView::CreateGameScene(int flag) {
    if (getParent() || flag != 0) return;
    m_shell.enter(this);
    CGAudioHelper::getInstance()->playMusic("xlch_bgMusic.mp3", true);
}

void CGameClientView::onEnter() {
    engine::Layer::onEnter();
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) { return m_cards.cmTouchBegan(touch.location); };
    touches->onTouchEnded = [this](const engine::Touch& touch) {
        m_cards.cmTouchEnded(touch.location);
        for (const ButtonKind kind : {kWin, kKong, kPeng})
            if (m_buttons[kind] && m_buttons[kind]->isVisible()) hideButton(kind);
    };
    engine::eventDispatcher().addListener(touches, this);
    // The back key asks as the exit button does, with the penalty while a game runs.
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode code) {
        if (code == engine::KeyCode::Back) onQuit(true);
    };
    engine::eventDispatcher().addListener(keys, this);
}

void CGameClientView::onExit() {
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void CGameClientView::CloseGameViewWnd() {
    if (m_shell.closing()) return;
    engine::Ref<CGameClientView> keep(this);
    CGAudioHelper::getInstance()->stopMusic();
    m_cards.resetCardManager();
    m_clock = nullptr;
    m_dice = nullptr;
    m_shell.close(this);
}

void CGameClientView::playSound(std::string_view file) {
    CGAudioHelper::getInstance()->playVoice(file);
}

// --- players ---

void CGameClientView::setPlayerInfo(std::uint16_t seat, bool refresh, IClientUserItem* user) {
    if (seat >= 4) return;
    Seat& place = m_seats[seat];
    if (refresh) {
        if (place.user) {
            if (place.gold) place.gold->setString(fmt::format("{}", place.user->GetUserScore()));
            if (place.name) place.name->setString(seatName(place.user->GetNickName()));
        }
        return;
    }
    place.user = user;
    if (user) {
        ShowUserInfo(user->GetUserScore(), user->GetNickName(), user->GetGender(), seat);
        return;
    }
    for (engine::Node* part : {static_cast<engine::Node*>(place.panel), static_cast<engine::Node*>(place.name),
                               static_cast<engine::Node*>(place.gold)})
        if (part) part->setVisible(false);
}

void CGameClientView::ShowUserInfo(Score score, std::string_view name, std::uint8_t gender, std::uint16_t seat) {
    Seat& place = m_seats[seat];
    if (!place.panel) return;
    place.panel->setTexture(gender != 0 ? "xlch_boy.png" : "xlch_girl.png");
    place.panel->setVisible(true);
    if (place.gold) {
        place.gold->setString(fmt::format("{}", score));
        place.gold->setVisible(true);
    }
    if (place.name) {
        place.name->setString(seatName(name));
        place.name->setVisible(true);
    }
}

void CGameClientView::SetPortraitVisible(std::uint16_t seat, bool ready) {
    if (seat >= 4 || !m_seats[seat].ready) return;
    m_seats[seat].ready->setVisible(ready);
}

// --- buttons and the clock ---

void CGameClientView::showButton(ButtonKind kind, bool enabled) {
    if (engine::ui::Button* button = m_buttons[kind]) {
        button->setVisible(true);
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
}

void CGameClientView::hideButton(ButtonKind kind) {
    if (engine::ui::Button* button = m_buttons[kind]) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void CGameClientView::showReadyButton() {
    showButton(kReady, true);
}

void CGameClientView::showOperateButtons(const OperateOffer& offer, bool allShown) {
    const std::array<std::pair<ButtonKind, bool>, 3> offered{
        {{kWin, offer.win}, {kKong, offer.kong}, {kPeng, offer.peng}}};
    for (const auto& [kind, on] : offered) {
        if (allShown)
            showButton(kind, on);
        else if (on)
            showButton(kind, true);
    }
    if (offer.pass) showButton(kPass, true);
}

void CGameClientView::hideOperateButtons() {
    for (const ButtonKind kind : {kWin, kKong, kPeng, kPass})
        hideButton(kind);
}

void CGameClientView::showTime(std::uint16_t seat, int seconds) {
    if (!m_clock || seat >= 4) return;
    m_clockSeat = seat;
    m_clock->setPosition(kClockPlaces[seat]);
    if (seconds <= 0) {
        m_clock->CloseClock();
        return;
    }
    // Only the own seat's clock shakes.
    m_clock->StartClock(seconds, seat == kOwnSeat ? 3 : seconds);
}

void CGameClientView::showSice(std::uint8_t first, std::uint8_t second) {
    if (!m_dice) return;
    m_audio.playEffect("sezi.mp3");
    m_dice->setPoint(first, second);
    m_dice->showSice();
}

bool CGameClientView::gameRunning() const {
    const bool readyShown = m_buttons[kReady] && m_buttons[kReady]->isVisible();
    return !m_state.gameEnded && !readyShown && m_state.purpose != ClockPurpose::Ready;
}

void CGameClientView::sendOperate(std::uint8_t code, std::uint8_t tile) {
    const auto bytes = encodeRecord(CMD_C_OperateCard{.cbOperateCode = code, .cbOperateCard = tile});
    if (CGameFrameEngine* engine = frameEngine())
        engine->SendSocketData(SUB_C_OPERATE_CARD, bytes.data(), bytes.size());
}

void CGameClientView::sendDiscard(std::uint8_t tile) {
    if (!isDeckTile(tile)) return;
    const auto bytes = encodeRecord(CMD_C_OutCard{.cbCardData = tile});
    if (CGameFrameEngine* engine = frameEngine()) engine->SendSocketData(SUB_C_OUT_CARD, bytes.data(), bytes.size());
}

void CGameClientView::ClockEnd() {
    CGameFrameEngine* engine = frameEngine();
    if (!engine || m_state.purposeChair != engine->GetMeChairID()) return;
    switch (m_state.purpose) {
    case ClockPurpose::Ready: onQuit(false); break;
    case ClockPurpose::Exchange: {
        hideButton(kTrade);
        m_cards.endExchange();
        // The clock gives the tiles of places 12, 11 and 10, whatever their suits.
        m_state.given = {m_state.hand[12], m_state.hand[11], m_state.hand[10]};
        const auto bytes = encodeRecord(CMD_C_ChangeCard{.cbCardData = m_state.given});
        engine->SendSocketData(SUB_C_CHANGE_CARD, bytes.data(), bytes.size());
        setOwnTilesEnabled(false);
        break;
    }
    case ClockPurpose::Discard:
        hideOperateButtons();
        sendDiscard(m_cards.takeNewestForClock());
        break;
    case ClockPurpose::Operate: onPass(); break;
    }
}

void CGameClientView::onPass() {
    if (m_clock) m_clock->CloseClock();
    hideOperateButtons();
    if (m_state.hasWon)
        sendDiscard(m_cards.ownNewest());
    else
        sendOperate(WIK_NULL, 0);
}

void CGameClientView::onHu() {
    hideOperateButtons();
    m_state.hasWon = true;
    setOwnTilesEnabled(false);
    m_cards.hideNewest(kOwnSeat);
    sendOperate(WIK_CHI_HU, 0);
}

void CGameClientView::onPeng() {
    hideOperateButtons();
    sendOperate(WIK_PENG, m_state.operateTile);
}

void CGameClientView::onGang() {
    hideOperateButtons();
    sendOperate(m_state.kongCode, m_state.operateTile);
}

void CGameClientView::onCHi() {
    hideOperateButtons();
    sendOperate(WIK_LEFT, 0);
}

void CGameClientView::onTradeCard() {
    const auto picks = m_cards.picks();
    if (picks.size() != kExchangeCount) return;
    hideButton(kTrade);
    m_cards.endExchange();
    if (m_clock) m_clock->CloseClock();
    std::ranges::copy(picks, m_state.given.begin());
    const auto bytes = encodeRecord(CMD_C_ChangeCard{.cbCardData = m_state.given});
    if (CGameFrameEngine* engine = frameEngine()) engine->SendSocketData(SUB_C_CHANGE_CARD, bytes.data(), bytes.size());
    setOwnTilesEnabled(false);
}

void CGameClientView::sendCardEnd() {
    showButton(kTrade, true);
    m_cards.startExchange();
    setOwnTilesEnabled(true);
    showTime(kOwnSeat, kExchangeSeconds);
}

void CGameClientView::clearTable() {
    if (m_table) {
        std::vector<engine::Node*> tiles;
        for (const auto& child : m_table->getChildren())
            if (child->getTag() == MCardManager::kTableTag) tiles.push_back(child.get());
        for (engine::Node* node : tiles)
            node->removeFromParent(true);
    }
    m_cards.resetCardManager();
}

void CGameClientView::onReady() {
    hideButton(kReady);
    if (m_state.gameEnded) {
        m_state.gameEnded = false;
        clearTable();
    }
    if (m_clock) m_clock->CloseClock();
    if (CGameFrameEngine* engine = frameEngine()) engine->SendUserReady(nullptr, 0);
}

void CGameClientView::onQuit(bool ask) {
    if (!ask) {
        m_shell.leave();
        return;
    }
    m_shell.askToLeave(gameRunning() ? kQuitInGame : kQuit);
}

void CGameClientView::onGameEndClose() {
    if (m_endPanel) m_endPanel->setVisible(false);
    showButton(kReady, true);
}

void CGameClientView::onGameEndTradeTable() {
    if (m_endPanel) m_endPanel->setVisible(false);
    onReady();
}

void CGameClientView::onGameEndContinue() {
    if (m_endPanel) m_endPanel->setVisible(false);
    onReady();
}

// --- tiles ---

void CGameClientView::sendAllCred() {
    // A table of the last game that ready did not clear goes before the new deal.
    clearTable();
    hideOperateButtons();
    if (m_endPanel) m_endPanel->setVisible(false);
    m_cards.initCard(m_table, this);
    m_cards.setSelfStandCard(std::span(m_state.hand).first(kMaxCount - 1));
    m_cards.restoreStandCard();
    m_cards.selfCardSequence(true);
    setOwnTilesEnabled(false);
    CGameFrameEngine* engine = frameEngine();
    m_cards.dealCard(engine ? engine->GetMeChairID() : 0, 0);
}

void CGameClientView::refreshOwnHand() {
    m_cards.setSelfStandCard(std::span(m_state.hand).first(kMaxCount - 1));
    m_cards.restoreStandCard();
    m_cards.selfCardSequence(true);
}

void CGameClientView::showExchangeMarker(std::uint16_t seat, bool shown) {
    if (seat < 4 && m_markers[seat]) m_markers[seat]->setVisible(shown);
}

void CGameClientView::setHandCard(std::span<const std::uint8_t> tiles) {
    clearTable();
    m_cards.initCard(m_table, this);
    m_cards.setSelfStandCard(tiles);
    m_cards.restoreStandCard();
    m_cards.selfCardSequence(true);
    setOwnTilesEnabled(false);
}

void CGameClientView::setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) {
    for (const std::uint8_t tile : tiles)
        if (tile != 0) m_cards.addOutCard(seat, tile);
}

void CGameClientView::setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) {
    if (kind == 0 || tile == 0) return;
    m_cards.setCardOperate(kind == WIK_GANG ? 16 : 8, seat, tile, seat);
    if (seat == kOwnSeat) m_cards.selfCardSequence(true);
}

void CGameClientView::setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) {
    if (add) {
        m_cards.addOutCard(seat, tile);
        if (m_clock) m_clock->CloseClock();
        return;
    }
    m_cards.showNewest(seat, tile);
    if (seat == kOwnSeat) setOwnTilesEnabled(!m_state.hasWon);
    playSound("xlch_setLostCard.mp3");
}

void CGameClientView::onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_cards.onOperatePeng(seat, tile, provider);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_cards.onOperateZhiGang(seat, tile, provider);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateAnGang(std::uint16_t seat, std::uint8_t tile) {
    m_cards.onOperateAnGang(seat, tile);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateWanGang(std::uint16_t seat, std::uint8_t tile) {
    m_cards.onOperateWanGang(seat, tile);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) {
    m_cards.onOperateCHi(seat, tile, provider);
    m_audio.playEffect("operate.mp3");
}

void CGameClientView::showGameEnd(const std::array<EndRow, XZDDSPARROW::kSeatCount>& rows) {
    hideOperateButtons();
    hideButton(kTrade);
    for (std::size_t row = 0; row < 4; ++row) {
        const EndRow& shown = rows[kRowSeats[row]];
        const std::array<const std::string*, 3> texts{&shown.name, &shown.text, &shown.score};
        for (std::size_t k = 0; k < 3; ++k) {
            engine::ui::Text* text = m_endTexts[row][k];
            if (!text) continue;
            text->setString(*texts[k]);
            if (row == 0) text->setTextColor(kOwnRow);
        }
    }
    const bool won = rows[kOwnSeat].score.starts_with("+");
    if (m_imgWin) m_imgWin->setVisible(won);
    if (m_imgLose) m_imgLose->setVisible(!won);
    if (m_imgBanker) m_imgBanker->setVisible(false);
    if (m_endPanel) m_endPanel->setVisible(true);
    m_state.gameEnded = true;
}

} // namespace XZDDSPARROW
