#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace G {

/// The glint of a title picture: a band of light sweeps across the picture's own pixels every `interval` seconds
/// (at least 3) while three stars twinkle at random points near its centre. The effect is added to `node`, centred
/// on its content plus `offset`; an empty picture name adds nothing.
void g_runWalkHorseLightByNode(engine::Node* node, float interval, std::string_view picture, engine::Vec2 offset);

} // namespace G

/// The springy pop-in of the log-on screen's buttons, panels and list rows: from nothing, after `delay`, to 1.1,
/// 0.95 and 1.0 in 0.1 s each.
void popInAfter(engine::Node* node, float delay);
