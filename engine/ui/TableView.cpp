/*
 * Fills a scrolling list with cells only for the stretch in view. `computeOffsets` adds up the
 * data source's sizes into `m_offsets`; `updateCellsInSight` searches those totals for the indices
 * to show, moves other cells from `m_used` to `m_free` through `recycle`, and fetches what is
 * lacking through `showCell`. Moving the container runs that same update, while a reload or an
 * insertion first empties `m_used` and measures again. `m_offsets` is a snapshot, so a change in
 * the data source's count or sizes shows only after such a new measurement.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine::ui {

Size TableViewDataSource::tableCellSizeForIndex(TableView* table, std::size_t) {
    return cellSizeForTable(table);
}

Ref<TableView> TableView::create(TableViewDataSource* source, Size viewSize) {
    Ref<TableView> table = make<TableView>();
    // Sized before the source is set, so that `onSizeChanged` finds no source and the cells are
    // laid out once, by the `reloadData` below.
    table->setContentSize(viewSize);
    table->setDataSource(source);
    table->reloadData();
    return table;
}

TableView::TableView() {
    setAnchorPoint({0, 0});
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    m_fillOrder = order;
    reloadData();
}

void TableView::computeOffsets() {
    m_offsets.assign(1, 0);
    const std::size_t count = m_source ? m_source->numberOfCellsInTableView(this) : 0;
    m_offsets.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const Size size = m_source->tableCellSizeForIndex(this, i);
        // Three rows of 40 give 0, 40, 80, 120. A negative size counts as 0, since the binary
        // searches in `updateCellsInSight` need totals that never decrease.
        m_offsets.push_back(m_offsets.back() + std::max(0.f, vertical() ? size.height : size.width));
    }
    const Size view = getContentSize();
    const float length = m_offsets.back();
    setInnerContainerSize(vertical() ? Size{view.width, length} : Size{length, view.height});
}

Vec2 TableView::offsetFromIndex(std::size_t index) const {
    if (index + 1 >= m_offsets.size()) return {};
    if (!vertical()) return {m_offsets[index], 0};
    // Top down, the first cell lies at the top of the container.
    if (m_fillOrder == VerticalFillOrder::TopDown) return {0, getInnerContainerSize().height - m_offsets[index + 1]};
    return {0, m_offsets[index]};
}

void TableView::reloadData() {
    const Ref<TableView> keep(this);
    while (!m_used.empty())
        recycle(m_used.size() - 1);
    computeOffsets();
    // The first cell shows first.
    if (!vertical())
        jumpToLeft();
    else if (m_fillOrder == VerticalFillOrder::TopDown)
        jumpToTop();
    else
        jumpToBottom();
    // All cells were put aside above, so the view has to be filled even if the jump leaves the
    // container where it was.
    updateCellsInSight();
}

// Hands out the cell put aside last and gives up the table's hold on it. There is one list for all
// cells, so a data source with several kinds of cell must check which kind it got.
Ref<TableViewCell> TableView::dequeueCell() {
    if (m_free.empty()) return nullptr;
    Ref<TableViewCell> cell = m_free.back();
    m_free.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    // Searched one by one, because `m_used` is in the order the cells were shown, not in index
    // order.
    for (const Ref<TableViewCell>& cell : m_used)
        if (cell->getIdx() == index) return cell;
    return nullptr;
}

void TableView::recycle(std::size_t usedIndex) {
    const Ref<TableViewCell> cell = m_used[usedIndex];
    m_used.erase(m_used.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    // Told before `reset`, while the cell still has its index and its place in the container.
    if (m_delegate) m_delegate->tableCellWillRecycle(this, cell);
    // Forgets a pressed cell that goes aside; otherwise its release could count as a tap on
    // whatever row it shows next.
    if (m_touched == cell) m_touched = nullptr;
    getInnerContainer()->removeChild(cell, false);
    cell->reset();
    m_free.push_back(cell);
}

void TableView::showCell(std::size_t index) {
    if (!m_source) return;
    Ref<TableViewCell> cell = m_source->tableCellAtIndex(this, index);
    if (!cell) return;
    // A data source may hand back a cell still in sight; it moves to its new place.
    const auto used = std::find(m_used.begin(), m_used.end(), cell);
    if (used != m_used.end()) m_used.erase(used);
    const auto free = std::find(m_free.begin(), m_free.end(), cell);
    // A cell now in sight must not stay in the free list, or `dequeueCell` would hand it out a
    // second time.
    if (free != m_free.end()) m_free.erase(free);
    cell->setIdx(index);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(index));
    if (cell->getParent() != getInnerContainer()) {
        if (cell->getParent()) cell->removeFromParent(false);
        getInnerContainer()->addChild(cell);
    }
    m_used.push_back(cell);
}

void TableView::updateCellsInSight() {
    // A data source that scrolls the table from inside must not start this again halfway.
    if (m_updating || m_offsets.size() < 2) return;
    m_updating = true;
    const Ref<TableView> keep(this);
    const Size view = getContentSize();
    const Vec2 position = getInnerContainerPosition();
    // The stretch in sight, measured like the offsets: from the container's top (or left).
    float from, to;
    if (vertical()) {
        const float bottom = -position.y;
        const float inner = getInnerContainerSize().height;
        if (m_fillOrder == VerticalFillOrder::TopDown) {
            from = inner - (bottom + view.height);
            to = inner - bottom;
        } else {
            from = bottom;
            to = bottom + view.height;
        }
    } else {
        from = -position.x;
        to = from + view.width;
    }
    const std::size_t count = m_offsets.size() - 1;
    // The first cell that ends after `from`, and the first that starts at or after `to`.
    const auto begin = static_cast<std::size_t>(std::upper_bound(m_offsets.begin() + 1, m_offsets.end(), from) -
                                                (m_offsets.begin() + 1));
    const auto end =
        std::min(count, static_cast<std::size_t>(std::lower_bound(m_offsets.begin(), m_offsets.end() - 1, to) -
                                                 m_offsets.begin()));

    // Runs backwards because `recycle` erases from `m_used`, which shifts only the entries already
    // visited. Doing this before fetching lets the new rows reuse these cells.
    for (std::size_t i = m_used.size(); i-- > 0;) {
        const std::size_t index = m_used[i]->getIdx();
        if (index < begin || index >= end) recycle(i);
    }
    for (std::size_t index = begin; index < end; ++index)
        if (!cellAtIndex(index)) showCell(index);
    m_updating = false;
}

void TableView::updateCellAtIndex(std::size_t index) {
    if (index >= getNumberOfCells()) return;
    for (std::size_t i = 0; i < m_used.size(); ++i)
        if (m_used[i]->getIdx() == index) {
            // Put aside first, so that the data source can dequeue this very cell and fill it in
            // again.
            recycle(i);
            break;
        }
    showCell(index);
}

void TableView::insertCellAtIndex(std::size_t) {
    // Every later cell moves, so the simplest sound way is to lay the table out again where it is.
    const Vec2 position = getInnerContainerPosition();
    while (!m_used.empty())
        recycle(m_used.size() - 1);
    // Asks for the count and sizes afresh, so the data source must already hold the change when
    // this is called.
    computeOffsets();
    // The table may have become shorter, so the old position is brought back into the range now
    // allowed.
    setInnerContainerPosition(clampPosition(position));
    updateCellsInSight();
}

void TableView::removeCellAtIndex(std::size_t index) {
    insertCellAtIndex(index);
}

void TableView::onContainerMoved() {
    updateCellsInSight();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void TableView::onSizeChanged() {
    ScrollView::onSizeChanged();
    if (m_source) reloadData();
}

TableViewCell* TableView::cellAt(Vec2 world) const {
    for (const Ref<TableViewCell>& cell : m_used) {
        const Vec2 local = cell->convertToNodeSpace(world);
        const std::size_t index = cell->getIdx();
        if (index + 1 >= m_offsets.size()) continue;
        const float length = m_offsets[index + 1] - m_offsets[index];
        // The row's full box counts, taken from the offsets and the view, whatever size the cell
        // itself has.
        const Size box = vertical() ? Size{getContentSize().width, length} : Size{length, getContentSize().height};
        if (Rect({0, 0}, box).contains(local)) return cell;
    }
    return nullptr;
}

void TableView::handleTouch(TouchEventType type, const Touch& touch) {
    const Ref<TableView> keep(this);
    // The scroll view goes first, so that `isDragging` below already takes this touch into
    // account.
    ScrollView::handleTouch(type, touch);
    switch (type) {
    case TouchEventType::Began:
        m_touched = cellAt(touch.location);
        if (m_touched && m_delegate) m_delegate->tableCellHighlight(this, m_touched);
        break;
    case TouchEventType::Moved:
        if (m_touched && isDragging()) {
            if (m_delegate) m_delegate->tableCellUnhighlight(this, m_touched);
            // Once the touch becomes a drag the cell is forgotten, so the release that follows is
            // not a tap.
            m_touched = nullptr;
        }
        break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled: {
        // Cleared before the delegate is called; the local reference keeps the cell alive through
        // both calls.
        const Ref<TableViewCell> cell = std::exchange(m_touched, nullptr);
        if (!cell || !m_delegate) break;
        m_delegate->tableCellUnhighlight(this, cell);
        // The unhighlight call may have taken the cell out of the table, and then no tap is
        // reported.
        if (type == TouchEventType::Ended && cell->getParent()) m_delegate->tableCellTouched(this, cell);
        break;
    }
    }
}

} // namespace engine::ui
