#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Frames shown one after another, `delayPerUnit` seconds each, `loops` times.
class Animation : public Counted {
public:
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames = {}, float delayPerUnit = 0,
                                 unsigned loops = 1) {
        return make<Animation>(std::move(frames), delayPerUnit, loops);
    }
    Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, unsigned loops)
        : m_frames(std::move(frames)), m_delay(delayPerUnit), m_loops(loops) {}

    void addSpriteFrame(Ref<SpriteFrame> frame) {
        if (frame) m_frames.push_back(std::move(frame));
    }
    /// A whole picture of the pack as a frame; a missing one is reported and left out.
    void addSpriteFrameWithFile(std::string_view file);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return m_frames; }
    void setDelayPerUnit(float delay) { m_delay = delay; }
    float getDelayPerUnit() const { return m_delay; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    /// Whether the sprite shows its former frame again at the end.
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    bool getRestoreOriginalFrame() const { return m_restore; }
    /// One loop.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delay;
    unsigned m_loops;
    bool m_restore = false;
};

/// Animations by name.
class AnimationCache {
public:
    static AnimationCache& getInstance();

    void addAnimation(Ref<Animation> animation, std::string_view name);
    /// Null, reported as missing, when there is none of that name.
    Animation* getAnimation(std::string_view name) const;
    /// Asking is not a miss.
    bool hasAnimation(std::string_view name) const;
    void removeAnimation(std::string_view name);
    void clear();

private:
    std::map<std::string, Ref<Animation>, std::less<>> m_animations;
};

AnimationCache& animationCache();

/// Plays an animation on a sprite. It takes the frames, delay and loops when it is made, so a running one keeps the
/// delay it started with.
class Animate : public ActionInterval {
public:
    static Ref<Animate> create(Animation* animation);
    Animate(std::vector<Ref<SpriteFrame>> frames, float delay, unsigned loops, bool restore);

    Ref<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    float getDelayPerUnit() const { return m_delay; }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delay;
    unsigned m_loops;
    bool m_restore;
    Ref<SpriteFrame> m_original;
    std::size_t m_shown = static_cast<std::size_t>(-1);
};

} // namespace engine
