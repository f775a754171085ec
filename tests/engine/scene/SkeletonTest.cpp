/*
 * Checks skeleton animation from the file to the pose: loading and caching, interpolation of keys,
 * events, pausing, and the handling of bad input. The tests write small skeleton files and
 * pictures into a temporary pack, load them through the shared cache and add the armatures to the
 * running scene, where stepped frames drive them. One step is one animation frame at normal speed,
 * so poses and event logs can be stated exactly. Callbacks are tied to an owner object and write
 * to a log whose order is what the tests compare.
 */
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/SkeletonCache.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using testing::ElementsAre;

/// Eight frames a second, stepped an eighth of a second at a time: one frame a step, with no rounding.
constexpr float kStep = 0.125f;

/// An arm that turns a quarter round in "wave" while its hand fades and changes picture halfway, and a body that
/// bows once in "bow".
constexpr std::string_view kHero = R"({"format": "quenmarix-skeleton", "version": 1, "name": "hero", "atlases": [],
 "fps": 8,
 "bones": [
  {"name": "root", "parent": null, "image": null, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "z": 0,
   "opacity": 255},
  {"name": "arm", "parent": "root", "image": "arm.png", "x": 10, "y": 0, "rotation": 0, "scaleX": 2, "scaleY": 1,
   "z": 1, "opacity": 200},
  {"name": "hand", "parent": "arm", "image": "hand.png", "x": 5, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
   "z": -1, "opacity": 255}],
 "animations": [
  {"name": "wave", "frames": 8, "loop": true,
   "tracks": {"arm": [{"frame": 0, "ease": "linear"}, {"frame": 8, "rotation": 90, "ease": "linear"}],
              "hand": [{"frame": 0, "opacity": 255, "ease": "step"},
                       {"frame": 4, "opacity": 0, "image": "fist.png", "ease": "linear"}]},
   "events": [{"frame": 4, "name": "mid"}, {"frame": 0, "name": "begin"}, {"frame": 8, "name": "end"}]},
  {"name": "bow", "frames": 4, "loop": false,
   "tracks": {"root": [{"frame": 0, "ease": "in"}, {"frame": 4, "y": -8, "scaleX": 0.5}]},
   "events": [{"frame": 2, "name": "down"}]}]})";

class SkeletonTest : public test::SceneTest {
protected:
    // The three pictures are the ones the hero names: two on its bones and fist.png, which appears
    // only in a key of the "wave" track.
    SkeletonTest() {
        m_pack.write("hero/hero.ExportJson", kHero);
        for (const char* picture : {"arm.png", "hand.png", "fist.png"})
            addPicture(picture);
    }

    void addPicture(const std::string& name, int width = 4, int height = 2) {
        std::filesystem::create_directories((m_pack.path() / name).parent_path());
        EXPECT_TRUE(test::solidImage(width, height, kWhite).savePng(m_pack.path() / name));
    }

    Ref<Armature> hero() {
        // May be called twice in a test: loading a file that is already loaded must succeed as
        // well. The armature joins the scene because otherwise the frames would not reach it.
        EXPECT_TRUE(skeletons().addFile("hero/hero.ExportJson"));
        auto armature = Armature::create("hero");
        m_scene->addChild(armature);
        return armature;
    }

    /// Logs movement and frame events as "movement:kind" and "event".
    void listen(Armature* armature, const Owner& owner) {
        // The callbacks write to m_log through this and are kept only as long as the owner lives.
        // A test may later set another movement callback, which replaces this one and leaves the
        // frame callback in place.
        armature->getAnimation()->setMovementEventCallFunc(
            owner, [this](Armature*, MovementEventType type, const std::string& movement) {
                const char* kind = type == MovementEventType::Start      ? "start"
                                   : type == MovementEventType::Complete ? "complete"
                                                                         : "loop";
                m_log.push_back(movement + ":" + kind);
            });
        armature->getAnimation()->setFrameEventCallFunc(
            owner, [this](Armature*, const std::string& event, int) { m_log.push_back(event); });
    }

    void frames(int count) { step(count, kStep); }

    static void drain() {
        // Finished jobs hand over their results in drain(), and a result may lead to more work, so
        // this goes round until nothing is busy.
        while (jobs().isBusy()) {
            jobs().waitWhileBusy();
            jobs().drain();
        }
    }
};

