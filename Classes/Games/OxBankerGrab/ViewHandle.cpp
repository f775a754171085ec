/*
 * Joins the engine to its screen while each knows the other through an interface. The engine holds
 * a ViewHandle and calls it as an IGameClientView; the handle passes the call on to the view node
 * with its arguments unchanged. The factories at the end build the two kinds of the game from the
 * same classes, with the Variant as the difference.
 */
#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "Classes/Games/OxBankerGrab/GameClientView.h"
#include "Classes/Kit/ScreenHandle.h"

namespace OXNEWFOUR {

namespace {

/// The engine's handle on the view node, which the node tree keeps alive as long as the handle.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;
    // An operation added to IGameClientView needs a forward here too, or this class stays abstract
    // and createGameClientView no longer compiles.
    void setActions(IPlayerActions* actions) override { m_view->setActions(actions); }
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void SetGameStatusP(std::uint8_t status) override { m_view->SetGameStatusP(status); }
    void SetTrends(bool bystander) override { m_view->SetTrends(bystander); }
    void SetClock(std::uint16_t position, std::uint32_t seconds) override { m_view->SetClock(position, seconds); }
    void SetCALLBtVi(bool show) override { m_view->SetCALLBtVi(show); }
    void SetRobBankerTag(bool show) override { m_view->SetRobBankerTag(show); }
    void SetXiaZhu(bool show) override { m_view->SetXiaZhu(show); }
    void SetBanker(std::uint16_t seat, bool animate) override { m_view->SetBanker(seat, animate); }
    void ShowUpScoreBt(bool show, Score maximum) override { m_view->ShowUpScoreBt(show, maximum); }
    void SetChip(std::uint16_t seat, Score amount) override { m_view->SetChip(seat, amount); }
    void SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) override {
        m_view->SendCard(hands, playing, animate);
    }
    void showMOxNode(std::uint16_t seat) override { m_view->showMOxNode(seat); }
    void setVisibleB(bool show) override { m_view->setVisibleB(show); }
    void ShowClear(const SeatScores& changes) override { m_view->ShowClear(changes); }
    void TrendsViewDispose() override { m_view->TrendsViewDispose(); }
    void ShowPrepare(bool show) override { m_view->ShowPrepare(show); }
    void setPrepare(std::uint16_t seat, bool show) override { m_view->setPrepare(seat, show); }
    void SetUserInfo(std::uint16_t seat, IClientUserItem* user) override { m_view->SetUserInfo(seat, user); }
    void closeDetails(std::uint16_t seat) override { m_view->closeDetails(seat); }
    void ShowPlayerInfo(std::uint16_t seat, bool in) override { m_view->ShowPlayerInfo(seat, in); }
    void playSound(std::string_view name) override { m_view->playSound(name); }
};

} // namespace

// Goes back from the interface to the concrete view, for callers that need more than the interface
// offers. The handle should be one that createGameClientView made, as ViewHandle is the type
// looked for.
CGameClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

// The caller owns the handle.
std::unique_ptr<IGameClientView> createGameClientView(const Variant& variant) {
    return screen::makeScreen<ViewHandle>(variant);
}

std::unique_ptr<CGameClientEngine> createFourSeatEngine() {
    // Engine and screen must get the same variant, since clocks, snapshot layout, rules and scene
    // file all come from it. The variant is a function-local static, so both calls yield one
    // object and a reference to it stays valid after this function returns.
    return std::make_unique<CGameClientEngine>(fourSeatVariant(), createGameClientView(fourSeatVariant()));
}

std::unique_ptr<CGameClientEngine> createTwinEngine() {
    return std::make_unique<CGameClientEngine>(twinVariant(), createGameClientView(twinVariant()));
}

} // namespace OXNEWFOUR
