#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fish {

/// The longest start of a UTF-8 text that fits in `maxBytes` and ends on a character boundary.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

/// A name for a narrow label: cut at a character boundary to `maxBytes`, with "..." when it was cut.
std::string shortName(std::string_view name, std::size_t maxBytes = 12);

} // namespace fish
