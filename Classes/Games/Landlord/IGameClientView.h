#pragma once

#include "Classes/Games/Landlord/Messages.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class IClientUserItem;

namespace LANDLORD {

/// Seats as the screen places them: the player is always seat 1, the next chair seat 2, the previous seat 0.
inline constexpr std::uint16_t kOwnSeat = 1;

/// Tips shown over a seat for a few seconds.
enum class SeatTip : std::uint8_t {
    NoCall = 0,
    OnePoint = 1,
    TwoPoints = 2,
    ThreePoints = 3,
    Pass = 10,
};

/// Which clock a seat shows.
enum class ClockKind : std::uint8_t {
    Start = 0,
    OutCard = 1,
    CallScore = 2,
};

/// One row of the settlement window, by chair.
struct SettlementRow {
    bool own = false;
    bool lord = false;
    std::uint8_t gender = 0;
    std::string label;
    double score = 0;
};

/// What the settlement window shows at the end of a hand.
struct SettlementInfo {
    bool win = false;
    std::int32_t baseScore = 0;
    std::int32_t multiple = 1;
    bool spring = false;
    std::array<SettlementRow, kChairCount> rows;
    Score ownNewScore = 0;
    bool trusteeWasOn = false;
    std::uint8_t settleFlag = 0;
};

/// The operations that the engine asks of Landlord's screen. The engine decides what happens from the messages; the
/// screen only shows it and sends the player's bids, plays and passes. Seats are view seats.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    /// The screen is going: messages that would show something are accepted and ignored.
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;

    virtual void updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) = 0;
    virtual void resetReady() = 0;
    virtual void hideAllPlayerControl() = 0;
    virtual void updateDiScore(std::int32_t baseScore) = 0;
    virtual void updateBeiShuScore(std::int32_t multiple) = 0;

    /// A new hand: seats 0 and 2 get 17 backs, seat 1 the player's cards, and all three deal; the first bidder's
    /// bid buttons follow the deal when `ownFirst`.
    virtual void startDeal(std::span<const std::uint8_t> ownCards, bool ownFirst) = 0;
    /// A rejoined hand, shown at once: the player's cards sorted, and a count of backs at each other seat.
    virtual void showHands(std::span<const std::uint8_t> ownCards,
                           std::array<std::uint8_t, kChairCount> seatCounts) = 0;

    virtual void showPlayerTips(std::uint16_t seat, SeatTip tip, double seconds) = 0;
    virtual void showClock(std::uint16_t seat, ClockKind kind, std::uint32_t seconds) = 0;
    virtual void hideClock() = 0;
    /// Counts bid turns; trustee bidding answers each once.
    virtual void raiseCallMessageCount() = 0;
    virtual void showGStartControl(std::uint32_t seconds) = 0;
    virtual void showGCallControl(std::uint8_t topBid) = 0;

    virtual void setLordChair(std::uint16_t seat) = 0;
    /// The bottom cards face up on the player's controller, then into the lord's hand.
    virtual void showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) = 0;

    /// The player's own play came back from the server: the screen already showed it.
    virtual void clearLastOutCards() = 0;
    virtual void astOutCard(std::uint16_t seat, std::span<const std::uint8_t> cards) = 0;
    /// The turn passes to `seat`; `newTurn` when it leads, `rocket` when the last play was a rocket.
    virtual void onOutCard(std::uint16_t seat, bool newTurn, bool rocket) = 0;

    virtual void showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) = 0;
    virtual bool isTrustee() const = 0;
    virtual void setTrustee(bool on) = 0;
    /// `gender` picks the voice; 0 plays an effect without one.
    virtual void playSound(std::string_view name, std::uint8_t gender) = 0;
    virtual void showSettlement(const SettlementInfo& info) = 0;
};

} // namespace LANDLORD
