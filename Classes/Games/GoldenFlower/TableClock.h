#pragma once

// The table's clocks run on the game frame's one clock: what the view starts and stops goes through the current engine.

#include "Classes/Games/GoldenFlower/TableState.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

#include <cstdint>

namespace SANSHUN {

inline CGameFrameEngine* frameEngine() {
    return CGameFrameEngine::m_pGameFrameEngine;
}

inline void stopClock(std::uint16_t id) {
    if (CGameFrameEngine* game = frameEngine()) game->KillGameClock(id);
}

inline void startClock(ChairId chair, std::uint16_t id, std::uint32_t seconds) {
    if (CGameFrameEngine* game = frameEngine(); game && chair < kChairCount) game->SetGameClock(chair, id, seconds);
}

} // namespace SANSHUN
