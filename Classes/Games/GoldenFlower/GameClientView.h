#pragma once

#include "Classes/Games/GoldenFlower/CardAction.h"
#include "Classes/Games/GoldenFlower/IGameClientView.h"
#include "Classes/Games/GoldenFlower/JettonCotrolLayer.h"
#include "Classes/Games/GoldenFlower/PotChips.h"
#include "Classes/Games/GoldenFlower/TableBanners.h"
#include "Classes/Games/GoldenFlower/TableSeats.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <memory>

namespace SANSHUN {

class GameEndLayer;
class JSSBackMenuLayer;

/// The view's buttons by tag.
enum ViewTag : int {
    kTagStart = 0,
    kTagGroupingClose = 5,
    kTagLeave = 6,
    kTagEndPanel = 7,
};

/// Golden flower's table on the 1920 x 1080 design of the lobby and the other tables: five seats round the pot, the
/// table's labels, the deal and the comparison, the betting panel, the end panel and the menu. It shows the table state
/// the engine keeps, sends the player's decisions and decides what a clock that runs out does.
class CGameClientView : public engine::Layer,
                        public CGameFrameView,
                        public IGameClientView,
                        public UpdateDataSink,
                        public showDataSink {
public:
    static constexpr engine::Size kDesign{1920, 1080};
    /// Where the message bar runs along the top of this table, between the leave and menu buttons.
    static constexpr engine::Vec2 kMessageBarCentre{960, 1047};

    static engine::Ref<CGameClientView> create();
    CGameClientView();
    ~CGameClientView() override;

    // The frame.
    bool CreateGameViewWnd() override;
    void OnNotifyMsg(std::uint16_t type, std::string_view text) override;

    // What the engine asks.
    void attach(TableState& state) override;
    bool isClosing() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override;
    void setVisiblePlayerInfo(std::uint16_t seat, IClientUserItem* user) override;
    void updatePlayerScore(std::uint16_t seat, IClientUserItem* user) override { m_seats.updateCoins(seat, user); }
    void showPlayerReady(std::uint16_t seat, bool show) override { m_seats.showReady(seat, show); }
    void setBoxVisbile(std::uint16_t seat, bool show) override { m_seats.showBox(seat, show); }
    void setClockVisible(std::uint16_t seat, bool show) override { m_seats.showClock(seat, show); }
    void setSelfBtnStartVisible(bool show) override;
    void setPlayerMutilple(std::uint16_t seat, Score total) override { m_seats.setBet(seat, total); }
    void updateTableLabels() override;
    void updateJettonView(std::uint16_t seat, Score amount, Score seatTotal) override;
    void startSendCardAction(bool animate) override;
    void openCard(std::uint16_t seat, const Hand& cards) override;
    void setCardToGray(std::uint16_t seat) override;
    void updatePlayStatus() override;
    void showCardCompareData(std::uint16_t winnerSeat, std::uint16_t loserSeat, std::uint16_t firstSeat,
                             std::uint16_t secondSeat, ChairId winnerChair) override;
    void setBubleScaleVisible(std::uint16_t seat, std::string_view picture) override {
        m_seats.showBubble(seat, picture);
    }
    void setFlag(std::uint16_t seat, std::string_view picture) override { m_seats.setFlag(seat, picture); }
    void setFlagVisible(std::uint16_t seat) override { m_seats.hideFlag(seat); }
    void setAllFlagVisible() override;
    void showWaitCompareCard(bool show) override;
    void setSystemOpenSpriteVisible() override;
    void setPlayerOpenSpriteVisible() override;
    void showGrouping(bool show) override;
    void setJettonLayerVisible(bool show) override { offerPanel(show, m_state->betCount); }
    void setPanelMultiple(Score unit) override;
    void disablePanelActions() override;
    void resetPanel() override;
    void showEndLayer(const std::array<std::uint16_t, kChairCount>& seats,
                      const std::array<Score, kChairCount>& changes, Score value) override;
    void showResultAction(const std::array<std::uint16_t, kChairCount>& seats,
                          const std::array<Score, kChairCount>& changes) override;
    void clearData() override;
    void setTime(std::uint32_t seconds) override;
    void playSound(std::string_view file) override;
    void playVoice(Voice voice, std::uint8_t gender, bool second) override;

    // The player's decisions.
    void sendScoketJettonCard(Score amount) override;
    void sendScoketGiveUp() override;
    void sendScoketLookCard() override;
    void sendScoketFollwCard(Score amount, ChairId chair) override;
    void sendOpenCard(Score amount, ChairId chair) override;
    void sendCompareCard(Score amount, ChairId chair) override;
    void showCompareResult(std::uint16_t seat, bool won, ChairId chair) override;

    /// The buttons of the table, the menu and the dialogs, by tag.
    void onButton(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    /// The deal reached every seat: the first turn is offered.
    void showBankerJettonLayer(int players);
    /// A touch during the choice of whom to compare with.
    void onTouchEnded(engine::Vec2 world);

    TableSeats& seats() { return m_seats; }
    CardAction* cards() const { return m_cards; }
    JettonCotrolLayer* panel() const { return m_panel; }
    GameEndLayer* endLayer() const { return m_endLayer; }
    const PotChips& pot() const { return m_pot; }
    const TableState& state() const { return *m_state; }
    bool isAnonymousRoom() const;

private:
    void init();
    void offerPanel(bool show, int betCount);
    void askToLeave();
    void closeGame();
    void start();
    void sendBet(std::uint16_t kind, Score amount, BetFlag flag);
    /// Whether the player can still put `amount` in; if not he is told and gives up.
    bool covers(Score amount, std::string_view shortText);
    void compareWith(ChairId chair);
    Score ownCoins() const;

    TableShell m_shell{{.designSize = kDesign,
                        .messageBarPosition = {kDesign.width * 0.25f, kDesign.height * 0.85f},
                        .leaveRoom = false,
                        .atlases = {"jss_ui.plist"}}};
    TableState m_ownState;
    TableState* m_state = &m_ownState;
    TableSeats m_seats;
    PotChips m_pot;
    CardAction* m_cards = nullptr;
    JettonCotrolLayer* m_panel = nullptr;
    JSSBackMenuLayer* m_menu = nullptr;
    GameEndLayer* m_endLayer = nullptr;
    engine::Node* m_grouping = nullptr;
    engine::Node* m_gamePanel = nullptr;
    engine::ui::Widget* m_start = nullptr;
    engine::ui::Widget* m_leave = nullptr;
    engine::ui::Widget* m_showEnd = nullptr;
    TableBanners m_banners;
    engine::Vec2 m_ownTurnClock;
    std::array<engine::Node*, 5> m_labels{};
};

/// The screen for golden flower's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace SANSHUN
