#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

class TableView;

/// A row (or column) of a table view. Cells that scroll out of sight are kept for reuse (`dequeueCell`).
class TableViewCell : public Node {
public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    static Ref<TableViewCell> create() { return make<TableViewCell>(); }
    std::size_t getIdx() const { return m_index; }
    void setIdx(std::size_t index) { m_index = index; }
    /// Called when the cell is put aside for reuse.
    virtual void reset() { m_index = kNoIndex; }

private:
    std::size_t m_index = kNoIndex;
};

/// Where a table view's cells come from.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    /// The default asks `cellSizeForTable`: all cells alike.
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index);
    virtual Size cellSizeForTable(TableView*) { return {}; }
    /// A cell from `dequeueCell`, filled in again, or a new one.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t index) = 0;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
};

/// Who hears what happens to a table view's cells.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// A tap on a cell that did not turn into a scroll.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
    virtual void scrollViewDidScroll(TableView*) {}
};

enum class VerticalFillOrder { TopDown, BottomUp };

/// A scroll view that holds only the cells in sight, asking its data source for them as they scroll in and putting
/// those that scroll out aside for reuse. Neither the data source nor the delegate is owned: whoever sets them
/// clears them before they go.
class TableView : public ScrollView {
public:
    static Ref<TableView> create(TableViewDataSource* source, Size viewSize);
    TableView();

    void setDataSource(TableViewDataSource* source) { m_source = source; }
    TableViewDataSource* getDataSource() const { return m_source; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    TableViewDelegate* getDelegate() const { return m_delegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    /// Asks the data source for everything again; the cells in sight go aside for reuse first.
    void reloadData();
    /// A cell put aside, or null.
    Ref<TableViewCell> dequeueCell();
    /// The cell in sight at the index, or null.
    TableViewCell* cellAtIndex(std::size_t index) const;
    void updateCellAtIndex(std::size_t index);
    void insertCellAtIndex(std::size_t index);
    void removeCellAtIndex(std::size_t index);
    std::size_t getNumberOfCells() const { return m_offsets.empty() ? 0 : m_offsets.size() - 1; }
    const std::vector<Ref<TableViewCell>>& getCellsInSight() const { return m_used; }
    std::size_t getFreeCellCount() const { return m_free.size(); }
    /// The origin of a cell's box in the inner container.
    Vec2 offsetFromIndex(std::size_t index) const;

protected:
    void onContainerMoved() override;
    void onSizeChanged() override;
    void handleTouch(TouchEventType type, const Touch& touch) override;

private:
    void computeOffsets();
    void recycle(std::size_t usedIndex);
    void showCell(std::size_t index);
    void updateCellsInSight();
    TableViewCell* cellAt(Vec2 world) const;
    bool vertical() const { return getDirection() != ScrollDirection::Horizontal; }

    TableViewDataSource* m_source = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::TopDown;
    /// Where each cell starts along the direction, from the top or the left, and the total at the end.
    std::vector<float> m_offsets;
    std::vector<Ref<TableViewCell>> m_used;
    std::vector<Ref<TableViewCell>> m_free;
    Ref<TableViewCell> m_touched;
    bool m_updating = false;
};

} // namespace engine::ui
