/*
 * Holds named frame sequences and plays them on sprites. An Animation is the editable description,
 * the cache keeps such descriptions by name, and Animate copies the frame list and timing when it
 * is made. From then on, changing or removing the Animation does not affect an Animate already
 * running. Each update turns progress into a frame index and touches the sprite only when that
 * index changes.
 */
#include "engine/scene/Animation.h"

#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animation::addSpriteFrameWithFile(std::string_view file) {
    const Ref<Texture> texture = textures().load(file);
    if (texture) m_frames.push_back(SpriteFrame::create(texture, Rect({0, 0}, texture->size())));
}

AnimationCache& AnimationCache::getInstance() {
    return singleton<AnimationCache>();
}

AnimationCache& animationCache() {
    return AnimationCache::getInstance();
}

void AnimationCache::addAnimation(Ref<Animation> animation, std::string_view name) {
    // Adding under a name already in use replaces the earlier animation.
    if (animation) m_animations[std::string(name)] = std::move(animation);
}

Animation* AnimationCache::getAnimation(std::string_view name) const {
    const auto at = m_animations.find(name);
    if (at != m_animations.end()) return at->second;
    files().reportMissing(name, "no such animation");
    return nullptr;
}

bool AnimationCache::hasAnimation(std::string_view name) const {
    return m_animations.contains(name);
}

void AnimationCache::removeAnimation(std::string_view name) {
    if (const auto at = m_animations.find(name); at != m_animations.end()) m_animations.erase(at);
}

void AnimationCache::clear() {
    m_animations.clear();
}

Ref<Animate> Animate::create(Animation* animation) {
    // A null animation still gives a valid action, one with no frames and a duration of zero,
    // whose update() changes nothing.
    if (!animation) return make<Animate>(std::vector<Ref<SpriteFrame>>{}, 0, 1, false);
    return make<Animate>(animation->getFrames(), animation->getDelayPerUnit(), animation->getLoops(),
                         animation->getRestoreOriginalFrame());
}

// The base is initialised first, so frames.size() is read before the vector is moved away. Zero
// loops count as one: 4 frames of 0.1 seconds with 2 loops last 0.8 seconds.
Animate::Animate(std::vector<Ref<SpriteFrame>> frames, float delay, unsigned loops, bool restore)
    : ActionInterval(delay * static_cast<float>(frames.size() * std::max(loops, 1u))), m_frames(std::move(frames)),
      m_delay(delay), m_loops(std::max(loops, 1u)), m_restore(restore) {}

Ref<Action> Animate::clone() const {
    return make<Animate>(m_frames, m_delay, m_loops, m_restore);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No real index equals this value, so the first update always sets a frame, even on a repeated
    // run.
    m_shown = static_cast<std::size_t>(-1);
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_original = m_restore && sprite ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    // Must come before the base stop(), while the target is still at hand. Clearing m_original
    // afterwards keeps a second stop from restoring again.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget()); sprite && m_original) sprite->setSpriteFrame(m_original);
    m_original = nullptr;
    ActionInterval::stop();
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || m_frames.empty()) return;
    const std::size_t count = m_frames.size();
    // With 4 frames and 2 loops, progress 0.625 gives 5 units and index 1, the second frame of the
    // second loop.
    const float units = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(count * m_loops);
    std::size_t index = static_cast<std::size_t>(units) % count;
    // At the end the units equal count times loops, whose remainder is 0; without this line the
    // first frame would flash up instead of the last.
    if (progress >= 1) index = count - 1;
    if (index == m_shown) return;
    m_shown = index;
    sprite->setSpriteFrame(m_frames[index]);
}

} // namespace engine
