#pragma once

#include <string_view>

/// Whether the text is an address that may be handed to a browser: http or https (any case), a host, and no
/// control characters or blanks.
bool isWebAddress(std::string_view url);
