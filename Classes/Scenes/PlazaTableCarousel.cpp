/*
 * Shows any number of tables through three pages by renumbering them round a fixed middle page.
 * build makes the pages, and m_nDataIndexs holds the zero-based table index of each. When the view
 * lands on a side page, tablePageViewEvent puts that page's table in the middle, rewrites the
 * tables through refill and sets the view back. The arrows only scroll, and a typed number places
 * its table on a side page and scrolls there; the same event finishes both moves.
 */
#include "Classes/Scenes/PlazaTableCarousel.h"

#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Services/DialogHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "libQuenmarix/Room/MServerCenter.h"

#include <charconv>

namespace {

constexpr float kScrollThreshold = 200;
constexpr float kArrowTravel = 40;
constexpr float kArrowSeconds = 0.8f;
constexpr int kTablePasswordOkTag = 2017;

// Repeats without end, so it is started once for each arrow. The two moves cancel out, which keeps
// the arrow from drifting: 40 units towards the middle and back take 1.6 seconds.
void bob(engine::Node* arrow, float towardsMiddle) {
    if (!arrow) return;
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kArrowSeconds, {towardsMiddle, 0}),
                                 engine::MoveBy::create(kArrowSeconds, {-towardsMiddle, 0}))));
}

} // namespace

// The page view and the text field may be missing from the layout; the methods that use them check
// for null.
void PlazaTableCarousel::loadTablesLayout(engine::Node* panel) {
    m_panel = panel;
    m_pageView = panel->getChildByName<engine::ui::PageView>("PageView");
    if (m_pageView) {
        m_pageView->setCustomScrollThreshold(kScrollThreshold);
        m_pageView->addEventListener([this](engine::ui::Widget*, engine::ui::PageViewEvent) { tablePageViewEvent(); });
    }
    m_enterField = panel->getChildByName<engine::ui::TextField>("EnterTextField");
    m_scene.wire(panel->getChildByName<engine::ui::Widget>("Button_quick"), CPlazaScene::kQuick);
    m_scene.wire(panel->getChildByName<engine::ui::Widget>("btnList"), CPlazaScene::kPlayerList);
    m_scene.wire(panel->getChildByName<engine::ui::Widget>("Button_shop"), CPlazaScene::kShop);
    m_scene.wire(panel->getChildByName<engine::ui::Widget>("Button_Lock"), CPlazaScene::kLock);
    m_scene.wire(panel->getChildByName<engine::ui::Widget>("Button_EnterByIndex"), CPlazaScene::kEnterByIndex);
    auto* left = panel->getChildByName<engine::ui::Widget>("Button_toLeft");
    auto* right = panel->getChildByName<engine::ui::Widget>("Button_toRight");
    m_scene.wire(left, CPlazaScene::kToLeft);
    m_scene.wire(right, CPlazaScene::kToRight);
    bob(left, kArrowTravel);
    bob(right, -kArrowTravel);
}

// Gives null for a page without a table, as build leaves it when CGTable::create yields none.
CGTable* PlazaTableCarousel::tableOnPage(std::size_t page) const {
    if (!m_pageView) return nullptr;
    engine::ui::Widget* holder = m_pageView->getPage(page);
    return holder ? holder->getChildByName<CGTable>("table") : nullptr;
}

// Clears the old pages first, so it may be called again for another room. When the counts are
// refused the table count becomes zero, and then the page event does nothing and enterByIndex
// turns every number down.
bool PlazaTableCarousel::build(CMServerCenter& room) {
    removePages();
    if (!m_pageView) return false;
    const CTableViewFrame& frame = room.GetTableViewFrame();
    m_tableCount = frame.GetTableCount();
    const std::uint16_t chairs = frame.GetChairCount();
    if (m_tableCount < 1 || !CGTable::placesFor(chairs, frame.GetDiableChair())) {
        // A room whose counts give no table to draw offers none, rather than an index before its first table.
        engine::log::warning("CPlazaScene: room offers {} tables of {} chairs; no tables shown", m_tableCount, chairs);
        m_tableCount = 0;
        return false;
    }
    if (m_tableCount == 1) {
        m_nDataIndexs = {0, 0, 0};
        m_pageView->setTouchEnabled(false);
    } else {
        // The first table sits in the middle with its neighbours round it: of 10 tables the pages
        // hold 9, 0 and 1.
        m_nDataIndexs = {m_tableCount - 1, 0, 1};
        m_pageView->setTouchEnabled(true);
    }
    const engine::Size size = m_pageView->getContentSize();
    for (std::size_t page = 0; page < kPages; ++page) {
        const auto index = static_cast<std::uint16_t>(m_nDataIndexs[page]);
        auto table = CGTable::create(
            index, chairs, frame.GetDiableChair(), frame.GetTableViewItem(index),
            [this](std::uint16_t t, std::uint16_t c, bool wantPassword) { m_scene.sitDown(t, c, wantPassword); });
        auto holder = engine::ui::Widget::create();
        holder->setContentSize(size);
        if (table) {
            table->setName("table");
            table->setTablePosition({size.width / 2, size.height / 2});
            table->setPasswordCallBack([this](std::function<void()> sitDown) {
                // Tag 2017 on the panel's OK leads touchEvent to tablePassword; the sit-down waits
                // with the password panels until then.
                m_scene.passwords().showPassword(kTablePasswordOkTag);
                m_scene.passwords().setPendingSitDown(std::move(sitDown));
            });
            holder->addChild(table);
        }
        m_pageView->addPage(holder);
    }
    // Set before the view moves, so that an event raised by the move finds the middle page current
    // and returns.
    m_ncurrPageIndex = kMiddle;
    m_pageView->setCurrentPageIndex(kMiddle);
    return true;
}

