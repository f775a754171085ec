#include "Classes/Pages/TabGroup.h"

#include <algorithm>

namespace pages {

void TabGroup::choose(std::size_t index) {
    mark(index);
    if (m_onChosen) m_onChosen(index);
}

void TabGroup::mark(std::size_t index) {
    m_chosen = index;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]) {
            m_buttons[i]->setEnabled(i != index);
            m_buttons[i]->setBright(i != index);
        }
}

std::size_t TabGroup::indexOf(const engine::ui::Widget* button) const {
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    return static_cast<std::size_t>(found - m_buttons.begin());
}

} // namespace pages
