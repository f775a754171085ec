/*
 * Draws the reel screen and leads each round through its stages. A spin goes out through the
 * engine; when the grid arrives, revealGrid uncovers the cells, ScrollingComplete shows the
 * winning lines one at a time, PayLineShowComplete plays them together, and GameEndLogic opens the
 * bonus, offers the win or frees the start button. The stages are linked by clip completions and
 * named timers. The machine in the engine holds the figures, while this class keeps the lines
 * still to show, the raised cells and the pointers to the side games.
 */
#include "Classes/Games/SlotMachine/GameClientView.h"

#include "Classes/Games/SlotMachine/BonusLayer.h"
#include "Classes/Games/SlotMachine/DiceLayer.h"
#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "Classes/Games/SlotMachine/HelpLayer.h"
#include "Classes/Games/SlotMachine/IconClips.h"
#include "Classes/Kit/ScreenHandle.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/SkeletonCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <fmt/format.h>

#include <algorithm>

namespace DAVUDAVOREV {
namespace {

constexpr float kToastSize = 35;
constexpr float kLineSeconds = 0.5f;
constexpr float kRevealStep = 0.1f;
constexpr float kShortestWinShow = 2;
constexpr float kTileScale = 1.3f;
constexpr float kFirstTileY = 570;
constexpr float kMaskSeconds = 0.2f;
const char* const kWinFrame = "DavudAvorevShakeKuang/DavudAvorevShakeKuang.ExportJson";
const char* const kMusic = "DavudAvorevSound/DavudAvorevSound_bg.mp3";
const char* const kStartTips = "请开始游戏!";
/// The z order on the root: the grey cells, a line's picture, its raised cells and their frames, the panels.
constexpr int kLineZ = 20;
constexpr int kRaisedZ = 21;
constexpr int kFrameZ = 22;
constexpr int kWinPanelZ = 30;
constexpr int kSideGameZ = 40;
constexpr int kHelpZ = 50;

// Indexed by the button's tag, which is also what ButtonCallBack receives.
constexpr std::array<const char*, kButtonCount> kButtonNames{
    "Button_Auto",   "Button_Bibei", "Button_Start", "Button_Help",       "Button_Music",
    "Button_Return", "Button_add",   "Button_sub",   "Button_add_single", "Button_sub_single"};

// Passes the engine's calls on to the screen, so that the engine knows only the interface.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, SHZClientView> {
public:
    using ScreenHandle::ScreenHandle;

