#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widget.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine::ui {
class PageView;
}

namespace pages {

/// A row of tab buttons of which one is the current one. Every page with tabs marks its current tab through this
/// group, so that it looks the same everywhere: the current tab is disabled and not bright, which shows its
/// disabled picture (the layouts give every tab the same gold one) and keeps it from being pressed again; every
/// other tab is enabled and bright. The group does not own the buttons (the layout does) and forgets those that are
/// gone; missing buttons are skipped.
class TabGroup {
public:
    using Chosen = std::function<void(std::size_t index)>;

    TabGroup() = default;
    explicit TabGroup(const std::vector<engine::ui::Widget*>& buttons) { setButtons(buttons); }

    void setButtons(const std::vector<engine::ui::Widget*>& buttons);
    /// Forgets the buttons, as when their page closes.
    void clear() { m_buttons.clear(); }

    /// Marks `index` the current tab (an index past the end leaves every button enabled) and tells the listener.
    void choose(std::size_t index);
    /// Marks `index` the current tab without telling the listener.
    void mark(std::size_t index);
    /// Keeps the current tab on the page that `view` shows, however it turned there (a drag as well as a tab): tab
    /// i stands for page i. It takes the view's turn listener. Without this a dragged view would leave the tab of
    /// the page it shows available and the tab of the page it left disabled, so that no tab could bring it back.
    void follow(engine::ui::PageView* view);
    std::size_t chosen() const { return m_chosen; }

    void onChosen(Chosen chosen) { m_onChosen = std::move(chosen); }
    /// The index of `button` in the group, or the group's size when it is not one of them.
    std::size_t indexOf(const engine::ui::Widget* button) const;
    std::size_t size() const { return m_buttons.size(); }

private:
    std::vector<engine::Weak<engine::ui::Widget>> m_buttons;
    std::size_t m_chosen = 0;
    Chosen m_onChosen;
};

} // namespace pages
