/*
 * Builds a slider from three child nodes and turns touches into a whole number from 0 to
 * `m_maxPercent`. A touch goes from `handleTouch` through `percentAt`, which converts the point to
 * a value, to `setPercent`, which stores it. `place` then derives both the fill and the thumb
 * position from that single value, which keeps the two in step.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Picture.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Ref<Slider> Slider::create(std::string_view track, std::string_view fill, std::string_view thumb) {
    Ref<Slider> slider = create();
    slider->loadBarTexture(track);
    slider->loadProgressBarTexture(fill);
    slider->loadSlidBallTextures(thumb);
    return slider;
}

Slider::Slider() : m_track(Scale9Sprite::create()), m_fill(LoadingBar::create()), m_thumb(Scale9Sprite::create()) {
    m_track->setScale9Enabled(false);
    m_thumb->setScale9Enabled(false);
    m_track->setAnchorPoint({0, 0});
    m_fill->setAnchorPoint({0, 0});
    m_fill->setPercent(0);
    m_thumb->setAnchorPoint({0.5f, 0.5f});
    addChild(m_track, -3);
    addChild(m_fill, -2);
    addChild(m_thumb, -1);
    setTouchEnabled(true);
}

void Slider::loadBarTexture(std::string_view track) {
    showPicture(*m_track, findPicture(track), false);
    setNaturalSize(m_track->getOriginalSize());
    onSizeChanged();
}

void Slider::loadProgressBarTexture(std::string_view fill) {
    m_fill->loadTexture(fill);
    onSizeChanged();
}

void Slider::loadSlidBallTextures(std::string_view thumb) {
    showPicture(*m_thumb, findPicture(thumb), false);
    place();
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, m_maxPercent);
    place();
}

void Slider::setMaxPercent(int maxPercent) {
    m_maxPercent = std::max(1, maxPercent);
    // Brings the old value into the new range and redraws even if it stays the same: 50 lies
    // halfway along 100 but a quarter along 200. The minimum of 1 above keeps `place` from
    // dividing by zero.
    setPercent(m_percent);
}

void Slider::setScale9Enabled(bool enabled) {
    m_track->setScale9Enabled(enabled);
    m_fill->setScale9Enabled(enabled);
}

void Slider::setCapInsets(Insets insets) {
    m_track->setInsets(insets);
    m_fill->setCapInsets(insets);
}

void Slider::onSizeChanged() {
    const Size size = getContentSize();
    m_track->setContentSize(size);
    m_fill->setContentSize(size);
    place();
}

void Slider::place() {
    const Size size = getContentSize();
    // With 30 of 120 in a 200 by 40 slider the share is 0.25: the fill gets 25 and the thumb's
    // centre goes to (50, 20).
    const float share = static_cast<float>(m_percent) / static_cast<float>(m_maxPercent);
    m_fill->setPercent(share * 100);
    m_thumb->setPosition(size.width * share, size.height / 2);
}

bool Slider::acceptsTouchAt(Vec2 world) const {
    // The thumb sticks out of the track; pressing it counts.
    return (hitTest(world) || m_thumb->hitTest(world)) && isClippingParentContainsPoint(world);
}

int Slider::percentAt(Vec2 world) const {
    const float width = getContentSize().width;
    if (width <= 0) return m_percent;
    const float x = std::clamp(convertToNodeSpace(world).x / width, 0.f, 1.f);
    // Rounds to the nearest step: with a maximum of 10 and a width of 200, x = 47 gives 2 and x =
    // 50 gives 3.
    return static_cast<int>(std::lround(x * static_cast<float>(m_maxPercent)));
}

void Slider::fire(SliderEvent event) {
    if (m_eventCallback) {
        // Called through a copy, because a listener may replace `m_eventCallback` while it runs.
        const EventCallback callback = m_eventCallback;
        callback(this, event);
    }
}

void Slider::handleTouch(TouchEventType type, const Touch& touch) {
    const Vec2 at = touch.location;
    if (type == TouchEventType::Began || type == TouchEventType::Moved) {
        if (type == TouchEventType::Began) fire(SliderEvent::SlideBallDown);
        const int percent = percentAt(at);
        if (percent != m_percent) {
            // Stored before the event goes out, so that a listener calling `getPercent` reads the
            // new value.
            setPercent(percent);
            fire(SliderEvent::PercentChanged);
        }
    } else if (type == TouchEventType::Ended) {
        fire(SliderEvent::SlideBallUp);
    } else {
        fire(SliderEvent::SlideBallCancel);
    }
}

} // namespace engine::ui
