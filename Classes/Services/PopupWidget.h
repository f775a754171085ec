#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>

namespace services {

/// One stretch of a pop-in: to `scale` in `seconds`.
struct PopStep {
    float scale;
    float seconds;
};

/// Every pop-in of the lobby: the node starts from nothing and, after `delay`, scales through the steps.
void popIn(engine::Node* node, float delay, std::initializer_list<PopStep> steps);

} // namespace services

/// The pop-in that every lobby page opens with: from nothing, past its size and back, in 0.5 s.
void popupWidget(engine::Node* node);
