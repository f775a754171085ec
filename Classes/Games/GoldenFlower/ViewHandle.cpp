/*
 * Wraps the table's screen in a handle that the engine can own through the IGameClientView
 * interface. The screen is a counted node of the scene, while the engine wants a single owner, so
 * the handle holds the node and forwards calls to it unchanged. createGameClientView makes the
 * pair, and viewOf leads from a handle back to the screen for code that needs the node itself.
 */
#include "Classes/Games/GoldenFlower/GameClientView.h"
#include "Classes/Kit/ScreenHandle.h"

namespace SANSHUN {

namespace {

/// Keeps the screen, a counted node, alive while the engine holds it.
class ViewHandle final : public screen::ScreenHandle<IGameClientView, CGameClientView> {
public:
    using ScreenHandle::ScreenHandle;

    // Passed on by reference, so the screen reads the same state that the engine writes.
    void attach(TableState& state) override { m_view->attach(state); }
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    // Seats here are view seats, with the player at kOwnSeat, and not the server's chairs; the
    // caller converts before calling.
    void setVisiblePlayerInfo(std::uint16_t seat, IClientUserItem* user) override {
        m_view->setVisiblePlayerInfo(seat, user);
    }
    void updatePlayerScore(std::uint16_t seat, IClientUserItem* user) override {
        m_view->updatePlayerScore(seat, user);
    }
    void showPlayerReady(std::uint16_t seat, bool show) override { m_view->showPlayerReady(seat, show); }
    void setBoxVisbile(std::uint16_t seat, bool show) override { m_view->setBoxVisbile(seat, show); }
    void setClockVisible(std::uint16_t seat, bool show) override { m_view->setClockVisible(seat, show); }
    void setSelfBtnStartVisible(bool show) override { m_view->setSelfBtnStartVisible(show); }
    void setPlayerMutilple(std::uint16_t seat, Score total) override { m_view->setPlayerMutilple(seat, total); }
    void updateTableLabels() override { m_view->updateTableLabels(); }
    void updateJettonView(std::uint16_t seat, Score amount, Score total) override {
        m_view->updateJettonView(seat, amount, total);
    }
    void startSendCardAction(bool animate) override { m_view->startSendCardAction(animate); }
    void openCard(std::uint16_t seat, const Hand& cards) override { m_view->openCard(seat, cards); }
    void setCardToGray(std::uint16_t seat) override { m_view->setCardToGray(seat); }
    void updatePlayStatus() override { m_view->updatePlayStatus(); }
    // The four seats share one type, so the compiler would not notice two of them swapped; keep
    // the order the same on both sides. The last argument is a chair, not a seat.
    void showCardCompareData(std::uint16_t winner, std::uint16_t loser, std::uint16_t first, std::uint16_t second,
                             ChairId winnerChair) override {
        m_view->showCardCompareData(winner, loser, first, second, winnerChair);
    }
    // The picture's name is a view of the caller's text, which has to last through the call.
    void setBubleScaleVisible(std::uint16_t seat, std::string_view picture) override {
        m_view->setBubleScaleVisible(seat, picture);
    }
    void setFlag(std::uint16_t seat, std::string_view picture) override { m_view->setFlag(seat, picture); }
    void setFlagVisible(std::uint16_t seat) override { m_view->setFlagVisible(seat); }
    void setAllFlagVisible() override { m_view->setAllFlagVisible(); }
    void showWaitCompareCard(bool show) override { m_view->showWaitCompareCard(show); }
    void setSystemOpenSpriteVisible() override { m_view->setSystemOpenSpriteVisible(); }
    void setPlayerOpenSpriteVisible() override { m_view->setPlayerOpenSpriteVisible(); }
    void showGrouping(bool show) override { m_view->showGrouping(show); }
    void setJettonLayerVisible(bool show) override { m_view->setJettonLayerVisible(show); }
    void setPanelMultiple(Score unit) override { m_view->setPanelMultiple(unit); }
    void disablePanelActions() override { m_view->disablePanelActions(); }
    void resetPanel() override { m_view->resetPanel(); }
    // `seats` has the shape of TableState::endStatus: indexed by chair, holding a view seat or
    // kNoSeat.
    void showEndLayer(const std::array<std::uint16_t, kChairCount>& seats,
                      const std::array<Score, kChairCount>& changes, Score value) override {
        m_view->showEndLayer(seats, changes, value);
    }
    void showResultAction(const std::array<std::uint16_t, kChairCount>& seats,
                          const std::array<Score, kChairCount>& changes) override {
        m_view->showResultAction(seats, changes);
    }
    void clearData() override { m_view->clearData(); }
    void setTime(std::uint32_t seconds) override { m_view->setTime(seconds); }
    void playSound(std::string_view file) override { m_view->playSound(file); }
    void playVoice(Voice voice, std::uint8_t gender, bool second) override { m_view->playVoice(voice, gender, second); }
};

} // namespace

// The caller becomes the owner of the handle and sees only the interface.
std::unique_ptr<IGameClientView> createGameClientView() {
    return screen::makeScreen<ViewHandle>();
}

// Expects a handle from createGameClientView, where ViewHandle is the type made. The pointer
// carries no ownership, so use it only while the handle lives.
CGameClientView* viewOf(IGameClientView& handle) {
    return screen::screenOf<ViewHandle>(handle);
}

} // namespace SANSHUN
