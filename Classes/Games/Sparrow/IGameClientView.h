#pragma once

#include "Classes/Games/Sparrow/GameData.h"
#include "Classes/Games/Sparrow/OperateOffer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class IClientUserItem;

namespace XZDDSPARROW {

/// View seats: the own player sits at the bottom.
inline constexpr std::uint16_t kOwnSeat = 2;
inline constexpr std::uint16_t kSeatCount = 4;

/// Seconds the clock gives each step.
inline constexpr int kReadySeconds = 20;
inline constexpr int kExchangeSeconds = 15;
inline constexpr int kDrawSeconds = 15;
inline constexpr int kBankerFirstSeconds = 10;
inline constexpr int kOperateSeconds = 20;
inline constexpr int kRestoredSeconds = 20;

/// One row of the end panel, by view seat.
struct EndRow {
    std::string name;
    /// Already UTF-8.
    std::string text;
    std::string score;
};

/// What the mahjong's engine asks of its screen. Seats are view seats.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;
    virtual TableState& state() = 0;

    /// A seated user's panel (null hides it); `refresh` rewrites its score and name from the record it holds.
    virtual void setPlayerInfo(std::uint16_t seat, bool refresh, IClientUserItem* user) = 0;
    virtual void SetPortraitVisible(std::uint16_t seat, bool ready) = 0;
    virtual void showReadyButton() = 0;
    /// The one clock moves to the seat and counts down; 0 closes it.
    virtual void showTime(std::uint16_t seat, int seconds) = 0;
    virtual void showSice(std::uint8_t first, std::uint8_t second) = 0;

    /// The deal of the thirteen tiles, its animation, then the exchange.
    virtual void sendAllCred() = 0;
    /// The own hand laid out again from the state: the first thirteen places, sorted.
    virtual void refreshOwnHand() = 0;
    virtual void setOwnTilesEnabled(bool enabled) = 0;
    virtual void showExchangeMarker(std::uint16_t seat, bool shown) = 0;

    /// A restored game: the own hand, each seat's discards and melds, the others' hidden tiles.
    virtual void setHandCard(std::span<const std::uint8_t> tiles) = 0;
    virtual void setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) = 0;
    virtual void setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) = 0;
    virtual void showElseCard() = 0;
    virtual void hideOwnNewestTile() = 0;

    /// A seat's newest tile shown (`add` false), or a tile added to its discards (`add` true).
    virtual void setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) = 0;
    /// The server confirmed the own discard.
    virtual void PlayerSetLostCard(std::uint8_t tile) = 0;
    virtual void showOperateButtons(const OperateOffer& offer, bool allShown) = 0;
    virtual void hideOperateButtons() = 0;

    virtual void onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) = 0;
    virtual void onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) = 0;
    virtual void onOperateAnGang(std::uint16_t seat, std::uint8_t tile) = 0;
    virtual void onOperateWanGang(std::uint16_t seat, std::uint8_t tile) = 0;
    /// A chow, shown as a peng.
    virtual void onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) = 0;

    /// One of a voice's lines (a tile's name, peng, kong, win), in the voice of the player who plays the step.
    virtual void speak(std::string_view line, int voice) = 0;

    virtual void showGameEnd(const std::array<EndRow, kSeatCount>& rows) = 0;
};

} // namespace XZDDSPARROW
