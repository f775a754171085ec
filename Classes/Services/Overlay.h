#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace services {

/// Tags and z-orders of the process-wide overlays on the running scene. Opening one first removes the node with
/// its tag, so each exists at most once.
inline constexpr int kDialogTag = 9889;
inline constexpr int kDialogZ = 100;
inline constexpr int kWaitingTag = 99999;
inline constexpr int kWaitingZ = 100;
inline constexpr int kMaskTag = 999999;
inline constexpr int kMaskZ = 110;
inline constexpr int kToastZ = 999999;
inline constexpr int kSystemMessageTag = 1128;
inline constexpr int kTrumpetTag = 9988;

/// The scale of a 1920 x 1080 overlay on the running design: the two games that switch to 800 x 480 while they run
/// get it at 800/1920 by 480/1080, every other screen at full size.
engine::Vec2 designScale();

/// Loads a layout and puts it on the running scene under `tag` and `z`, in place of the node that had the tag.
/// Null when no scene runs or the layout cannot be loaded; the old node goes either way.
engine::Node* showOverlay(std::string_view layout, int tag, int z);

/// Removes the node with `tag` from the running scene, if both exist.
void removeOverlay(int tag);

/// Calls `expired` on `node`'s clock after `seconds`, when they are 0 or more; a negative time never expires. The
/// timer lives on the node, so a node replaced or removed earlier takes its timer with it.
void expireAfter(engine::Node* node, float seconds, std::function<void()> expired);

} // namespace services
