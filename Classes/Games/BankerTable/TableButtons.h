#pragma once

// Which of a betting table's chip and banker buttons the player may use: the rule of the tables whose chips
// follow the gold and whose banker steps down only between rounds.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace BANKER {

struct TableButtonsInput {
    std::uint8_t status = 0;
    bool systemBanker = false;
    /// A player holds the banker seat.
    bool bankerSeated = false;
    bool ownBanker = false;
    bool lookingOn = false;
    bool applied = false;
    Score gold = 0;
    /// The player's score ceiling and score against the apply condition, compared as the server does.
    Score ceiling = 0;
    Score userScore = 0;
    Score applyCondition = 0;
};

struct TableButtonsState {
    std::vector<bool> chips;
    bool applyShown = true;
    bool applyEnabled = false;
    bool cancelShown = false;
    bool cancelEnabled = false;
};

/// Chips, smallest first: each is enabled while betting runs for a player who is neither banker nor looking on,
/// with a banker to bet against, when the gold holds its value. Apply is offered to a player who is neither banker
/// nor applied and meets the condition; cancel to one who applied, except a banker outside the free phase.
TableButtonsState tableButtons(const TableButtonsInput& input, std::span<const Score> chips);

} // namespace BANKER
