#pragma once

#include "engine/scene/Node.h"

/// The pop-in that every lobby page opens with: from nothing, past its size and back, in 0.5 s.
void popupWidget(engine::Node* node);
