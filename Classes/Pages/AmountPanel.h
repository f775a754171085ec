#pragma once

#include "libQuenmarix/Wire/Record.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <string>

namespace pages {

/// The bank's way of entering an amount, one panel each for saving, taking and giving: a slider in percent of the
/// maximum (gold for saving, bank gold for taking and giving), minus and plus buttons of one percent, quick amounts,
/// "全部", and the keypad's value. The amount always lies between 0 and the maximum at the time it was entered.
class AmountPanel {
public:
    /// Quick amounts of the first five buttons and the titles of all six.
    static constexpr std::array<Score, 5> ScoreList = {100, 1000, 10000, 100000, 1000000};
    static constexpr std::array<const char*, 6> scoreDescrible = {"1百", "1千", "1万", "10万", "100万", "全部"};

    using Maximum = std::function<Score()>;

    AmountPanel() = default;
    /// `refusal` is the start of the dialog when a quick amount is above the maximum.
    AmountPanel(engine::ui::Slider* slider, engine::ui::Text* text, Maximum maximum, std::string refusal);

    /// A slider's percentage changed.
    void slid();
    /// Minus (-1) or plus (+1) one percent.
    void nudge(int direction);
    /// Quick button 1 to 6.
    void quick(int button);
    /// The keypad's value, or any other, as the amount (kept within 0 and the maximum).
    void setAmount(Score amount);
    /// Back to 0.
    void reset() { setAmount(0); }

    Score amount() const { return m_amount; }
    Score maximum() const { return m_maximum ? m_maximum() : 0; }
    /// Writes the amount and sets the slider to its share of the maximum, 0 when the maximum is 0.
    void updateText();

private:
    void setFromPercent(int percent);

    engine::ui::Slider* m_slider = nullptr;
    engine::ui::Text* m_text = nullptr;
    Maximum m_maximum;
    std::string m_refusal;
    Score m_amount = 0;
};

/// The slider's percent for `amount` of `maximum`, truncated; 0 when the maximum is not above 0.
int percentOf(Score amount, Score maximum);

} // namespace pages
