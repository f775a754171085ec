/*
 * Connects the compare-all engine to its on-screen table. The engine holds a handle behind the
 * view interface, and the handle passes each call straight to the node that does the drawing. The
 * last functions build such a handle, get the node back from one, and put an engine together
 * around a new one.
 */
#include "Classes/Games/OxCompareAll/GameClientEngine.h"
#include "Classes/Games/OxCompareAll/OxTBClientView.h"
#include "Classes/Kit/ScreenHandle.h"

namespace OXTB {
namespace {

/// The engine's handle on the view node, which the node tree keeps alive as long as the handle.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, OxTBClientView> {
public:
    using ScreenHandle::ScreenHandle;
    // The view stores this pointer as given and does not own it, so the object must stay alive
    // while the view may still use it.
    void setActions(IPlayerActions* actions) override { m_view->setActions(actions); }
    // Turns true through the same shell that CloseGameViewWnd closes.
    bool isGameOver() const override { return m_view->isGameOver(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void SetClock(int seconds, bool shown) override { m_view->SetClock(seconds, shown); }
    void SetUserInfo(std::uint16_t seat, IClientUserItem* user) override { m_view->SetUserInfo(seat, user); }
    void setReady(std::uint16_t seat, bool ready) override { m_view->setReady(seat, ready); }
    void SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) override {
        m_view->SendCard(hands, playing, animate);
    }
    // Also false while the view has no hand layer yet.
    bool isDealing() const override { return m_view->isDealing(); }
    void layDown() override { m_view->layDown(); }
    void setEnableOpen(bool enable) override { m_view->setEnableOpen(enable); }
    void openOwnHand() override { m_view->openOwnHand(); }
    void showMOxNode(std::uint16_t seat) override { m_view->showMOxNode(seat); }
    void showStart(bool autoPress) override { m_view->showStart(autoPress); }
    void setAutoPlay(bool on) override { m_view->setAutoPlay(on); }
    void ShowClear(const SeatScores& changes) override { m_view->ShowClear(changes); }
    void SetCaiJinPlayer(std::span<const CajinInfo> rows) override { m_view->SetCaiJinPlayer(rows); }
    void hideValuePanel() override { m_view->hideValuePanel(); }
    void startGameInit() override { m_view->startGameInit(); }
    void playSound(std::string_view name) override { m_view->playSound(name); }
};

} // namespace

std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

// The handle must be one made by createGameClientView, since it is read as a ViewHandle.
OxTBClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

// Ownership of the new view handle passes to the engine.
std::unique_ptr<CGameClientEngine> createCompareAllEngine() {
    return std::make_unique<CGameClientEngine>(createGameClientView());
}

} // namespace OXTB
