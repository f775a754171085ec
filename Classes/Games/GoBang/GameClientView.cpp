/*
 * Draws the table and turns the player's touches into requests to the server. A tapped point is
 * sent as a request, and the stone appears only when the engine calls PlaceChess with the server's
 * answer. Both dialogs and the table buttons work by tag, through DialogButtonCallBack and
 * ButtonCallBack. A one-second schedule runs the move clocks, the ready countdown and the guard
 * against repeated taps. m_stones mirrors the moves of the shared board store, and PlaceChess,
 * RemoveChessSprite and ResetChessBorad keep the two in step.
 */
#include "Classes/Games/GoBang/GameClientView.h"

#include "Classes/Games/GoBang/GameLogic.h"
#include "Classes/Games/GoBang/GameOverLayer.h"
#include "Classes/Games/GoBang/ManualLayer.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <cmath>

namespace GOBANG {
namespace {

constexpr float kToastSize = 35;
constexpr float kToastSeconds = 2;
// Counted down by the one-second schedule, so a move the server does not answer can be sent again
// after about ten seconds.
constexpr int kTapGuardSeconds = 10;
// The selection and the last-move mark are parked here instead of being hidden.
constexpr engine::Vec2 kOffBoard{-100, -100};
// Layers from the top: dialogs 50, result 45, move list 40, marks 11, stones 10. A question
// therefore stays reachable over the result and the list.
constexpr int kDialogZ = 50;
constexpr int kManualZ = 40;
constexpr int kGameOverZ = 45;
constexpr int kStoneZ = 10;
constexpr int kMarkZ = 11;
// The position in this list is the button's tag, so the order must match the kButton constants
// that ButtonCallBack switches on.
constexpr std::array<const char*, kButtonCount> kButtonNames{"btnExit",   "btn_regret",      "btn_peace", "btn_lost",
                                                             "btn_music", "btn_chessMenual", "btn_ready"};

// May be null; the callers test it before sending.
CGameFrameEngine* frameEngine() {
    return CGameFrameEngine::m_pGameFrameEngine;
}

TableShellOptions shellOptions() {
    TableShellOptions options;
    options.messageBarPosition = {GoBangView::kDesign.width * 0.25f, GoBangView::kDesign.height * 0.85f};
    options.exitQuestion = kExitQuestion;
    options.closingNoticeBit = 0x200;
    options.closingNoticeOkOnly = false;
    options.notices = TableShellOptions::Notices::ByBits;
    // The room connection stays: the player goes back to the room's tables.
    options.leaveRoom = false;
    options.atlases = {"gobang_main.plist"};
    return options;
}

} // namespace

engine::Ref<GoBangView> GoBangView::create() {
    auto view = engine::make<GoBangView>();
    view->init();
    return view;
}

GoBangView::GoBangView() : m_shell(shellOptions()) {}

GoBangView::~GoBangView() = default;

void GoBangView::init() {
    setContentSize(kDesign);
    m_musicEnable = !CGAudioHelper::getInstance()->getMusicSilence();
    auto main = engine::ui::loadLayout("GoBangMainScene.csb");
    if (main) {
        m_main = main.get();
        addChild(main, 0);
    }
    // Without the main layout the panels and buttons stay unbound, and the code below still builds
    // the dialogs and marks.
    for (std::size_t n = 0; n < 2 && m_main; ++n)
        m_panels[n].bind(*m_main, int(n + 1));
    for (int tag = 0; tag < kButtonCount && m_main; ++tag) {
        auto* button = m_main->getChildByName<engine::ui::Button>(kButtonNames[std::size_t(tag)]);
        m_buttons[std::size_t(tag)] = button;
        if (!button) continue;
        button->setTag(tag);
        button->addTouchEventListener([this, tag](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) ButtonCallBack(tag);
        });
    }
    if (auto* music = m_buttons[kButtonMusic])
        music->loadTextureNormal(m_musicEnable ? "gobang_MusicOpen.png" : "gobang_MusicClose.png");

    if (auto select = engine::Sprite::createWithSpriteFrameName("gobang_select.png")) {
        m_select = select.get();
        m_select->setPosition(kOffBoard);
        addChild(select, kMarkZ);
    }
    if (auto mark = engine::Sprite::createWithSpriteFrameName("gobang_RedPoint.png")) {
        m_redPoint = mark.get();
        m_redPoint->setPosition(kOffBoard);
        addChild(mark, kMarkZ);
    }
    if (m_main) m_offline.bind(*m_main, *this, kMarkZ);

