#pragma once

#include "Classes/Games/Landlord/Messages.h"

#include <array>
#include <cstdint>

struct tagUserInfo;

namespace LANDLORD {

/// What the engine knows of the hand being played, shared by the engine and the view's widgets. One record for the
/// process; the engine resets it when it is made and when the game closes, so no table reads the last one's users.
class CGameData {
public:
    static CGameData& shared();

    /// Everything back to the state of a new engine: no users, no lord, no cards, bid byte 1, multiple 1.
    void reset();
    /// A new hand: bomb count 0, multiple 1, bid byte 1.
    void resetHand();
    void clearHands();

    /// The users at view seats 0, 1 and 2; null for an empty seat. The room owns the records.
    std::array<const tagUserInfo*, kChairCount> m_pUserInfo{};
    tagGameTimes m_times;
    /// Taken from the playing scene and not used further.
    std::uint8_t m_cbPlayingByte = 0;
    ChairId m_wBankerUser = kNoChair;
    /// The bid score; after a reconnection the shown multiple; the trustee's own bid.
    std::uint8_t m_cbBankerScore = 1;
    ChairId m_wCurrentUser = kNoChair;
    ChairId m_wMeChairID = 0;
    std::int32_t m_nBombCount = 0;
    std::int32_t m_nMultiple = 1;
    /// Set when the player's own play is a rocket; read and cleared by the next play from the server.
    bool m_bOwnRocket = false;
    std::array<std::uint8_t, kBottomCount> m_cbBankerCard{};
    std::uint8_t m_cbTurnCardCount = 0;
    std::array<std::uint8_t, kMaxCards> m_cbTurnCardData{};
    /// By server chair.
    std::array<std::array<std::uint8_t, kMaxCards>, kChairCount> m_cbHandCardData{};
    std::array<std::uint8_t, kChairCount> m_cbHandCardCount{};

private:
    CGameData() { reset(); }
};

} // namespace LANDLORD