    void bind(CGameClientEngine& engine) override { m_view->bind(engine); }
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void sceneTaken() override { m_view->sceneTaken(); }
    void revealGrid() override { m_view->revealGrid(); }
    void openDice() override { m_view->openDice(); }
    void drawBonus() override { m_view->drawBonus(); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

SHZClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

engine::Ref<SHZClientView> SHZClientView::create() {
    auto view = engine::make<SHZClientView>();
    view->init();
    return view;
}

SHZClientView::SHZClientView()
    : m_shell({.messageBarPosition = {kDesign.width * 0.25f, kDesign.height * 0.85f},
               .exitQuestion = "是否退出游戏?",
               .closingNoticeBit = 0,
               .notices = TableShellOptions::Notices::ByBits}) {}

SHZClientView::~SHZClientView() = default;

void SHZClientView::init() {
    setContentSize(kDesign);
    // Must precede loadScene, which picks the music button's picture by this setting.
    setMusicOn(!CGAudioHelper::getInstance()->getVoiceSilence());
    CGAudioHelper::getInstance()->stopAll();
    // Registered before any round, as addWinFrame builds its armature from this file.
    engine::skeletons().addFile(kWinFrame);
    loadScene();
    refreshTexts();
    SetButtonEnable(kButtonDouble, false);
    // Built once and kept hidden; the double button only enters it again. The bonus layer, by
    // contrast, is made anew for each bonus game.
    if (auto dice = SHZClientGame2::create(this)) {
        dice->setVisible(false);
        m_dice = dice.get();
        addChild(dice, kSideGameZ);
    }
    schedule("slot.tips", engine::Timing::every(0.5f), [this](float) { ChangeTipsSchedule(); });
    schedule("slot.scroll", engine::Timing::everyFrame(), [this](float) { ScrollBgMove(); });
}

void SHZClientView::loadScene() {
    auto root = engine::ui::loadLayout("DavudAvorevMainScene.csb");
    if (!root) return;
    m_root = root.get();
    addChild(root, 0);
    m_cellPanel = root->getChildByName("Panel_Anim");
    for (std::size_t row = 0; row < kRows; ++row)
        for (std::size_t column = 0; column < kColumns; ++column) {
            // Rows and columns count from 1 in the layout: row 0, column 2 is "ArmatureNode13".
            engine::Node* cell = m_cellPanel
                                     ? m_cellPanel->getChildByName(fmt::format("ArmatureNode{}{}", row + 1, column + 1))
                                     : nullptr;
            m_cells[row][column] = cell;
            if (auto* armature = dynamic_cast<engine::Armature*>(cell)) {
                // The end of a cell's clip is what drives the reveal. The callback fires for any
                // clip, so onRevealDone sorts out the others.
                armature->getAnimation()->setMovementEventCallFunc(
                    *this,
                    [this](engine::Armature* which, engine::MovementEventType type, const std::string& movement) {
                        if (type == engine::MovementEventType::Complete) onRevealDone(which, movement);
                    });
            }
            // Until the first grid arrives the cells show a still wild.
            PlayAnimation(int(row), int(column), kArmatureStill, kWild);
        }
    engine::Node* bar = root->getChildByName("MainBg");
    if (bar) {
        m_gold = bar->getChildByName<engine::ui::Text>("Text_Gold");
        m_lineCount = bar->getChildByName<engine::ui::Text>("Text_ThreadNum");
        m_totalBet = bar->getChildByName<engine::ui::Text>("Text_TotalPlace");
        m_lineBet = bar->getChildByName<engine::ui::Text>("Text_Place");
        m_tips = bar->getChildByName<engine::ui::Text>("Text_Tips");
        m_autoSign = bar->getChildByName<engine::Sprite>("Sprite_Auto");
        for (int tag = 0; tag < kButtonCount; ++tag) {
            auto* button = bar->getChildByName<engine::ui::Button>(kButtonNames[std::size_t(tag)]);
            m_buttons[std::size_t(tag)] = button;
            if (!button) continue;
            button->addTouchEventListener([this, tag](engine::ui::Widget*, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Ended) ButtonCallBack(tag);
            });
        }
    }
    if (m_tips) m_tips->runAction(engine::RepeatForever::create(engine::Blink::create(2, 1)));
    if (m_buttons[kButtonMusic] && !musicOn())
        m_buttons[kButtonMusic]->loadTextureNormal("DavudAvorev_BtnMusicDisable.png");
    m_winPanel = root->getChildByName("Panel_Win");
    if (m_winPanel) {
        m_winPanel->setVisible(false);
        m_winPanel->setLocalZOrder(kWinPanelZ);
        m_winAtlas = m_winPanel->getChildByName<engine::ui::TextAtlas>("WinAtlas");
        if (auto* panel = dynamic_cast<engine::ui::Widget*>(m_winPanel))
            panel->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Ended) WinPanelCallBack();
            });
    }
    buildScroll();
}

void SHZClientView::buildScroll() {
    m_scroll.build(m_root->getChildByName("Panel_Scroll"), m_root, {350, 655, 960, 1265, 1570}, kFirstTileY,
                   kTileScale);
}

void SHZClientView::ScrollBgMove() {
    m_scroll.move(kScrollSpeed, kScrollSpeed / 2);
}

bool SHZClientView::CreateGameViewWnd() {
    CreateGameScene(0);
    return CGameFrameView::CreateGameViewWnd();
}

void SHZClientView::CreateGameScene(int flag) {
    // A view that already has a parent is on screen, so a second call neither enters it again nor
    // restarts the music.
    if (getParent() || flag != 0) return;
    m_shell.enter(this);
    if (musicOn()) CGAudioHelper::getInstance()->playMusic(kMusic, true);
}

void SHZClientView::onEnter() {
    engine::Layer::onEnter();
    m_shell.listenForBack(this);
}

void SHZClientView::OnNotifyMsg(std::uint16_t type, std::string_view text) {
    CGameFrameView::OnNotifyMsg(type, text);
    // A notice with this bit neither shows nor closes the game.
    if (type & 0x200) return;
    m_shell.showNotice(type, text);
}

// The lists and side-game pointers are emptied before the shell closes the view, so that a late
// openDice or drawBonus finds null and does nothing.
void SHZClientView::CloseGameViewWnd() {
    m_lines.clear();
    m_shownLines.clear();
    m_raised.clear();
    m_dice = nullptr;
    m_bonus = nullptr;
    m_shell.close(this);
}

