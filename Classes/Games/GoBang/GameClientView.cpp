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
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Room/IClientKernel.h"
#include "libQuenmarix/Storage/UserRecords.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace GOBANG {
namespace {

constexpr float kToastSize = 35;
constexpr float kToastSeconds = 2;
constexpr int kFaces = 12;
constexpr int kTapGuardSeconds = 10;
constexpr engine::Vec2 kOffBoard{-100, -100};
constexpr engine::Color kRed{230, 40, 40};
constexpr int kDialogZ = 50;
constexpr int kManualZ = 40;
constexpr int kGameOverZ = 45;
constexpr int kStoneZ = 10;
constexpr int kMarkZ = 11;
constexpr const char* kExitQuestion = "强行退出视为认输, 您确定要退出吗?";
constexpr std::array<const char*, kButtonCount> kButtonNames{"btnExit",   "btn_regret",      "btn_peace", "btn_lost",
                                                             "btn_music", "btn_chessMenual", "btn_ready"};
constexpr int kFeeCancelTag = 1;
constexpr int kCloseQuestionTag = 0;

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

const char* stonePicture(std::uint8_t colour) {
    return colour == kBlackStone ? "gobang_black.png" : "gobang_white.png";
}

/// Keeps the view alive while the engine holds it.
class ViewHandle final : public IGameClientView {
public:
    explicit ViewHandle(engine::Ref<GoBangView> view) : m_view(std::move(view)) {}
    GoBangView* view() const { return m_view.get(); }

    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void setRealChair(std::uint16_t chair) override { m_view->setRealChair(chair); }
    void ShowPlayerInfo(IClientUserItem* user, std::uint16_t seat) override { m_view->ShowPlayerInfo(user, seat); }
    void HidePlayerInfo(std::uint16_t seat) override { m_view->HidePlayerInfo(seat); }
    void SetPlayerReady(std::uint16_t seat, bool ready) override { m_view->SetPlayerReady(seat, ready); }
    void setGameStatus(int status) override { m_view->setGameStatus(status); }
    void SetBlackChessUer(std::uint16_t seat) override { m_view->SetBlackChessUer(seat); }
    void SetCurrentPlayer(std::uint16_t seat) override { m_view->SetCurrentPlayer(seat); }
    void SetGameTimer(std::uint16_t seat, int seconds) override { m_view->SetGameTimer(seat, seconds); }
    void SetMoveTimer(std::uint16_t seat, int seconds) override { m_view->SetMoveTimer(seat, seconds); }
    void PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour, bool withSound, bool own) override {
        m_view->PlaceChess(x, y, colour, withSound, own);
    }
    bool RemoveChessSprite(std::size_t count) override { return m_view->RemoveChessSprite(count); }
    void SetRedPointByManual(std::optional<tagChessManual> move) override { m_view->SetRedPointByManual(move); }
    void ResetChessBorad() override { m_view->ResetChessBorad(); }
    void ShowTips(DialogKind kind) override { m_view->ShowTips(kind); }
    void ShowTeach(DialogKind kind, Score fee) override { m_view->ShowTeach(kind, fee); }
    void closeQuestion() override { m_view->closeQuestion(); }
    void dismissFee() override { m_view->dismissFee(); }
    void ShowGameOver(GameResult result, Score own, Score opponent) override {
        m_view->ShowGameOver(result, own, opponent);
    }
    void OnOfflineCountTime(bool offline, int seconds) override { m_view->OnOfflineCountTime(offline, seconds); }
    void playSound(std::string_view file) override { m_view->playSound(file); }
    void showToast(std::string_view text) override { m_view->showToast(text); }

private:
    engine::Ref<GoBangView> m_view;
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return std::make_unique<ViewHandle>(GoBangView::create());
}

