#pragma once

#include <cstdint>
#include <string_view>

namespace LANDLORD {

/// The title a master score earns.
std::string_view getMaterTitle(std::int64_t value);
/// How rich a score looks to the others.
std::string_view wealthClass(std::int64_t score);

/// A win or flee rate in whole percent of all games, 0 when there were none.
int ratePercent(std::uint32_t count, std::uint32_t win, std::uint32_t lost, std::uint32_t flee);
std::string_view winRateClass(int percent);
/// Fleeing most games is a high rate, not none.
std::string_view fleeRateClass(int percent);

} // namespace LANDLORD
