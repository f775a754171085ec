/*
 * Puts the concrete view behind the interface that the engine holds. Each override hands its
 * arguments unchanged to the same method of m_view and returns its answer, so no state or decision
 * lives here. createGameClientView makes the pair, and viewOf leads from the interface back to the
 * view for code that needs the concrete class.
 */
#include "Classes/Games/Landlord/GameClientView.h"
#include "Classes/Kit/ScreenHandle.h"

namespace LANDLORD {

namespace {

/// Keeps the view's own user-item handle alive while the engine holds the view.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;

    // A method added to the interface needs its forwarder here as well. The override keyword makes
    // the build fail when a signature here no longer matches the interface.
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) override { m_view->updatePlayerInfo(seat, user); }
    void resetReady() override { m_view->resetReady(); }
    void hideAllPlayerControl() override { m_view->hideAllPlayerControl(); }
    void updateDiScore(std::int32_t baseScore) override { m_view->updateDiScore(baseScore); }
    void updateBeiShuScore(std::int32_t multiple) override { m_view->updateBeiShuScore(multiple); }
    // The span is passed on without copying the cards. It points into the caller's memory, so a
    // view that needs the cards after the call has to keep its own copy; the same goes for the
    // other spans below.
    void startDeal(std::span<const std::uint8_t> cards, bool ownFirst) override { m_view->startDeal(cards, ownFirst); }
    void showHands(std::span<const std::uint8_t> cards, std::array<std::uint8_t, kChairCount> counts) override {
        m_view->showHands(cards, counts);
    }
    void showPlayerTips(std::uint16_t seat, SeatTip tip, double seconds) override {
        m_view->showPlayerTips(seat, tip, seconds);
    }
    void showClock(std::uint16_t seat, ClockKind kind, std::uint32_t seconds) override {
        m_view->showClock(seat, kind, seconds);
    }
    void hideClock() override { m_view->hideClock(); }
    void raiseCallMessageCount() override { m_view->raiseCallMessageCount(); }
    void showGStartControl(std::uint32_t seconds) override { m_view->showGStartControl(seconds); }
    void showGCallControl(std::uint8_t topBid) override { m_view->showGCallControl(topBid); }
    void setLordChair(std::uint16_t seat) override { m_view->setLordChair(seat); }
    void showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) override {
        m_view->showBankerCards(cards, lordSeat);
    }
    void clearLastOutCards() override { m_view->clearLastOutCards(); }
    void astOutCard(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        m_view->astOutCard(seat, cards);
    }
    void onOutCard(std::uint16_t seat, bool newTurn, bool rocket) override { m_view->onOutCard(seat, newTurn, rocket); }
    void showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        m_view->showAbandonCards(seat, cards);
    }
    bool isTrustee() const override { return m_view->isTrustee(); }
    void setTrustee(bool on) override { m_view->setTrustee(on); }
    void playSound(std::string_view name, std::uint8_t gender) override { m_view->playSound(name, gender); }
    void showSettlement(const SettlementInfo& info) override { m_view->showSettlement(info); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

// The lookup names ViewHandle as the handle's type, so pass a handle that came from
// createGameClientView.
CGameClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

} // namespace LANDLORD
