#pragma once

#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Games/Landlord/Clock.h"
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Games/Landlord/IGameClientView.h"
#include "Classes/Games/Landlord/PlayerControls.h"
#include "Classes/Games/Landlord/PlayerDetail.h"
#include "Classes/Games/Landlord/PlayerTips.h"
#include "Classes/Games/Landlord/TableRows.h"
#include "Classes/Games/Landlord/TableSeats.h"
#include "Classes/Games/Landlord/TableSigns.h"
#include "Classes/Games/Landlord/TrusteePlay.h"
#include "Classes/Games/Landlord/TurnFlow.h"
#include "Classes/Games/Landlord/ViewEvents.h"
#include "Classes/Games/Landlord/ViewTags.h"
#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/TableShell.h"
#include "engine/scene/Layer.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <memory>

namespace LANDLORD {

/// Landlord's table screen on the 800 x 480 design: three seats with their hands and avatars, the base score and
/// multiple, the rows of buttons, clocks, tips, effects and voices. It shows what the engine tells it, turns the
/// player's touches and presses into messages, and plays for the player in trustee play. Its concerns are small
/// classes of their own: the seats, the turn, trustee play and the smart selection.
class CGameClientView : public engine::Layer,
                        public CGameFrameView,
                        public IGameClientView,
                        public CPKCardsControllerDelegate,
                        public CGPlayerControlsDelegate,
                        public CGClockDelegate {
public:
    static constexpr engine::Size kDesign{800, 480};
    static constexpr engine::Size kLobbyDesign = TableShell::kLobbyDesign;

    static engine::Ref<CGameClientView> create();
    CGameClientView();
    ~CGameClientView() override;

    // The frame.
    bool CreateGameViewWnd() override {
        CreateGameScene(0);
        return true;
    }
    void CreateGameScene(int flag) override;
    void OnNotifyMsg(std::uint16_t flags, std::string_view text) override;

    // What the engine asks.
    bool isClosing() const override { return m_shell.closing(); }
    void CloseGameViewWnd() override;
    void updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) override;
    void resetReady() override { m_seats.resetReady(); }
    void hideAllPlayerControl() override { m_rows.hideAll(); }
    void updateDiScore(std::int32_t baseScore) override { m_baseScore->setString(std::to_string(baseScore)); }
    void updateBeiShuScore(std::int32_t multiple) override { m_multiple->setString(std::to_string(multiple)); }
    void startDeal(std::span<const std::uint8_t> ownCards, bool ownFirst) override;
    void showHands(std::span<const std::uint8_t> ownCards, std::array<std::uint8_t, kChairCount> seatCounts) override;
    void showPlayerTips(std::uint16_t seat, SeatTip tip, double seconds) override {
        showTips(seat, TipKind(tip), float(seconds));
    }
    void showClock(std::uint16_t seat, ClockKind kind, std::uint32_t seconds) override;
    void hideClock() override { m_signs.hideClock(); }
    void raiseCallMessageCount() override { m_trustee.raiseCallCount(); }
    void showGStartControl(std::uint32_t) override { m_rows.showStart(); }
    void showGCallControl(std::uint8_t topBid) override;
    void setLordChair(std::uint16_t seat) override { m_seats.setLord(seat); }
    void showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) override;
    void clearLastOutCards() override { m_turn.clearLastPlayed(); }
    void astOutCard(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        astOutCardAt(seat, cards, false);
    }
    void onOutCard(std::uint16_t seat, bool newTurn, bool rocket) override;
    void showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) override;
    bool isTrustee() const override { return m_trustee.isOn(); }
    void setTrustee(bool on) override {
        if (m_trustee.isOn() != on) clickTrusteeCallback();
    }
    void playSound(std::string_view name, std::uint8_t gender) override;
    void showSettlement(const SettlementInfo& info) override;

    // The view's own steps, by the names the widgets and the engine know them.
    void showTips(std::uint16_t seat, TipKind kind, float seconds) {
        m_signs.showTip(seat, kind, seconds, m_seats.voice(seat));
    }
    void showClockAt(std::uint16_t seat, CGClockKind kind, int seconds, bool startPosition);
    void showGOutCardControl(bool newTurn);
    void clickTrusteeCallback();
    void outCardsByType(bool dragged);
    void astOutCardAt(std::uint16_t seat, std::span<const CardByte> cards, bool dragged);
    void loadDetailToGameRender(std::uint16_t seat) { m_seats.toggleDetail(this, seat, isGroupingRoom()); }
    void OnSwitchEvent(SwitchEvent code);
    /// The settings page, scaled to this table and centred on it.
    void showSettings();

    // The own hand.
    void controllerTouchEnd() override;
    void controllerAssignFinished() override;
    bool controllerAiSelectPoker(bool swipe, std::span<const std::uint8_t> positions) override;
    void controllerSortCards(std::span<CardByte> cards, int) override { CGameLogic::sortCardList(cards); }
    bool controllerCanOutCards(std::span<const CardByte> cards) override;

    // The rows of buttons.
    void controlsMenuChangeDesk(engine::MenuItem* sender) override;
    void controlsMenuStart(engine::MenuItem* sender) override;
    void controlsMenuPoint(engine::MenuItem* sender) override;
    void controlsMenuReSelect(engine::MenuItem*) override { m_seats.own().unselectCards(); }
    void controlsMenuTip(engine::MenuItem* sender, int tipCount) override;
    void controlsMenuOutCard(engine::MenuItem*) override { outCardsByType(false); }
    void controlsMenuNoOut(engine::MenuItem* sender) override;
    void controlsMenuDouble(engine::MenuItem* sender) override;
    void controlsMenuNoDouble(engine::MenuItem* sender) override;

    // Clocks.
    void onClockEvent(int kind, int seconds, int seat) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    TableSeats& seats() { return m_seats; }
    const TurnFlow& turn() const { return m_turn; }
    const TrusteePlay& trustee() const { return m_trustee; }
    CGControlRow* row(ViewTag tag) const { return m_rows.row(tag); }
    MBitmapFont* multipleLabel() const { return m_multiple; }
    MBitmapFont* baseScoreLabel() const { return m_baseScore; }
    /// The grouping room's rule: leaving closes the room connection, and a new hand seats anywhere.
    bool isGroupingRoom() const { return TableShell::groupingRoom(); }
    /// Seeds the choice of the pass line.
    void seedVoices(std::uint32_t seed) { m_signs.seed(seed); }

private:
    void init();
    void addTouchListeners();
    void runTurn();
    void scheduleTrusteeBid();
    void scheduleTrusteePlay();
    void trusteeBid();
    void trusteePlay();
    void resetSceneUI();
    void closeGame() { m_shell.leave(); }
    /// What the player is to do now, whatever is on screen: the current chair is the player's in bidding or play.
    enum class OwnAction { None, Bid, Play };
    OwnAction ownAction() const;
    /// A grouping room's new hand: the game closes and the server seats the player again, anywhere.
    void closeAndSitAnywhere();
    void startOver(bool sendReady);

    TableShell m_shell;
    TableSeats m_seats;
    TableSigns m_signs;
    TableRows m_rows;
    TurnFlow m_turn;
    TrusteePlay m_trustee;
    MBitmapFont* m_multiple = nullptr;
    MBitmapFont* m_baseScore = nullptr;
    bool m_ownFirst = false;
    std::uint8_t m_topBid = 0;
};

/// The screen for Landlord's engine, which holds it through this handle.
std::unique_ptr<IGameClientView> createGameClientView();
/// The view behind a handle made by `createGameClientView`.
CGameClientView* viewOf(IGameClientView& handle);

} // namespace LANDLORD
