#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

/// How quickly a glide slows: the speed falls by e every 1/k seconds.
constexpr float kGlideDecay = 4;
/// Past an edge a glide is braked this much harder.
constexpr float kEdgeDecay = 24;
/// Below this speed (units a second) a glide ends.
constexpr float kStopSpeed = 15;
/// Only the moves of this last stretch of a drag make its release speed.
constexpr double kVelocityWindow = 0.1;
constexpr float kBounceSeconds = 0.3f;
/// How far past an edge, as a share of the view, a drag or glide may pull.
constexpr float kMaxOvershoot = 0.4f;

float easeOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

} // namespace

ScrollView::ScrollView() : m_inner(Layout::create()) {
    m_inner->setAnchorPoint({0, 0});
    Node::addChild(m_inner);
    setClippingEnabled(true);
    setTouchEnabled(true);
    // The view hands its own touches upward itself, and only those that the views around need.
    setPropagateTouchEvents(false);
    scheduleUpdate();
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == m_inner.get())
        m_inner->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) {
    m_inner->removeAllChildren(cleanup);
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    const Size old = m_inner->getContentSize();
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    // The top stays where it was, so that a list that grows keeps what the player looks at.
    const Vec2 position = m_inner->getPosition();
    m_inner->setContentSize(size);
    const float topOffset = position.y + old.height;
    m_inner->setPosition(clampPosition({position.x, topOffset - size.height}));
    onContainerMoved();
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    setInnerContainerSize(m_inner->getContentSize());
}

Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = m_inner->getContentSize();
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clampPosition(Vec2 position) const {
    const Vec2 low = minPosition();
    return {std::clamp(position.x, low.x, 0.f), std::clamp(position.y, low.y, 0.f)};
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    moveContainer(position);
}

void ScrollView::fireEvent(ScrollEvent event) {
    if (m_eventCallback) {
        const EventCallback callback = m_eventCallback;
        callback(this, event);
    }
}

void ScrollView::moveContainer(Vec2 position) {
    const Vec2 before = m_inner->getPosition();
    if (position == before) return;
    const Ref<ScrollView> keep(this);
    m_inner->setPosition(position);
    onContainerMoved();
    const Vec2 low = minPosition();
    fireEvent(ScrollEvent::ContainerMoved);
    fireEvent(ScrollEvent::Scrolling);
    // An edge is reached when the container arrives at it from inside.
    if (position.y <= low.y && before.y > low.y) fireEvent(ScrollEvent::ScrollToTop);
    if (position.y >= 0 && before.y < 0) fireEvent(ScrollEvent::ScrollToBottom);
    if (position.x >= 0 && before.x < 0) fireEvent(ScrollEvent::ScrollToLeft);
    if (position.x <= low.x && before.x > low.x) fireEvent(ScrollEvent::ScrollToRight);
}

Vec2 ScrollView::allowed(Vec2 delta) const {
    switch (m_direction) {
    case ScrollDirection::None: return {};
    case ScrollDirection::Vertical: return {0, delta.y};
    case ScrollDirection::Horizontal: return {delta.x, 0};
    case ScrollDirection::Both: return delta;
    }
    return {};
}

void ScrollView::drag(Vec2 delta) {
    const Vec2 position = m_inner->getPosition();
    if (!m_bounce) return moveContainer(clampPosition(position + delta));
    const Vec2 low = minPosition();
    const Size view = getContentSize();
    // Past an edge the container gives way at half the pace, and only so far.
    const auto axis = [](float p, float d, float lo, float limit) {
        float next = p + d;
        if ((next < lo && d < 0) || (next > 0 && d > 0)) next = p + d / 2;
        return std::clamp(next, lo - limit, limit);
    };
    moveContainer({axis(position.x, delta.x, low.x, view.width * kMaxOvershoot),
                   axis(position.y, delta.y, low.y, view.height * kMaxOvershoot)});
}

void ScrollView::cancelTouch() {
    if (!m_forwarding) Widget::cancelTouch();
}

