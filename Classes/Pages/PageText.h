#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <string_view>

namespace pages {

/// Writes `text` into whatever shows text: a text, a text atlas, a button's title or a text field. Nothing for a
/// missing node or any other kind.
void setShownText(engine::Node* node, std::string_view text);

/// Enables or disables a widget, and shows which: a disabled one shows its disabled picture (a chosen tab, a
/// button that cannot be used now). Nothing when it is missing.
void setWidgetEnabled(engine::Node* node, bool enabled);

/// The small pop-in of a row or a button: scale 0, `delay`, then to 1.1, 0.95 and 1 in 0.1 s each.
void popInAfter(engine::Node* node, float delay);

/// Puts a picture from `file` into `parent` at `position`; null when the picture is missing.
engine::Node* addPicture(engine::Node* parent, std::string_view file, engine::Vec2 position, int tag = -1);

} // namespace pages
