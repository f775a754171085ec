#pragma once

#include "Classes/Games/FowlsBeasts/GameLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/SpriteFrame.h"

#include <array>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace RAZADIDUDOVOZA {

/// The light on the track: the stop marker on the lamp it is on, and a fading afterimage of every lamp it passes,
/// over the lamps of "AnimalCircle". It draws the run the rules time.
class LightTrack {
public:
    static constexpr float kBlinkSeconds = 0.2f;

    /// Builds the marker in `circle`, which holds the lamps at their points.
    void attach(engine::Node* circle);
    void start(std::uint8_t target, std::uint8_t bonus, float resultSeconds);
    /// The free phase: the run stops, the marker stops blinking and hides.
    void reset();
    /// A frame's seconds: the steps drawn, the stops and the shark's run handed on.
    std::vector<LightRun::Event> update(float seconds, bool resultPhase);

    const LightRun& run() const { return m_run; }
    engine::Sprite* marker() const { return m_marker; }
    /// Where lamp 0-27 lies in the circle.
    static engine::Vec2 lampPoint(int lamp);

private:
    void moveMarker(int lamp);
    void blink(bool on);

    LightRun m_run;
    engine::Node* m_circle = nullptr;
    engine::Sprite* m_marker = nullptr;
    std::array<engine::Ref<engine::SpriteFrame>, 5> m_frames{};
};

} // namespace RAZADIDUDOVOZA