    if (auto manual = GoBangManualScene::create()) {
        m_manual = manual.get();
        manual->setVisible(false);
        addChild(manual, kManualZ);
    }
    // One callback serves both dialogs, so their tags must not overlap: 0 closes the question, 1
    // cancels the fee, and the other tags come from DialogKind.
    const auto answer = [this](int tag) { DialogButtonCallBack(tag); };
    m_question.create(*this, kDialogZ, answer);
    m_fee.create(*this, kDialogZ, answer);
    if (auto over = GoBangGameOver::create()) {
        m_gameOver = over.get();
        over->setVisible(false);
        // The final position stays on the board until the player confirms the result; a new game
        // start clears it as well.
        over->setConfirm([this] { ResetChessBorad(); });
        addChild(over, kGameOverZ);
    }
    schedule("gobang.move", engine::Timing::every(1.0f), [this](float) { MoveTimeReduceSchedule(); });
}

void GoBangView::CreateGameScene(int flag) {
    // A view that already has a parent is on screen, so a second call must not enter it again.
    if (getParent() || flag != 0) return;
    m_shell.enter(this);
    if (m_musicEnable) CGAudioHelper::getInstance()->playMusic("gobang_musicBg.mp3", true);
}

void GoBangView::onEnter() {
    engine::Layer::onEnter();
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) { return onBoardTouchBegan(touch.location); };
    touches->onTouchEnded = [this](const engine::Touch& touch) { onBoardTouchEnded(touch.location); };
    // Added on each enter and removed in onExit, so entering again does not leave two listeners
    // sending every tap twice.
    engine::eventDispatcher().addListener(touches, this);
    m_shell.listenForBack(this);
}

void GoBangView::onExit() {
    engine::eventDispatcher().removeListenersOf(*this);
    engine::Layer::onExit();
}

void GoBangView::OnNotifyMsg(std::uint16_t flags, std::string_view text) {
    CGameFrameView::OnNotifyMsg(flags, text);
    // The frame's texts are UTF-8 already; they are shown as they came.
    m_shell.showNotice(flags, text);
}

void GoBangView::closeGame() {
    m_shell.leave();
}

void GoBangView::CloseGameViewWnd() {
    // Makes a repeated close harmless.
    if (m_shell.closing()) return;
    // Closing may release the last other reference to this view; this one keeps it alive until the
    // method returns.
    engine::Ref<GoBangView> keep(this);
    CGameLogic::destroyInstance();
    // These are plain pointers to child nodes, so they are dropped before the shell takes the view
    // down.
    m_stones.clear();
    m_gameOver = nullptr;
    m_manual = nullptr;
    m_shell.close(this);
}

// --- players ---

void GoBangView::ShowPlayerInfo(IClientUserItem* user, std::uint16_t seat) {
    if (user) panelOf(seat).show(*user);
}

void GoBangView::HidePlayerInfo(std::uint16_t seat) {
    panelOf(seat).hide();
}

void GoBangView::SetPlayerReady(std::uint16_t seat, bool ready) {
    // When the panel reports false, neither the ready flag nor the clock is touched.
    if (!panelOf(seat).setReady(ready)) return;
    if (seat == kOwnSeat) m_isReady = ready;
    // A ready player no longer needs the countdown, so the clock goes to zero.
    if (ready) SetMoveTimer(seat, 0);
}

// Swaps the ready button for the three play buttons, or back. The visibility of the play buttons
// also serves closeQuestion and dismissFee as the sign that a game is running.
void GoBangView::setGameStatus(int status) {
    m_status = status;
    const bool playing = status == kViewPlaying;
    if (m_buttons[kButtonReady]) m_buttons[kButtonReady]->setVisible(!playing);
    for (const int tag : {kButtonRegret, kButtonPeace, kButtonGiveUp}) {
        engine::ui::Button* button = m_buttons[std::size_t(tag)];
        if (!button) continue;
        button->setVisible(playing);
        if (playing) popIn(button);
    }
    if (!playing) {
        m_offline.hide();
        return;
    }
    // There is nothing to take back at the start; the player's first own stone enables this button
    // in PlaceChess.
    setButtonEnabled(kButtonRegret, false);
    setButtonEnabled(kButtonPeace, true);
    m_peaceAllowed = true;
}

