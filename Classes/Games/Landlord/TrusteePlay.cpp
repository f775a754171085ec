/*
 * Answers for a player whose seat the table plays: a bid drawn from the counted bid turns, and the
 * first hint that beats the last play, if there is one.
 */
#include "Classes/Games/Landlord/TrusteePlay.h"

#include "Classes/Games/Landlord/SmartSelect.h"

namespace LANDLORD {

std::uint8_t TrusteePlay::nextBid() {
    if (m_callCount > 3) {
        m_callCount = 0;
        return 1;
    }
    return kNoCall;
}

std::optional<tagOutCardResult> TrusteePlay::nextPlay(std::span<const CardByte> hand,
                                                      std::span<const CardByte> lastPlayed) {
    const auto hints = searchPoker(hand, lastPlayed);
    if (hints.empty()) return std::nullopt;
    return hints.front();
}

} // namespace LANDLORD
