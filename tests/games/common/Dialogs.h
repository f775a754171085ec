#pragma once

#include "Classes/Services/Overlay.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <string_view>

namespace test {

/// Where a finger presses the named button of the dialog on the running scene; none without the dialog or button.
inline std::optional<engine::Vec2> dialogButton(std::string_view name) {
    const engine::Scene* scene = engine::director().runningScene();
    const engine::Node* dialog = scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    const engine::Node* button = dialog ? dialog->getChildByName(name) : nullptr;
    if (!button) return std::nullopt;
    const engine::Size size = button->getContentSize();
    return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace test
