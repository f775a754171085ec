/*
 * Builds the mahjong screen, wires its input and shows the players at their seats. create makes
 * the view and runs init, which loads the layouts and makes the markers, clock, dice and buttons;
 * CreateGameScene then brings the view on through the shell, onEnter attaches touch and key
 * listeners, and CloseGameViewWnd takes it down. The members are plain pointers to nodes that the
 * scene tree holds, and a part that could not be loaded or found leaves its pointer null. Players
 * are kept in m_seats by view seat.
 */
#include "Classes/Games/Sparrow/GameClientView.h"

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
// Drawing order from back to front: the scene layout at 0, the table node at 10, the exchange
// markers at 99, the buttons at 100, then clock, dice and, above them, the end panel at 1000.
constexpr int kMenuZ = 100;
constexpr int kClockZ = 101;
constexpr int kDiceZ = 102;
constexpr int kEndZ = 1000;
/// The operation buttons stand in a row across the table's middle, win and kong left of the own seat's clock, peng
/// and pass right of it: above the own seat's third row of discards and below the side seats' clock places. Lower
/// down they would lie on the own discards, or on a kong's top tile beside them.
constexpr float kOperateY = 223;
constexpr float kOperateScale = 0.38f;

// The shell takes these settings in the view's constructor, before init builds anything.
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

} // namespace

// The pointer can be null, so callers test it before use.
CGameFrameEngine* CGameClientView::frameEngine() {
    return CGameFrameEngine::m_pGameFrameEngine;
}

// init runs in a second step, when a Ref already holds the view, because it adds children and
// hands out callbacks that capture the view.
engine::Ref<CGameClientView> CGameClientView::create() {
    auto view = engine::make<CGameClientView>();
    view->init();
    return view;
}

CGameClientView::CGameClientView() : m_shell(shellOptions()) {}

CGameClientView::~CGameClientView() {
    // A path that was already there when init ran isn't recorded in m_searchPath and stays in
    // place.
    if (!m_searchPath.empty()) engine::files().removeSearchPath(m_searchPath);
}

