#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace pages {

/// The entrance of the big pages: `node` is moved back by `offset` and made transparent, then moves by `offset`
/// while it fades in, both over `seconds`. The bank and pay pages bring their top in from 500 above in 0.9 s and
/// their body from 2000 below in 0.68 s.
void slideIn(engine::Node* node, engine::Vec2 offset, float seconds);

inline void slideInTop(engine::Node* node) {
    slideIn(node, {0, -500}, 0.9f);
}
inline void slideInBottom(engine::Node* node) {
    slideIn(node, {0, 2000}, 0.68f);
}

/// Fades `node` in from transparent over `seconds`.
void fadeIn(engine::Node* node, float seconds);

} // namespace pages
