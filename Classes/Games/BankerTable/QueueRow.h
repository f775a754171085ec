#pragma once

// A row of a betting table's banker queue: the applicant's nickname and gold side by side, each shrunk to its column
// so that a long one keeps clear of the other.

#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace BANKER {

struct QueueRowStyle {
    engine::Size size;
    float fontSize = 25;
    engine::Color nameColour{255, 255, 255, 255};
    engine::Color goldColour{255, 255, 255, 255};
    /// Where the nickname and the gold columns begin, and the room kept after each.
    float nameX = 0;
    float goldX = 0;
    float gap = 10;
    /// The texts' line; below 0, the row's middle.
    float textY = -1;
};

/// A text drawn no wider than `width`.
inline void fitWidth(engine::Node& text, float width) {
    const float drawn = text.getContentSize().width;
    if (drawn > width) text.setScale(width / drawn);
}

inline engine::Ref<engine::ui::Layout> queueRow(const QueueRowStyle& style, const std::string& nickname,
                                                const std::string& gold) {
    auto row = engine::ui::Layout::create();
    row->setContentSize(style.size);
    const float middle = style.textY >= 0 ? style.textY : style.size.height / 2;
    auto name = engine::ui::Text::create(nickname, "body", style.fontSize);
    name->setTextColor(style.nameColour);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition({style.nameX, middle});
    fitWidth(*name, style.goldX - style.nameX - style.gap);
    row->addChild(name);
    auto figure = engine::ui::Text::create(gold, "body", style.fontSize);
    figure->setTextColor(style.goldColour);
    figure->setAnchorPoint({0, 0.5f});
    figure->setPosition({style.goldX, middle});
    fitWidth(*figure, style.size.width - style.goldX - style.gap);
    row->addChild(figure);
    return row;
}

} // namespace BANKER
