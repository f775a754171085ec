/*
 * Pure formatting helpers that build the strings for counts, face pictures and the banker panel.
 */
#include "Classes/Games/BankerTable/TableTexts.h"

#include <fmt/format.h>

namespace BANKER {

std::string NumberStringWithSpace(Score value) {
    if (value == 0) return "0";
    // The magnitude as unsigned, so that the least score has one too.
    const bool negative = value < 0;
    // Subtracting after the cast wraps modulo 2^64, where negating the signed value would overflow
    // for the minimum.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    int group = 0;
    while (magnitude > 0) {
        // The comma goes in only once another digit follows, so 123456 gives "123,456" with no
        // comma in front.
        if (group == 3) {
            digits.insert(digits.begin(), ',');
            group = 0;
        }
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++group;
    }
    return negative ? "-" + digits : digits;
}

std::string personalFigure(std::uint32_t faceId) {
    // Face 0 gives figure 1, face 11 gives 12, and face 12 wraps back to 1.
    return fmt::format("imgPersonalScene/personal_figure_{}.png", faceId % 12 + 1);
}

BankerPanelText bankerPanelText(bool seated, std::string_view nickname, std::uint32_t faceId, bool systemBanks) {
    if (seated) return {std::string(nickname), personalFigure(faceId)};
    if (systemBanks) return {"系统坐庄", personalFigure(0)};
    return {"无人坐庄", {}};
}

} // namespace BANKER
