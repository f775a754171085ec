/*
 * Keeps an entered amount, its text and a percent slider in step, whichever of them the user works
 * with. The maximum is asked for anew on each use, so a changed balance counts at once.
 */
#include "Classes/Pages/AmountPanel.h"

#include "Classes/Services/DialogHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace pages {

int percentOf(Score amount, Score maximum) {
    if (maximum <= 0) return 0;
    return static_cast<int>(static_cast<float>(amount) / static_cast<float>(maximum) * 100.0f);
}

AmountPanel::AmountPanel(engine::ui::Slider* slider, engine::ui::Text* text, Maximum maximum, std::string refusal)
    : m_slider(slider), m_text(text), m_maximum(std::move(maximum)), m_refusal(std::move(refusal)) {}

// With a maximum of 999, 50 percent gives 499.
void AmountPanel::setFromPercent(int percent) {
    // 64-bit integer arithmetic, truncating, as the amount is shown.
    m_amount = maximum() * percent / 100;
    if (m_text) m_text->setString(fmt::format("{}", m_amount));
}

void AmountPanel::slid() {
    if (!m_slider) return;
    if (maximum() == 0) {
        m_slider->setEnabled(false);
        m_slider->setPercent(0);
        return;
    }
    setFromPercent(m_slider->getPercent());
}

void AmountPanel::nudge(int direction) {
    if (!m_slider || maximum() == 0) return;
    m_slider->setPercent(std::clamp(m_slider->getPercent() + direction, 0, 100));
    // The amount is worked out from the slider again, so a nudge after a quick amount lands on a
    // whole percent.
    setFromPercent(m_slider->getPercent());
}

void AmountPanel::quick(int button) {
    if (button == 6) {
        m_amount = maximum();
        if (m_text) m_text->setString(fmt::format("{}", m_amount));
        if (m_slider) m_slider->setPercent(100);
        return;
    }
    if (button < 1 || button > 5) return;
    const Score value = ScoreList[static_cast<std::size_t>(button - 1)];
    // A refused amount leaves the amount, text and slider as they were.
    if (value > maximum()) {
        CDialogHelper::getInstance()->show(fmt::format("{}{}!", m_refusal, value), {});
        return;
    }
    m_amount = value;
    if (m_text) m_text->setString(fmt::format("{}", m_amount));
    // The amount stays exact while the slider truncates: 100 of 30000 puts it at 0.
    if (m_slider) m_slider->setPercent(percentOf(value, maximum()));
}

void AmountPanel::setAmount(Score amount) {
    // The upper bound is raised to at least 0, because std::clamp needs its bounds in order.
    m_amount = std::clamp<Score>(amount, 0, std::max<Score>(maximum(), 0));
    updateText();
}

void AmountPanel::updateText() {
    if (m_text) m_text->setString(fmt::format("{}", m_amount));
    if (m_slider) m_slider->setPercent(percentOf(m_amount, maximum()));
}

} // namespace pages
