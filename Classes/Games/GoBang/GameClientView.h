/*
 * Declares the table screen where two streams of calls meet: the engine's requests, which come in
 * through the IGameClientView overrides, and the player's input, which comes in through the touch,
 * button and dialog handlers. Seats handed to the overrides are view chairs, the own player being
 * kOwnSeat; the chair as the server numbers it is kept apart in m_realChairId. The view has its
 * own list of placed stones beside the move record in CGameLogic, so a change to the board has to
 * reach both.
 */
#pragma once

#include "Classes/Games/GoBang/Dialogs.h"
#include "Classes/Games/GoBang/IGameClientView.h"
#include "Classes/Games/GoBang/OfflineCountdown.h"
#include "Classes/Games/GoBang/PlayerPanel.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
} // namespace ui
} // namespace engine

namespace GOBANG {

class GoBangGameOver;
class GoBangManualScene;

/// The in-game buttons, by their tags.
enum ButtonTag : int {
    // Starts at 0 and runs without gaps because the tags size and index m_buttons. A new button
    // goes before kButtonCount, which has to stay last; with the present list it is 7.
    kButtonExit = 0,
    kButtonRegret,
    kButtonPeace,
    kButtonGiveUp,
    kButtonMusic,
    kButtonManual,
    kButtonReady,
    kButtonCount,
};

/// Five-in-a-row's table on the lobby's 1920 x 1080 design: the board, on which a stone is placed by tapping a point
/// twice, the two player panels with their clocks, the buttons, the question and fee dialogs, the offline countdown,
/// the move list and the result panel.
class GoBangView : public engine::Layer, public CGameFrameView, public IGameClientView {
public:
    static constexpr engine::Size kDesign = TableShell::kLobbyDesign;
    // Distance between neighbouring lines in design units. In boardPoint x grows to the right and
    // y downwards from (448, 1048), so point (7, 7) lands on 448 + 511 = 959 and 1048 - 511 = 537,
    // near the middle of the design.
    static constexpr int kCell = 73;

    static engine::Ref<GoBangView> create();
    GoBangView();
    ~GoBangView() override;

    // Reports success in every case; a failure inside CreateGameScene does not show in the
    // returned value.
    bool CreateGameViewWnd() override {
        CreateGameScene(0);
        return true;
    }
    void CreateGameScene(int flag) override;
    void OnNotifyMsg(std::uint16_t flags, std::string_view text) override;

    bool isClosing() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override;
    // Stores the server's number only; view chairs, and with them panelOf, do not depend on it.
    void setRealChair(std::uint16_t chair) override { m_realChairId = chair; }
    void ShowPlayerInfo(IClientUserItem* user, std::uint16_t seat) override;
    void HidePlayerInfo(std::uint16_t seat) override;
    void SetPlayerReady(std::uint16_t seat, bool ready) override;
    void setGameStatus(int status) override;
    void SetBlackChessUer(std::uint16_t seat) override;
    void SetCurrentPlayer(std::uint16_t seat) override;
    void SetGameTimer(std::uint16_t seat, int seconds) override;
    void SetMoveTimer(std::uint16_t seat, int seconds) override;
    void PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour, bool withSound, bool own) override;
    bool RemoveChessSprite(std::size_t count) override;
    void SetRedPointByManual(std::optional<tagChessManual> move) override;
    void ResetChessBorad() override;
    void ShowTips(DialogKind kind) override;
    void ShowTeach(DialogKind kind, Score fee) override;
    void closeQuestion() override;
    void dismissFee() override;
    void ShowGameOver(GameResult result, Score ownChange, Score opponentChange) override;
    void OnOfflineCountTime(bool offline, int seconds) override;
    void playSound(std::string_view file) override;
    void playSwitchedSound(std::string_view file);
    void showToast(std::string_view text) override;

    bool getIsReady() const { return m_isReady; }
    bool getMusicEnable() const { return m_musicEnable; }
    int tableStatus() const { return m_status; }
    std::uint16_t currentPlayer() const { return m_currentPlayer; }
    std::size_t stoneCount() const { return m_stones.size(); }
    /// A point's place on the screen.
    static engine::Vec2 boardPoint(int x, int y) { return {448.0f + kCell * x, 1048.0f - kCell * y}; }

    /// The touch handlers: a first tap on a point moves the selection mark there, a second one sends the move.
    bool onBoardTouchBegan(engine::Vec2 location);
    void onBoardTouchEnded(engine::Vec2 location);
    void ButtonCallBack(int tag);
    void DialogButtonCallBack(int tag);
    void MoveTimeReduceSchedule();

    void onEnter() override;
    void onExit() override;

private:
    // One drawn stone: its board point, not its screen position, and a plain pointer to its sprite
    // that does not own it.
    struct Stone {
        int x = 0;
        int y = 0;
        engine::Sprite* sprite = nullptr;
    };

    void init();
    // Every seat other than kOwnSeat gets the second panel, kNoChair included, so a caller that
    // may hold no seat has to test for that first.
    PlayerPanel& panelOf(std::uint16_t seat) { return m_panels[seat == kOwnSeat ? 0 : 1]; }
    void setButtonEnabled(int tag, bool on);
    void popIn(engine::Node* node);
    void sendAnswer(std::uint16_t sub, bool agree);
    void closeGame();

    TableShell m_shell;
    // Starts at a value that is neither kViewFree (101) nor kViewPlaying (100), so no table state
    // holds until one is set.
    int m_status = 0;
    std::uint16_t m_currentPlayer = kNoChair;
    // Wider than the 16-bit chair it takes, so that -1 can mean "not told yet" without clashing
    // with any chair number.
    std::int32_t m_realChairId = -1;
    /// The own player's first.
    std::array<PlayerPanel, 2> m_panels;
    std::vector<Stone> m_stones;
    bool m_regretAllowed = true;
    bool m_peaceAllowed = true;
    bool m_musicEnable = true;
    bool m_isReady = false;
    int m_placeChessInterval = 10;
    engine::Node* m_main = nullptr;
    engine::Sprite* m_select = nullptr;
    engine::Sprite* m_redPoint = nullptr;
    // Indexed by ButtonTag and null at the start.
    std::array<engine::ui::Button*, kButtonCount> m_buttons{};
    OfflineCountdown m_offline;
    GoBangGameOver* m_gameOver = nullptr;
    GoBangManualScene* m_manual = nullptr;
    QuestionDialog m_question;
    FeeDialog m_fee;
};

std::unique_ptr<IGameClientView> createGameClientView();
GoBangView* viewOf(IGameClientView& handle);

} // namespace GOBANG
