#pragma once

// Which operation buttons a mask offers the own player. A drawn tile (sub 102) shows only the buttons it offers; an
// offer on another's discard (sub 103) shows all four and enables those it offers. Pass always comes with an offer.

#include <cstdint>
#include <optional>

namespace XZDDSPARROW {

struct OperateOffer {
    bool win = false;
    bool kong = false;
    bool peng = false;
    /// Whether pass shows: with any offer on a drawn tile, always on a discard.
    bool pass = false;
    /// The code the kong button sends, when the mask changes it.
    std::optional<std::uint8_t> kongCode;
    bool any() const { return win || kong || peng; }
};

/// A drawn tile's mask: win for 64, kong (code 16 or 32) for 16 or 32, each with pass; nothing else.
OperateOffer drawnTileOffer(std::uint8_t mask);
/// An offer on another's discard. The masks the table knows keep their buttons; any other mask enables each button
/// whose bit it carries (peng not once the own player has won), so that a win is never lost to an unknown mask.
OperateOffer discardOffer(std::uint8_t mask, bool ownHasWon);

} // namespace XZDDSPARROW
