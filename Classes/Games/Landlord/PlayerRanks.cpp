/*
 * Maps scores and game counts to display words through fixed thresholds, without keeping any
 * state.
 */
#include "Classes/Games/Landlord/PlayerRanks.h"

#include <array>
#include <utility>

namespace LANDLORD {

std::string_view getMaterTitle(std::int64_t value) {
    static constexpr std::array<std::pair<std::int64_t, std::string_view>, 11> kTitles = {{
        {50, "平民百姓"},
        {100, "少林弟子"},
        {200, "武林新丁"},
        {400, "江湖小虾"},
        {700, "后起之秀"},
        {1000, "武林高手"},
        {1500, "江湖隐侠"},
        {2200, "风尘奇侠"},
        {3000, "无双隐士"},
        {5000, "世外高人"},
        {10000, "无敌圣者"},
    }};
    // The bounds are inclusive and ascending, so the first match wins: 50 or less, negatives
    // included, gets the first title, 51 the second, and 10001 falls through to the last.
    for (const auto& [top, title] : kTitles)
        if (value <= top) return title;
    return "三界贤君";
}

std::string_view wealthClass(std::int64_t score) {
    if (score >= 1'000'000) return "富翁";
    if (score >= 100'000) return "土豪";
    if (score >= 10'000) return "平民";
    return "贫穷";
}

int ratePercent(std::uint32_t count, std::uint32_t win, std::uint32_t lost, std::uint32_t flee) {
    // Summed in 64 bits, since three 32-bit counts can overflow 32.
    const std::uint64_t total = std::uint64_t(win) + lost + flee;
    if (total == 0) return 0;
    // Rounds down: 2 of 3 games gives 2000 / 3 = 666, then 66.
    return int(std::uint64_t(count) * 1000 / total / 10);
}

std::string_view winRateClass(int percent) {
    if (percent >= 70) return "高";
    if (percent >= 30) return "中";
    return "低";
}

std::string_view fleeRateClass(int percent) {
    if (percent >= 70) return "高";
    if (percent >= 30) return "中";
    return "低";
}

} // namespace LANDLORD