GoBangView* viewOf(IGameClientView& handle) {
    if (auto* wrapped = dynamic_cast<ViewHandle*>(&handle)) return wrapped->view();
    return dynamic_cast<GoBangView*>(&handle);
}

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
    for (std::size_t n = 0; n < 2 && m_main; ++n) {
        Panel& panel = m_panels[n];
        const std::string base = fmt::format("Player{}", n + 1);
        panel.root = m_main->getChildByName(base);
        if (panel.root) {
            panel.head = panel.root->getChildByName<engine::Sprite>(base + "_head");
            panel.name = panel.root->getChildByName<engine::ui::Text>(base + "NickName");
            panel.score = panel.root->getChildByName<engine::ui::Text>(base + "Score");
            panel.chess = panel.root->getChildByName<engine::Sprite>(base + "Chess");
            panel.chessText = panel.root->getChildByName<engine::ui::Text>(base + "ChessText");
            panel.ready = panel.root->getChildByName(base + "_ready");
            panel.root->setVisible(false);
            if (panel.ready) panel.ready->setVisible(false);
        }
        const std::string strip = fmt::format("scrollPlayer{}", n + 1);
        if (engine::Node* timer = m_main->getChildByName(strip)) {
            panel.gameTime = timer->getChildByName<engine::ui::Text>(strip + "_time");
            panel.moveTime = timer->getChildByName<engine::ui::Text>(strip + "_move");
        }
    }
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
    if (m_main) {
        if (auto* offline = m_main->getChildByName<engine::ui::Text>("PlayerOutLineTime")) {
            engine::Ref<engine::Node> keep(offline);
            const engine::Vec2 at = offline->convertToWorldSpace({0, 0});
            offline->removeFromParent();
            offline->setPosition(at + engine::Vec2{offline->getContentSize().width * offline->getAnchorPoint().x,
                                                   offline->getContentSize().height * offline->getAnchorPoint().y});
            addChild(offline, kMarkZ);
            offline->setVisible(false);
            m_offline = offline;
        }
    }

    if (auto manual = GoBangManualScene::create()) {
        m_manual = manual.get();
        manual->setVisible(false);
        addChild(manual, kManualZ);
    }
    const auto bindDialogButton = [this](engine::ui::Button* button) {
        if (!button) return;
        button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) DialogButtonCallBack(sender->getTag());
        });
    };
    if (auto dialog = engine::ui::loadLayout("GoBangDialogHelper.csb")) {
        m_dialog = dialog.get();
        dialog->setVisible(false);
        addChild(dialog, kDialogZ);
        if (engine::Node* background = dialog->getChildByName("dialogBg")) {
            m_dialogText = background->getChildByName<engine::ui::Text>("dialogText");
            m_dialogSure = background->getChildByName<engine::ui::Button>("buttonSure");
            m_dialogCancel = background->getChildByName<engine::ui::Button>("buttonCancle");
        }
        bindDialogButton(m_dialogSure);
        bindDialogButton(m_dialogCancel);
    }
    if (auto teach = engine::ui::loadLayout("GoBangTeachScene.csb")) {
        m_teach = teach.get();
        teach->setVisible(false);
        addChild(teach, kDialogZ);
        if (engine::Node* background = teach->getChildByName("teachBg")) {
            m_teachTitle = background->getChildByName<engine::ui::Text>("teachSetText1");
            m_teachField = background->getChildByName<engine::ui::TextField>("teachTextField");
            m_teachSure = background->getChildByName<engine::ui::Button>("buttonSure");
            auto* cancel = background->getChildByName<engine::ui::Button>("buttonCancel");
            if (cancel) cancel->setTag(kFeeCancelTag);
            bindDialogButton(m_teachSure);
            bindDialogButton(cancel);
        }
    }
    if (auto over = GoBangGameOver::create()) {
        m_gameOver = over.get();
        over->setVisible(false);
        over->setConfirm([this] { ResetChessBorad(); });
        addChild(over, kGameOverZ);
    }
    schedule("gobang.move", engine::Timing::every(1.0f), [this](float) { MoveTimeReduceSchedule(); });
}

void GoBangView::CreateGameScene(int flag) {
    if (getParent() || flag != 0) return;
    m_shell.enter(this);
    if (m_musicEnable) CGAudioHelper::getInstance()->playMusic("gobang_musicBg.mp3", true);
}

void GoBangView::onEnter() {
    engine::Layer::onEnter();
    auto touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch& touch) { return onBoardTouchBegan(touch.location); };
    touches->onTouchEnded = [this](const engine::Touch& touch) { onBoardTouchEnded(touch.location); };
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
    if (m_shell.closing()) return;
    engine::Ref<GoBangView> keep(this);
    CGameLogic::destroyInstance();
    m_stones.clear();
    m_gameOver = nullptr;
    m_manual = nullptr;
    m_shell.close(this);
}

