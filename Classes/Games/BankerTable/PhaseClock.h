#pragma once

#include "Classes/Games/BankerTable/Protocol.h"

#include <cstdint>

namespace BANKER {

/// The table's phase and its clock: free, betting or result, and whether the betting clock has run out, which closes
/// the player's betting before the server's result arrives.
class PhaseClock {
public:
    void enter(std::uint8_t status) {
        m_status = status;
        m_closed = false;
    }
    /// A report of the game clock; true once, when the betting clock reaches 0. Clocks of no phase are refused
    /// (`known`), so that the frame stops them.
    bool report(std::uint16_t clockId, std::uint32_t seconds) {
        if (clockId != IDI_PLACE_JETTON || seconds != 0 || m_closed) return false;
        m_closed = true;
        return true;
    }
    static bool known(std::uint16_t clockId) {
        return clockId == IDI_FREE || clockId == IDI_PLACE_JETTON || clockId == IDI_DISPATCH_CARD;
    }

    std::uint8_t status() const { return m_status; }
    bool bettingOpen() const { return m_status == GS_PLACE_JETTON && !m_closed; }

private:
    std::uint8_t m_status = GS_FREE;
    bool m_closed = false;
};

} // namespace BANKER
