#pragma once

#include "engine/ui/Layout.h"

#include <deque>

namespace engine::ui {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

enum class ScrollEvent {
    ScrollToTop = 0,
    ScrollToBottom = 1,
    ScrollToLeft = 2,
    ScrollToRight = 3,
    Scrolling = 4,
    BounceTop = 5,
    BounceBottom = 6,
    BounceLeft = 7,
    BounceRight = 8,
    ContainerMoved = 9,
    ScrollingBegan = 10,
    ScrollingEnded = 11,
    AutoscrollEnded = 12,
};

/// A window onto a larger inner container that the finger drags. Released with speed, the container glides on and
/// slows down; dragged past an edge, it gives way at half the pace and springs back on release (with bounce on; with
/// it off, it stops at the edges). A drag that begins on a widget inside becomes the view's once it goes beyond
/// `kDragThreshold`, and that widget's touch is cancelled, so a button under a scrolling finger never clicks. A drag
/// across a view that cannot move that way goes to the scroll view around it. Children added to the view go into
/// the inner container; the view clips to its box. Time comes from the engine's clock, frame by frame.
class ScrollView : public Layout {
public:
    using EventCallback = std::function<void(Widget* sender, ScrollEvent event)>;

    /// Design units a finger moves before a drag starts.
    static constexpr float kDragThreshold = 8;

    static Ref<ScrollView> create() { return make<ScrollView>(); }
    ScrollView();

    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const { return m_direction; }
    Layout* getInnerContainer() const { return m_inner; }
    /// Never smaller than the view; the distance of its top from the view's top is kept.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return m_inner->getContentSize(); }
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return m_inner->getPosition(); }

    void addChild(Node* child) { m_inner->addChild(child); }
    void addChild(Node* child, int z) { m_inner->addChild(child, z); }
    void addChild(Node* child, int z, int tag) { m_inner->addChild(child, z, tag); }
    void addChild(Node* child, int z, std::string_view name) { m_inner->addChild(child, z, name); }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertia; }

    /// Glides there over `seconds`, slowing at the end when `attenuated`; zero seconds jumps.
    void scrollToTop(float seconds, bool attenuated = true);
    void scrollToBottom(float seconds, bool attenuated = true);
    void scrollToLeft(float seconds, bool attenuated = true);
    void scrollToRight(float seconds, bool attenuated = true);
    /// 0 shows the top, 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    /// 0 shows the left, 100 the right.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    /// Places the container's lower-left corner, within the edges.
    void scrollToPosition(Vec2 position, float seconds, bool attenuated = true);
    void jumpToTop() { scrollToTop(0); }
    void jumpToBottom() { scrollToBottom(0); }
    void jumpToLeft() { scrollToLeft(0); }
    void jumpToRight() { scrollToRight(0); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }
    /// Stops gliding, springing back and scrolling to a place.
    void stopAutoScroll();

    /// Whether the finger is dragging the container.
    bool isDragging() const { return m_dragging; }
    bool isAutoScrolling() const { return m_auto.has_value(); }
    /// Gliding after a release, in design units a second.
    Vec2 getInertiaVelocity() const { return m_velocity; }
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    void update(float elapsed) override;
    /// A view that has handed its drag to the view around it goes on feeding it instead.
    void cancelTouch() override;

protected:
    void onSizeChanged() override;
    void handleTouch(TouchEventType type, const Touch& touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;

    /// The finger let go after a drag, at `velocity`. The default glides or springs back.
    virtual void onDragReleased(Vec2 velocity);
    /// The finger let go without dragging; the press may have stopped a glide or a scroll halfway.
    virtual void onReleasedWithoutDrag();
    /// After every move of the container.
    virtual void onContainerMoved() {}
    /// After a scroll to a place has arrived.
    virtual void onAutoScrollEnded();
    void fireEvent(ScrollEvent event);
    /// The lowest corner positions the container may take; the highest is (0, 0).
    Vec2 minPosition() const;
    Vec2 clampPosition(Vec2 position) const;
    bool isOutOfBounds() const { return clampPosition(getInnerContainerPosition()) != getInnerContainerPosition(); }
    /// Moves to `position` as it is, telling of edges reached.
    void moveContainer(Vec2 position);
    void startAutoScroll(Vec2 target, float seconds, bool attenuated, bool bounceBack = false);

private:
    void process(TouchEventType type, Widget* sender, const Touch& touch);
    Vec2 allowed(Vec2 delta) const;
    void drag(Vec2 delta);
    Vec2 releaseVelocity() const;

    struct AutoScroll {
        Vec2 from, to;
        float seconds = 0;
        float elapsed = 0;
        bool attenuated = true;
        bool bounceBack = false;
    };
    struct Move {
        double at;
        double interval;
        Vec2 delta;
    };

    Ref<Layout> m_inner;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    EventCallback m_eventCallback;
    std::optional<AutoScroll> m_auto;
    std::deque<Move> m_moves;
    Vec2 m_start;
    Vec2 m_velocity;
    double m_lastMove = 0;
    bool m_bounce = true;
    bool m_inertia = true;
    bool m_touching = false;
    bool m_dragging = false;
    bool m_forwarding = false;
    bool m_gliding = false;
};

} // namespace engine::ui
