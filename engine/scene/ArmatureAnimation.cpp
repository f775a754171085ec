/*
 * Moves a playback position through a skeleton clip, poses the armature there and reports movement
 * and frame events. Starting or seeking poses at once but leaves the Start event to the next
 * advance(). Callbacks run in the middle of a step and may change playback, so play, seek and stop
 * each raise m_generation. notify() and fireEvents() compare it with its earlier value, and
 * advance() gives up its step when it has changed.
 */
#include "engine/scene/ArmatureAnimation.h"

#include "engine/core/Files.h"
#include "engine/scene/Armature.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// getCurrentMovementID() returns a reference, so it needs a lasting string to refer to when there
// is no clip.
const std::string kNone;

} // namespace

void ArmatureAnimation::play(std::string_view movement, std::optional<bool> loop) {
    const SkeletonData* data = m_armature.getData();
    if (!data) return;
    const SkeletonClip* clip = data->findClip(movement);
    if (!clip) {
        files().reportMissing(fmt::format("{}/{}", data->name(), movement), "no such movement");
        return;
    }
    start(clip, loop);
}

void ArmatureAnimation::playWithIndex(std::size_t index, std::optional<bool> loop) {
    const SkeletonData* data = m_armature.getData();
    if (!data) return;
    if (index >= data->clips().size()) {
        files().reportMissing(fmt::format("{}/#{}", data->name(), index), "no such movement");
        return;
    }
    start(&data->clips()[index], loop);
}

void ArmatureAnimation::start(const SkeletonClip* clip, std::optional<bool> loop) {
    ++m_generation;
    m_clip = clip;
    m_loop = loop.value_or(clip->loop);
    m_position = 0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    m_starting = true;
    m_armature.pose(m_clip, 0);
}

void ArmatureAnimation::gotoAndPlay(int frame) {
    if (!m_clip) return;
    ++m_generation;
    // The upper bound is the clip's length itself, so a frame of 50 in a clip of 30 becomes 30.
    m_position = std::clamp(static_cast<float>(frame), 0.0f, static_cast<float>(m_clip->frames));
    m_playing = true;
    m_paused = false;
    m_complete = false;
    m_starting = true;
    m_armature.pose(m_clip, m_position);
}

void ArmatureAnimation::gotoAndPause(int frame) {
    gotoAndPlay(frame);
    // Has to come after gotoAndPlay(), which clears the pause. The Start event stays pending until
    // playback resumes.
    m_paused = true;
}

void ArmatureAnimation::pause() {
    m_paused = true;
}

void ArmatureAnimation::resume() {
    m_paused = false;
}

void ArmatureAnimation::stop() {
    // Lets a step in progress notice a stop made by its callback and leave the position alone.
    ++m_generation;
    m_playing = false;
}

std::size_t ArmatureAnimation::getMovementCount() const {
    const SkeletonData* data = m_armature.getData();
    return data ? data->clips().size() : 0;
}

bool ArmatureAnimation::hasMovement(std::string_view movement) const {
    const SkeletonData* data = m_armature.getData();
    return data && data->findClip(movement);
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    return m_clip ? m_clip->name : kNone;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    // After a movement has run out this equals its frame count, for instance 30 for a clip of 30
    // frames.
    return static_cast<int>(std::floor(m_position));
}

int ArmatureAnimation::getDuration() const {
    return m_clip ? m_clip->frames : 0;
}

int ArmatureAnimation::getDuration(std::string_view movement) const {
    const SkeletonData* data = m_armature.getData();
    const SkeletonClip* clip = data ? data->findClip(movement) : nullptr;
    return clip ? clip->frames : 0;
}

void ArmatureAnimation::setMovementEventCallFunc(const Owner& owner, MovementCallback callback) {
    // Only the owner's lifetime is stored; once it has expired, the callback is no longer called.
    m_movementOwner = owner.lifetime();
    m_movementCallback = std::move(callback);
}

void ArmatureAnimation::setFrameEventCallFunc(const Owner& owner, FrameCallback callback) {
    m_frameOwner = owner.lifetime();
    m_frameCallback = std::move(callback);
}

bool ArmatureAnimation::notify(MovementEventType type) {
    const unsigned generation = m_generation;
    if (m_movementCallback && !m_movementOwner.expired()) {
        // A copy, since the callback may set another one.
        const MovementCallback callback = m_movementCallback;
        callback(&m_armature, type, m_clip->name);
    }
    return generation == m_generation;
}

bool ArmatureAnimation::fireEvents(float from, float to, bool inclusive) {
    if (!m_frameCallback) return true;
    const unsigned generation = m_generation;
    for (const SkeletonEvent& event : m_clip->events) {
        // An open lower end keeps an event from firing twice: steps from 8 to 10 and 10 to 12 fire
        // an event at frame 10 only in the first.
        if (event.frame < from || (!inclusive && event.frame == from)) continue;
        // Stopping here relies on the events being sorted by frame.
        if (event.frame > to) break;
        if (m_frameOwner.expired()) return true;
        const FrameCallback callback = m_frameCallback;
        callback(&m_armature, event.name, static_cast<int>(event.frame));
        if (generation != m_generation) return false;
    }
    return true;
}

void ArmatureAnimation::advance(float seconds) {
    if (!isPlaying()) return;
    // The armature may be released by a callback that removes it; it lives until the step is over.
    const Ref<Node> keep(&m_armature);
    const unsigned generation = m_generation;
    // Cleared before the Start callback, so that a play() made inside it can set the flag again
    // for its own first step.
    bool inclusive = std::exchange(m_starting, false);
    if (inclusive && !notify(MovementEventType::Start)) return;
    const float length = static_cast<float>(m_clip->frames);
    float from = m_position;
    // Half a second at 24 frames a second and speed 2 adds 24 frames. When a looping clip of 10
    // frames would reach 57, the line below makes that 17, so one round completes and 7 frames
    // remain.
    float to = m_position + std::max(seconds, 0.0f) * m_armature.getData()->fps() * m_speed;
    // A long stall passes whole rounds at once rather than firing every one of them.
    if (m_loop && to > 4 * length) to = length + std::fmod(to - length, length);
    // Each pass closes one round. Going from 8 to 13 in a looping clip of 10 fires the events
    // after 8 up to 10, reports the loop, then leaves 0 to 3 for the call after the loop.
    while (to >= length) {
        if (!fireEvents(from, length, inclusive)) return;
        if (!m_loop) {
            // The final state and pose are set before the callback, so it sees a completed
            // movement, and a play() inside it is not overwritten afterwards.
            m_position = length;
            m_playing = false;
            m_complete = true;
            m_armature.pose(m_clip, length);
            notify(MovementEventType::Complete);
            return;
        }
        if (!notify(MovementEventType::LoopComplete)) return;
        // Events at the first frame belong to the new round.
        to -= length;
        from = 0;
        inclusive = true;
    }
    if (!fireEvents(from, to, inclusive) || generation != m_generation) return;
    // Stored only after the events, so a frame callback still reads the position from before this
    // step and should use its frame argument instead.
    m_position = to;
    m_armature.pose(m_clip, m_position);
}

} // namespace engine