void GoBangView::popIn(engine::Node* node) {
    // A pop still running would go on scaling the node against the new one. The whole effect takes
    // 0.4 + 0.2 + 0.1 + 0.1 = 0.8 seconds.
    node->stopAllActions();
    node->setScale(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.2f, 1.2f),
                                             engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f)));
}

void GoBangView::setButtonEnabled(int tag, bool on) {
    if (engine::ui::Button* button = m_buttons[std::size_t(tag)]) {
        button->setEnabled(on);
        button->setBright(on);
    }
}

// A seat that is neither of the two leaves both panels white.
void GoBangView::SetBlackChessUer(std::uint16_t seat) {
    for (const std::uint16_t each : {kOpponentSeat, kOwnSeat})
        panelOf(each).setColour(each == seat ? kBlackStone : kWhiteStone);
}

void GoBangView::SetCurrentPlayer(std::uint16_t seat) {
    m_currentPlayer = seat;
    for (const std::uint16_t each : {kOpponentSeat, kOwnSeat})
        panelOf(each).setMoving(each == seat);
    // The turn coming back means the server has moved on, so the player may place at once without
    // waiting out the tap guard.
    if (seat == kOwnSeat) m_placeChessInterval = 0;
}

void GoBangView::SetGameTimer(std::uint16_t seat, int seconds) {
    panelOf(seat).setGameTime(seconds);
}

void GoBangView::SetMoveTimer(std::uint16_t seat, int seconds) {
    panelOf(seat).setMoveTime(seconds);
}

void GoBangView::MoveTimeReduceSchedule() {
    for (const std::uint16_t seat : {kOwnSeat, kOpponentSeat}) {
        // With a current player only that seat's clock runs; with kNoChair, as before a game, both
        // do.
        if (m_currentPlayer != seat && m_currentPlayer != kNoChair) continue;
        PlayerPanel& panel = panelOf(seat);
        if (!panel.tickMove()) {
            // A player who does not press ready in time leaves the table; the opponent's clock does nothing.
            if (seat == kOwnSeat && m_status == kViewFree && !m_isReady) {
                if (CGameFrameEngine* game = frameEngine()) game->CloseGame();
                // Closing the game can take this view down, so nothing of it is touched
                // afterwards.
                return;
            }
            continue;
        }
        if (panel.inLastSeconds()) playSound("gobang_musicClockWarning.mp3");
    }
    // From 10 this reaches 0 after ten ticks, unless the turn returning to the player clears it
    // sooner.
    if (m_placeChessInterval > 0) --m_placeChessInterval;
}

// --- the board ---

bool GoBangView::onBoardTouchBegan(engine::Vec2 location) {
    engine::log::debug("{}, x:{}, y:{}", "onTouchBegan", location.x, location.y);
    // The turn and the status are tested here alone; onBoardTouchEnded does not repeat the test.
    return m_status == kViewPlaying && m_currentPlayer == kOwnSeat;
}

void GoBangView::onBoardTouchEnded(engine::Vec2 location) {
    constexpr float kHalf = kCell / 2;
    // The grid starts at (448, 1048), with x growing to the right and y downwards. A touch at 448
    // + 3 * kCell and 1048 - 2 * kCell gives the point (3, 2).
    const int x = int(std::lround((location.x - 448.0f) / kCell));
    const int y = int(std::lround((1048.0f - location.y) / kCell));
    // Must come before the casts to uint8_t below, where an x of -1 would turn into 255.
    if (!CGameLogic::onBoard(x, y)) return;
    const engine::Vec2 point = boardPoint(x, y);
    if (std::abs(location.x - point.x) >= kHalf || std::abs(location.y - point.y) >= kHalf) return;
    if (!m_select) return;
    // The first tap on a point only selects it and a second tap on the same point sends the move,
    // which protects against a slip of the finger. The exact comparison works because both
    // positions come from boardPoint.
    if (m_select->getPosition() != point) {
        m_select->setPosition(point);
        return;
    }
    if (m_placeChessInterval != 0 || !CGameLogic::getInstance().isEmpty(std::uint8_t(x), std::uint8_t(y))) return;
    // Set before sending, so further taps cannot send another move while the server's answer is on
    // its way.
    m_placeChessInterval = kTapGuardSeconds;
    const auto move = encodeRecord(CMD_C_PlaceChess{.cbXPos = std::uint8_t(x), .cbYPos = std::uint8_t(y)});
    if (CGameFrameEngine* game = frameEngine()) game->SendSocketData(SUB_C_PLACE_CHESS, move.data(), move.size());
}

