/*
 * Keeps one tab of a row current, whether a press or a turned page view chose it, and holds the
 * buttons weakly so that a closed layout leaves nothing dangling.
 */
#include "Classes/Pages/TabGroup.h"

#include "engine/ui/PageView.h"

#include <algorithm>

namespace pages {

void TabGroup::setButtons(const std::vector<engine::ui::Widget*>& buttons) {
    m_buttons.assign(buttons.begin(), buttons.end());
}

void TabGroup::choose(std::size_t index) {
    mark(index);
    if (m_onChosen) m_onChosen(index);
}

void TabGroup::mark(std::size_t index) {
    m_chosen = index;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (engine::ui::Widget* button = m_buttons[i].get()) {
            button->setEnabled(i != index);
            button->setBright(i != index);
        }
}

void TabGroup::follow(engine::ui::PageView* view) {
    if (!view) return;
    // The listener keeps this group's address, so the group must outlive the view. It calls
    // mark(), so m_onChosen is not told.
    view->addEventListener([this](engine::ui::Widget* sender, engine::ui::PageViewEvent) {
        if (auto* turned = dynamic_cast<engine::ui::PageView*>(sender)) mark(turned->getCurrentPageIndex());
    });
}

std::size_t TabGroup::indexOf(const engine::ui::Widget* button) const {
    // Without the test of button, a null argument would match a tab whose widget is gone.
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [button](const auto& tab) { return button && tab.get() == button; });
    return static_cast<std::size_t>(found - m_buttons.begin());
}

} // namespace pages
