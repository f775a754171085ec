/*
 * Draws the service overlays on a lobby background in a hidden window and saves the pictures. Each
 * check counts the distinct colours along one pixel row, a rough sign that something was drawn.
 * The window opens after the base fixture has set up the engine, and must outlast the engine
 * objects that use its context.
 */
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/TrumPetHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "tests/services/ServicesFixture.h"

#include "tests/support/OffscreenWindow.h"

#include <filesystem>
#include <set>

namespace test {
namespace {

/// Draws the services over a lobby background in a real context, saves each screen for a person to look at,
/// and checks that what was drawn is not one flat colour.
class ScreensTest : public ServicesTest {
protected:
    static constexpr int kWidth = 1920, kHeight = 1080;

    void SetUp() override {
        std::string error;
        m_window = test::openOffscreenWindow("services", kWidth, kHeight, error);
        // A fatal failure here skips the test body, but TearDown still runs and has to cope with a
        // null window.
        ASSERT_TRUE(m_window) << error;
        std::filesystem::create_directories(QUENMARIX_TEST_SHOTS);
    }

    void TearDown() override {
        // The GL objects go while their context is current.
        m_scene = nullptr;
        // The base destructor repeats this call, but by then the window is gone, so this earlier
        // one is needed.
        engine::destroySingletons();
        m_window.reset();
    }

    void background(std::string_view picture) {
        const auto sprite = engine::Sprite::create(picture);
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        m_scene->addChild(sprite, -10);
    }

    /// Draws a frame, saves it, and returns how many colours a row through `y` (up from the bottom) holds.
    std::size_t shoot(const std::string& name, int y) {
        // This frame also advances the clock, so the picture is 1/60 s later than the preceding
        // step.
        engine::director().frame(kFrame, true);
        const engine::Image image = engine::renderer().readScreen();
        EXPECT_TRUE(image.savePng(std::filesystem::path(QUENMARIX_TEST_SHOTS) / name));
        std::set<std::uint32_t> colours;
        // Image rows count from the top and `y` from the bottom. In an image 1080 high, y = 540
        // gives row 539; `y` must lie within 0 to 1079.
        const int row = image.height - 1 - y * image.height / kHeight;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixels.data() + (std::size_t(row) * image.width + x) * 4;
            // Alpha is left out, so pixels that differ only there count as one colour.
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
        return colours.size();
    }

    std::unique_ptr<engine::GlWindow> m_window;
};

TEST_F(ScreensTest, DialogToastAndWaitingSign) {
    background("base_bg_night.jpg");
    CDialogHelper::getInstance()->show("您确定要退出游戏吗？\n退出后本局将由系统代打。", {});
    step(0.1f);
    EXPECT_GT(shoot("dialog.png", 540), 40u);
    CDialogHelper::getInstance()->hide();

    ShowTextUntil::getInstance()->showText("银行密码修改成功", 40);
    step(0.1f);
    EXPECT_GT(shoot("toast.png", 180), 20u);
    step(2);

    CWaitingHelper::getInstance()->show(-1);
    step(0.35f);
    EXPECT_GT(shoot("waiting.png", 560), 10u);
}

TEST_F(ScreensTest, BothBroadcastBars) {
    background("base_bg_night.jpg");
    const auto lobby = engine::Node::create();
    m_scene->addChild(lobby);
    TrumPetHelper::Completion pending;
    TrumPetHelper::getInstance()->setTransport(
        [&](engine::HttpRequest, TrumPetHelper::Completion done) { pending = std::move(done); });
    TrumPetHelper::getInstance()->show({960, 940}, lobby);
    engine::HttpResponse reply;
    reply.succeeded = true;
    reply.body = CMUtf8::utf8_gbk(
        R"([{"c": "恭喜玩家&lt;color=FFD54AFF&gt;幸运星&lt;/color&gt;在百人牛牛中赢得&lt;color=FF5A4AFF&gt;88万&lt;/color&gt;金币！"}])");
    ASSERT_TRUE(pending);
    pending(reply);

    SystemMessageroll::getInstance()->show({960, 800});
    SystemMessageroll::getInstance()->requestNetWorld(
        "<color=7CE0FFFF>系统消息：</color>本桌将在<color=FFD54AFF>30秒</color>后开始新一局");
    step(2.5f);
    // Only the row of the upper bar, placed at 940, is counted; the bar at 800 is just in the
    // saved picture.
    EXPECT_GT(shoot("bars.png", 940), 40u);
}

} // namespace
} // namespace test