void GoBangView::PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour, bool withSound, bool own) {
    auto sprite = engine::Sprite::createWithSpriteFrameName(stonePicture(colour));
    if (sprite) {
        sprite->setPosition(boardPoint(x, y));
        addChild(sprite, kStoneZ);
    }
    // Recorded even when the sprite could not be made, since the number of entries must match the
    // moves in the store for take-backs to work.
    m_stones.push_back({x, y, sprite.get()});
    if (m_redPoint) m_redPoint->setPosition(boardPoint(x, y));
    if (own) {
        // Only a freshly placed own stone gives the right to ask for a take-back.
        m_regretAllowed = true;
        setButtonEnabled(kButtonRegret, true);
    }
    if (withSound) playSwitchedSound("gobang_musicPlaceChess.mp3");
}

// Removes all the stones asked for or none, newest first. With seven placed, a count of 2 removes
// the seventh and the sixth; a count of 8 returns false, and the engine then leaves the store
// unchanged too.
bool GoBangView::RemoveChessSprite(std::size_t count) {
    if (count > m_stones.size()) {
        engine::log::error("RemoveChessSprite: {} stones asked, {} placed", count, m_stones.size());
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (m_stones.back().sprite) m_stones.back().sprite->removeFromParent();
        m_stones.pop_back();
    }
    return true;
}

void GoBangView::SetRedPointByManual(std::optional<tagChessManual> move) {
    // With no move left the mark goes off the board.
    if (m_redPoint) m_redPoint->setPosition(move ? boardPoint(move->cbXPos, move->cbYPos) : kOffBoard);
}

void GoBangView::ResetChessBorad() {
    CGameLogic::getInstance().InitGameLogic();
    for (const Stone& stone : m_stones)
        if (stone.sprite) stone.sprite->removeFromParent();
    m_stones.clear();
    // Also forgets the selected point, so the first tap of the next game selects and does not
    // send.
    if (m_select) m_select->setPosition(kOffBoard);
    if (m_redPoint) m_redPoint->setPosition(kOffBoard);
}

// --- buttons and dialogs ---

void GoBangView::ButtonCallBack(int tag) {
    playSwitchedSound("gobang_musicButton.mp3");
    CGameFrameEngine* game = frameEngine();
    switch (tag) {
    case kButtonExit: ShowTips(kAskExit); break;
    case kButtonRegret:
        if (!m_regretAllowed || !game) break;
        game->SendSocketData(SUB_C_REGRET_REQ);
        showToast("悔棋请求成功!");
        // One request for each own stone: the next one placed allows it again.
        m_regretAllowed = false;
        setButtonEnabled(kButtonRegret, false);
        break;
    case kButtonPeace:
        if (!m_peaceAllowed || !game) break;
        game->SendSocketData(SUB_C_PEACE_REQ);
        showToast("和棋请求成功!");
        // Peace can be asked for once; the next change to the playing status allows it again.
        m_peaceAllowed = false;
        setButtonEnabled(kButtonPeace, false);
        break;
    case kButtonGiveUp:
        if (!game) break;
        game->SendSocketData(SUB_C_GIVEUP);
        showToast("认输请求成功!");
        break;
    case kButtonMusic:
        m_musicEnable = !m_musicEnable;
        CGAudioHelper::getInstance()->setMusicSilence(!m_musicEnable);
        CGAudioHelper::getInstance()->setVoiceSilence(!m_musicEnable);
        // Turning the switch on starts the background music again, which may not have been started
        // at all if the table opened silent.
        if (m_musicEnable) CGAudioHelper::getInstance()->playMusic("gobang_musicBg.mp3", true);
        if (auto* music = m_buttons[kButtonMusic])
            music->loadTextureNormal(m_musicEnable ? "gobang_MusicOpen.png" : "gobang_MusicClose.png");
        break;
    case kButtonManual:
        if (!m_manual) break;
        m_manual->setVisible(true);
        m_manual->RefreshList();
        popIn(m_manual);
        break;
    case kButtonReady:
        if (!game) break;
        game->SendUserReady(nullptr, 0);
        // Hidden at once so that ready is not sent twice. m_isReady changes only when the player's
        // status comes back through SetPlayerReady.
        if (m_buttons[kButtonReady]) m_buttons[kButtonReady]->setVisible(false);
        break;
    default: break;
    }
}

void GoBangView::ShowTips(DialogKind kind) {
    m_question.ask(kind);
}

void GoBangView::ShowTeach(DialogKind kind, Score fee) {
    m_fee.show(kind, fee);
}