void CGameClientView::init() {
    setContentSize(kDesign);
    // The game's pictures have generic names, so its folder is searched first; the lobby puts it there for a room
    // of the kind, and a table opened any other way puts it there itself.
    const std::string folder = (engine::files().writablePath() / kFolder).string() + "/";
    const auto& paths = engine::files().searchPaths();
    // Paths are compared as text, so the folder must be spelled as it was added, closing slash
    // included; another spelling would put it in the list twice.
    if (std::ranges::find(paths, folder) == paths.end()) {
        engine::files().addSearchPath(folder, true);
        m_searchPath = folder;
    }

    if (auto scene = engine::ui::loadLayout("XLCHGameScene.csb")) {
        m_scene = scene.get();
        addChild(scene, 0);
        for (std::size_t n = 0; n < 4; ++n) {
            // Seat 0 uses the nodes Player1, Player1_Name, Player1_Gold and Player1_Ready, and
            // seat 3 those of Player4.
            const std::string base = fmt::format("Player{}", n + 1);
            Seat& seat = m_seats[n];
            seat.panel = m_scene->getChildByName<engine::Sprite>(base);
            // Without its panel a seat keeps null pointers, and ShowUserInfo returns early for it.
            if (!seat.panel) continue;
            seat.name = seat.panel->getChildByName<engine::ui::Text>(base + "_Name");
            seat.gold = seat.panel->getChildByName<engine::ui::Text>(base + "_Gold");
            seat.ready = seat.panel->getChildByName(base + "_Ready");
            // Seats start hidden and appear when setPlayerInfo brings a user.
            seat.panel->setVisible(false);
            // The casts give the list one element type, as the parts have different classes.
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

    // The end panel is loaded with the table and kept hidden until a game ends.
    if (auto end = engine::ui::loadLayout("SparrowEndScene.csb")) {
        addChild(end, kEndZ);
        m_endPanel = end->getChildByName("Panel_1");
        if (m_endPanel) {
            // An area of 1280 x 720 comes out at the design size: 1280 x 0.625 = 800 and 720 x
            // 0.6667 = 480. The anchor at the lower left corner keeps the scaled panel in place at
            // the origin.
            m_endPanel->setScale(0.625f, 0.6667f);
            m_endPanel->setAnchorPoint({0, 0});
            m_endPanel->setPosition({0, 0});
            m_endPanel->setVisible(false);
            // Ties a button to a method by its name in the layout; a name that isn't found is
            // skipped.
            const auto bind = [this](std::string_view name, void (CGameClientView::*handler)()) {
                if (auto* button = m_endPanel->getChildByName<engine::ui::Button>(name))
                    button->addTouchEventListener(
                        [this, handler](engine::ui::Widget*, engine::ui::TouchEventType type) {
                            // The handler runs at the end of a touch, so the press and the moves
                            // before it do nothing.
                            if (type == engine::ui::TouchEventType::Ended) (this->*handler)();
                        });
            };
            bind("m_btClose", &CGameClientView::onGameEndClose);
            bind("m_btTradeTable", &CGameClientView::onGameEndTradeTable);
            bind("m_btContinue", &CGameClientView::onGameEndContinue);
            // Row 0 takes m_nameText1, m_infoText1 and m_scoreText1. The column order is name,
            // result, score, the same as the engine fills an EndRow.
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

    // The places are given by view seat around the table's middle at 400, 240: seats 0 and 2 lie
    // 48 above and below it, seats 1 and 3 lie 80 to the right and left.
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
        // The view is the clock's listener, so the end of a countdown arrives in ClockEnd.
        clock->setClockEvent(this);
        clock->onWarning = [this] { playSound("xlch_clockWarning.mp3"); };
        addChild(clock, kClockZ);
    }
    if (auto dice = SparrowSiceLayer::create(1, 1)) {
        m_dice = dice.get();
        dice->setName("dice");
        // The engine is looked up when the dice finish, not when they are made, and the server
        // gets no message if there is none by then.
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
    // The entries must stand in the order of ButtonKind, because the loop uses the index both to
    // store the button and to decide whether it greys. Swapping two rows would show one button
    // where another is meant.
    const std::array<ButtonLook, kButtonCount> looks{{
        {"btnReady", "xlch_btn_ready.png", {400, 48}, 1.0f, &CGameClientView::onReady},
        {"btnPass", "xlch_btn_pass.png", {528, kOperateY}, kOperateScale, &CGameClientView::onPass},
        {"btnHu", "xlch_btn_hu.png", {272, kOperateY}, kOperateScale, &CGameClientView::onHu},
        {"btnGang", "xlch_btn_gang.png", {330, kOperateY}, kOperateScale, &CGameClientView::onGang},
        {"btnPeng", "xlch_btn_peng.png", {470, kOperateY}, kOperateScale, &CGameClientView::onPeng},
        {"btnTrade", "xlch_trade_card.png", {400, 120}, 1.0f, &CGameClientView::onTradeCard},
    }};
    for (std::size_t k = 0; k < kButtonCount; ++k) {
        // A button shown but not offered shows its greyed picture.
        const std::string picture = looks[k].picture;
        // The four characters of the ending are cut off and replaced: xlch_btn_pass.png gives
        // xlch_btn_pass_off.png. This needs picture names with a three-letter extension.
        const std::string off = picture.substr(0, picture.size() - 4) + "_off.png";
        const bool greys = k == kPass || k == kWin || k == kKong || k == kPeng;
        auto button = engine::ui::Button::create(picture, {}, greys ? std::string_view(off) : std::string_view());
        button->setName(looks[k].name);
        button->setPosition(looks[k].at);
        button->setScale(looks[k].scale);
        button->setVisible(false);
        // The method pointer is copied because looks is a local of init, while the button's
        // callback lives on after it.
        const auto handler = looks[k].handler;
        button->addClickEventListener([this, handler](engine::ui::Widget*) { (this->*handler)(); });
        m_buttons[k] = button.get();
        addChild(button, kMenuZ);
    }

    // The card manager doesn't know the view; taps on tiles and requests for sounds come back
    // through these two callbacks.
    m_cards.onDiscardTap = [this](std::uint8_t tile) { sendDiscard(tile); };
    m_cards.playSound = [this](std::string_view name) { m_audio.playEffect(name); };
}

void CGameClientView::CreateGameScene(int flag) {
    // A view that already has a parent is on screen, so a repeated call neither enters it again
    // nor restarts the music. A flag other than 0 does nothing either.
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
        // A touch that ends on the table takes the win, kong and peng buttons away; pass isn't in
        // the list and stays.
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
    // The listeners capture this view, so they are removed as it leaves the scene; onEnter adds
    // new ones if it comes back.
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void CGameClientView::CloseGameViewWnd() {
    // Closing can be asked for more than once; calls after the first end here.
    if (m_shell.closing()) return;
    // Closing may drop the last other reference to the view, and this one keeps it alive until the
    // method returns.
    engine::Ref<CGameClientView> keep(this);
    CGAudioHelper::getInstance()->stopMusic();
    m_cards.resetCardManager();
    // Both pointers are cleared before the shell closes, so clock() gives null from here on and
    // not a node about to go.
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
    // A refresh ignores the user argument and rereads score and name from the stored player. An
    // empty seat stays as it is.
    if (refresh) {
        if (place.user) {
            if (place.gold) place.gold->setString(fmt::format("{}", place.user->GetUserScore()));
            if (place.name) place.name->setString(seatName(place.user->GetNickName()));
        }
        return;
    }
    // The pointer is stored, not the user's data, so it has to stay valid until the seat is set
    // again. The engine sets it to null when the player leaves.
    place.user = user;
    if (user) {
        ShowUserInfo(user->GetUserScore(), user->GetNickName(), user->GetGender(), seat);
        return;
    }
    // The nodes are hidden with their old texts, which ShowUserInfo replaces before showing them
    // again.
    for (engine::Node* part : {static_cast<engine::Node*>(place.panel), static_cast<engine::Node*>(place.name),
                               static_cast<engine::Node*>(place.gold)})
        if (part) part->setVisible(false);
}

// The seat isn't checked here; setPlayerInfo has tested it before the call.
void CGameClientView::ShowUserInfo(Score score, std::string_view name, std::uint8_t gender, std::uint16_t seat) {
    Seat& place = m_seats[seat];
    if (!place.panel) return;
    // Gender 0 gets the girl's picture, and other values get the boy's.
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

// The ready mark is switched here, apart from setPlayerInfo, and the engine calls both when a user
// enters or changes status.
void CGameClientView::SetPortraitVisible(std::uint16_t seat, bool ready) {
    if (seat >= 4 || !m_seats[seat].ready) return;
    m_seats[seat].ready->setVisible(ready);
}

} // namespace XZDDSPARROW
