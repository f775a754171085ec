#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <string>
#include <string_view>

namespace pages {

/// A reward amount as the pages show it: below 100000 in full; from 100000 on divided by 10000 (whole part only)
/// and followed by "万", so 250000 reads "25万". Negative amounts show in full.
std::string formatWan(Score amount);

/// The shown text as a signed 64-bit decimal: its leading digits (after an optional sign), 0 when there are none,
/// and the largest value when they overflow it. "12abc" is 12, "abc" is 0.
Score leadingInteger(std::string_view text);

} // namespace pages
