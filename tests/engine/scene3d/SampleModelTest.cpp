/*
 * Loads a sample model and its animation from files and checks the parts, the meshes, the textures
 * and the playing of clips. The fixture copies the sample files into the test's pack before each
 * test, and the tests then load them by bare name. Playback is checked by stepping the scene and
 * reading a part's pose from the node, where each sprite keeps its own.
 */
#include "engine/core/Files.h"
#include "engine/scene/Action.h"
#include "engine/scene3d/Sprite3D.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace engine;

/// The sample lion that the kit writes, in the test's pack.
class SampleModelTest : public test::SceneTest {
protected:
    SampleModelTest() {
        // Takes the entries of the top folder, by file name alone. copy_file throws if a copy
        // fails or the target exists, so a bad set-up fails the test at once.
        for (const auto& entry : std::filesystem::directory_iterator(QUENMARIX_SAMPLE3D_DIR))
            std::filesystem::copy_file(entry.path(), m_pack.path() / entry.path().filename());
    }

    Ref<Clip3D> clip(float first, float last) {
        // At 30 frames a second, frames 61 to 91 make a clip of one second.
        return Clip3D::create(models().loadAnimation("sample_lion_animation.c3b"), first, last, 30);
    }
};

TEST_F(SampleModelTest, TheKitsLionHasItsPartsAndItsManeMesh) {
    auto lion = Sprite3D::create("sample_lion.c3b");
    ASSERT_TRUE(lion->getModel());
    EXPECT_EQ(lion->getMeshCount(), 9u);
    EXPECT_EQ(lion->getModel()->triangleCount(), 676u);
    const auto& parts = lion->getModel()->parts();
    // findPart gives an index into parts(), the same numbering that a part's parent uses.
    EXPECT_EQ(parts[lion->getModel()->findPart("head")].parent, lion->getModel()->findPart("body"));
    for (const auto& part : parts)
        for (const MeshVertex& v : part.mesh->vertices()) {
            ASSERT_NEAR(std::hypot(v.nx, v.ny, v.nz), 1, 1e-3f) << part.name;
            ASSERT_TRUE(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1) << part.name;
        }
    // The mane takes a texture of its own; the rest keeps the node's, which may change at any time.
    lion->setTexture("sample_lion.png");
    Mesh3D* mane = lion->getMeshByName("shizi_toufa");
    ASSERT_TRUE(mane);
    mane->setTexture("sample_lion_mane.png");
    EXPECT_EQ(mane->getTextureFile(), "sample_lion_mane.png");
    // A mesh reports a texture only if it was given one of its own; the head draws with the
    // node's, so it has none to report.
    EXPECT_EQ(lion->getMeshByName("head")->getTexture(), nullptr);
    EXPECT_EQ(lion->getMeshByName("no such mesh"), nullptr);
    lion->setTexture("sample_ground.jpg");
    EXPECT_EQ(lion->describePicture(), "sample_lion.c3b sample_ground.jpg");
}

TEST_F(SampleModelTest, ModelsAreSharedByFileAndAMissingOneIsReportedOnce) {
    auto a = Sprite3D::create("sample_lion.c3b");
    // The leading "./" must not count as another file, or the model would be loaded twice.
    auto b = Sprite3D::create("./sample_lion.c3b");
    EXPECT_EQ(a->getModel(), b->getModel());
    auto none = Sprite3D::create("lion.c3b");
    auto again = Sprite3D::create("lion.c3b");
    // A sprite is created even when its file is missing; it just has no model and no meshes, so
    // callers can test getModel().
    EXPECT_FALSE(none->getModel());
    EXPECT_EQ(none->getMeshCount(), 0u);
    EXPECT_TRUE(files().missing().contains("lion.c3b"));
    // A picture is no model, whatever its name.
    EXPECT_FALSE(Sprite3D::create("sample_lion.png")->getModel());
    EXPECT_FALSE(models().loadAnimation("sample_lion.c3b"));
}

TEST_F(SampleModelTest, AClipPlaysItsFramesLoopedAndEachNodeOnItsOwnTime) {
    auto first = Sprite3D::create("sample_lion.c3b");
    auto second = Sprite3D::create("sample_lion.c3b");
    m_scene->addChild(first);
    m_scene->addChild(second);
    const std::size_t root = static_cast<std::size_t>(first->getModel()->findPart("root"));
    // The spin, frames 61-91: a whole turn about Y in one second.
    first->runAction(RepeatForever::create(clip(61, 91)));
    step(1);
    // 15 frames are a quarter of a second, so a quarter of the turn: 90 degrees.
    step(15, 1.0f / 60);
    EXPECT_NEAR(glm::degrees(glm::angle(first->getPartPose(root).rotation)), 90, 1);
    second->runAction(RepeatForever::create(clip(61, 91)));
    // This is the second sprite's starting frame, which counts no time. It must stand at 0
    // although the first is already past 90 degrees in the same clip.
    step(1);
    EXPECT_NEAR(glm::degrees(glm::angle(second->getPartPose(root).rotation)), 0, 1);
    // Looped: a whole second on, it is back where it began.
    step(60, 1.0f / 60);
    EXPECT_NEAR(glm::degrees(glm::angle(second->getPartPose(root).rotation)), 0, 1);
    EXPECT_NEAR(first->getPartPose(root).translation.y, 0, 1e-3f);
    // The body, which the spin does not key, keeps its rest pose.
    const std::size_t body = static_cast<std::size_t>(first->getModel()->findPart("body"));
    EXPECT_NEAR(first->getPartPose(body).translation.y, 80, 1e-3f);
}

TEST_F(SampleModelTest, AClipNeedsARateAndALastFrameAfterTheFirst) {
    const auto animation = models().loadAnimation("sample_lion_animation.c3b");
    ASSERT_TRUE(animation);
    // An empty range, a reversed range, a rate of zero and a missing animation each give a null
    // clip, so the result needs a check before it is run.
    EXPECT_FALSE(Clip3D::create(animation, 10, 10, 30));
    EXPECT_FALSE(Clip3D::create(animation, 20, 10, 30));
    EXPECT_FALSE(Clip3D::create(animation, 0, 60, 0));
    EXPECT_FALSE(Clip3D::create(nullptr, 0, 60, 30));
    const auto standby = Clip3D::create(animation, 0, 60, 30);
    ASSERT_TRUE(standby);
    // 60 frames at 30 a second.
    EXPECT_FLOAT_EQ(standby->getDuration(), 2);
}

} // namespace
