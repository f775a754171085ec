#pragma once

#include <cstdint>

namespace WENZHOUTWO {

/// Where others' chips land in an area's panel: from a 48-bit linear congruential sequence of the table's own,
/// which the engine starts again from seed 0 at each bet, so that two bets of one value on one area land on one
/// spot. No other draw of the program is touched.
class ChipSpots {
public:
    void seed(std::uint32_t seed) { m_state = (static_cast<std::uint64_t>(seed) << 16 | 0x330E) & kMask; }
    /// The next number, 0 to 2^31 - 1.
    std::uint32_t next() {
        m_state = (0x5DEECE66DULL * m_state + 0xB) & kMask;
        return static_cast<std::uint32_t>(m_state >> 17);
    }
    /// The centre of a chip of `chip` on an axis of `panel`: random within the panel, or the panel's middle when
    /// the chip fills the axis.
    int along(int panel, int chip) {
        const std::uint32_t drawn = next();
        if (panel <= chip) return panel / 2;
        return static_cast<int>(drawn % static_cast<std::uint32_t>(panel - chip)) + chip / 2;
    }

private:
    static constexpr std::uint64_t kMask = (1ULL << 48) - 1;
    std::uint64_t m_state = 0x1234ABCD330EULL;
};

} // namespace WENZHOUTWO
