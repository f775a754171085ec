#pragma once

#include "Classes/Games/Sparrow/GameLogic.h"

#include <array>
#include <cstdint>

namespace XZDDSPARROW {

/// What the table's clock does when it runs out, for the chair it counts for.
enum class ClockPurpose : int {
    Ready = 0,
    Exchange = 1,
    Discard = 2,
    Operate = 3,
};

/// The hand being played, as the engine and the screen share it.
struct TableState {
    /// The own hand: fourteen places, the last the newest tile's.
    std::array<std::uint8_t, kMaxCount> hand{};
    /// The three tiles the own player gave in the exchange.
    std::array<std::uint8_t, kExchangeCount> given{};
    CardCounts counts{};
    ChairId banker = kNoChair;
    /// Set as the own player presses win, before the server answers.
    bool hasWon = false;
    /// Set when the end panel opens, cleared by ready.
    bool gameEnded = false;
    ClockPurpose purpose = ClockPurpose::Ready;
    ChairId purposeChair = kNoChair;
    std::uint8_t kongCode = WIK_GANG;
    std::uint8_t operateTile = 0;
    /// The chairs on whose tile the own player won.
    std::array<std::uint8_t, kChairCount> wonFrom{};

    void setPurpose(ChairId chair, ClockPurpose what) {
        purposeChair = chair;
        purpose = what;
    }
    /// Puts `tile` into the first empty place of the hand; false when the hand is full.
    bool addToHand(std::uint8_t tile) {
        for (std::uint8_t& place : hand)
            if (place == 0) return (place = tile), true;
        return false;
    }
};

} // namespace XZDDSPARROW