TEST_F(SkeletonTest, KeysInterpolateUnderTheirEasesRelativeToTheBonesPose) {
    const auto armature = hero();
    armature->getAnimation()->play("wave");
    frames(2);
    // A quarter turn over eight frames: 22.5 degrees after two, under the arm's own scale of 2 across.
    const Transform arm = *armature->getBoneTransform("arm");
    const float r = toRadians(22.5f);
    // The turn is 90 x 2 / 8 = 22.5 degrees, so a is 2 x 0.924 = 1.848. Positive rotation in the
    // file is clockwise, which makes b negative with y up.
    EXPECT_NEAR(arm.a, 2 * std::cos(r), 1e-5f);
    EXPECT_NEAR(arm.b, -2 * std::sin(r), 1e-5f) << "clockwise";
    EXPECT_EQ(arm.tx, 10);
    // The hand hangs 5 units along the turned, stretched arm.
    const Transform hand = *armature->getBoneTransform("hand");
    // The hand's offset of 5 is doubled by the arm's scale and then turned with it: 10 + 9.24 =
    // 19.24 across and 3.83 down.
    EXPECT_NEAR(hand.tx, 10 + 10 * std::cos(r), 1e-4f);
    EXPECT_NEAR(hand.ty, -10 * std::sin(r), 1e-4f);
    EXPECT_EQ(*armature->getBoneOpacity("arm"), 200) << "an untouched opacity is the bone's own";

    // A step key holds until the next key, which then changes the picture too.
    frames(1);
    // Frame 3 tells a step from a blend: a linear ease would already have brought the opacity down
    // to about 64.
    EXPECT_EQ(*armature->getBoneOpacity("hand"), 255);
    EXPECT_EQ(armature->getBoneImage("hand"), "hand.png");
    frames(1);
    EXPECT_EQ(*armature->getBoneOpacity("hand"), 0);
    EXPECT_EQ(armature->getBoneImage("hand"), "fist.png");
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 4);

    // An ease-in halfway has gone a quarter of the way; the last key then holds.
    armature->getAnimation()->play("bow");
    // Read before another frame runs, so play() itself has to set the first pose and undo the fist
    // left by "wave".
    EXPECT_EQ(armature->getBoneImage("hand"), "hand.png") << "a new movement starts from its own first frame";
    frames(2);
    // Halfway, the ease gives 0.5 x 0.5 = 0.25 of the change: y is -8 x 0.25 = -2 and the scale is
    // 1 - 0.5 x 0.25 = 0.875.
    EXPECT_NEAR(armature->getBoneTransform("root")->ty, -2, 1e-5f);
    EXPECT_NEAR(armature->getBoneTransform("root")->a, 0.875f, 1e-5f);
    // Seven frames in all run past the movement's four. It does not loop, so it stays at its last
    // key and counts as complete.
    frames(5);
    EXPECT_NEAR(armature->getBoneTransform("root")->ty, -8, 1e-5f);
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
}

TEST_F(SkeletonTest, EventsFireInFrameOrderAndLoopsCompleteEachRound) {
    const auto armature = hero();
    const Owner owner;
    listen(armature, owner);
    armature->getAnimation()->play("wave");
    frames(1);
    // The file lists "mid" before "begin", but events fire by frame number. The one at frame 0
    // belongs to the first step.
    EXPECT_THAT(m_log, ElementsAre("wave:start", "begin"));
    frames(11);
    // Twelve frames are one round of eight and half of the next. At the turn, the event on the
    // last frame comes first, then the loop, then the new round's frame 0.
    EXPECT_THAT(m_log, ElementsAre("wave:start", "begin", "mid", "end", "wave:loop", "begin", "mid"));

    // A loop override, and a speed: two frames a step.
    m_log.clear();
    armature->getAnimation()->play("wave", false);
    armature->getAnimation()->setSpeedScale(2);
    frames(5);
    // At double speed the eight frames take four steps. The fifth must add nothing, since the
    // override has turned looping off.
    EXPECT_THAT(m_log, ElementsAre("wave:start", "begin", "mid", "end", "wave:complete"));
    m_log.clear();
    armature->getAnimation()->play("bow", true);
    // The speed of 2 outlives the change of movement, so four steps are eight frames, or two
    // rounds of "bow". Here the override turns looping on for a movement whose file says
    // otherwise.
    frames(4);
    EXPECT_THAT(m_log, ElementsAre("bow:start", "down", "bow:loop", "down", "bow:loop"));

    // A long stall passes its whole rounds at once.
    m_log.clear();
    // 1000 s at 8 frames a second and double speed are 16000 frames, or 4000 rounds, and the
    // callback must hear of the loop once only.
    step(1, 1000);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "bow:loop"), 1);
}

