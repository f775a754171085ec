#pragma once

#include "Classes/Games/OxCompareAll/Messages.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class IClientUserItem;

namespace OXTB {

/// View seats: the player is always seat 3.
inline constexpr std::uint16_t kOwnSeat = 3;
inline constexpr std::uint16_t kNoSeat = 0xFFFF;

using SeatHands = std::array<ox::Hand, kChairCount>;
using SeatFlags = std::array<bool, kChairCount>;
using SeatScores = std::array<Score, kChairCount>;

/// What the player presses and what the screen's own clocks report, handed to the engine.
class IPlayerActions {
public:
    virtual void onStart() = 0;
    virtual void onOpen() = 0;
    virtual void onAutoPlay() = 0;
    virtual void onLeave() = 0;
    /// The deal has been laid down: the player may open.
    virtual void onDealFinished() = 0;
    /// A second of the countdown has passed.
    virtual void onSecond() = 0;

protected:
    ~IPlayerActions() = default;
};

/// The operations that the engine asks of the compare-all table's screen. Seats are view seats.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual void setActions(IPlayerActions* actions) = 0;
    /// Set once the table has closed; user events are then ignored.
    virtual bool isGameOver() const = 0;
    virtual void CloseGameViewWnd() = 0;

    /// The countdown label; hidden while `shown` is false.
    virtual void SetClock(int seconds, bool shown) = 0;
    virtual void SetUserInfo(std::uint16_t seat, IClientUserItem* user) = 0;
    virtual void setReady(std::uint16_t seat, bool ready) = 0;
    virtual void SendCard(const SeatHands& hands, const SeatFlags& playing, bool animate) = 0;
    virtual bool isDealing() const = 0;
    /// Ends a deal at once, every hand laid down.
    virtual void layDown() = 0;
    virtual void setEnableOpen(bool enable) = 0;
    /// The player's cards are lowered and turned face up, as they are about to be shown split.
    virtual void openOwnHand() = 0;
    virtual void showMOxNode(std::uint16_t seat) = 0;
    /// The start button, pressed by itself a moment later when `autoPress`.
    virtual void showStart(bool autoPress) = 0;
    virtual void setAutoPlay(bool on) = 0;
    virtual void ShowClear(const SeatScores& changes) = 0;
    virtual void SetCaiJinPlayer(std::span<const CajinInfo> rows) = 0;
    virtual void hideValuePanel() = 0;
    virtual void startGameInit() = 0;
    virtual void playSound(std::string_view name) = 0;
};

} // namespace OXTB
