/*
 * Turns raw touches into press looks, touch events and clicks, and settles whether a size comes
 * from the content or from the caller. A touch passes from the dispatcher's listener into the
 * onTouch methods, which update the highlight, call the widget's own hook and callback, and offer
 * it to widget ancestors. The touch id marks a press under way, and the cancelled flag mutes the
 * rest of one that was taken over.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Singleton.h"

namespace engine::ui {

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

// The listener's callbacks hold a bare pointer to this widget, so it must be removed first; the
// dispatcher itself may already be gone.
Widget::~Widget() {
    if (EventDispatcher* dispatcher = existingSingleton<EventDispatcher>(); dispatcher && m_listener)
        dispatcher->removeListener(m_listener);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (enabled) {
        m_listener = TouchListener::create();
        m_listener->setSwallowTouches(m_swallow);
        m_listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
        m_listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
        m_listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
        m_listener->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
        eventDispatcher().addListener(m_listener, this);
    } else if (m_listener) {
        eventDispatcher().removeListener(m_listener);
        m_listener = nullptr;
        // The rest of a touch under way will not arrive: let go of its look now.
        m_touchId = -1;
        m_touchCancelled = false;
        setHighlighted(false);
    }
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    updatePressState();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    updatePressState();
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

void Widget::updatePressState() {
    // Not bright outranks highlighted, so a press on a dimmed widget keeps the disabled look.
    if (!m_bright)
        onPressStateChangedToDisabled();
    else if (m_highlighted)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    return nullptr;
}

bool Widget::hitTest(Vec2 world) const {
    return Node::hitTest(world);
}

bool Widget::isClippingParentContainsPoint(Vec2 world) const {
    // The qualified call tests the ancestor's plain box and bypasses overrides; this loop does the
    // climbing.
    for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent())
        if (parent->isClippingEnabled() && !parent->Node::hitTest(world)) return false;
    return true;
}

bool Widget::acceptsTouchAt(Vec2 world) const {
    return hitTest(world) && isClippingParentContainsPoint(world);
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (m_touchCallback) {
        // The callback may replace itself; the copy keeps what runs alive.
        const TouchCallback callback = m_touchCallback;
        callback(this, type);
    }
}

void Widget::releaseUpEvent() {
    if (m_clickCallback) {
        const ClickCallback callback = m_clickCallback;
        callback(this);
    }
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!m_touchEnabled || !m_enabled || !isRunning() || !isVisibleInTree()) return false;
    if (!acceptsTouchAt(touch.location)) return false;
    // One finger at a time: a second one while the first is down is not this widget's.
    if (m_touchId >= 0) return false;
    // A callback may drop the last other reference; this one keeps the members used below valid
    // until the return.
    const Ref<Widget> keep(this);
    m_touchId = touch.id;
    m_touchCancelled = false;
    m_touchBegan = m_touchMoved = m_touchEnded = touch.location;
    setHighlighted(true);
    handleTouch(TouchEventType::Began, touch);
    fireTouchEvent(TouchEventType::Began);
    if (m_propagate) propagateTouchEvent(TouchEventType::Began, this, touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    const Ref<Widget> keep(this);
    m_touchMoved = touch.location;
    // Ancestors hear first: one that calls cancelTouch here stops this move from reaching the
    // widget's own hook and callback.
    if (m_propagate) propagateTouchEvent(TouchEventType::Moved, this, touch);
    if (m_touchCancelled) return;
    setHighlighted(hitTest(touch.location));
    handleTouch(TouchEventType::Moved, touch);
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    const Ref<Widget> keep(this);
    m_touchEnded = touch.location;
    // Cleared before anyone is told, so cancelTouch called from here on does nothing and the
    // release stands.
    m_touchId = -1;
    if (m_propagate) propagateTouchEvent(TouchEventType::Ended, this, touch);
    if (m_touchCancelled) {
        m_touchCancelled = false;
        return;
    }
    // Read before the next line clears it. Moves keep it up to date, so a finger that slid off
    // yields Canceled and no click.
    const bool inside = m_highlighted;
    setHighlighted(false);
    handleTouch(TouchEventType::Ended, touch);
    if (inside) {
        fireTouchEvent(TouchEventType::Ended);
        releaseUpEvent();
    } else {
        fireTouchEvent(TouchEventType::Canceled);
    }
}

void Widget::onTouchCancelled(const Touch& touch) {
    const Ref<Widget> keep(this);
    m_touchId = -1;
    if (m_propagate) propagateTouchEvent(TouchEventType::Canceled, this, touch);
    // After cancelTouch the callback has already heard Canceled; telling it again would double the
    // event.
    if (m_touchCancelled) {
        m_touchCancelled = false;
        return;
    }
    setHighlighted(false);
    handleTouch(TouchEventType::Canceled, touch);
    fireTouchEvent(TouchEventType::Canceled);
}

// The id stays set, so a second finger is refused until this touch ends, and the flag makes a
// repeated call do nothing.
void Widget::cancelTouch() {
    if (m_touchId < 0 || m_touchCancelled) return;
    m_touchCancelled = true;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::Canceled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    // Goes up the chain until an override stops it, with the sender unchanged; the ancestors' own
    // propagation setting is not consulted.
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::setContentSize(Size size) {
    m_customSize = true;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    m_customSize = !ignore;
    // Applies the size remembered meanwhile: content of 80 by 20, set to 200 by 50, then grown to
    // 90 by 20, comes back as 90 by 20.
    if (ignore) setNaturalSize(m_naturalSize);
}

void Widget::setNaturalSize(Size size) {
    m_naturalSize = size;
    if (m_customSize || size == getContentSize()) return;
    // Calling this class's own override here would mark the size as explicit and stop it following
    // the content.
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::onExit() {
    // A widget that leaves the screen under the finger lets go of its look.
    if (m_touchId >= 0) {
        m_touchCancelled = true;
        setHighlighted(false);
    }
    Node::onExit();
}

} // namespace engine::ui