// Returns null outside the grid as well as for a cell the layout lacks, so callers have one test
// to make.
engine::Node* SHZClientView::cell(int row, int column) const {
    if (row < 0 || row >= int(kRows) || column < 0 || column >= int(kColumns)) return nullptr;
    return m_cells[std::size_t(row)][std::size_t(column)];
}

// A round lasts from the spin going out until the credit has stopped counting, and also covers an
// open dice or bonus game.
bool SHZClientView::roundUnderWay() const {
    if (!m_engine) return false;
    const Machine& machine = m_engine->machine();
    return machine.spinOut() || machine.countingUp() || m_engine->diceOpen() || m_engine->bonusOpen();
}

// --- figures ---

void SHZClientView::refreshTexts() {
    if (!m_engine) return;
    const Machine& machine = m_engine->machine();
    // The credit as shown, which may still be counting up towards the real one.
    if (m_gold) m_gold->setString(fmt::format("{}", machine.shownCredit()));
    if (m_lineCount) m_lineCount->setString(fmt::format("{}", kLineCount));
    if (m_totalBet) m_totalBet->setString(fmt::format("{}", machine.totalBet()));
    if (m_lineBet) m_lineBet->setString(fmt::format("{}", machine.lineBet()));
}

void SHZClientView::setTips(std::string_view text) {
    if (m_tips) m_tips->setString(text);
}

// Runs every half second. Lack of credit is named before lack of a bet, and with both in place the
// current tip is left alone.
void SHZClientView::ChangeTipsSchedule() {
    if (!m_engine) return;
    const Machine& machine = m_engine->machine();
    if (machine.credit() <= 0)
        setTips("请先上分!");
    else if (machine.lineBet() <= 0)
        setTips("请先押注!");
}

void SHZClientView::toast(Refusal refusal) {
    const std::string_view text = refusalText(refusal);
    // A refusal without a text shows nothing, so a result can be passed in unchecked, as the
    // credit button does.
    if (!text.empty()) ShowTextUntil::getInstance()->showText(text, kToastSize);
}

void SHZClientView::SetButtonEnable(int tag, bool on) {
    if (tag < 0 || tag >= kButtonCount) return;
    if (auto* button = m_buttons[std::size_t(tag)]) {
        button->setEnabled(on);
        button->setBright(on);
    }
}

// --- buttons ---

void SHZClientView::ButtonCallBack(int tag) {
    if (!m_engine || isClosing()) return;
    playGameSound("btn");
    Machine& machine = m_engine->machine();
    switch (tag) {
    case kButtonAuto:
        // Only flips the flag. It is read in GameEndLogic, so switching it on while the reels rest
        // starts no spin; the first one still needs a press.
        m_auto = !m_auto;
        if (m_buttons[kButtonAuto])
            m_buttons[kButtonAuto]->loadTextureNormal(m_auto ? "DavudAvorev_BtnAutoPress.png"
                                                             : "DavudAvorev_BtnAuto.png");
        if (m_autoSign)
            m_autoSign->setSpriteFrame(m_auto ? "DavudAvorev_AutoEnable.png" : "DavudAvorev_AutoDisable.png");
        break;
    case kButtonDouble: {
        CGMaskHelper::getInstance()->show(kMaskSeconds);
        const Refusal refusal = m_engine->startDoubleUp();
        // A refusal leaves the win panel and the buttons as they were, so the win can still be
        // collected.
        if (refusal != Refusal::None) return toast(refusal);
        if (m_winPanel) m_winPanel->setVisible(false);
        setTips(kStartTips);
        SetButtonEnable(kButtonStart, true);
        SetButtonEnable(kButtonDouble, false);
        // Comes after startDoubleUp, because the layer draws the stake and credit set there.
        if (m_dice) m_dice->EnterGame2Init();
        refreshTexts();
        break;
    }
    case kButtonStart: spin(); break;
    case kButtonHelp:
        if (auto help = SHZClientIntro::create()) addChild(help, kHelpZ);
        break;
    case kButtonMusic:
        setMusicOn(!musicOn());
        if (m_buttons[kButtonMusic])
            m_buttons[kButtonMusic]->loadTextureNormal(musicOn() ? "DavudAvorev_BtnMusic.png"
                                                                 : "DavudAvorev_BtnMusicDisable.png");
        if (musicOn())
            CGAudioHelper::getInstance()->playMusic(kMusic, true);
        else
            CGAudioHelper::getInstance()->stopMusic();
        break;
    case kButtonReturn: m_shell.askToLeave(); break;
    case kButtonCreditUp:
        toast(m_engine->creditUp());
        refreshTexts();
        break;
    case kButtonCreditDown:
        m_engine->creditDown();
        // Stops the running count; refreshTexts then draws the credit as the machine now gives it.
        unschedule("slot.scoreUp");
        refreshTexts();
        break;
    case kButtonRaiseBet: {
        // Read before the raise, since afterwards the first bet can no longer be told from a later
        // one.
        const bool fromNothing = machine.lineBet() <= 0;
        const Refusal refusal = m_engine->raiseLineBet();
        unschedule("slot.scoreUp");
        if (refusal != Refusal::None) {
            toast(refusal);
        } else if (fromNothing) {
            setTips(kStartTips);
        }
        refreshTexts();
        break;
    }
    case kButtonClearBet:
        m_engine->clearLineBet();
        refreshTexts();
        break;
    default: break;
    }
}