// --- players ---

void GoBangView::ShowPlayerInfo(IClientUserItem* user, std::uint16_t seat) {
    if (!user) return;
    Panel& panel = panelOf(seat);
    const int face = int(user->GetFaceID() % kFaces);
    panel.face = face + 1;
    if (panel.root) panel.root->setVisible(true);
    if (panel.head) panel.head->setTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", panel.face));
    if (panel.name) panel.name->setString(user->GetNickName());
    if (panel.score) panel.score->setString(fmt::format("{}", user->GetUserScore()));
}

void GoBangView::HidePlayerInfo(std::uint16_t seat) {
    Panel& panel = panelOf(seat);
    if (panel.root) panel.root->setVisible(false);
}

void GoBangView::SetPlayerReady(std::uint16_t seat, bool ready) {
    Panel& panel = panelOf(seat);
    if (!panel.ready || panel.ready->isVisible() == ready) return;
    panel.ready->setVisible(ready);
    if (seat == kOwnSeat) m_isReady = ready;
    if (ready) SetMoveTimer(seat, 0);
}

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
        if (m_offline) m_offline->setVisible(false);
        return;
    }
    setButtonEnabled(kButtonRegret, false);
    setButtonEnabled(kButtonPeace, true);
    m_peaceAllowed = true;
}

void GoBangView::popIn(engine::Node* node) {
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

void GoBangView::SetBlackChessUer(std::uint16_t seat) {
    for (const std::uint16_t each : {kOpponentSeat, kOwnSeat}) {
        Panel& panel = panelOf(each);
        const bool black = each == seat;
        panel.colour = black ? kBlackStone : kWhiteStone;
        if (panel.chess) panel.chess->setSpriteFrame(stonePicture(std::uint8_t(panel.colour)));
        if (panel.chessText) panel.chessText->setString(black ? "黑棋" : "白棋");
    }
}

void GoBangView::SetCurrentPlayer(std::uint16_t seat) {
    m_currentPlayer = seat;
    for (const std::uint16_t each : {kOpponentSeat, kOwnSeat}) {
        Panel& panel = panelOf(each);
        const bool moving = each == seat;
        if (panel.root) panel.root->setScale(moving ? 1.1f : 1.0f);
        if (panel.moveTime) panel.moveTime->setTextColor(moving ? kRed : engine::kBlack);
    }
    if (seat == kOwnSeat) m_placeChessInterval = 0;
}

void GoBangView::showTime(engine::ui::Text* label, int minutes, int seconds) {
    if (label) label->setString(fmt::format("{:02d} : {:02d}", minutes, seconds));
}

void GoBangView::SetGameTimer(std::uint16_t seat, int seconds) {
    Panel& panel = panelOf(seat);
    panel.gameMinutes = seconds / 60;
    panel.gameSeconds = seconds % 60;
    showTime(panel.gameTime, panel.gameMinutes, panel.gameSeconds);
}

void GoBangView::SetMoveTimer(std::uint16_t seat, int seconds) {
    Panel& panel = panelOf(seat);
    panel.moveMinutes = seconds / 60;
    panel.moveSeconds = seconds % 60;
    showTime(panel.moveTime, panel.moveMinutes, panel.moveSeconds);
}

void GoBangView::MoveTimeReduceSchedule() {
    for (const std::uint16_t seat : {kOwnSeat, kOpponentSeat}) {
        if (m_currentPlayer != seat && m_currentPlayer != kNoChair) continue;
        Panel& panel = panelOf(seat);
        if (panel.moveSeconds > 0) {
            --panel.moveSeconds;
        } else if (panel.moveMinutes > 0) {
            --panel.moveMinutes;
            panel.moveSeconds = 59;
        } else {
            // A player who does not press ready in time leaves the table; the opponent's clock does nothing.
            if (seat == kOwnSeat && m_status == kViewFree && !m_isReady) {
                if (CGameFrameEngine* game = frameEngine()) game->CloseGame();
                return;
            }
            continue;
        }
        showTime(panel.moveTime, panel.moveMinutes, panel.moveSeconds);
        if (panel.moveMinutes == 0 && panel.moveSeconds <= 9) playSound("gobang_musicClockWarning.mp3");
    }
    if (m_placeChessInterval > 0) --m_placeChessInterval;
}

// --- the board ---

bool GoBangView::onBoardTouchBegan(engine::Vec2 location) {
    engine::log::debug("{}, x:{}, y:{}", "onTouchBegan", location.x, location.y);
    return m_status == kViewPlaying && m_currentPlayer == kOwnSeat;
}

void GoBangView::onBoardTouchEnded(engine::Vec2 location) {
    constexpr float kHalf = kCell / 2;
    const int x = int(std::lround((location.x - 448.0f) / kCell));
    const int y = int(std::lround((1048.0f - location.y) / kCell));
    if (!CGameLogic::onBoard(x, y)) return;
    const engine::Vec2 point = boardPoint(x, y);
    if (std::abs(location.x - point.x) >= kHalf || std::abs(location.y - point.y) >= kHalf) return;
    if (!m_select) return;
    if (m_select->getPosition() != point) {
        m_select->setPosition(point);
        return;
    }
    if (m_placeChessInterval != 0 || !CGameLogic::getInstance().isEmpty(std::uint8_t(x), std::uint8_t(y))) return;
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
    m_stones.push_back({x, y, sprite.get()});
    if (m_redPoint) m_redPoint->setPosition(boardPoint(x, y));
    if (own) {
        m_regretAllowed = true;
        setButtonEnabled(kButtonRegret, true);
    }
    if (withSound) playSwitchedSound("gobang_musicPlaceChess.mp3");
}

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
    if (m_redPoint) m_redPoint->setPosition(move ? boardPoint(move->cbXPos, move->cbYPos) : kOffBoard);
}

