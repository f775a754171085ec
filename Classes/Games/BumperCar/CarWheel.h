#pragma once

#include "Classes/Games/BumperCar/GameLogic.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <random>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace PENGPENGCAR {

/// The wheel of "LayerCircleCar": the highlight over one car slot, which enlarges the car under it; it jumps about
/// while bets are taken and runs onto the round's slot in the result.
class CarWheel {
public:
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kEnlarged = 1.07f;

    void attach(engine::Node* wheel);
    /// While betting: a random slot of 1-31 every 0.1 s.
    void flashRandom();
    void run(std::uint8_t slot) { m_run.start(slot); }
    void stop() { m_run.cancel(); }
    /// A frame's seconds of the run; nothing outside the result.
    void update(float seconds, bool resultPhase);
    void hide();
    /// The highlight blinks four times in two seconds and the car returns to its size.
    void blinkEnd();

    const WheelRun& wheelRun() const { return m_run; }
    engine::Sprite* highlight() const { return m_highlight; }
    /// The enlarged car's name, empty when none is.
    const std::string& enlarged() const { return m_enlarged; }
    static engine::Vec2 slotPoint(int position);

private:
    void showAt(int position);

    engine::Node* m_wheel = nullptr;
    engine::Sprite* m_highlight = nullptr;
    std::string m_enlarged;
    WheelRun m_run;
    std::mt19937 m_random{108};
};

} // namespace PENGPENGCAR
