#pragma once
// The six guns of the fish benches and the sea they fire into: how they fire, the formation they fire at and the
// seats they sit in.

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/PathFish/GameClientEngine.h"

#include <array>
#include <cstdint>

namespace fishbench {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr std::array<std::uint16_t, 6> kGunSeats{0, 1, 2, 4, 5, 6};

/// How the guns fire: as fast as the game lets a gun (a shot when a held trigger's 0.34 s are up, the accumulator
/// starting again from 0, as the table's own hold-to-fire does; never past twelve bullets of a gun in flight); every
/// gun refilled to twelve bullets at the start of each frame, which over the full sea is some 60 shots a frame, far
/// beyond any gun, whose nets of 0.72 s pile up to some two thousand, though most of those bullets hit before the
/// frame is drawn; or every gun refilled the moment one of its bullets hits, so that all 72 bullets are in flight
/// when each frame is drawn (`Refiller`).
enum class Pace { Game, Refill, AsTheyHit };

struct Guns {
    Pace pace = Pace::Game;
    std::array<float, kGunSeats.size()> held{};
    std::int64_t shots = 0;

    explicit Guns(Pace chosen) : pace(chosen) {
        // The players pulled their triggers at different moments.
        for (std::size_t gun = 0; gun < held.size(); ++gun)
            held[gun] = fish::kAutoFireInterval * float(gun) / float(held.size());
    }

    void fire(pathfish::PathFishEngine& engine) {
        for (std::size_t gun = 0; gun < kGunSeats.size(); ++gun) {
            const std::uint16_t seat = kGunSeats[gun];
            if (pace != Pace::Game) {
                for (; fish::gameData().m_nLiveBullets[seat] < 12; ++shots)
                    engine.UserShoot(seat, seat, 1, false, false);
                continue;
            }
            held[gun] += kFrame;
            if (held[gun] < fish::kAutoFireInterval) continue;
            held[gun] = 0;
            if (fish::gameData().m_nLiveBullets[seat] >= 12) continue;
            engine.UserShoot(seat, seat, 1, false, false);
            ++shots;
        }
    }
};

/// The 402 fish of formation three, fish ids from 1000.
void formationThree(pathfish::PathFishEngine& engine);
/// The own chair and six guns with score to fire, as the entry snapshot would leave them.
void seatSixGuns();

} // namespace fishbench
