#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drive {

/// Hands typed text to the input method, as the system's keyboard would; the reason when it cannot.
std::optional<std::string> typeText(std::string_view text);

} // namespace drive
