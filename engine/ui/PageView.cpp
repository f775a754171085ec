/*
 * Arranges widgets as pages, each the size of the view, and always settles on one of them.
 * m_current is the page last settled on and m_target the one a turn is heading for. A released
 * drag picks a target, scrollToPage moves there, and onAutoScrollEnded makes it the current page
 * and tells the listener. Changes to the pages, the direction or the view size go through
 * placePages, which lays everything out again and jumps to the current page.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

PageView::PageView() {
    ScrollView::setDirection(ScrollDirection::Horizontal);
    // No coasting after a release: onDragReleased chooses the page to stop on.
    setInertiaScrollEnabled(false);
}

void PageView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction == ScrollDirection::Vertical ? direction : ScrollDirection::Horizontal);
    placePages();
}

void PageView::addPage(Widget* page) {
    insertPage(page, m_pages.size());
}

void PageView::insertPage(Widget* page, std::size_t index) {
    if (!page) return;
    index = std::min(index, m_pages.size());
    m_pages.insert(m_pages.begin() + static_cast<std::ptrdiff_t>(index), Ref<Widget>(page));
    getInnerContainer()->addChild(page);
    placePages();
}

void PageView::removePage(Widget* page) {
    const auto found = std::find(m_pages.begin(), m_pages.end(), Ref<Widget>(page));
    if (found != m_pages.end()) removePageAtIndex(static_cast<std::size_t>(found - m_pages.begin()));
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= m_pages.size()) return;
    // Keeps the page alive after the erase, until the container has let go of it.
    const Ref<Widget> page = m_pages[index];
    m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(index));
    getInnerContainer()->removeChild(page);
    // Steps back only when the index has fallen off the end: with the last of three pages current,
    // removing one leaves index 1.
    if (m_current >= m_pages.size() && m_current > 0) m_current = m_pages.empty() ? 0 : m_pages.size() - 1;
    placePages();
}

void PageView::removeAllPages() {
    m_pages.clear();
    getInnerContainer()->removeAllChildren();
    m_current = 0;
    placePages();
}

Widget* PageView::getPage(std::size_t index) const {
    return index < m_pages.size() ? m_pages[index].get() : nullptr;
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    placePages();
}

void PageView::placePages() {
    const Size view = getContentSize();
    // At least one, so that an empty view still gets a container of its own size and count - 1
    // cannot wrap below zero.
    const std::size_t count = std::max<std::size_t>(1, m_pages.size());
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        Widget* page = m_pages[i];
        page->setContentSize(view);
        const Vec2 anchor = page->getAnchorPoint();
        // Across, the first page is at the left; upright, at the top.
        const Vec2 slot = vertical() ? Vec2{0.f, view.height * static_cast<float>(count - 1 - i)}
                                     : Vec2{view.width * static_cast<float>(i), 0.f};
        page->setPosition(slot + Vec2{view.width * anchor.x, view.height * anchor.y});
    }
    const float n = static_cast<float>(count);
    setInnerContainerSize(vertical() ? Size{view.width, view.height * n} : Size{view.width * n, view.height});
    // A scroll under way is heading for a position worked out from the old layout, so it is
    // stopped before the jump.
    stopAutoScroll();
    moveContainer(pagePosition(m_current));
}

// The container moves against the pages: across, page 1 of a view 300 wide is at x = -300.
// Upright, the first page is at the container's top, so of three pages 100 high, page 0 is at y =
// -200 and page 2 at 0.
Vec2 PageView::pagePosition(std::size_t index) const {
    const Size view = getContentSize();
    if (vertical()) {
        const std::size_t count = std::max<std::size_t>(1, m_pages.size());
        return clampPosition({0, -view.height * static_cast<float>(count - 1 - std::min(index, count - 1))});
    }
    return clampPosition({-view.width * static_cast<float>(index), 0});
}

// The inverse of pagePosition, with fractions: upright, with three pages 100 high, y = -150 gives
// 0.5, halfway between the first two. A view without extent gives 0 instead of dividing by zero.
float PageView::shownPage() const {
    const Size view = getContentSize();
    const Vec2 position = getInnerContainerPosition();
    if (vertical()) {
        if (view.height <= 0) return 0;
        return static_cast<float>(std::max<std::size_t>(1, m_pages.size()) - 1) + position.y / view.height;
    }
    return view.width > 0 ? -position.x / view.width : 0;
}

void PageView::setCurrentPageIndex(std::size_t index) {
    if (m_pages.empty()) return;
    // Both indexes change together, so that onAutoScrollEnded, which copies the target over the
    // current page, cannot bring back an older target.
    m_current = m_target = std::min(index, m_pages.size() - 1);
    stopAutoScroll();
    moveContainer(pagePosition(m_current));
}

void PageView::scrollToPage(std::size_t index, float seconds) {
    if (m_pages.empty()) return;
    m_target = std::min(index, m_pages.size() - 1);
    startAutoScroll(pagePosition(m_target), seconds, true);
    // A turn that takes no time is finished here, so the current page and the listener are up to
    // date on return.
    if (seconds <= 0) onAutoScrollEnded();
}

// Speed is judged first, then the distance threshold if one is set, then the nearest page. The
// first two turn one page at most and stay put at either end. An empty view returns early, as
// size() - 1 would wrap below.
void PageView::onDragReleased(Vec2 velocity) {
    if (m_pages.empty()) return ScrollView::onDragReleased({});
    const float length = vertical() ? getContentSize().height : getContentSize().width;
    const float shown = shownPage();
    // Towards the later pages: leftwards across, upwards upright.
    const float forward = vertical() ? velocity.y : -velocity.x;
    std::size_t target = m_current;
    if (std::abs(forward) > kFlickSpeed) {
        // A flick turns one page from the one the drag began on, the way it went.
        if (forward > 0 && m_current + 1 < m_pages.size())
            target = m_current + 1;
        else if (forward < 0 && m_current > 0)
            target = m_current - 1;
    } else if (m_threshold > 0) {
        // How far the view was dragged from the current page, in units of length: with pages 300
        // wide, shown 1.2 and current page 1, it is 60, which passes a threshold of 50.
        const float dragged = (shown - static_cast<float>(m_current)) * length;
        if (dragged > m_threshold && m_current + 1 < m_pages.size())
            target = m_current + 1;
        else if (dragged < -m_threshold && m_current > 0)
            target = m_current - 1;
    } else {
        // Rounds to the page that shows most, so 1.6 goes to page 2; this may be several pages
        // from the start. The clamp covers a pull beyond the first or last page.
        target = static_cast<std::size_t>(std::clamp(std::lround(shown), 0L, long(m_pages.size() - 1)));
    }
    // Runs even when the target is the current page, since the drag has left it off its place.
    scrollToPage(target);
}

// Passing no velocity leaves the choice to the threshold or to rounding.
void PageView::onReleasedWithoutDrag() {
    // A press that caught a turn halfway finishes it on the page that shows most.
    if (!m_pages.empty() && getInnerContainerPosition() != pagePosition(m_current)) onDragReleased({});
}

void PageView::onAutoScrollEnded() {
    // Updated before any callback runs, so that a listener asking for the current page gets the
    // new one.
    m_current = m_target;
    ScrollView::onAutoScrollEnded();
    // A turn that settles at once from inside the turn event fires no second event, so the two cannot recurse.
    if (m_turning || !m_pageCallback) return;
    m_turning = true;
    // m_turning is written after the callback returns, so the view has to outlive a listener that
    // releases it. The callback is copied because the listener may replace the stored one.
    const Ref<PageView> keep(this);
    const EventCallback callback = m_pageCallback;
    callback(this, PageViewEvent::Turning);
    m_turning = false;
}

} // namespace engine::ui