void ScrollView::handleTouch(TouchEventType type, const Touch& touch) {
    process(type, this, touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    // A view that takes no touches does not take drags over from what is in it either.
    if (!isTouchEnabled()) return propagateTouchEvent(type, sender, touch);
    process(type, sender, touch);
}

void ScrollView::process(TouchEventType type, Widget* sender, const Touch& touch) {
    const Ref<ScrollView> keep(this);
    switch (type) {
    case TouchEventType::Began: {
        // A press that catches the container still gliding from a throw only stops it, as a finger on a moving
        // list does; scrolls set off by code do not swallow presses.
        const bool thrown = m_gliding || (m_auto && m_auto->bounceBack);
        stopAutoScroll();
        if (thrown && sender != this) sender->cancelTouch();
        m_touching = true;
        m_dragging = m_forwarding = false;
        m_start = touch.location;
        m_moves.clear();
        m_lastMove = clock().seconds();
        // The views around hear of it too, in case the drag turns out to be theirs.
        propagateTouchEvent(type, sender, touch);
        return;
    }
    case TouchEventType::Moved: {
        if (m_forwarding) return propagateTouchEvent(type, sender, touch);
        if (!m_touching) return;
        if (!m_dragging) {
            const Vec2 offset = touch.location - m_start;
            if (offset.length() < kDragThreshold) return;
            const bool across = std::abs(offset.x) > std::abs(offset.y);
            const bool mine =
                m_direction == ScrollDirection::Both ||
                (across ? m_direction == ScrollDirection::Horizontal : m_direction == ScrollDirection::Vertical);
            // A drag the other way is not this view's: the view around it, if any, may take it.
            if (!mine) {
                m_forwarding = true;
                return propagateTouchEvent(type, sender, touch);
            }
            m_dragging = true;
            if (sender != this) sender->cancelTouch();
            fireEvent(ScrollEvent::ScrollingBegan);
        }
        const double now = clock().seconds();
        const Vec2 delta = allowed(touch.getDelta());
        m_moves.push_back({now, now - m_lastMove, delta});
        m_lastMove = now;
        while (m_moves.size() > 1 && m_moves.front().at < now - kVelocityWindow)
            m_moves.pop_front();
        drag(delta);
        return;
    }
    case TouchEventType::Ended:
    case TouchEventType::Canceled: {
        if (m_forwarding) {
            m_forwarding = false;
            m_touching = false;
            return propagateTouchEvent(type, sender, touch);
        }
        propagateTouchEvent(type, sender, touch);
        const bool dragged = m_dragging;
        m_touching = m_dragging = false;
        if (dragged)
            onDragReleased(type == TouchEventType::Ended ? releaseVelocity() : Vec2{});
        else
            onReleasedWithoutDrag();
        return;
    }
    }
}

Vec2 ScrollView::releaseVelocity() const {
    const double now = clock().seconds();
    Vec2 distance;
    double seconds = 0;
    for (const Move& move : m_moves) {
        if (move.at < now - kVelocityWindow) continue;
        distance += move.delta;
        seconds += move.interval;
    }
    // A finger that rested before letting go throws nothing.
    if (seconds <= 0 || distance == Vec2{}) return {};
    seconds = std::max(seconds, 1.0 / 120);
    return distance / static_cast<float>(seconds);
}

void ScrollView::onReleasedWithoutDrag() {
    // A press stopped the container where it was; past an edge it must not stay.
    if (isOutOfBounds()) onDragReleased({});
}

void ScrollView::onDragReleased(Vec2 velocity) {
    if (isOutOfBounds()) {
        startAutoScroll(clampPosition(getInnerContainerPosition()), kBounceSeconds, true, true);
        return;
    }
    if (m_inertia && velocity.length() > kStopSpeed) {
        m_velocity = velocity;
        m_gliding = true;
        return;
    }
    fireEvent(ScrollEvent::ScrollingEnded);
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated, bool bounceBack) {
    m_gliding = false;
    m_velocity = {};
    if (seconds <= 0) {
        m_auto.reset();
        moveContainer(target);
        return;
    }
    if (bounceBack) {
        const Vec2 position = getInnerContainerPosition();
        const Vec2 low = minPosition();
        if (position.y < low.y) fireEvent(ScrollEvent::BounceTop);
        if (position.y > 0) fireEvent(ScrollEvent::BounceBottom);
        if (position.x > 0) fireEvent(ScrollEvent::BounceLeft);
        if (position.x < low.x) fireEvent(ScrollEvent::BounceRight);
    }
    m_auto = AutoScroll{getInnerContainerPosition(), target, seconds, 0, attenuated, bounceBack};
}

void ScrollView::stopAutoScroll() {
    m_auto.reset();
    m_gliding = false;
    m_velocity = {};
}

void ScrollView::scrollToPosition(Vec2 position, float seconds, bool attenuated) {
    startAutoScroll(clampPosition(position), seconds, attenuated);
    if (seconds <= 0) onAutoScrollEnded();
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPosition({getInnerContainerPosition().x, minPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPosition({getInnerContainerPosition().x, 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPosition({0, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPosition({minPosition().x, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float share = std::clamp(percent, 0.f, 100.f) / 100;
    scrollToPosition({getInnerContainerPosition().x, minPosition().y * (1 - share)}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const float share = std::clamp(percent, 0.f, 100.f) / 100;
    scrollToPosition({minPosition().x * share, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::onAutoScrollEnded() {
    fireEvent(ScrollEvent::AutoscrollEnded);
}

void ScrollView::update(float elapsed) {
    const Ref<ScrollView> keep(this);
    if (m_auto) {
        AutoScroll& scroll = *m_auto;
        scroll.elapsed += elapsed;
        const float t = std::min(1.f, scroll.elapsed / scroll.seconds);
        const float k = scroll.attenuated ? easeOut(t) : t;
        const Vec2 target = scroll.to;
        const bool bounceBack = scroll.bounceBack;
        moveContainer(scroll.from + (scroll.to - scroll.from) * k);
        if (t >= 1 && m_auto) {
            m_auto.reset();
            moveContainer(target);
            // The state is settled before anyone hears of it, so a listener may start the next scroll.
            if (bounceBack)
                fireEvent(ScrollEvent::ScrollingEnded);
            else
                onAutoScrollEnded();
        }
        return;
    }
    if (!m_gliding || m_touching) return;
    const bool outside = isOutOfBounds();
    const float decay = outside ? kEdgeDecay : kGlideDecay;
    m_velocity = m_velocity * std::exp(-decay * elapsed);
    if (m_bounce) {
        drag(m_velocity * elapsed);
    } else {
        const Vec2 next = getInnerContainerPosition() + m_velocity * elapsed;
        const Vec2 clamped = clampPosition(next);
        moveContainer(clamped);
        if (clamped.x != next.x) m_velocity.x = 0;
        if (clamped.y != next.y) m_velocity.y = 0;
    }
    if (m_velocity.length() < kStopSpeed || (outside && isOutOfBounds() && m_velocity.length() < 4 * kStopSpeed)) {
        m_gliding = false;
        m_velocity = {};
        onDragReleased({});
    }
}

} // namespace engine::ui