TEST_F(SkeletonTest, ACallbackMayStartTheNextMovement) {
    const auto armature = hero();
    const Owner owner;
    listen(armature, owner);
    // Replaces the movement callback that listen() set. It starts another movement and removes the
    // armature while the armature is still reporting, so the update must cope with both.
    armature->getAnimation()->setMovementEventCallFunc(
        owner, [this](Armature* self, MovementEventType type, const std::string& movement) {
            m_log.push_back(movement + (type == MovementEventType::LoopComplete ? ":loop" : ":other"));
            if (type == MovementEventType::LoopComplete) self->getAnimation()->play("bow");
            if (type == MovementEventType::Complete) self->removeFromParent();
        });
    armature->getAnimation()->play("wave");
    frames(8);
    // "bow" has been started inside the loop callback, yet its start is not in the log: a start is
    // reported with the next frame, not from within play().
    EXPECT_THAT(m_log, ElementsAre("wave:other", "begin", "mid", "end", "wave:loop"))
        << "the old movement stops at once: no second round begins";
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "bow");
    // Five frames take "bow" past its fourth, where it completes and the callback removes the
    // armature. The local reference keeps it alive for the check.
    frames(5);
    EXPECT_THAT(m_log, ElementsAre("wave:other", "begin", "mid", "end", "wave:loop", "bow:other", "down", "bow:other"));
    EXPECT_EQ(armature->getParent(), nullptr) << "a callback may remove its own armature";

    // Once the owner is gone, its callbacks are not called.
    const auto other = hero();
    {
        const Owner shortLived;
        listen(other, shortLived);
    }
    m_log.clear();
    other->getAnimation()->play("wave");
    // Nine frames cover a whole round of "wave", which would have logged a start, three events and
    // a loop.
    frames(9);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SkeletonTest, ItWaitsWhileItsSceneIsCoveredAndWhenPaused) {
    const auto armature = hero();
    armature->getAnimation()->playWithIndex(0);
    frames(2);
    // The cover takes effect at the end of the next frame, which still moves it on.
    director().pushScene(Scene::create());
    frames(5);
    // From frame 2, one more frame counts before the cover takes hold, and the other four pass
    // without effect.
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 3);
    director().popScene();
    // Uncovering is delayed in the same way: the first of these frames still finds the scene
    // covered, and the other two move the index from 3 to 5.
    frames(3);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 5);
    armature->getAnimation()->pause();
    frames(3);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 5);
    armature->getAnimation()->resume();
    frames(1);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 6);
    armature->getAnimation()->gotoAndPause(7);
    frames(3);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 7);
    // Durations are in animation frames, not seconds, and a movement can be asked about by name
    // while another is current.
    EXPECT_EQ(armature->getAnimation()->getDuration(), 8);
    EXPECT_EQ(armature->getAnimation()->getDuration("bow"), 4);
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 2u);
}

TEST_F(SkeletonTest, LoadsCompleteInRequestOrderAndTheirAtlasesComeFirst) {
    // The sheet is 8 x 4, with the star in its left half and the moon in its right. Neither exists
    // as a file of its own, so they can be found only through the atlas.
    addPicture("effects/sheet.png", 8, 4);
    m_pack.write("effects/sheet.plist", R"(<plist version="1.0"><dict><key>texture</key><string>sheet.png</string>
        <key>frames</key><dict>
        <key>star.png</key><dict><key>x</key><integer>0</integer><key>w</key><integer>4</integer><key>h</key><integer>4</integer></dict>
        <key>moon.png</key><dict><key>x</key><integer>4</integer><key>w</key><integer>4</integer><key>h</key><integer>4</integer></dict>
        </dict></dict></plist>)");
    m_pack.write("effects/sky.ExportJson", R"({"format": "quenmarix-skeleton", "version": 1, "name": "sky",
        "atlases": ["sheet.plist"], "fps": 30,
        "bones": [{"name": "star", "parent": null, "image": "star.png", "z": 0},
                  {"name": "moon", "parent": "star", "image": "moon.png", "x": 8, "z": 1}],
        "animations": [{"name": "shine", "frames": 30, "loop": true, "tracks": {}, "events": []}]})");
    // The hero is loaded beforehand, so its request below has nothing left to read and could
    // finish at once. It must still wait for its turn.
    skeletons().addFile("hero/hero.ExportJson");

    const Owner owner;
    std::vector<std::string> done;
    const auto load = [&](const std::string& file) {
        // The file name is captured by value because the callback runs after this call has
        // returned. The list is captured by reference and outlives the drain below.
        skeletons().addFileAsync(owner, file,
                                 [&done, file](bool ok) { done.push_back(file + (ok ? " ok" : " failed")); });
    };
    load("effects/sky.ExportJson");
    // A request that fails keeps its place in the order, and the texture request that follows
    // shares the same queue.
    load("effects/none.ExportJson");
    textures().loadAsync(owner, "arm.png",
                         [&done](Texture* texture) { done.push_back(texture ? "arm ok" : "arm failed"); });
    load("hero/hero.ExportJson");
    {
        // This owner is gone before any result is handed over, so its callback must stay silent,
        // although another request for the same file succeeds.
        const Owner gone;
        skeletons().addFileAsync(gone, "effects/sky.ExportJson", [&done](bool) { done.push_back("never"); });
    }
    // No callback runs inside the request itself, not even for the hero that is already loaded.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(skeletons().find("sky"), nullptr) << "not before its atlas";
    drain();
    EXPECT_THAT(done, ElementsAre("effects/sky.ExportJson ok", "effects/none.ExportJson failed", "arm ok",
                                  "hero/hero.ExportJson ok"));
    EXPECT_EQ(files().missing().size(), 1u);
    EXPECT_TRUE(files().missing().contains("effects/none.ExportJson"));

    // Both bones come from one atlas: one draw call.
    const auto sky = Armature::create("sky");
    m_scene->addChild(sky);
    renderer().beginFrame(Size(800, 480), 800, 480, kBlack);
    sky->visit(renderer(), {});
    renderer().endFrame();
    EXPECT_EQ(renderer().drawCalls(), 1);
    EXPECT_TRUE(files().missing().size() == 1u) << "every picture was found in the atlas";

    // Emptying the cache leaves a live armature whole.
    skeletons().clear();
    // The cache forgets the file, but the armature holds its data itself and must still have both
    // bones.
    EXPECT_FALSE(skeletons().isFileLoaded("effects/sky.ExportJson"));
    ASSERT_NE(sky->getData(), nullptr);
    EXPECT_EQ(sky->getData()->bones().size(), 2u);
}

