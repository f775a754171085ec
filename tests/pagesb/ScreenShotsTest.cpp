// Every page of this set drawn in a real context and saved, for a person to look at.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/ActivityPage.h"
#include "Classes/Pages/BenefitPage.h"
#include "Classes/Pages/PersonalPage.h"
#include "Classes/Pages/RankPage.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/SharePage.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Pages/SigninPages.h"
#include "Classes/Pages/TaskPage.h"
#include "Classes/Services/DialogHelper.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace pagesb_test {
namespace {

// Opens one page after another over a common night background and saves a picture of each. The GL
// context is opened before the background and the pages are loaded, as only what is loaded
// afterwards can be drawn. Every page goes through shot(), which lets its replies and animations
// finish, draws it and takes it off the scene by its tag, so that the next one stands alone.
class ScreenShots : public PagesbTest {
protected:
    ScreenShots() {
        openContext();
        auto background = engine::Sprite::create("base_bg_night.jpg");
        background->setPosition({960, 540});
        m_scene->addChild(background, -10);
    }
    void shot(const std::string& name, int tag) {
        // Served twice: first for what the page asked on opening, then for what it sent during the
        // 1.5 s of frames. The last 0.2 s bring late replies onto the screen.
        settle();
        step(1.5f);
        settle();
        step(0.2f);
        CDialogHelper::getInstance()->hide();
        // A missing page is recorded as a failure without stopping the pictures after it.
        EXPECT_TRUE(shown(tag)) << name;
        EXPECT_TRUE(shoot(name)) << name;
        engine::director().runningScene()->removeChildByTag(tag);
        step(kFrame);
    }
};

TEST_F(ScreenShots, EveryPage) {
    CGSettingPage::getInstance()->show(true, 1.0f);
    shot("settings.png", pages::kSettingPageTag);
    CGHelpPage::getInstance()->show();
    shot("help.png", pages::kHelpPageTag);
    CGHintPage::getInstance()->show(1234567);
    step(0.6f);
    shot("hint.png", pages::kHintPageTag);
    CGRankPage::getInstance()->show();
    shot("rank.png", pages::kRankPageTag);
    CGSharePage::getInstance()->show(true, 1.0f);
    shot("share.png", pages::kSharePageTag);
    CGShopPage::getInstance()->show(true);
    shot("shop.png", pages::kShopPageTag);
    CGActivityPage::getInstance()->show();
    shot("lottery.png", pages::kActivityPageTag);
    CGBenefitPage::getInstance()->show();
    shot("welfare.png", pages::kBenefitPageTag);
    CGSigninPage::getInstance()->show();
    shot("signin.png", pages::kSigninPageTag);
    // A fixed day keeps the month's picture the same whenever the test runs; it is taken back
    // below.
    CGSigninPCPage::setToday(CGSigninPCPage::Date{2026, 12, 29});
    CGSigninPCPage::getInstance()->show();
    shot("signin_month.png", pages::kSigninMonthPageTag);
    CGSigninPCPage::setToday(std::nullopt);
    CGTaskPage::getInstance()->show();
    shot("task.png", pages::kTaskPageTag);
    CGPersonalPage::getInstance()->show();
    shot("personal.png", pages::kPersonalPageTag);
}

} // namespace
} // namespace pagesb_test