void GoBangView::ResetChessBorad() {
    CGameLogic::getInstance().InitGameLogic();
    for (const Stone& stone : m_stones)
        if (stone.sprite) stone.sprite->removeFromParent();
    m_stones.clear();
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
        m_regretAllowed = false;
        setButtonEnabled(kButtonRegret, false);
        break;
    case kButtonPeace:
        if (!m_peaceAllowed || !game) break;
        game->SendSocketData(SUB_C_PEACE_REQ);
        showToast("和棋请求成功!");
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
        if (m_buttons[kButtonReady]) m_buttons[kButtonReady]->setVisible(false);
        break;
    default: break;
    }
}

void GoBangView::ShowTips(DialogKind kind) {
    if (!m_dialog) return;
    m_dialog->setVisible(true);
    if (m_dialogSure) {
        m_dialogSure->setEnabled(true);
        m_dialogSure->setBright(true);
    }
    const auto ask = [this](const char* text, int yes, int no) {
        if (m_dialogText) m_dialogText->setString(text);
        if (m_dialogSure) m_dialogSure->setTag(yes);
        if (m_dialogCancel) m_dialogCancel->setTag(no);
    };
    switch (kind) {
    case kAskExit: ask(kExitQuestion, kAskExit, kCloseQuestionTag); break;
    case kWaitForFee:
        ask("等待规则约定..", kWaitForFee, kWaitForFee);
        if (m_dialogSure) {
            m_dialogSure->setEnabled(false);
            m_dialogSure->setBright(false);
        }
        break;
    case kAskRegret: ask("对家请求\"悔棋\"你是否同意?", kAskRegret, kAskRegret + 1); break;
    case kAskPeace: ask("对家请求\"和棋\"你是否同意?", kAskPeace, kAskPeace + 1); break;
    default: break;
    }
}

void GoBangView::ShowTeach(DialogKind kind, Score fee) {
    if (!m_teach) return;
    m_teach->setVisible(true);
    if (m_teachSure) m_teachSure->setTag(kind);
    if (m_teachField) {
        m_teachField->setString(fmt::format("{}", fee));
        m_teachField->setTouchEnabled(kind == kProposeFee);
    }
    if (m_teachTitle) m_teachTitle->setString(kind == kProposeFee ? "您设置了教导费" : "对家设置了教导费");
}