TEST_F(SkeletonTest, BadFilesAndNamesAreReportedOnceAndNeverCrash) {
    struct Case {
        const char* file;
        std::string content;
    };
    // The object is left open on purpose: the cases below append the rest, and on its own it
    // serves as the truncated file.
    const std::string head = R"({"format": "quenmarix-skeleton", "version": 1, "fps": 30, )";
    for (const Case& c : {
             // The cases are wrong in different ways: cut off, another format, a later version, an
             // unknown parent, values of the wrong type, a track for a bone that does not exist,
             // and an unknown ease.
             Case{"bad/truncated.ExportJson", head},
             Case{"bad/foreign.ExportJson", R"({"armature_data": []})"},
             Case{"bad/future.ExportJson", R"({"format": "quenmarix-skeleton", "version": 9})"},
             Case{"bad/orphan.ExportJson", head + R"("bones": [{"name": "b", "parent": "nobody"}]})"},
             Case{"bad/shapeless.ExportJson", head + R"("bones": {"b": {}}, "animations": 5})"},
             Case{"bad/ghost.ExportJson",
                  head + R"("bones": [], "animations": [{"name": "a", "tracks": {"ghost": []}}]})"},
             Case{"bad/ease.ExportJson", head + R"("bones": [{"name": "b"}], "animations": [{"name": "a",
                  "tracks": {"b": [{"frame": 0, "ease": "bounce"}]}}]})"},
         }) {
        m_pack.write(c.file, c.content);
        // Loading is tried twice: a failure must not be remembered as loaded, nor reported a
        // second time.
        EXPECT_FALSE(skeletons().addFile(c.file)) << c.file;
        EXPECT_FALSE(skeletons().addFile(c.file)) << c.file;
        EXPECT_TRUE(files().missing().contains(c.file)) << c.file;
    }
    EXPECT_EQ(files().missing().size(), 7u) << "each once";
    // Nothing from a rejected file stays in the cache, even where its opening part could be read.
    EXPECT_EQ(skeletons().size(), 0u);

    // An unknown armature is empty; an unknown movement leaves the armature as it was.
    const auto nobody = Armature::create("nobody");
    m_scene->addChild(nobody);
    // An armature without data still has an animation object, so callers need no check before
    // using it.
    nobody->getAnimation()->play("anything");
    frames(2);
    EXPECT_FALSE(nobody->getAnimation()->isPlaying());
    const auto armature = hero();
    armature->getAnimation()->play("wave");
    EXPECT_FALSE(armature->getAnimation()->hasMovement("jump")) << "asking is not a miss";
    armature->getAnimation()->play("jump");
    armature->getAnimation()->play("jump");
    armature->getAnimation()->playWithIndex(7);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "wave");
    EXPECT_TRUE(files().missing().contains("nobody"));
    EXPECT_TRUE(files().missing().contains("hero/jump"));
    // The seven files, "nobody" and "hero/jump" make nine of the ten entries, with "jump" counted
    // once though it was played twice.
    EXPECT_EQ(files().missing().size(), 10u);

    // A file made from its path, as layouts make them.
    const auto fromFile = Armature::createFromFile("hero/hero.ExportJson", "bow");
    // The name comes from the skeleton's data and not from the path, and the second argument
    // starts that movement at once.
    EXPECT_EQ(fromFile->getArmatureName(), "hero");
    EXPECT_EQ(fromFile->getAnimation()->getCurrentMovementID(), "bow");
    // A file that cannot be loaded gives an armature without data, not a null reference.
    EXPECT_EQ(Armature::createFromFile("bad/ease.ExportJson")->getData(), nullptr);
}

} // namespace