// Sends the spin and locks the start and double buttons. The round continues in revealGrid when
// the server's grid arrives.
void SHZClientView::spin() {
    const Refusal refusal = m_engine->spin();
    // A press finishes a running count first, whether or not the spin goes out.
    unschedule("slot.scoreUp");
    refreshTexts();
    // The buttons are locked only after this test, so a refused spin leaves them usable.
    if (refusal != Refusal::None) return toast(refusal);
    SetButtonEnable(kButtonStart, false);
    SetButtonEnable(kButtonDouble, false);
    if (m_winPanel) m_winPanel->setVisible(false);
}

// --- a spin ---

int SHZClientView::PlayAnimation(int row, int column, ArmatureTag kind, GameIcon icon) {
    // Plays a clip on one cell and returns its length in frames, or 0 if there is no such cell.
    // PayLineShowComplete turns the frames into seconds, and revealGrid takes 0 as "nothing will
    // complete".
    engine::Node* node = cell(row, column);
    if (!node) {
        engine::log::error("---SHZClientView::PlayAnimation() error!");
        return 0;
    }
    // One value for the whole grid, not one per cell: onRevealDone uses it to ignore clips that
    // end after the reveal stage.
    m_lastKind = kind;
    // revealGrid hides the cells, so each becomes visible with its first clip.
    node->setVisible(true);
    return playIconClip(node, kind, icon);
}

void SHZClientView::revealGrid() {
    SetButtonEnable(kButtonDouble, false);
    const Machine& machine = m_engine->machine();
    // A working list of its own: ScrollingComplete takes lines off the front while the machine
    // keeps its result.
    m_lines = machine.lines();
    m_shownLines.clear();
    m_revealed = 0;
    for (auto& row : m_cells)
        for (engine::Node* node : row)
            if (node) node->setVisible(false);
    for (int column = 0; column < int(kColumns); ++column)
        for (int row = 0; row < int(kRows); ++row) {
            // The cells open column by column, top to bottom. Row 1 of column 2 gives 3 * 2 + 1 =
            // 7 and opens after 0.7 seconds. The number also makes the timer's name distinct,
            // which holds while rows stay below 3.
            const int k = 3 * column + row;
            scheduleOnce(fmt::format("slot.reveal{}", k), kRevealStep * float(k), [this, row, column] {
                const GameIcon icon = m_engine->machine().grid()[std::size_t(row)][std::size_t(column)];
                // A cell that cannot play counts as stopped, so that the spin never waits for it.
                if (PlayAnimation(row, column, kArmatureReveal, icon) == 0) onRevealDone(nullptr, "Anim");
            });
        }
    playGameSound("gundong");
}

void SHZClientView::onRevealDone(engine::Node*, const std::string& movement) {
    // Completions of other clips must not be counted, or the lines would start before the last
    // cell has opened.
    if (m_lastKind != kArmatureReveal || !movement.ends_with("Anim")) return;
    // Counts completions without asking which cell they came from, so each cell has to report
    // exactly once per reveal.
    if (++m_revealed < int(kCells)) return;
    m_revealed = 0;
    ScrollingComplete();
}

