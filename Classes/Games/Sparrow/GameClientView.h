#pragma once

#include "Classes/Games/Sparrow/CardManager.h"
#include "Classes/Games/Sparrow/IGameClientView.h"
#include "Classes/Games/Sparrow/SparrowAudio.h"
#include "Classes/Games/Sparrow/SparrowClock.h"
#include "Classes/Games/Sparrow/SparrowDice.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <array>
#include <memory>

class CGameFrameEngine;

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace XZDDSPARROW {

/// The mahjong table on its 800 x 480 design: four seat panels, the tiles, the operation buttons (win, kong, peng,
/// pass), the exchange and ready buttons, the four exchange markers, the one clock that moves to the seat it counts
/// for, the dice and the end panel. It holds the hand record that the engine reads and writes, and answers the clock.
class CGameClientView : public engine::Layer,
                        public CGameFrameView,
                        public IGameClientView,
                        public ClockEvent,
                        public SendEvent {
public:
    static constexpr engine::Size kDesign{800, 480};
    /// Where the one clock stands for each view seat.
    static constexpr std::array<engine::Vec2, 4> kClockPlaces{{{400, 336}, {480, 288}, {400, 240}, {320, 288}}};
    /// The questions of the exit button: one while a game runs, the other at a free table.
    static constexpr std::string_view kQuitInGame = "游戏中退出将扣分, 是否退出游戏";
    static constexpr std::string_view kQuit = "是否退出游戏";

    static engine::Ref<CGameClientView> create();
    CGameClientView();
    ~CGameClientView() override;

    bool CreateGameViewWnd() override {
        CreateGameScene(0);
        return true;
    }
    void CreateGameScene(int flag) override;
    /// Notices show nothing.
    void OnNotifyMsg(std::uint16_t, std::string_view) override {}

    // IGameClientView
    bool isClosing() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override;
    TableState& state() override { return m_state; }
    void setPlayerInfo(std::uint16_t seat, bool refresh, IClientUserItem* user) override;
    void SetPortraitVisible(std::uint16_t seat, bool ready) override;
    void showReadyButton() override;
    void showTime(std::uint16_t seat, int seconds) override;
    void showSice(std::uint8_t first, std::uint8_t second) override;
    void sendAllCred() override;
    void refreshOwnHand() override;
    void setOwnTilesEnabled(bool enabled) override { m_cards.setCardDisable(!enabled); }
    void showExchangeMarker(std::uint16_t seat, bool shown) override;
    void setHandCard(std::span<const std::uint8_t> tiles) override;
    void setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) override;
    void setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) override;
    void showElseCard() override { m_cards.showElseCard(); }
    void hideOwnNewestTile() override { m_cards.hideNewest(kOwnSeat); }
    void setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) override;
    void PlayerSetLostCard(std::uint8_t tile) override { m_cards.PlayerSetLostCard(tile); }
    void showOperateButtons(const OperateOffer& offer, bool allShown) override;
    void hideOperateButtons() override;
    void onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override;
    void onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override;
    void onOperateAnGang(std::uint16_t seat, std::uint8_t tile) override;
    void onOperateWanGang(std::uint16_t seat, std::uint8_t tile) override;
    void onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override;
    void speak(std::string_view line, int voice) override { m_audio.playEffect(line, voice); }
    void showGameEnd(const std::array<EndRow, XZDDSPARROW::kSeatCount>& rows) override;

    void ClockEnd() override;
    void sendCardEnd() override;

    void onReady();
    void onPass();
    void onHu();
    void onGang();
    void onPeng();
    void onCHi();
    void onTradeCard();
    /// The exit button asks; the clock's leaving (`ask` false) goes at once.
    void onQuit(bool ask);
    void onGameEndClose();
    void onGameEndTradeTable();
    void onGameEndContinue();

    MCardManager& cards() { return m_cards; }
    SparrowClockCtrl* clock() const { return m_clock; }
    std::uint16_t clockSeat() const { return m_clockSeat; }
    /// Whether a game runs, as the exit question tells it.
    bool gameRunning() const;

    void onEnter() override;
    void onExit() override;

private:
    struct Seat {
        engine::Sprite* panel = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* gold = nullptr;
        engine::Node* ready = nullptr;
        IClientUserItem* user = nullptr;
    };
    enum ButtonKind : std::size_t { kReady, kPass, kWin, kKong, kPeng, kTrade, kButtonCount };

    static CGameFrameEngine* frameEngine();
    void init();
    void ShowUserInfo(Score score, std::string_view name, std::uint8_t gender, std::uint16_t seat);
    void hideButton(ButtonKind kind);
    void showButton(ButtonKind kind, bool enabled);
    void sendOperate(std::uint8_t code, std::uint8_t tile);
    void sendDiscard(std::uint8_t tile);
    void clearTable();
    void playSound(std::string_view file);

    TableShell m_shell;
    TableState m_state;
    MCardManager m_cards;
    MAudioManager m_audio;
    engine::Node* m_scene = nullptr;
    engine::Node* m_table = nullptr;
    engine::Node* m_endPanel = nullptr;
    std::array<std::array<engine::ui::Text*, 3>, 4> m_endTexts{};
    engine::Node* m_imgBanker = nullptr;
    engine::Node* m_imgWin = nullptr;
    engine::Node* m_imgLose = nullptr;
    std::array<engine::Sprite*, 4> m_markers{};
    std::array<engine::ui::Button*, kButtonCount> m_buttons{};
    std::array<Seat, 4> m_seats{};
    SparrowClockCtrl* m_clock = nullptr;
    std::uint16_t m_clockSeat = kOwnSeat;
    SparrowSiceLayer* m_dice = nullptr;
    /// The search path of the game's folder, when this view added it.
    std::string m_searchPath;
};

std::unique_ptr<IGameClientView> createGameClientView();
CGameClientView* viewOf(IGameClientView& handle);
/// The engine with its real screen.
std::unique_ptr<CGameFrameEngine> createEngine();

} // namespace XZDDSPARROW
