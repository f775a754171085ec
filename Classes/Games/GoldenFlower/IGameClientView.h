#pragma once

#include "Classes/Games/GoldenFlower/TableState.h"

#include <array>
#include <cstdint>
#include <string_view>

class IClientUserItem;

namespace SANSHUN {

/// The voice lines of a seat.
enum class Voice : std::uint8_t { Add, Follow, Look, Compare, Quit, Lose };

/// Bubbles and flags over a seat.
namespace picture {
inline constexpr std::string_view kFollowBubble = "res/bombGoldFlower_icon_genzhu.png";
inline constexpr std::string_view kRaiseBubble = "res/bombGoldFlower_icon_jiazhu.png";
inline constexpr std::string_view kGiveUpBubble = "res/bombGoldFlower_icon_qipai.png";
inline constexpr std::string_view kLookBubble = "res/bombGoldFlower_icon_lookCard.png";
inline constexpr std::string_view kOpenBubble = "res/bombGoldFlower_icon_kaiCard.png";
inline constexpr std::string_view kLookFlag = "res/icon_lookCard.png";
inline constexpr std::string_view kGiveUpFlag = "res/icon_giveupCard.png";
inline constexpr std::string_view kCompareFlag = "res/icon_comparevs.png";
inline constexpr std::string_view kCompareLoseFlag = "res/icon_compareLose.png";
} // namespace picture

/// The operations that the engine asks of golden flower's screen. The hand itself is the `TableState` that the
/// engine attaches; these say what to show of it. Seats are view seats.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual void attach(TableState& state) = 0;
    /// The screen is going: messages that would show something are accepted and ignored.
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;

    /// The seat's panel with the user's name, coins and head; null hides the seat, its box and its ready sign.
    virtual void setVisiblePlayerInfo(std::uint16_t seat, IClientUserItem* user) = 0;
    /// The coins on a shown seat's panel.
    virtual void updatePlayerScore(std::uint16_t seat, IClientUserItem* user) = 0;
    virtual void showPlayerReady(std::uint16_t seat, bool show) = 0;
    virtual void setBoxVisbile(std::uint16_t seat, bool show) = 0;
    virtual void setClockVisible(std::uint16_t seat, bool show) = 0;
    virtual void setSelfBtnStartVisible(bool show) = 0;
    /// "已下注:" and the seat's table total.
    virtual void setPlayerMutilple(std::uint16_t seat, Score total) = 0;
    /// The ante, current bet, limit, ceiling and pot labels, from the state.
    virtual void updateTableLabels() = 0;
    /// `amount` joins the pot as chips; the seat's chip shows the denomination of its total.
    virtual void updateJettonView(std::uint16_t seat, Score amount, Score seatTotal) = 0;

    /// Three backs to every seat in the hand, animated or at once.
    virtual void startSendCardAction(bool animate) = 0;
    virtual void openCard(std::uint16_t seat, const Hand& cards) = 0;
    virtual void setCardToGray(std::uint16_t seat) = 0;
    /// Chairs left the hand: nothing goes on offering them (as whom to compare with).
    virtual void updatePlayStatus() = 0;
    virtual void showCardCompareData(std::uint16_t winnerSeat, std::uint16_t loserSeat, std::uint16_t firstSeat,
                                     std::uint16_t secondSeat, ChairId winnerChair) = 0;

    virtual void setBubleScaleVisible(std::uint16_t seat, std::string_view picture) = 0;
    virtual void setFlag(std::uint16_t seat, std::string_view picture) = 0;
    virtual void setFlagVisible(std::uint16_t seat) = 0;
    virtual void setAllFlagVisible() = 0;
    virtual void showWaitCompareCard(bool show) = 0;
    virtual void setSystemOpenSpriteVisible() = 0;
    virtual void setPlayerOpenSpriteVisible() = 0;
    /// The overlay of a room that seats its players itself.
    virtual void showGrouping(bool show) = 0;

    /// Offers the betting panel when it is the player's turn (or withdraws it).
    virtual void setJettonLayerVisible(bool show) = 0;
    /// The panel's amount for a follow, and whether raising still fits under the ceiling.
    virtual void setPanelMultiple(Score unit) = 0;
    /// Raise, follow, compare and look are off: the player cannot cover two more bets.
    virtual void disablePanelActions() = 0;
    virtual void resetPanel() = 0;

    virtual void showEndLayer(const std::array<std::uint16_t, kChairCount>& seats,
                              const std::array<Score, kChairCount>& changes, Score value) = 0;
    virtual void showResultAction(const std::array<std::uint16_t, kChairCount>& seats,
                                  const std::array<Score, kChairCount>& changes) = 0;
    /// The hand is over: chips, results and the player's flags go.
    virtual void clearData() = 0;
    /// The running clock shows the seconds and, at 0, does what its id says.
    virtual void setTime(std::uint32_t seconds) = 0;

    virtual void playSound(std::string_view file) = 0;
    /// `second` picks the second pair of raise lines.
    virtual void playVoice(Voice voice, std::uint8_t gender, bool second = false) = 0;
};

} // namespace SANSHUN
