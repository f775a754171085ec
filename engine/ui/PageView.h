#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

enum class PageViewEvent { Turning = 0 };

/// Pages side by side (from the left) or one above the other (from the top), each as large as the view. Released after
/// a drag, it settles on a page: the next or the previous one when flicked faster than `kFlickSpeed`, else the one that
/// shows most (or, with a custom threshold, the next one in the drag's direction when it went further than that). The
/// turn event fires when it has settled after a drag or a `scrollToPage`, with the current page already set, so the
/// callback may set or scroll to another page. Setting the page from code jumps and fires nothing.
class PageView : public ScrollView {
public:
    using EventCallback = std::function<void(Widget* sender, PageViewEvent event)>;
    /// Design units a second.
    static constexpr float kFlickSpeed = 300;
    static constexpr float kTurnSeconds = 0.3f;

    static Ref<PageView> create() { return make<PageView>(); }
    PageView();

    void addPage(Widget* page);
    void insertPage(Widget* page, std::size_t index);
    void removePage(Widget* page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<Ref<Widget>>& getPages() const { return m_pages; }
    Widget* getPage(std::size_t index) const;
    std::size_t getPageCount() const { return m_pages.size(); }

    std::size_t getCurrentPageIndex() const { return m_current; }
    void setCurrentPageIndex(std::size_t index);
    void scrollToPage(std::size_t index, float seconds = kTurnSeconds);
    void scrollToItem(std::size_t index) { scrollToPage(index); }
    /// A slow drag longer than this many units turns one page; zero (the default) means half a page.
    void setCustomScrollThreshold(float units) { m_threshold = units; }
    float getCustomScrollThreshold() const { return m_threshold; }
    void addEventListener(EventCallback callback) { m_pageCallback = std::move(callback); }
    using ScrollView::addEventListener;
    /// Horizontal or vertical.
    void setDirection(ScrollDirection direction) override;

protected:
    void onSizeChanged() override;
    void onDragReleased(Vec2 velocity) override;
    void onReleasedWithoutDrag() override;
    void onAutoScrollEnded() override;

private:
    void placePages();
    Vec2 pagePosition(std::size_t index) const;
    bool vertical() const { return getDirection() == ScrollDirection::Vertical; }
    /// Which page shows, as a fraction, from where the container is.
    float shownPage() const;

    std::vector<Ref<Widget>> m_pages;
    std::size_t m_current = 0;
    std::size_t m_target = 0;
    float m_threshold = 0;
    EventCallback m_pageCallback;
    bool m_turning = false;
};

} // namespace engine::ui