// Hangs a cell under another parent without a visible jump: its place is taken to world
// coordinates and back into those of the new parent. A cell already there, or without a parent, is
// left alone.
void SHZClientView::moveCell(engine::Node* node, engine::Node* to) {
    engine::Node* from = node->getParent();
    if (!from || from == to || !to) return;
    const engine::Vec2 world = from->convertToWorldSpace(node->getPosition());
    // Holds the node while it has no parent, when the tree's reference to it is gone.
    const engine::Ref<engine::Node> keep(node);
    node->removeFromParent(false);
    node->setPosition(to->convertToNodeSpace(world));
    // On the root the cell must lie above the line's picture; back in its panel it needs no
    // special order.
    to->addChild(node, to == m_root ? kRaisedZ : 0);
}

// Lays the shaking frame over a cell for the given seconds, after which the frame removes itself.
// The cell must have a parent, whose coordinates are converted to the root's so that it works for
// raised and unraised cells alike.
void SHZClientView::addWinFrame(engine::Node* node, float seconds) {
    auto frame = engine::Armature::createFromFile(kWinFrame);
    frame->setPosition(m_root->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition())));
    frame->getAnimation()->playWithIndex(0);
    engine::Armature* shown = frame.get();
    m_root->addChild(frame, kFrameZ);
    shown->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create([shown] { shown->removeFromParent(); })));
}

// Shows one winning line per call and calls itself again after kLineSeconds. With three lines they
// appear at 0, 0.5 and 1 second, and at 1.5 seconds the empty list leads on to
// PayLineShowComplete.
void SHZClientView::ScrollingComplete() {
    if (!m_engine || !m_root) return;
    const Machine& machine = m_engine->machine();
    // No win means no lines to show, but the round may still hold bonus rounds, which GameEndLogic
    // looks for.
    if (machine.multiple() < 1) return GameEndLogic();
    if (m_lines.empty()) return PayLineShowComplete();
    // Copied before the erase, which would leave a reference pointing at the next line or at
    // nothing.
    PayLineInfo line = m_lines.front();
    m_lines.erase(m_lines.begin());
    m_shownLines.push_back(line);
    const auto inLine = [&line](int row, int column) {
        return std::ranges::any_of(line.items,
                                   [&](const PayItem& item) { return item.row == row && item.column == column; });
    };
    for (int row = 0; row < int(kRows); ++row)
        for (int column = 0; column < int(kColumns); ++column)
            if (!inLine(row, column))
                PlayAnimation(row, column, kArmatureGray, machine.grid()[std::size_t(row)][std::size_t(column)]);
    // A whole-screen win follows no line, so it has no picture.
    if (line.line != PayLineInfo::kWholeScreen) {
        if (auto picture = engine::Sprite::create(fmt::format("wartermarginani_line_{}.png", line.line))) {
            picture->setPosition({kDesign.width / 2, kDesign.height / 2});
            engine::Sprite* shown = picture.get();
            m_root->addChild(picture, kLineZ);
            shown->runAction(
                engine::Sequence::create(engine::DelayTime::create(kLineSeconds),
                                         engine::CallFunc::create([shown] { shown->removeFromParent(); })));
        }
    }
    for (const PayItem& item : line.items) {
        engine::Node* node = cell(item.row, item.column);
        if (!node) continue;
        moveCell(node, m_root);
        // A cell can belong to several lines. It is listed once, and moveCell does nothing when it
        // is already on the root.
        if (std::ranges::find(m_raised, node) == m_raised.end()) m_raised.push_back(node);
        PlayAnimation(item.row, item.column, kArmatureLottery1, item.icon);
        addWinFrame(node, kLineSeconds);
    }
    setTips(fmt::format("{}", line.win));
    scheduleOnce("slot.line", kLineSeconds, [this] { ScrollingComplete(); });
}

// Plays every winning cell at the same time and holds the show for the longest clip, but at least
// kShortestWinShow: clips of 1.5 seconds are held for 2, one of 2.6 seconds for 2.6.
void SHZClientView::PayLineShowComplete() {
    float longest = 0;
    std::set<std::pair<int, int>> played;
    for (const PayLineInfo& line : m_shownLines)
        for (const PayItem& item : line.items) {
            // A cell shared by two lines plays once, with the icon of the line shown first.
            if (!played.insert({item.row, item.column}).second) continue;
            const int frames = PlayAnimation(item.row, item.column, kArmatureLottery2, item.icon);
            longest = std::max(longest, float(frames) / kClipFramesPerSecond);
        }
    const float seconds = std::max(longest, kShortestWinShow);
    // A second pass, because the frames last as long as the show and that is known only after all
    // clips have started.
    for (const auto& [row, column] : played)
        if (engine::Node* node = cell(row, column)) addWinFrame(node, seconds);
    m_engine->machine().showLinesDone();
    m_shownLines.clear();
    scheduleOnce("slot.winShow", seconds, [this] { WinningArmatureComplete(); });
}

