#pragma once

#include "Classes/Services/Overlay.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

/// A table's screen as the closing notice's check drives it.
struct NoticedTable {
    std::function<void(std::uint16_t type, std::string_view text)> notify;
    std::function<bool()> closing;
    std::function<void(engine::Vec2)> tap;
    /// Runs frames for about that many seconds.
    std::function<void(float)> run;
};

/// A notice of type 0x200: its close button only dismisses it, its OK leaves the table.
inline void expectClosingNoticeLeavesByOkAlone(const NoticedTable& table) {
    const auto press = [&](std::string_view button) {
        table.run(0.5f);
        const auto at = dialogButton(button);
        ASSERT_TRUE(at) << button;
        table.tap(*at);
        table.run(0.05f);
    };
    table.notify(0x200, "您已被请出房间");
    press("Button_close");
    EXPECT_FALSE(table.closing()) << "the close button only dismisses the notice";
    table.notify(0x200, "您已被请出房间");
    press("Button_ok");
    EXPECT_TRUE(table.closing());
}

} // namespace test
