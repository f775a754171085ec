// The engine's hold on its screen, and the factories of the two.

#include "Classes/Games/Sparrow/GameClientEngine.h"
#include "Classes/Games/Sparrow/GameClientView.h"
#include "Classes/Kit/ScreenHandle.h"

namespace XZDDSPARROW {
namespace {

/// Keeps the view alive while the engine holds it.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;
    // Like the overrides below, this hands its arguments unchanged to the held view and keeps
    // nothing itself. A new pure virtual call in IGameClientView needs an override here too,
    // unless ScreenHandle supplies it, or ViewHandle can no longer be created.
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    // Gives out a reference, not a copy: what a caller changes through it is changed in the object
    // the view returned.
    TableState& state() override { return m_view->state(); }
    void setPlayerInfo(std::uint16_t seat, bool refresh, IClientUserItem* user) override {
        m_view->setPlayerInfo(seat, refresh, user);
    }
    void SetPortraitVisible(std::uint16_t seat, bool ready) override { m_view->SetPortraitVisible(seat, ready); }
    void showReadyButton() override { m_view->showReadyButton(); }
    void showTime(std::uint16_t seat, int seconds) override { m_view->showTime(seat, seconds); }
    void showSice(std::uint8_t first, std::uint8_t second) override { m_view->showSice(first, second); }
    void sendAllCred() override { m_view->sendAllCred(); }
    void refreshOwnHand() override { m_view->refreshOwnHand(); }
    void setOwnTilesEnabled(bool enabled) override { m_view->setOwnTilesEnabled(enabled); }
    void showExchangeMarker(std::uint16_t seat, bool shown) override { m_view->showExchangeMarker(seat, shown); }
    // The span only borrows the caller's bytes, so they must stay in place until the call returns;
    // the same goes for setOutCard.
    void setHandCard(std::span<const std::uint8_t> tiles) override { m_view->setHandCard(tiles); }
    void setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) override {
        m_view->setOutCard(seat, tiles);
    }
    void setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) override {
        m_view->setGroupCard(seat, kind, tile);
    }
    void showElseCard() override { m_view->showElseCard(); }
    void hideOwnNewestTile() override { m_view->hideOwnNewestTile(); }
    void setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) override { m_view->setLostCard(seat, tile, add); }
    void PlayerSetLostCard(std::uint8_t tile) override { m_view->PlayerSetLostCard(tile); }
    void showOperateButtons(const OperateOffer& offer, bool allShown) override {
        m_view->showOperateButtons(offer, allShown);
    }
    void hideOperateButtons() override { m_view->hideOperateButtons(); }
    void onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        m_view->onOperatePeng(seat, tile, provider);
    }
    void onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        m_view->onOperateZhiGang(seat, tile, provider);
    }
    // This call and onOperateWanGang carry no provider, unlike the other three onOperate calls.
    void onOperateAnGang(std::uint16_t seat, std::uint8_t tile) override { m_view->onOperateAnGang(seat, tile); }
    void onOperateWanGang(std::uint16_t seat, std::uint8_t tile) override { m_view->onOperateWanGang(seat, tile); }
    void onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        m_view->onOperateCHi(seat, tile, provider);
    }
    // The line is a borrowed view of text as well, so a temporary string lives just long enough
    // for this call.
    void speak(std::string_view line, int voice) override { m_view->speak(line, voice); }
    // The array's length is part of its type, so the caller always passes kSeatCount rows.
    void showGameEnd(const std::array<EndRow, XZDDSPARROW::kSeatCount>& rows) override { m_view->showGameEnd(rows); }
};

} // namespace

// Callers get the interface alone; ViewHandle sits in an unnamed namespace and cannot be named
// from another file.
std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

// Reaches the concrete view behind a handle. The cast is told to expect a ViewHandle, so pass a
// handle that came from createGameClientView.
CGameClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

// The view is made first and its ownership moves into the engine, so the caller has one object to
// keep.
std::unique_ptr<CGameFrameEngine> createEngine() {
    return std::make_unique<CGameClientEngine>(createGameClientView());
}

} // namespace XZDDSPARROW
