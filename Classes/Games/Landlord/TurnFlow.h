#pragma once

#include "Classes/Kit/CardByte.h"

#include <cstdint>
#include <span>

namespace LANDLORD {

/// What the player's turn calls for when the play buttons would appear.
enum class OwnTurn : std::uint8_t {
    ShowRow,
    /// One card left that may be played: it goes at once.
    PlayLastCard,
    /// One card left that cannot beat the table: pass at once.
    PassAtOnce,
};

/// Whose turn it is and what must be beaten: the cards of the last play, empty when the player on turn leads.
class TurnFlow {
public:
    const CardList& lastPlayed() const { return m_lastPlayed; }
    void setLastPlayed(std::span<const CardByte> cards) { m_lastPlayed.assign(cards.begin(), cards.end()); }
    void clearLastPlayed() { m_lastPlayed.clear(); }

    void handOver(std::uint16_t seat, bool newTurn) {
        m_seat = seat;
        m_newTurn = newTurn;
    }
    std::uint16_t seat() const { return m_seat; }
    bool newTurn() const { return m_newTurn; }

    /// With the own hand as it is and a new turn or not.
    OwnTurn ownTurn(std::span<const CardByte> hand, bool newTurn) const;

private:
    CardList m_lastPlayed;
    std::uint16_t m_seat = 0xFFFF;
    bool m_newTurn = false;
};

} // namespace LANDLORD
