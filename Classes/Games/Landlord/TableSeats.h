#pragma once

#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Games/Landlord/PlayerDetail.h"
#include "Classes/Games/Landlord/PlayerView.h"
#include "Classes/Kit/PKCardsController.h"

#include <array>
#include <memory>

namespace LANDLORD {

/// The three seats of the table: a hand and an avatar each, the users sitting there, and the detail pop-up of one of
/// them. Seat 0 is the previous player on the left, seat 1 the
/// player at the bottom, seat 2 the next player on the right.
class TableSeats {
public:
    static constexpr std::uint16_t kSeats = 3;

    /// Builds the hands and avatars on `parent`; the own hand answers `delegate`.
    void create(engine::Node* parent, CPKCardsControllerDelegate* delegate);

    static bool isSeat(std::uint16_t seat) { return seat < kSeats; }
    CPKCardsController& hand(std::uint16_t seat) { return *m_hands[seat]; }
    CPKCardsController& own() { return *m_hands[1]; }
    CGPlayerView& avatar(std::uint16_t seat) { return *m_avatars[seat]; }

    /// The user at `seat` (none when `user` is null or sits on no chair of this table), in the game's record and on
    /// the avatar.
    void setUser(std::uint16_t seat, const tagUserInfo* user);
    void resetReady();
    /// The lord's sign at `seat` and the farmers' at the others; no seat clears both.
    void setLord(std::uint16_t seat);
    /// The voice of the user at `seat`; male for an empty seat.
    Voice voice(std::uint16_t seat) const;

    /// Opens the detail pop-up of `seat` on `parent`, or closes it when that seat's is open.
    void toggleDetail(engine::Node* parent, std::uint16_t seat, bool groupingRoom);
    /// A touch that began at `point`: a head toggles its pop-up, elsewhere the open pop-up closes. True while an
    /// avatar turns, when the touch is spent.
    bool touchBegan(engine::Vec2 point, engine::Node* parent, bool groupingRoom);
    CGPlayerDetail* detail() const { return m_detail.get(); }

    /// A new hand: the own cards face up, seventeen backs at the others, dealt with the show; the own deal reports
    /// its end when the player bids first.
    void deal(std::span<const CardByte> ownCards, bool ownFirst);
    /// The hands of a table joined in play, at once: the own cards sorted, the others' counts.
    void showHands(std::span<const CardByte> ownCards, std::span<const std::uint8_t> seatCounts);

    /// Touch off, own turn off, played cards and hands cleared.
    void cleanupPKCardsController();
    /// Greys the played cards of every seat but `seat`.
    void greyOthers(std::uint16_t seat);
    void cleanupAllAbandon();

private:
    std::array<std::unique_ptr<CPKCardsController>, kSeats> m_hands;
    std::array<engine::Ref<CGPlayerView>, kSeats> m_avatars;
    engine::Weak<CGPlayerDetail> m_detail;
    std::uint16_t m_detailSeat = 0xFFFF;
};

} // namespace LANDLORD
