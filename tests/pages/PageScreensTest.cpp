#include "Classes/Pages/BankPage.h"
#include "Classes/Pages/BankPasswordPages.h"
#include "Classes/Pages/ExchangePages.h"
#include "Classes/Pages/GoldPayStore.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PayPage.h"
#include "host/webview/DesktopWebView.h"
#include "tests/pages/StandinFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include "tests/support/OffscreenWindow.h"

#include <filesystem>
#include <set>

namespace test {
namespace {

/// Draws every page over the lobby's background in a real context and saves the screens for a person to look at;
/// each must hold more than a few colours along a row through its middle.
class PageScreensTest : public StandinPagesTest {
protected:
    static constexpr int kWidth = 1920, kHeight = 1080;

    void SetUp() override {
        std::string error;
        // Kept for the process: the fixture frees the engine's GL objects after this test object is gone.
        static const std::unique_ptr<engine::GlWindow> window =
            test::openOffscreenWindow("pages", kWidth, kHeight, error);
        ASSERT_TRUE(window) << error;
        std::filesystem::create_directories(QUENMARIX_TEST_SHOTS);
        const auto sprite = engine::Sprite::create("base_bg_night.jpg");
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        // Order -10 keeps the background beneath children added with a higher order.
        m_scene->addChild(sprite, -10);
        logOn("demo", kDemoPassword);
    }

    // The context stays current until the fixture has freed the engine's singletons, so that GL objects go
    // while it exists.
    void TearDown() override { pages::setWebViewFactory({}); }

    // Returns the number of distinct colours in one row of the picture. y is on a scale of 1080
    // whatever the image height and must lie from 0 to 1079: in an image 1080 high, y = 400 reads
    // row 679 and y = 0 the last row.
    std::size_t shoot(const std::string& name, int y = 540) {
        // step and pump run their frames without drawing, so this frame must draw before the
        // screen is read.
        engine::director().frame(kFrame, true);
        const engine::Image image = engine::renderer().readScreen();
        EXPECT_TRUE(image.savePng(std::filesystem::path(QUENMARIX_TEST_SHOTS) / name));
        std::set<std::uint32_t> colours;
        const int row = image.height - 1 - y * image.height / kHeight;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixels.data() + (std::size_t(row) * image.width + x) * 4;
            // The fourth byte is left out, so pixels that differ only there count as one colour.
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
        return colours.size();
    }
};

TEST_F(PageScreensTest, BankAndItsPasswordPages) {
    BankCreateLoginPage::getInstance()->show();
    step(0.6f);
    EXPECT_GT(shoot("bank_create.png"), 30u);
    BankCreateLoginPage::getInstance()->close();
    BankLoginPage::getInstance()->show();
    step(0.6f);
    EXPECT_GT(shoot("bank_login.png"), 30u);
    BankLoginPage::getInstance()->close();

    CGBankPage* page = pages::openBankPage();
    ASSERT_NE(page, nullptr);
    pump(1.2f);
    page->amountPanel(BankType_Save).setAmount(250000);
    EXPECT_GT(shoot("bank_save.png", 400), 30u);
    // Index 0 is a placeholder: the loop starts at tab 1, which belongs to Button_2.
    const char* names[] = {"", "bank_take.png", "bank_give.png", "bank_charm.png", "bank_records.png"};
    engine::Node* root = page->getChildByTag(CGBankPage::kRootTag);
    for (int tab = 1; tab <= 4; ++tab) {
        page->touchEvent(dynamic_cast<engine::ui::Widget*>(pages::findPath(root, fmt::format("Button_{}", tab + 1))),
                         engine::ui::TouchEventType::Ended);
        // The rows are fed in by hand: i = 0, 1, 2 gives 1000, 2000, 3000 beside 990, 1980, 2970.
        if (tab == 4)
            for (int i = 0; i < 3; ++i)
                page->showTransRecord("2026-12-29", "演示玩家", "机器人", i % 2 ? "转入" : "转出", 1000 * (i + 1),
                                      990 * (i + 1));
        pump(0.5f);
        EXPECT_GT(shoot(names[tab], 560), 20u);
    }
    // Back to the first tab, since the button pressed next lies in Panel_0.
    page->touchEvent(dynamic_cast<engine::ui::Widget*>(pages::findPath(root, "Button_1")),
                     engine::ui::TouchEventType::Ended);
    step(0.4f);
    page->touchEvent(dynamic_cast<engine::ui::Widget*>(pages::findPath(root, "Panel_0/btnSaveNum")),
                     engine::ui::TouchEventType::Ended);
    step(1);
    EXPECT_GT(shoot("bank_keypad.png"), 30u);
}

TEST_F(PageScreensTest, StorePayAndWebPages) {
    GGoldPayStore::getInstance()->show();
    pump(1);
    EXPECT_GT(shoot("store.png", 500), 30u);
    pages::findPath(m_scene->getChildByTag(pages::kStorePageTag), "TiYanKaLayer")->setVisible(true);
    step(0.1f);
    EXPECT_GT(shoot("store_card.png"), 30u);
    CGPayPage::getInstance()->show();
    step(1);
    EXPECT_GT(shoot("pay.png"), 30u);
    // The pay page stands under the store's tag, so this takes it off the scene before the web
    // pages are shown.
    m_scene->removeChildByTag(pages::kStorePageTag);

    host::installWebView();
    CGExchangePage::getInstance()->show();
    step(0.6f);
    EXPECT_GT(shoot("exchange.png"), 10u);
    CGExchangePage::getInstance()->close();
    GForgetpasswordPage::getInstance()->show();
    step(0.6f);
    EXPECT_GT(shoot("reset.png"), 10u);
}

} // namespace
} // namespace test
