// The engine's handle on the view: it keeps the view alive while the engine holds it.
#include "Classes/Games/GoBang/GameClientView.h"
#include "Classes/Kit/ScreenHandle.h"

namespace GOBANG {
namespace {

// Each override hands its arguments unchanged to the view's method of the same name and returns
// what that gives back, so a change of behaviour belongs in the view and not here. A pure virtual
// method added to IGameClientView needs its forward in this class too, or the class stays abstract
// and createGameClientView no longer compiles. The string_view arguments are passed on without a
// copy, so the caller's text has to last through the call.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, GoBangView> {
public:
    using ScreenHandle::ScreenHandle;

    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void setRealChair(std::uint16_t chair) override { m_view->setRealChair(chair); }
    void ShowPlayerInfo(IClientUserItem* user, std::uint16_t seat) override { m_view->ShowPlayerInfo(user, seat); }
    void HidePlayerInfo(std::uint16_t seat) override { m_view->HidePlayerInfo(seat); }
    void SetPlayerReady(std::uint16_t seat, bool ready) override { m_view->SetPlayerReady(seat, ready); }
    void setGameStatus(int status) override { m_view->setGameStatus(status); }
    void SetBlackChessUer(std::uint16_t seat) override { m_view->SetBlackChessUer(seat); }
    void SetCurrentPlayer(std::uint16_t seat) override { m_view->SetCurrentPlayer(seat); }
    void SetGameTimer(std::uint16_t seat, int seconds) override { m_view->SetGameTimer(seat, seconds); }
    void SetMoveTimer(std::uint16_t seat, int seconds) override { m_view->SetMoveTimer(seat, seconds); }
    void PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour, bool withSound, bool own) override {
        m_view->PlaceChess(x, y, colour, withSound, own);
    }
    bool RemoveChessSprite(std::size_t count) override { return m_view->RemoveChessSprite(count); }
    void SetRedPointByManual(std::optional<tagChessManual> move) override { m_view->SetRedPointByManual(move); }
    void ResetChessBorad() override { m_view->ResetChessBorad(); }
    void ShowTips(DialogKind kind) override { m_view->ShowTips(kind); }
    void ShowTeach(DialogKind kind, Score fee) override { m_view->ShowTeach(kind, fee); }
    void closeQuestion() override { m_view->closeQuestion(); }
    void dismissFee() override { m_view->dismissFee(); }
    void ShowGameOver(GameResult result, Score own, Score opponent) override {
        m_view->ShowGameOver(result, own, opponent);
    }
    void OnOfflineCountTime(bool offline, int seconds) override { m_view->OnOfflineCountTime(offline, seconds); }
    void playSound(std::string_view file) override { m_view->playSound(file); }
    void showToast(std::string_view text) override { m_view->showToast(text); }
};

} // namespace

// The caller gets the interface alone and owns the handle through the unique_ptr, so it needs no
// knowledge of the view's class.
std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

// Goes back from the interface to the view behind it. The handle has to be one that
// createGameClientView made, and the raw pointer gives the caller no ownership.
GoBangView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

} // namespace GOBANG