void SHZClientView::WinningArmatureComplete() {
    // The raised cells go back to their panel before the next reveal, which expects them below the
    // pictures and frames.
    for (engine::Node* node : m_raised)
        moveCell(node, m_cellPanel);
    m_raised.clear();
    const Grid& grid = m_engine->machine().grid();
    for (int row = 0; row < int(kRows); ++row)
        for (int column = 0; column < int(kColumns); ++column)
            PlayAnimation(row, column, kArmatureStill, grid[std::size_t(row)][std::size_t(column)]);
    GameEndLogic();
}

// Ends a round in one of three ways: bonus rounds open the bonus layer and the rest waits for
// ReturnToGame1; no win frees the start button; a win shows the panel and the double button.
void SHZClientView::GameEndLogic() {
    Machine& machine = m_engine->machine();
    if (machine.bonusRounds() >= 1) {
        // A bonus layer already open must not be entered twice.
        if (m_bonus) return;
        // Opens the engine's bonus game before the layer is built and entered, so that its figures
        // are in place.
        m_engine->startBonus();
        if (auto bonus = SHZClientGame3::create(this)) {
            m_bonus = bonus.get();
            addChild(bonus, kSideGameZ);
            m_bonus->EnterGame3Init();
        }
        return;
    }
    machine.endRound();
    if (machine.multiple() < 1) {
        SetButtonEnable(kButtonStart, true);
        if (m_auto) spin();
        return;
    }
    if (m_winPanel) m_winPanel->setVisible(true);
    if (m_winAtlas) m_winAtlas->setString(fmt::format("{}", machine.win()));
    setTips("得分 / 比倍");
    // Spin stays off until the win is collected or goes onto the dice.
    SetButtonEnable(kButtonDouble, true);
    if (m_auto) {
        // Collects as a touch would. The panel has to be visible by now, because WinPanelCallBack
        // ignores a hidden one. The spin that follows stops the count this has just started.
        WinPanelCallBack();
        spin();
    }
}

// Closes the bonus game. Its win is first made the pending win, then the round ends, and only then
// is the panel filled, so that it shows the new figure.
void SHZClientView::ReturnToGame1() {
    m_engine->returnFromBonus();
    m_engine->machine().endRound();
    refreshTexts();
    if (m_winPanel) m_winPanel->setVisible(true);
    if (m_winAtlas) m_winAtlas->setString(fmt::format("{}", m_engine->machine().win()));
    if (m_bonus) {
        m_bonus->removeFromParent();
        // Must be cleared: GameEndLogic opens no further bonus game while this is set.
        m_bonus = nullptr;
    }
}

void SHZClientView::WinPanelCallBack() {
    // The panel's visibility marks an uncollected win. It is hidden at once below, so a second
    // touch cannot collect again.
    if (!m_engine || (m_winPanel && !m_winPanel->isVisible())) return;
    if (m_winPanel) m_winPanel->setVisible(false);
    setTips(kStartTips);
    m_engine->collect();
    // Starts after collect, which sets up the count that ScoreUp steps through frame by frame.
    schedule("slot.scoreUp", engine::Timing::everyFrame(), [this](float) { ScoreUp(); });
    SetButtonEnable(kButtonStart, true);
    SetButtonEnable(kButtonDouble, false);
    playGameSound("defen");
}

void SHZClientView::ScoreUp() {
    // False means the count has reached its end. The texts are refreshed afterwards in either
    // case, so the final figure is drawn too.
    if (!m_engine->machine().stepCountUp()) unschedule("slot.scoreUp");
    refreshTexts();
}

// --- the side games ---

void SHZClientView::openDice() {
    // Null once the view has closed; the throw is then simply not shown.
    if (m_dice) m_dice->OpenDice();
}

void SHZClientView::drawBonus() {
    if (m_bonus) m_bonus->DrawingBonus();
}

} // namespace DAVUDAVOREV
