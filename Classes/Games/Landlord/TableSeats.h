#pragma once

#include "Classes/Games/Landlord/PlayerView.h"
#include "Classes/Kit/PKCardsController.h"

#include <array>
#include <memory>

namespace LANDLORD {

/// The three seats of the table: a hand and an avatar each. Seat 0 is the previous player on the left, seat 1 the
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

    /// Touch off, own turn off, played cards and hands cleared.
    void cleanupPKCardsController();
    /// Greys the played cards of every seat but `seat`.
    void greyOthers(std::uint16_t seat);
    void cleanupAllAbandon();

private:
    std::array<std::unique_ptr<CPKCardsController>, kSeats> m_hands;
    std::array<engine::Ref<CGPlayerView>, kSeats> m_avatars;
};

} // namespace LANDLORD
