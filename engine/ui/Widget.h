#pragma once

#include "engine/scene/Events.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine::ui {

/// What a widget tells its touch-event callback; the numbers are those that games compare with.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

/// The base of every widget. Its rules:
/// - Touches are taken only when touch is enabled, the widget is enabled, and it and every ancestor are visible, and
///   only inside its content box (and inside every clipping ancestor). A widget that takes a touch swallows it
///   unless told otherwise.
/// - "Enabled" says whether it takes touches; "bright" says whether it looks usable. Neither changes the other.
/// - Opacity and colour cascade to the children.
/// - Touch events go to the widget's callback and, unless propagation is off, to its widget ancestors'
///   `interceptTouchEvent`, which is how a scroll view takes over a drag that began on a button.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    static Ref<Widget> create() { return make<Widget>(); }
    Widget();
    ~Widget() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    /// Whether it is held down under the finger.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallow; }
    void setPropagateTouchEvents(bool propagate) { m_propagate = propagate; }
    bool isPropagateTouchEvents() const { return m_propagate; }

    /// Began, moved, ended when released inside, cancelled when released outside or taken over.
    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }
    /// Released inside after a press that nobody took over.
    void addClickEventListener(ClickCallback callback) { m_clickCallback = std::move(callback); }

    Vec2 getTouchBeganPosition() const { return m_touchBegan; }
    Vec2 getTouchMovePosition() const { return m_touchMoved; }
    Vec2 getTouchEndPosition() const { return m_touchEnded; }

    /// The content box, further limited by every clipping ancestor.
    bool hitTest(Vec2 world) const override;
    /// Whether every clipping widget ancestor contains the point.
    bool isClippingParentContainsPoint(Vec2 world) const;
    /// The nearest ancestor that is a widget.
    Widget* getWidgetParent() const;

    /// Ends the touch under way with "cancelled" and ignores the rest of it; the events still reach the ancestors.
    virtual void cancelTouch();
    /// Whether this widget clips its children (panels and scroll views may).
    virtual bool isClippingEnabled() const { return false; }

    void onExit() override;
    /// An explicit size: from now on the widget no longer follows its picture's or text's size.
    void setContentSize(Size size) override;
    /// True lets the size follow the content again (the default for pictures and texts).
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return !m_customSize; }

    // What the dispatcher calls; public so that a driver or a test may feed a widget directly.
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

protected:
    /// An event of a touch that `sender`, a descendant, took. The default hands it on upward.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch);
    void propagateTouchEvent(TouchEventType type, Widget* sender, const Touch& touch);

    /// The looks of the three states; `Button`, `CheckBox` and the like redraw here.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void updatePressState();

    /// The size the content asks for; it applies unless an explicit size was set.
    void setNaturalSize(Size size);
    /// Called whenever the content size changes, so that the parts inside are placed again.
    virtual void onSizeChanged() {}
    void fireTouchEvent(TouchEventType type);
    /// The widget's own part in a touch it took, before its callback hears of it; not called once taken over.
    virtual void handleTouch(TouchEventType, const Touch&) {}
    /// A press released inside; the default fires the click callback.
    virtual void releaseUpEvent();
    /// Whether a press may begin here; scroll views refine it.
    virtual bool acceptsTouchAt(Vec2 world) const;

private:
    Ref<TouchListener> m_listener;
    TouchCallback m_touchCallback;
    ClickCallback m_clickCallback;
    Vec2 m_touchBegan, m_touchMoved, m_touchEnded;
    int m_touchId = -1;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallow = true;
    bool m_propagate = true;
    bool m_touchCancelled = false;
    bool m_customSize = false;
    Size m_naturalSize;
};

} // namespace engine::ui
