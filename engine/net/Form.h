#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value as a form or a query carries it: letters, digits and "-._~" as they are, a space as "+", every other
/// byte as "%XX". Text is taken byte by byte, so it reaches the server in whatever code set it was given.
std::string formEncode(std::string_view value);

/// "name=value" pairs joined by "&", each value encoded; names are taken as they stand.
std::string formBody(const std::vector<std::pair<std::string_view, std::string_view>>& fields);

} // namespace engine
