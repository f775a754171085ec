// The back key's question and the title's glint.
#include "Classes/Scenes/WalkHorseLight.h"
#include "tests/logonscene/LogonSceneFixture.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Sprite.h"

namespace logonscene_test {
namespace {

// The close button only dismisses the question. The key must then bring it up again, and the
// second time OK sets the director quitting.
TEST_F(LogonSceneTest, TheBackKeyAsksAndOnlyOkQuits) {
    engine::eventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    EXPECT_EQ(dialogText(), "确定要退出游戏么？");
    tap("DialogScene/Button_close");
    EXPECT_FALSE(engine::director().isQuitting());
    engine::eventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    tap("DialogScene/Button_ok");
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(LogonSceneTest, TheGlintClipsASparkAndThreeStarsToThePictureRoundItsCentre) {
    constexpr const char* kPicture = "imgLogonScene/logon_title.png";
    auto host = engine::Node::create();
    host->setContentSize({400, 200});
    G::g_runWalkHorseLightByNode(host.get(), 1, kPicture, {10, -20});
    // The second call has an empty picture name and must leave the host with the one child of the
    // first call.
    G::g_runWalkHorseLightByNode(host.get(), 5, "", {0, 0});
    ASSERT_EQ(host->getChildrenCount(), 1u) << "an empty picture adds nothing";

    auto* clip = dynamic_cast<engine::ClippingNode*>(host->getChildren().front().get());
    ASSERT_NE(clip, nullptr);
    const engine::Size picture = engine::Sprite::create(kPicture)->getContentSize();
    EXPECT_EQ(clip->getContentSize().width, picture.width);
    // The clip sits at the host's centre plus the given offset: (400 / 2 + 10, 200 / 2 - 20) =
    // (210, 80).
    EXPECT_EQ(clip->getPosition(), (engine::Vec2{210, 80}));
    ASSERT_NE(clip->getStencil(), nullptr);
    int sparks = 0, stars = 0;
    for (const auto& child : clip->getChildren()) {
        // The z-order tells the children apart: 2 for the spark, 3 for a star.
        if (child->getLocalZOrder() == 2) ++sparks;
        if (child->getLocalZOrder() == 3) ++stars;
    }
    EXPECT_EQ(sparks, 1);
    EXPECT_EQ(stars, 3);

    // The spark waits (interval - 3) s, at least 0, then sweeps from the right edge to the left in 0.8 s.
    engine::Node* spark = nullptr;
    for (const auto& child : clip->getChildren())
        if (child->getLocalZOrder() == 2) spark = child.get();
    // The host joins the running scene only now, so that stepping the clock moves the spark; until
    // then it rests at its starting place.
    find("LogonScene")->addChild(host);
    EXPECT_EQ(spark->getPositionX(), picture.width);
    // With an interval of 1 the wait is max(1 - 3, 0) = 0 s, so 0.4 s is half of the 0.8 s sweep
    // and the spark must be within half a picture's width of zero.
    step(0.4f);
    EXPECT_LT(spark->getPositionX(), picture.width * 0.5f);
    EXPECT_GT(spark->getPositionX(), -picture.width * 0.5f);
}

} // namespace
} // namespace logonscene_test