void GoBangView::closeQuestion() {
    if (m_buttons[kButtonPeace] && m_buttons[kButtonPeace]->isVisible()) DialogButtonCallBack(kCloseQuestionTag);
}

void GoBangView::dismissFee() {
    if (m_buttons[kButtonGiveUp] && m_buttons[kButtonGiveUp]->isVisible() && m_teach && m_teach->isVisible())
        DialogButtonCallBack(kFeeCancelTag);
}

void GoBangView::sendAnswer(std::uint16_t sub, bool agree) {
    const auto answer = encodeRecord(CMD_C_Answer{.cbAgree = std::uint8_t(agree ? 1 : 0)});
    if (CGameFrameEngine* game = frameEngine()) game->SendSocketData(sub, answer.data(), answer.size());
}

void GoBangView::DialogButtonCallBack(int tag) {
    switch (tag) {
    case kCloseQuestionTag:
        if (m_dialog) m_dialog->setVisible(false);
        break;
    case kFeeCancelTag:
        if (m_teachSure && m_teachSure->getTag() == kAnswerFee) sendAnswer(SUB_C_ANSWER_SCORE, false);
        if (m_teach) m_teach->setVisible(false);
        break;
    case kProposeFee: {
        Score fee = 0;
        if (m_teachField) {
            const std::string& text = m_teachField->getString();
            std::from_chars(text.data(), text.data() + text.size(), fee);
        }
        const auto message = encodeRecord(CMD_C_SetScore{.lScore = fee});
        if (CGameFrameEngine* game = frameEngine())
            game->SendSocketData(SUB_C_SET_SCORE, message.data(), message.size());
        if (m_teach) m_teach->setVisible(false);
        ShowTips(kWaitForFee);
        break;
    }
    case kAnswerFee:
        if (m_teach) m_teach->setVisible(false);
        sendAnswer(SUB_C_ANSWER_SCORE, true);
        break;
    case kAskExit:
    case kWaitForFee:
        // Leaving counts as giving up, as the question says.
        closeGame();
        break;
    case kAskRegret:
    case kAskRegret + 1:
        sendAnswer(SUB_C_REGRET_ANSWER, tag == kAskRegret);
        if (m_dialog) m_dialog->setVisible(false);
        break;
    case kAskPeace:
    case kAskPeace + 1:
        sendAnswer(SUB_C_PEACE_ANSWER, tag == kAskPeace);
        if (m_dialog) m_dialog->setVisible(false);
        break;
    default: break;
    }
}

// --- the end, the offline countdown, sounds ---

void GoBangView::ShowGameOver(GameResult result, Score ownChange, Score opponentChange) {
    const std::array<Score, 2> changes{ownChange, opponentChange};
    if (m_gameOver) {
        std::array<std::string, 2> names;
        for (std::size_t n = 0; n < 2; ++n)
            if (m_panels[n].name) names[n] = m_panels[n].name->getString();
        m_gameOver->ShowResult(result, {m_panels[0].face, m_panels[1].face}, names, changes);
    }
    for (std::size_t n = 0; n < 2; ++n) {
        Panel& panel = m_panels[n];
        if (panel.score) {
            Score shown = 0;
            const std::string& text = panel.score->getString();
            std::from_chars(text.data(), text.data() + text.size(), shown);
            panel.score->setString(fmt::format("{}", shown + changes[n]));
        }
        if (panel.moveTime) panel.moveTime->setTextColor(engine::kBlack);
    }
}

void GoBangView::OnOfflineCountTime(bool offline, int seconds) {
    if (!offline) {
        if (m_offline) m_offline->setVisible(false);
        unschedule("gobang.offline");
        return;
    }
    m_offlineSeconds = seconds;
    if (m_offline) {
        m_offline->setVisible(true);
        m_offline->setString(fmt::format("对家离线倒计时{}", m_offlineSeconds));
    }
    schedule("gobang.offline", engine::Timing::every(1.0f), [this](float) { LeftTimeReduceSchedule(); });
}

void GoBangView::LeftTimeReduceSchedule() {
    if (m_offlineSeconds > 0) --m_offlineSeconds;
    if (m_offline) m_offline->setString(fmt::format("对家离线倒计时{}", m_offlineSeconds));
}

void GoBangView::playSound(std::string_view file) {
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
