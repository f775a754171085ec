// The bumper-car table's real screen on the built pack: its keys and the server's notices.

#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "Classes/Games/BumperCar/GameClientView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/games/common/Dialogs.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace PENGPENGCAR;

namespace test {
namespace {

/// The settings page's tag on the running scene.
constexpr int kSettingsPageTag = 1118;

class CarView : public KitTest {
protected:
    void SetUp() override {
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_kernel.seat(7, 10, 1, 1'000'000);
        m_scene->addChild(m_view);
        run(0.5f);
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    static bool shows(std::string_view text) {
        const auto find = [text](const auto& self, const engine::Node& node) -> bool {
            if (node.describeText() == text) return true;
            return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return self(self, *child); });
        };
        const engine::Scene* scene = engine::director().runningScene();
        return scene && find(find, *scene);
    }
    static const engine::Node* onScene(int tag) {
        const engine::Scene* scene = engine::director().runningScene();
        return scene ? scene->getChildByTag(tag) : nullptr;
    }
    void pressSettings() {
        auto* button = m_view->getChildByName("Btn_BCar_Set");
        if (!button) {
            const auto find = [](const auto& self, engine::Node& node) -> engine::Node* {
                if (node.getName() == "Btn_BCar_Set") return &node;
                for (const auto& child : node.getChildren())
                    if (auto* found = self(self, *child)) return found;
                return nullptr;
            };
            button = find(find, *m_view);
        }
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
        run(0.3f);
    }

    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    CGameClientView* m_view = nullptr;
};

TEST_F(CarView, TheBackKeyNeitherAsksToLeaveNorClosesTheTable) {
    pressSettings();
    ASSERT_NE(onScene(kSettingsPageTag), nullptr) << "the settings page is open";
    engine::eventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    run(0.5f);
    EXPECT_EQ(onScene(services::kDialogTag), nullptr) << "no exit question over the settings page";
    EXPECT_FALSE(m_view->isClosing());
    EXPECT_NE(onScene(kSettingsPageTag), nullptr) << "the page stays until its own close button";
}

TEST_F(CarView, NoticesShowTheirTextAsReceivedAndTheClosingOneLeavesByItsOkAlone) {
    // Valid in both encodings: converting it again would garble it.
    m_view->OnNotifyMsg(2, "您的金币不足");
    run(0.3f);
    EXPECT_TRUE(shows("您的金币不足"));
    const auto close = dialogButton("Button_close");
    ASSERT_TRUE(close);
    tap(*close);
    run(0.3f);
    expectClosingNoticeLeavesByOkAlone(
        {.notify = [&](std::uint16_t type, std::string_view text) { m_view->OnNotifyMsg(type, text); },
         .closing = [&] { return m_view->isClosing(); },
         .tap = [&](engine::Vec2 at) { tap(at); },
         .run = [&](float seconds) { run(seconds); }});
}

} // namespace
} // namespace test
