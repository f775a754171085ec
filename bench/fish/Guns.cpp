/*
 * Prepares the benches' sea: the formation's fish and the state the guns need before firing.
 */
#include "Guns.h"

namespace fishbench {

using fish::gameData;

void formationThree(pathfish::PathFishEngine& engine) {
    // Slot 401 becomes fish 1401 of kind 35, and alone passes 20 as the last argument.
    for (std::int32_t slot = 0; slot < 402; ++slot)
        engine.placer().CreatRegFishThree({.fishID = 1000 + slot, .kind = 34 + slot % 8, .code = slot},
                                          slot == 401 ? 20 : 0);
}

void seatSixGuns() {
    gameData().m_wMeChairID = 1;
    gameData().m_wMeSeat = 5;
    for (const std::uint16_t seat : kGunSeats) {
        gameData().m_nBulletMultiple[seat] = 10;
        gameData().m_lFishScore[seat] = 1'000'000'000;
    }
    gameData().m_fBulletSpeed.fill(12 * gameData().m_screen.path());
}

} // namespace fishbench
