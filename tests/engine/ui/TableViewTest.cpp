/*
 * Drives a table view through scrolling, reloading, tapping and changes of layout, with the
 * fixture itself as data source and delegate. The table pulls the row count, the cell size and the
 * cells through the fixture's callbacks. Cells are recorded as they are made, so the tests can
 * compare what was created with what the table has in sight or free. Positions are checked against
 * each cell's own index, which ties numbering and placement together.
 */
#include "engine/ui/TableView.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace engine::ui;

namespace {

/// A hundred rows of 40 in a view of 200 x 200 at (100, 100).
class TableViewTest : public test::UiTest, public TableViewDataSource, public TableViewDelegate {
protected:
    // Member initialisers run before this body, so a callback made during create already finds
    // m_count at 100.
    TableViewTest() {
        m_table = TableView::create(this, {200, 200});
        m_table->setDelegate(this);
        m_table->setPosition(100, 100);
        m_scene->addChild(m_table);
    }
    // The table is also a child of the scene, which the base class releases later, so both
    // pointers to this object are cleared before it goes.
    ~TableViewTest() override {
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
    }

    Size cellSizeForTable(TableView*) override { return {200, 40}; }
    std::size_t numberOfCellsInTableView(TableView*) override { return m_count; }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t) override {
        // A cell is made only when the table has none to give back, so m_made counts creations and
        // not requests. The index is not set here; inSight checks the numbering.
        Ref<TableViewCell> cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize({200, 40});
            m_made.insert(cell.get());
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { m_touched.push_back(cell->getIdx()); }

    /// The indexes in sight, each checked to stand where its index says.
    std::set<std::size_t> inSight() const {
        std::set<std::size_t> indexes;
        for (const Ref<TableViewCell>& cell : m_table->getCellsInSight()) {
            // Rows hang from the top of the container while y grows upwards: 100 rows make it 4000
            // high, so row 0 stands at 3960 and row 99 at 0.
            const float top = m_table->getInnerContainerSize().height;
            EXPECT_EQ(cell->getPosition().y, top - static_cast<float>(cell->getIdx() + 1) * 40);
            EXPECT_EQ(cell->getParent(), m_table->getInnerContainer());
            indexes.insert(cell->getIdx());
        }
        return indexes;
    }

    Ref<TableView> m_table;
    std::size_t m_count = 100;
    std::set<const TableViewCell*> m_made;
    std::vector<std::size_t> m_touched;
};

} // namespace

TEST_F(TableViewTest, HoldsOnlyTheCellsInSightAndReusesThem) {
    EXPECT_EQ(inSight(), (std::set<std::size_t>{0, 1, 2, 3, 4}));
    // Scroll by a row and a half: row 0 leaves, rows 5 and 6 come in.
    m_table->setInnerContainerPosition(m_table->getInnerContainerPosition() + Vec2{0, 60});
    EXPECT_EQ(inSight(), (std::set<std::size_t>{1, 2, 3, 4, 5, 6}));
    // Steps of 97 are no multiple of 40, so the window's edges keep cutting rows at different
    // places.
    for (int i = 0; i < 30; ++i) {
        m_table->setInnerContainerPosition(m_table->getInnerContainerPosition() + Vec2{0, 97});
        inSight();
    }
    m_table->jumpToBottom();
    EXPECT_EQ(inSight(), (std::set<std::size_t>{95, 96, 97, 98, 99}));
    // A window of 200 meets at most six rows of 40 at once, so the bound leaves one to spare.
    EXPECT_LE(m_made.size(), 7u) << "cells that left were used again";
    EXPECT_EQ(m_table->getCellsInSight().size() + m_table->getFreeCellCount(), m_made.size());

    m_count = 3;
    m_table->reloadData();
    EXPECT_EQ(inSight(), (std::set<std::size_t>{0, 1, 2}));
    EXPECT_EQ(m_table->getInnerContainerSize().height, 200) << "never smaller than the view";
}

TEST_F(TableViewTest, ATapTouchesTheCellUnderItAndADragDoesNot) {
    // Row 1 spans 120-160 of the view, so 220-260 in the world.
    tap({150, 240});
    EXPECT_EQ(m_touched, std::vector<std::size_t>{1});
    drag({150, 240}, {150, 300}, 4, 0.5f);
    EXPECT_EQ(m_touched, std::vector<std::size_t>{1});
}

TEST_F(TableViewTest, FillsBottomUpOrAcrossFromTheFirstCell) {
    m_table->setVerticalFillOrder(VerticalFillOrder::BottomUp);
    std::set<std::size_t> shown;
    for (const Ref<TableViewCell>& cell : m_table->getCellsInSight()) {
        EXPECT_EQ(cell->getPosition().y, static_cast<float>(cell->getIdx()) * 40);
        shown.insert(cell->getIdx());
    }
    EXPECT_EQ(shown, (std::set<std::size_t>{0, 1, 2, 3, 4}));

    m_table->setDirection(ScrollDirection::Horizontal);
    m_table->reloadData();
    shown.clear();
    for (const Ref<TableViewCell>& cell : m_table->getCellsInSight()) {
        // One cell is as wide as the view, so cell 1 begins exactly at its edge and does not count
        // as in sight.
        EXPECT_EQ(cell->getPosition().x, static_cast<float>(cell->getIdx()) * 200);
        shown.insert(cell->getIdx());
    }
    EXPECT_EQ(shown, (std::set<std::size_t>{0}));
    EXPECT_EQ(m_table->getInnerContainerSize().width, 100 * 200);
}