// Rewrites the existing tables in place from m_nDataIndexs, so the caller sets the indexes first.
void PlazaTableCarousel::refill(CMServerCenter& room) {
    const CTableViewFrame& frame = room.GetTableViewFrame();
    const std::size_t shown = std::min<std::size_t>(kPages, static_cast<std::size_t>(m_tableCount));
    for (std::size_t page = 0; page < shown; ++page)
        if (CGTable* table = tableOnPage(page)) {
            const auto index = static_cast<std::uint16_t>(m_nDataIndexs[page]);
            table->setTableData(index, frame.GetTableViewItem(index));
        }
}

void PlazaTableCarousel::tablePageViewEvent() {
    if (!m_pageView || m_tableCount < 1) return;
    const std::size_t current = m_pageView->getCurrentPageIndex();
    // Setting the middle page at the end may raise this event again; it stops here.
    if (current == m_ncurrPageIndex) return;
    // The landed page's table becomes the middle one with its neighbours round it. For a turn by one page this is
    // every index moved on by one; after a jump to a typed table number it keeps that table in the middle.
    const int landed = m_nDataIndexs[std::min(current, kPages - 1)];
    // Adding the count keeps the remainder from going negative: landing on index 0 of 10 gives 9,
    // 0 and 1.
    m_nDataIndexs = {(landed - 1 + m_tableCount) % m_tableCount, landed, (landed + 1) % m_tableCount};
    if (CMServerCenter* room = CPlazaScene::roomConnection()) refill(*room);
    m_pageView->setCurrentPageIndex(kMiddle);
}

void PlazaTableCarousel::scroll(int direction) {
    if (!m_pageView || m_pageView->getPageCount() < kPages) return;
    m_pageView->scrollToPage(direction < 0 ? 0 : kPages - 1);
}

void PlazaTableCarousel::enterByIndex() {
    if (!m_enterField) return;
    const std::string& typed = m_enterField->getString();
    if (typed.empty()) {
        CDialogHelper::getInstance()->show("请输入桌子号!", {});
        return;
    }
    int wanted = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), wanted);
    // The whole text must be a number in range: 12a stops short of the end, a number too large for
    // int gives an error, and 0 lies below the first table.
    if (error != std::errc{} || end != typed.data() + typed.size() || wanted < 1 || wanted > m_tableCount) {
        CDialogHelper::getInstance()->show("您输入的桌子号不存在!", {});
        return;
    }
    CMServerCenter* room = CPlazaScene::roomConnection();
    if (!room || !m_pageView) return;
    const int index = wanted - 1;
    const int current = m_nDataIndexs[kMiddle];
    const auto around = [this](int at) { return (at + m_tableCount) % m_tableCount; };
    std::size_t target = kMiddle;
    if (m_tableCount == 1) {
        m_nDataIndexs = {0, 0, 0};
    } else if (index == current) {
        m_nDataIndexs = {around(index - 1), index, around(index + 1)};
    } else if (current < index) {
        // The wanted table comes in from the right, next to the current one.
        m_nDataIndexs = {around(current - 1), current, index};
        target = kPages - 1;
    } else {
        m_nDataIndexs = {index, current, around(current + 1)};
        target = 0;
    }
    // The wanted table must be on its page before the scroll brings it into view. With index 2
    // current of 10 and number 8 typed, the pages hold 1, 2 and 7; landing on the right one, the
    // page event makes them 6, 7 and 8.
    refill(*room);
    if (target != kMiddle) m_pageView->scrollToPage(target);
}

void PlazaTableCarousel::removePages() {
    if (m_pageView) m_pageView->removeAllPages();
    m_ncurrPageIndex = kMiddle;
}
