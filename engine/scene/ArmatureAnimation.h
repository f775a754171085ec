#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/SkeletonData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };

/// Plays an armature's movements. Time runs at the file's frames a second times the speed scale, on the
/// armature's schedule, so it waits while the armature is off the running scene. Within one step a movement's
/// start comes first, then its frame events in frame order, then its completion or loop completion. A callback may
/// play another movement: the old one then stops where it was, and the new one starts on the next step.
class ArmatureAnimation {
public:
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movement)>;
    using FrameCallback = std::function<void(Armature*, const std::string& event, int frame)>;

    explicit ArmatureAnimation(Armature& armature) : m_armature(armature) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    /// Plays a movement from its first frame. `loop` overrides the file's setting. A missing one is reported
    /// once and leaves the armature as it was.
    void play(std::string_view movement, std::optional<bool> loop = std::nullopt);
    void playWithIndex(std::size_t index, std::optional<bool> loop = std::nullopt);
    /// Shows a frame of the present movement and goes on from there, or stays there.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);
    void pause();
    void resume();
    /// Stops where it is.
    void stop();

    bool isPlaying() const { return m_clip && m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    /// Whether a movement that does not loop has reached its end.
    bool isComplete() const { return m_complete; }
    void setSpeedScale(float scale) { m_speed = scale > 0 ? scale : 0; }
    float getSpeedScale() const { return m_speed; }

    std::size_t getMovementCount() const;
    /// Asking is not a miss.
    bool hasMovement(std::string_view movement) const;
    /// Empty while none has been played.
    const std::string& getCurrentMovementID() const;
    /// The frame shown, rounded down.
    int getCurrentFrameIndex() const;
    /// Frames of the present movement, or of a named one; 0 for none.
    int getDuration() const;
    int getDuration(std::string_view movement) const;

    /// `owner` ends the callback. One callback of each kind; a new one replaces the old.
    void setMovementEventCallFunc(const Owner& owner, MovementCallback callback);
    void setFrameEventCallFunc(const Owner& owner, FrameCallback callback);

    /// Moves time on by `seconds`, firing what it passes. The armature calls it once a frame.
    void advance(float seconds);

private:
    void start(const SkeletonClip* clip, std::optional<bool> loop);
    /// Fires the frame events in (from, to], or [from, to] when `inclusive`. False when a callback played anew.
    bool fireEvents(float from, float to, bool inclusive);
    bool notify(MovementEventType type);

    Armature& m_armature;
    const SkeletonClip* m_clip = nullptr;
    float m_position = 0;
    float m_speed = 1;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_complete = false;
    /// Whether the next step starts the movement: it reports the start and fires the events of its first frame.
    bool m_starting = false;
    /// Changes with every play, so that a step notices that a callback began another movement.
    unsigned m_generation = 0;
    Lifetime m_movementOwner;
    MovementCallback m_movementCallback;
    Lifetime m_frameOwner;
    FrameCallback m_frameCallback;
};

} // namespace engine
