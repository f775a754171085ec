#pragma once

#include "Classes/Games/SlotMachine/GameLogic.h"
#include "Classes/Games/SlotMachine/IGameClientView.h"
#include "Classes/Games/SlotMachine/IconClips.h"
#include "Classes/Games/SlotMachine/Machine.h"
#include "Classes/Games/SlotMachine/ReelScroll.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
class Text;
class TextAtlas;
} // namespace ui
} // namespace engine

namespace DAVUDAVOREV {

class SHZClientGame2;
class SHZClientGame3;

/// The buttons of the reel screen, by their tags.
enum MainButton : int {
    kButtonAuto = 0,
    kButtonDouble = 1,
    kButtonStart = 2,
    kButtonHelp = 3,
    kButtonMusic = 4,
    kButtonReturn = 5,
    kButtonCreditUp = 6,
    kButtonCreditDown = 7,
    kButtonRaiseBet = 8,
    kButtonClearBet = 9,
    kButtonCount = 10,
};

/// The reel screen on the 1920 x 1080 design: the reel window of 3 x 5 cells over a scrolling background, the
/// credit, lines and bets across the top, the tips, the ten buttons along the bottom and the win panel. It shows each
/// winning line in turn and then all of them together, hands the win to the double-up or counts it into the credit,
/// and opens the bonus game when the wilds bring one. The figures are the engine's machine.
class SHZClientView : public engine::Layer, public CGameFrameView {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    /// Pixels a frame that the reel background scrolls.
    static constexpr float kScrollSpeed = 45;

    static engine::Ref<SHZClientView> create();
    SHZClientView();
    ~SHZClientView() override;

    // The frame.
    bool CreateGameViewWnd() override;
    void CreateGameScene(int flag) override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;
    void onEnter() override;

    // What the engine asks.
    void bind(CGameClientEngine& engine) { m_engine = &engine; }
    bool isClosing() const { return m_shell.closing(); }
    void CloseGameViewWnd();
    void sceneTaken() { refreshTexts(); }
    void revealGrid();
    void openDice();
    void drawBonus();

    // The screen's steps, by the names the widgets know.
    void ButtonCallBack(int tag);
    void SetButtonEnable(int tag, bool on);
    /// The cell's clip of that kind; its length in frames, 0 for a missing cell.
    int PlayAnimation(int row, int column, ArmatureTag kind, GameIcon icon);
    void ScrollingComplete();
    void PayLineShowComplete();
    void WinningArmatureComplete();
    void GameEndLogic();
    void WinPanelCallBack();
    void refreshTexts();
    /// The bonus game is over: its win is the pending win, on the win panel.
    void ReturnToGame1();
    /// The double-up has ended.
    void DiceClosed() { refreshTexts(); }

    CGameClientEngine& engine() const { return *m_engine; }
    bool autoPlay() const { return m_auto; }
    /// A spin, its show, a count-up or a side game is under way.
    bool roundUnderWay() const;
    engine::Node* root() const { return m_root; }
    engine::Node* cell(int row, int column) const;
    SHZClientGame2* diceLayer() const { return m_dice; }
    SHZClientGame3* bonusLayer() const { return m_bonus; }
    std::size_t linesShown() const { return m_shownLines.size(); }
    std::size_t linesToShow() const { return m_lines.size(); }

private:
    void init();
    void loadScene();
    void buildScroll();
    void ScrollBgMove();
    void ChangeTipsSchedule();
    void ScoreUp();
    void setTips(std::string_view text);
    void toast(Refusal refusal);
    void onRevealDone(engine::Node* cell, const std::string& movement);
    /// A cell goes onto the root, or back under the cell panel, keeping its place on the screen.
    void moveCell(engine::Node* cell, engine::Node* to);
    void addWinFrame(engine::Node* cell, float seconds);
    void spin();

    TableShell m_shell;
    CGameClientEngine* m_engine = nullptr;
    engine::Node* m_root = nullptr;
    engine::Node* m_cellPanel = nullptr;
    engine::Node* m_scrollTiles = nullptr;
    std::array<std::array<engine::Node*, kColumns>, kRows> m_cells{};
    std::array<engine::ui::Button*, kButtonCount> m_buttons{};
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Text* m_lineCount = nullptr;
    engine::ui::Text* m_totalBet = nullptr;
    engine::ui::Text* m_lineBet = nullptr;
    engine::ui::Text* m_tips = nullptr;
    engine::Sprite* m_autoSign = nullptr;
    engine::Node* m_winPanel = nullptr;
    engine::ui::TextAtlas* m_winAtlas = nullptr;
    SHZClientGame2* m_dice = nullptr;
    SHZClientGame3* m_bonus = nullptr;

    std::vector<PayLineInfo> m_lines;
    std::vector<PayLineInfo> m_shownLines;
    std::vector<engine::Node*> m_raised;
    ArmatureTag m_lastKind = kArmatureStill;
    int m_revealed = 0;
    bool m_auto = false;
    ReelScroll m_scroll;
};

/// The reel screen behind a handle made by `createGameClientView`.
SHZClientView* viewOf(IGameClientView& handle);

} // namespace DAVUDAVOREV