void GoBangView::closeQuestion() {
    // Goes by the peace button's visibility, so outside a running game an open question, such as
    // the one about leaving, stays.
    if (m_buttons[kButtonPeace] && m_buttons[kButtonPeace]->isVisible()) DialogButtonCallBack(kCloseQuestionTag);
}

void GoBangView::dismissFee() {
    // Goes through the cancel tag instead of hiding the dialog directly, so a proposal still
    // waiting for an answer is refused and the server is told.
    if (m_buttons[kButtonGiveUp] && m_buttons[kButtonGiveUp]->isVisible() && m_fee.shown())
        DialogButtonCallBack(FeeDialog::kCancelTag);
}

void GoBangView::sendAnswer(std::uint16_t sub, bool agree) {
    const auto answer = encodeRecord(CMD_C_Answer{.cbAgree = std::uint8_t(agree ? 1 : 0)});
    if (CGameFrameEngine* game = frameEngine()) game->SendSocketData(sub, answer.data(), answer.size());
}

void GoBangView::DialogButtonCallBack(int tag) {
    switch (tag) {
    case kCloseQuestionTag: m_question.hide(); break;
    case FeeDialog::kCancelTag:
        // Only the player answering a proposal has something to refuse; a proposer who cancels
        // just closes the dialog.
        if (m_fee.kind() == kAnswerFee) sendAnswer(SUB_C_ANSWER_SCORE, false);
        m_fee.hide();
        break;
    case kProposeFee: {
        const auto message = encodeRecord(CMD_C_SetScore{.lScore = m_fee.fee()});
        if (CGameFrameEngine* game = frameEngine())
            game->SendSocketData(SUB_C_SET_SCORE, message.data(), message.size());
        m_fee.hide();
        // Blocks the proposer with the waiting question until OnSubSetScoreResult closes it.
        ShowTips(kWaitForFee);
        break;
    }
    case kAnswerFee:
        m_fee.hide();
        sendAnswer(SUB_C_ANSWER_SCORE, true);
        break;
    case kAskExit:
    case kWaitForFee:
        // Leaving counts as giving up, as the question says.
        closeGame();
        break;
    case kAskRegret:
    case kAskRegret + 1:
        // The no button carries the kind plus one, so only the bare kind counts as agreement. The
        // number after kAskRegret and after kAskPeace must therefore stay free of other tags.
        sendAnswer(SUB_C_REGRET_ANSWER, tag == kAskRegret);
        m_question.hide();
        break;
    case kAskPeace:
    case kAskPeace + 1:
        sendAnswer(SUB_C_PEACE_ANSWER, tag == kAskPeace);
        m_question.hide();
        break;
    default: break;
    }
}

// --- the end, the offline countdown, sounds ---

void GoBangView::ShowGameOver(GameResult result, Score ownChange, Score opponentChange) {
    // Panel 0 is the player's own and panel 1 the opponent's, the reverse of the seat numbers,
    // where the player is 1. The names, faces and changes must all keep this order.
    const std::array<Score, 2> changes{ownChange, opponentChange};
    if (m_gameOver)
        m_gameOver->ShowResult(result, {m_panels[0].face(), m_panels[1].face()},
                               {m_panels[0].name(), m_panels[1].name()}, changes);
    for (std::size_t n = 0; n < 2; ++n)
        m_panels[n].addToScore(changes[n]);
}

void GoBangView::OnOfflineCountTime(bool offline, int seconds) {
    if (!offline) {
        m_offline.hide();
        // The schedule is removed by its name, so this must match the name used below; the move
        // clock runs under another and goes on.
        unschedule("gobang.offline");
        return;
    }
    m_offline.start(seconds);
    schedule("gobang.offline", engine::Timing::every(1.0f), [this](float) { m_offline.tick(); });
}

void GoBangView::playSound(std::string_view file) {
    // Called directly for the start, result, refusal and clock warning sounds, which do not look
    // at m_musicEnable.
    CGAudioHelper::getInstance()->playVoice(file);
}

void GoBangView::playSwitchedSound(std::string_view file) {
    // The button and the stone sounds follow the table's own switch as well as the audio service's.
    if (m_musicEnable) playSound(file);
}

void GoBangView::showToast(std::string_view text) {
    // A newer note takes the older one's place: several in quick succession would otherwise lie one over the other.
    ShowTextUntil::getInstance()->replaceText(text, kToastSize, kToastSeconds);
}

} // namespace GOBANG
