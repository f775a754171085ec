#pragma once

#include "engine/ui/Widget.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace pages {

/// A row of tab buttons of which one is chosen: the chosen one is disabled and not bright, so that its disabled
/// picture shows it selected and it cannot be pressed again; every other one is enabled. The group does not own the
/// buttons (the layout does); missing buttons are skipped.
class TabGroup {
public:
    using Chosen = std::function<void(std::size_t index)>;

    TabGroup() = default;
    explicit TabGroup(std::vector<engine::ui::Widget*> buttons) : m_buttons(std::move(buttons)) {}

    void setButtons(std::vector<engine::ui::Widget*> buttons) { m_buttons = std::move(buttons); }
    const std::vector<engine::ui::Widget*>& buttons() const { return m_buttons; }

    /// Marks `index` chosen (an index past the end leaves every button enabled) and tells the listener.
    void choose(std::size_t index);
    /// Marks `index` chosen without telling the listener.
    void mark(std::size_t index);
    std::size_t chosen() const { return m_chosen; }

    void onChosen(Chosen chosen) { m_onChosen = std::move(chosen); }
    /// The index of `button` in the group, or the group's size when it is not one of them.
    std::size_t indexOf(const engine::ui::Widget* button) const;

private:
    std::vector<engine::ui::Widget*> m_buttons;
    std::size_t m_chosen = 0;
    Chosen m_onChosen;
};

} // namespace pages
