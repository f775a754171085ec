#pragma once

#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/GameProfile.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace test {

/// Sets both engine makers of a game whose engine takes its view: `makeEngine` with a `Recording` view,
/// `makeScreenEngine` with the one `screenView()` makes. Each engine is made on the kernel, then `seat(engine,
/// kernel)` seats its users.
template <class Engine, class Recording, class ScreenView, class Seat>
void setEngineMakers(GameProfile& profile, ScreenView screenView, Seat seat) {
    const auto make = [seat](FakeKernel& kernel, auto view) -> std::unique_ptr<CGameFrameEngine> {
        auto engine = std::make_unique<Engine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        seat(static_cast<CGameFrameEngine&>(*engine), kernel);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) { return make(kernel, std::make_unique<Recording>()); };
    profile.makeScreenEngine = [make, screenView](FakeKernel& kernel) { return make(kernel, screenView()); };
}

/// A seating for `setEngineMakers`: a user on every one of `chairs`, user 100 on chair 0 and so on, each entering
/// the engine as they sit; `gender(chair)` gives each user's gender.
inline auto seatEveryChair(std::uint16_t chairs, std::uint8_t (*gender)(std::uint16_t chair) = nullptr) {
    return [chairs, gender](CGameFrameEngine& engine, FakeKernel& kernel) {
        for (std::uint16_t chair = 0; chair < chairs; ++chair)
            engine.OnEventUserEnter(&kernel.seat(chair, 100 + chair, gender ? gender(chair) : 1), false);
    };
}

} // namespace test
