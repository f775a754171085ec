#pragma once

#include "Classes/Games/OxBankerGrab/Messages.h"

#include <array>
#include <cstdint>
#include <string_view>

class IClientUserItem;

namespace OXNEWFOUR {

/// View seats: the player is always seat 2.
inline constexpr std::uint16_t kOwnSeat = 2;
inline constexpr std::uint16_t kNoSeat = 0xFFFF;
/// The countdown stands at a seat (0-3) or in the middle of the table.
inline constexpr std::uint16_t kCentreClock = 4;

using SeatHands = std::array<ox::Hand, kChairCount>;
using SeatFlags = std::array<bool, kChairCount>;
using SeatScores = std::array<Score, kChairCount>;

/// What the player presses, handed from the screen to the engine, which sends it and kills the clock it ends.
class IPlayerActions {
public:
    virtual void onReady() = 0;
    virtual void onCallBanker(bool grab) = 0;
    virtual void onBet(Score bet) = 0;
    virtual void onOpen() = 0;
    /// Leaves the table (and, where the kind says so, a grouping room).
    virtual void onLeave() = 0;

protected:
    ~IPlayerActions() = default;
};

/// The operations that the engine asks of the banker-grab table's screen. Seats are view seats; the engine decides
/// from the messages, the screen shows.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual void setActions(IPlayerActions* actions) = 0;
    /// The screen is going: user events and the settlement are accepted and ignored.
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;

    virtual void SetGameStatusP(std::uint8_t status) = 0;
    /// The player sits out this deal.
    virtual void SetTrends(bool bystander) = 0;
    /// Moves the one countdown to a seat or the centre and starts it; 0 seconds closes it.
    virtual void SetClock(std::uint16_t position, std::uint32_t seconds) = 0;
    virtual void SetCALLBtVi(bool show) = 0;
    /// The waiting panel, saying that the players are asked to grab the banker seat, or to bet.
    virtual void SetRobBankerTag(bool show) = 0;
    virtual void SetXiaZhu(bool show) = 0;
    virtual void SetBanker(std::uint16_t seat, bool animate) = 0;
    virtual void ShowUpScoreBt(bool show, Score maximum) = 0;
    virtual void SetChip(std::uint16_t seat, Score amount) = 0;
    virtual void SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) = 0;
    virtual void showMOxNode(std::uint16_t seat) = 0;
    /// The open and prompt buttons.
    virtual void setVisibleB(bool show) = 0;
    virtual void ShowClear(const SeatScores& changes) = 0;
    /// Hides what belongs to the deal: the start button, the selector and the prompt badge.
    virtual void TrendsViewDispose() = 0;
    virtual void ShowPrepare(bool show) = 0;
    virtual void setPrepare(std::uint16_t seat, bool show) = 0;
    /// A seat's panel with its user, or emptied for none.
    virtual void SetUserInfo(std::uint16_t seat, IClientUserItem* user) = 0;
    /// The seat's details close, as its user leaves the table or the deal.
    virtual void closeDetails(std::uint16_t seat) = 0;
    /// The panel scales in when a user arrives and out when one leaves.
    virtual void ShowPlayerInfo(std::uint16_t seat, bool in) = 0;
    virtual void playSound(std::string_view name) = 0;
};

} // namespace OXNEWFOUR
