#pragma once

// What the baccarat screen's files share: its label style and its widget helpers.

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>

namespace BACCARATNEW::view_parts {

inline constexpr engine::Color kTipColour{205, 173, 80};
/// The two hands' captions: the player's, the banker's.
inline constexpr std::array<const char*, 2> kHandNames{"闲", "庄"};

inline void enableButton(engine::ui::Widget* button, bool enabled) {
    if (button == nullptr) return;
    button->setEnabled(enabled);
    button->setBright(enabled);
}

inline engine::Ref<engine::ui::Text> makeText(const std::string& text, float size, engine::Color colour) {
    auto label = engine::ui::Text::create(text, "body", size);
    label->setTextColor(colour);
    return label;
}

template <class F> auto onTouchEnd(F action) {
    return [action](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action(widget);
    };
}

} // namespace BACCARATNEW::view_parts
