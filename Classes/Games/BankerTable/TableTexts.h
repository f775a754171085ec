#pragma once

// The texts the betting tables write beside their figures: counts with thousands commas, the banker panel's
// name and face.

#include "libQuenmarix/Wire/Record.h"

#include <string>
#include <string_view>

namespace BANKER {

/// A count with a comma every three digits, "-" before a negative one and "0" for zero.
std::string NumberStringWithSpace(Score value);

/// The face picture of a face ID: one of the twelve figures.
std::string personalFigure(std::uint32_t faceId);

/// What the banker panel names: a seated banker by nickname, else the system when it banks, else nobody.
struct BankerPanelText {
    std::string name;
    /// The face to show; empty leaves the face as it is.
    std::string face;
};
/// `seated` is false when no chair banks or the chair has no user.
BankerPanelText bankerPanelText(bool seated, std::string_view nickname, std::uint32_t faceId, bool systemBanks);

} // namespace BANKER
