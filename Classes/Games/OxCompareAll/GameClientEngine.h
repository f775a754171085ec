#pragma once

#include "Classes/Games/OxCompareAll/IGameClientView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <memory>
#include <span>

namespace OXTB {

/// Seconds of the countdown, from which its label also starts before the first snapshot.
inline constexpr int kCountdownSeconds = 12;

/// The deal as the engine keeps it, by view seat.
struct CompareDeal {
    SeatHands hands{};
    SeatFlags playing{};
    /// The player's cards may be touched and opened.
    bool openEnabled = false;
    bool autoPlay = false;
    /// The table's status as the countdown reads it.
    std::uint8_t status = GS_TK_FREE;
    int countdown = kCountdownSeconds;
    bool countdownShown = true;
};

/// The compare-all ox game (kind 1003): the server's messages checked and handed to the screen, the deal kept, the
/// countdown run, and the open and auto-play messages sent.
class CGameClientEngine : public CGameFrameEngine, public IPlayerActions {
public:
    static constexpr int kCountdown = kCountdownSeconds;

    explicit CGameClientEngine(std::unique_ptr<IGameClientView> view);
    ~CGameClientEngine() override;

    bool OnInitGameEngine() override;
    bool OnEventGameMessage(std::uint16_t sub, const std::uint8_t* data, std::size_t size) override;
    bool OnEventSceneMessage(std::uint8_t gameStatus, bool watching, const std::uint8_t* data,
                             std::size_t size) override;
    void OnEventUserEnter(IClientUserItem* user, bool watching) override;
    void OnEventUserLeave(IClientUserItem* user, bool watching) override;
    void OnEventUserStatus(IClientUserItem* user, bool watching) override;
    void OnCloseGame() override { m_view->CloseGameViewWnd(); }

    void onStart() override;
    void onOpen() override;
    void onAutoPlay() override;
    void onLeave() override { CloseGame(); }
    void onDealFinished() override;
    void onSecond() override;

    std::uint16_t viewSeat(std::uint16_t chair) const;
    const CompareDeal& deal() const { return m_deal; }
    IGameClientView& view() { return *m_view; }

private:
    using Bytes = std::span<const std::uint8_t>;

    void setStatus(std::uint8_t status);
    void setClock(int seconds);
    void takePlaying(std::span<const std::uint8_t> flags);
    void storeHands(const ChairHands& hands);
    void showJackpot(const JackpotRows& rows);
    void onOpenCard(const CMD_S_Open_Card& message);
    void onGameEnd(const CMD_S_GameEnd& message);
    template <class R> bool scene(Bytes data, std::string_view check, auto&& handle);
    void userEvent(IClientUserItem* user, bool watching, bool left);

    std::unique_ptr<IGameClientView> m_view;
    OXTB::CGameLogic m_logic;
    CompareDeal m_deal;
};

std::unique_ptr<IGameClientView> createGameClientView();
class OxTBClientView;
OxTBClientView* viewOf(IGameClientView& handle);
std::unique_ptr<CGameClientEngine> createCompareAllEngine();

} // namespace OXTB
