#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

#include <string>
#include <unordered_map>

namespace drive {

/// The shown nodes under the running scene, as the `tree` command gives them: each with `name`, `tag`, `box` (its
/// content rectangle's bounds in design units: x, y, width, height; for a node of the 3D scene, the bounds its camera
/// shows) and, when it has them, `text`, `picture` and `children`. Hidden nodes and what is under them are left out.
/// During a transition, the two scenes it shows are the transition's last children.
engine::Value describeTree();

/// What the `stats` command gives: `nodes` on the running scene (hidden ones too), `texture_bytes` of the texture
/// cache, `draw_calls` of the frame just drawn (its depth pass's among them), `depth_triangles` that its depth pass
/// drew and the `missing` resources' names.
engine::Value describeStats(int drawCalls);

/// A node as an error message names it: its path of names from its scene, a nameless step as its text in quotes
/// or its kind.
std::string nodeLabel(const engine::Node* node);

/// Every node under `root`, itself included, numbered in drawing order: later means drawn above.
std::unordered_map<const engine::Node*, int> drawingOrder(const engine::Node* root);

} // namespace drive
