#pragma once

#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/CardByte.h"

#include <cstdint>
#include <optional>
#include <span>

namespace LANDLORD {

/// Playing for the player: whether it is on, and what it bids and plays. Pure decisions; the view acts on them.
class TrusteePlay {
public:
    static constexpr std::uint8_t kNoCall = 255;
    /// How long the table waits before it acts for the player.
    static constexpr float kDelaySeconds = 1.5f;

    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }

    /// Every bid turn is counted, so that a trustee who has let more than three go by bids at last.
    void raiseCallCount() { ++m_callCount; }
    std::uint16_t callCount() const { return m_callCount; }
    /// 1 point once more than three bid turns were seen (and the count starts again), else no call.
    std::uint8_t nextBid();

    /// The first hint, or nothing to pass.
    static std::optional<tagOutCardResult> nextPlay(std::span<const CardByte> hand,
                                                    std::span<const CardByte> lastPlayed);

private:
    bool m_on = false;
    std::uint16_t m_callCount = 0;
};

} // namespace LANDLORD
