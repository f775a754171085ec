#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace engine::ui {

/// The text a node shows, for whoever drives the screen without looking at it: a label's, a text's, a button's
/// title, a text field's (its bullets or its placeholder, as shown), a character-map text's, or a rich text's runs
/// joined. Null for nodes that show no text.
std::optional<std::string> shownText(const Node& node);

/// The name of the picture a node shows, as it was loaded: a sprite's file, an image view's, a button's normal one,
/// a check box's. Empty for the rest.
std::string shownPicture(const Node& node);

} // namespace engine::ui
