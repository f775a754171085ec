/*
 * Lays nodes out in a single row inside a scroll view's container and tells a listener which one
 * was pressed. The order lives in m_items, kept in step with the container's children by the
 * insert and remove methods. Changes to the items, gap, gravity, direction or view size end in
 * refreshView, which computes the container's size and all positions afresh. Touches pass through
 * the scroll view first and are then traced from the touched widget up to the item that holds it.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {
namespace {

/// The room an item takes. Its scale is left out, so that rows that pop in from nothing keep their places.
Size boxOf(const Node* item) {
    return item->getContentSize();
}

} // namespace

ListView::ListView() {
    setDirection(ScrollDirection::Vertical);
}

// Anything but horizontal, "both" included, becomes vertical.
void ListView::setDirection(ScrollDirection direction) {
    const bool across = direction == ScrollDirection::Horizontal;
    ScrollView::setDirection(across ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
    // A gravity for the other direction makes no sense; take the middle.
    const bool gravityAcross = m_gravity == ListViewGravity::Top || m_gravity == ListViewGravity::Bottom ||
                               m_gravity == ListViewGravity::CentreVertical;
    // Only a gravity of the wrong axis is replaced: turning horizontal changes Right to
    // CentreVertical but keeps Top.
    if (across != gravityAcross)
        m_gravity = across ? ListViewGravity::CentreVertical : ListViewGravity::CentreHorizontal;
    refreshView();
}

void ListView::pushBackCustomItem(Node* item) {
    insertCustomItem(item, m_items.size());
}

// The item is recorded in m_items and added to the container together; refreshView places only
// what m_items holds.
void ListView::insertCustomItem(Node* item, std::size_t index) {
    if (!item) return;
    index = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), Ref<Node>(item));
    getInnerContainer()->addChild(item);
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (index >= m_items.size()) return;
    // The extra reference keeps the item alive after the erase, while the container lets go of it.
    const Ref<Node> item = m_items[index];
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    getInnerContainer()->removeChild(item);
    if (m_selected == static_cast<int>(index)) m_selected = -1;
    refreshView();
}

void ListView::removeLastItem() {
    if (!m_items.empty()) removeItem(m_items.size() - 1);
}

void ListView::removeAllItems() {
    m_items.clear();
    m_selected = -1;
    getInnerContainer()->removeAllChildren();
    refreshView();
}

// Goes through removeAllItems so that m_items is emptied as well; otherwise the list would go on
// placing nodes that had left the container.
void ListView::removeAllChildren(bool) {
    removeAllItems();
}

Node* ListView::getItem(std::size_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

// A null item gives -1, since null is never inserted; interceptTouchEvent relies on this.
int ListView::getIndex(const Node* item) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item) return static_cast<int>(i);
    return -1;
}

void ListView::setItemsMargin(float gap) {
    m_gap = gap;
    refreshView();
}

// The direction is not checked here. A gravity of the other axis, such as Top in a vertical list,
// makes refreshView centre the items.
void ListView::setGravity(ListViewGravity gravity) {
    m_gravity = gravity;
    refreshView();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

// Adds up the items' lengths, sizes the container, then walks a cursor along it. Three items 50
// high with a gap of 10 need 170, and their lower edges land at 120, 60 and 0.
void ListView::refreshView() {
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    const Size view = getContentSize();
    float length = 0;
    for (const Ref<Node>& item : m_items)
        length += vertical ? boxOf(item).height : boxOf(item).width;
    // Gaps lie only between items. The test for an empty list also keeps the unsigned size() - 1
    // from wrapping round.
    if (!m_items.empty()) length += m_gap * static_cast<float>(m_items.size() - 1);
    setInnerContainerSize(vertical ? Size{view.width, length} : Size{length, view.height});

    const Size inner = getInnerContainerSize();
    // The y axis points up, so a vertical list starts at the container's top edge and works down.
    float cursor = vertical ? inner.height : 0;
    for (const Ref<Node>& item : m_items) {
        const Size box = boxOf(item);
        const Vec2 anchor = item->getAnchorPoint();
        // A position refers to the anchor point, so the distance from the lower left corner to the
        // anchor is added to the corner. boxOf leaves scale out here as well.
        const Vec2 pivot{box.width * anchor.x, box.height * anchor.y};
        if (vertical) {
            const float x = m_gravity == ListViewGravity::Left    ? 0
                            : m_gravity == ListViewGravity::Right ? inner.width - box.width
                                                                  : (inner.width - box.width) / 2;
            cursor -= box.height;
            item->setPosition(Vec2{x, cursor} + pivot);
            cursor -= m_gap;
        } else {
            const float y = m_gravity == ListViewGravity::Bottom ? 0
                            : m_gravity == ListViewGravity::Top  ? inner.height - box.height
                                                                 : (inner.height - box.height) / 2;
            item->setPosition(Vec2{cursor, y} + pivot);
            cursor += box.width + m_gap;
        }
    }
}

// The container position that brings the item's top, or left, edge to that of the view. In a view
// 100 high, an item whose top is at 110 asks for y = -10 before clamping. A bad index gives the
// present position, so nothing moves.
Vec2 ListView::itemPosition(std::size_t index) const {
    const Node* item = getItem(index);
    if (!item) return getInnerContainerPosition();
    const Size box = boxOf(item);
    const Vec2 anchor = item->getAnchorPoint();
    const Vec2 corner = item->getPosition() - Vec2{box.width * anchor.x, box.height * anchor.y};
    const Size view = getContentSize();
    if (getDirection() == ScrollDirection::Vertical)
        return clampPosition({getInnerContainerPosition().x, view.height - (corner.y + box.height)});
    return clampPosition({-corner.x, getInnerContainerPosition().y});
}

void ListView::jumpToItem(std::size_t index) {
    scrollToPosition(itemPosition(index), 0);
}

void ListView::scrollToItem(std::size_t index, float seconds) {
    scrollToPosition(itemPosition(index), seconds);
}

void ListView::fireListEvent(ListViewEvent event) {
    if (m_listCallback) {
        // Calls a copy, since the listener may install another callback and so destroy the stored
        // one while it runs.
        const EventCallback callback = m_listCallback;
        callback(this, event);
    }
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    // A listener may drop the last outside reference to the list; this one keeps it alive until
    // the method returns.
    const Ref<ListView> keep(this);
    // Read before the scroll view handles the event, so that it tells whether a drag was under way
    // when the release arrived.
    const bool wasDragging = isDragging();
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type != TouchEventType::Began && type != TouchEventType::Ended) return;
    // The item is the sender's ancestor that sits in the container.
    Node* item = sender;
    // A touch on a label deep inside an item climbs to the container's direct child. A sender
    // outside the container ends at null, for which getIndex gives -1.
    while (item && item->getParent() != getInnerContainer())
        item = item->getParent();
    const int index = getIndex(item);
    if (index < 0) return;
    if (type == TouchEventType::Began) {
        m_selected = index;
        fireListEvent(ListViewEvent::OnSelectedItemStart);
    } else if (!wasDragging) {
        m_selected = index;
        fireListEvent(ListViewEvent::OnSelectedItemEnd);
    }
}

} // namespace engine::ui
