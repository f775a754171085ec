/*
 * Checks particle systems by stepping the engine in exact eighths of a second and comparing
 * counts, positions and pixels with figures worked out by hand. The first group runs in the shared
 * fixture's stepped scene and reads the system's own state and the renderer's count of draw calls.
 * The second group draws through the director on a real context and reads the screen back. Tests
 * that build a config in code start from one steady base and change the fields they depend on. A
 * system is added to the running scene first, since the director's frames are what move it on.
 */
#include "engine/scene/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

/// Frames of an eighth of a second, which adds up without rounding.
constexpr float kEighth = 0.125f;

/// One particle every frame, each living four frames.
ParticleConfig steadyConfig() {
    // The figures fit the eighth-second frame: 8 a second x 0.125 s is one birth a frame, and 0.5
    // s of life is four frames. Zero speed keeps particles where they were born unless a test sets
    // one.
    ParticleConfig config;
    config.maxParticles = 100;
    config.emissionRate = 8;
    config.life = 0.5f;
    config.speed = 0;
    return config;
}

class ParticleSystemTest : public test::SceneTest {
protected:
    void eighths(int count) { step(count, kEighth); }

    void addPicture(const std::string& name) {
        // A name may hold a folder, as "effects/spark.png" does, and the folder has to exist
        // before the picture is saved.
        std::filesystem::create_directories((m_pack.path() / name).parent_path());
        ASSERT_TRUE(test::solidImage(4, 4, kWhite).savePng(m_pack.path() / name));
    }

    // Visits the node directly rather than through the director, so it also works for a node that
    // has left the scene. The count is that of the one frame between beginFrame and endFrame,
    // which lets a test call this twice and compare.
    int drawCalls(Node* node) {
        renderer().beginFrame(Size(800, 480), 800, 480, kBlack);
        node->visit(renderer(), {});
        renderer().endFrame();
        return renderer().drawCalls();
    }
};

TEST_F(ParticleSystemTest, TheCountSettlesAtRateTimesLife) {
    const auto system = ParticleSystem::create(steadyConfig());
    m_scene->addChild(system);
    std::vector<std::size_t> counts;
    for (int i = 0; i < 7; ++i) {
        eighths(1);
        counts.push_back(system->getParticleCount());
    }
    // From the fifth frame on, one particle dies as another is born, so the count stays at 8 x 0.5
    // = 4.
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 4, 4, 4})) << "each particle lives exactly half a second";
    for (const auto& particle : system->particles())
        EXPECT_GT(particle.life, 0);

    // The cap holds whatever the rate.
    system->setTotalParticles(3);
    // Four particles are alive when the cap drops to 3, and the new rate asks for 1000 x 0.125 =
    // 125 births a frame. The count must come down to the cap and stay there.
    system->setEmissionRate(1000);
    eighths(3);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, AFiniteSystemStopsLetsItsParticlesDieAndRemovesItself) {
    ParticleConfig config = steadyConfig();
    // One second is eight frames, so eight particles are born in all and the last four are still
    // alive when emission ends.
    config.duration = 1;
    const auto system = ParticleSystem::create(config);
    system->setAutoRemoveOnFinish(true);
    m_scene->addChild(system);
    eighths(8);
    EXPECT_FALSE(system->isActive()) << "a second of emission";
    EXPECT_EQ(system->getParticleCount(), 4u);
    eighths(3);
    EXPECT_EQ(system->getParticleCount(), 1u);
    // Removal waits for the last particle, not for the end of emission: at frame 11 one is left
    // and the system is still in the scene. Frame 12 ends both. The local reference keeps the
    // object alive for the checks after that.
    EXPECT_EQ(system->getParent(), m_scene.get());
    eighths(1);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);

    // Started again, an endless one goes on.
    const auto endless = ParticleSystem::create(steadyConfig());
    m_scene->addChild(endless);
    eighths(40);
    EXPECT_TRUE(endless->isActive());
    // Stopping ends the births only. Particles already out live their time, so the newest needs
    // four more frames to go.
    endless->stopSystem();
    eighths(4);
    EXPECT_EQ(endless->getParticleCount(), 0u);
    EXPECT_EQ(endless->getParent(), m_scene.get()) << "without auto-remove it stays";
    endless->resetSystem();
    eighths(1);
    EXPECT_EQ(endless->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticlesAsTheySay) {
    // One config is changed between the three creates, and the results hold only if each system
    // keeps the figures it was made with. A cap of one and a life of ten seconds make
    // particles()[0] the same particle throughout.
    ParticleConfig config = steadyConfig();
    config.maxParticles = 1;
    config.life = 10;
    config.speed = 80;
    config.angle = 0;
    const auto moving = ParticleSystem::create(config);
    config.mode = ParticleMode::Radius;
    // Equal radii keep the particle on one circle while it turns. The speed of 80 is still set
    // here and must not move it off that circle.
    config.startRadius = config.endRadius = 10;
    config.rotatePerSecond = 90;
    const auto turning = ParticleSystem::create(config);
    config.mode = ParticleMode::Gravity;
    config.speed = 0;
    // Gravity adds -64 x 0.125 = -8 to the velocity each step, so the steps move the particle by
    // 1, 2, ... 8 units, 36 in all. Moving before accelerating would give 28 instead.
    config.gravity = {0, -64};
    const auto falling = ParticleSystem::create(config);
    for (const auto& system : {moving, turning, falling})
        m_scene->addChild(system);

    // The first frame gives birth without moving, so the start position can be read here. The
    // eight frames that follow are then exactly one second of motion.
    eighths(1);
    ASSERT_EQ(moving->getParticleCount(), 1u);
    EXPECT_EQ(turning->particles()[0].position, Vec2(10, 0)) << "a radius particle starts on its circle at its angle";
    eighths(8);
    const Vec2 moved = moving->particles()[0].position;
    EXPECT_FLOAT_EQ(moved.x, 80);
    EXPECT_FLOAT_EQ(moved.y, 0);
    const Vec2 turned = turning->particles()[0].position;
    EXPECT_NEAR(turned.x, 0, 1e-4f);
    EXPECT_NEAR(turned.y, 10, 1e-4f) << "a quarter turn anticlockwise in a second";
    // Velocity first, then position: 8 + 16 + ... + 64 over eight steps of an eighth.
    EXPECT_FLOAT_EQ(falling->particles()[0].position.y, -36);
}

TEST_F(ParticleSystemTest, AllParticlesAreOneDrawCall) {
    ParticleConfig config = steadyConfig();
    config.maxParticles = 2000;
    // The rate asks for 12500 births in the first frame, so that one frame fills the system to its
    // cap of 2000.
    config.emissionRate = 100000;
    config.life = 10;
    config.startSize = 4;
    // Colours and places differ from particle to particle, which must not split the batch.
    config.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    config.positionVariance = {300, 200};
    config.additive = true;
    addPicture("spark.png");
    config.texture = "spark.png";
    const auto system = ParticleSystem::create(config);
    m_scene->addChild(system);
    eighths(1);
    EXPECT_EQ(system->getParticleCount(), 2000u);
    EXPECT_EQ(drawCalls(m_scene), 1);
    system->setVisible(false);
    EXPECT_EQ(drawCalls(m_scene), 0);
}

TEST_F(ParticleSystemTest, FilesInJsonOrPropertyListsGiveTheSameSystem) {
    addPicture("effects/spark.png");
    m_pack.write("effects/burst.particle.json", R"({"maxParticles": 50, "duration": 0.5, "emissionRate": 40,
        "life": 2, "lifeVariance": 0.5, "angle": 45, "speed": 120, "gravity": [0, -30], "startSize": 12,
        "endSize": 2, "startColor": [255, 128, 0, 255], "endColor": [255, 0, 0, 0], "positionVariance": [5, 6],
        "blend": "additive", "texture": "spark.png"})");
    m_pack.write("effects/burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>50</integer><key>duration</key><real>0.5</real>
  <key>emissionRate</key><real>40</real><key>life</key><real>2</real><key>lifeVariance</key><real>0.5</real>
  <key>angle</key><real>45</real><key>speed</key><real>120</real>
  <key>gravity</key><array><real>0</real><real>-30</real></array>
  <key>startSize</key><real>12</real><key>endSize</key><real>2</real>
  <key>startColor</key><array><integer>255</integer><integer>128</integer><integer>0</integer><integer>255</integer></array>
  <key>endColor</key><array><integer>255</integer><integer>0</integer><integer>0</integer><integer>0</integer></array>
  <key>positionVariance</key><array><real>5</real><real>6</real></array>
  <key>blend</key><string>additive</string><key>texture</key><string>spark.png</string>
</dict></plist>)");
    // Both files hold the same figures under the same keys, so one set of checks serves for the
    // two formats.
    const auto json = ParticleSystem::create("effects/burst.particle.json");
    const auto plist = ParticleSystem::create("effects/burst.plist");
    for (const auto& system : {json, plist}) {
        const ParticleConfig& c = system->getConfig();
        EXPECT_EQ(c.maxParticles, 50);
        EXPECT_FLOAT_EQ(c.duration, 0.5f);
        EXPECT_FLOAT_EQ(c.lifeVariance, 0.5f);
        EXPECT_EQ(c.gravity, Vec2(0, -30));
        EXPECT_EQ(c.positionVariance, Vec2(5, 6));
        // Files give colours from 0 to 255 while the config holds them from 0 to 1, so 128 becomes
        // about 0.502.
        EXPECT_FLOAT_EQ(c.startColor.g, 128.0f / 255);
        EXPECT_FLOAT_EQ(c.endColor.a, 0);
        EXPECT_TRUE(c.additive);
        // An assertion that stops the test, because the next line reads through the pointer. The
        // file says only "spark.png", which is looked for in the file's own folder, effects.
        ASSERT_NE(system->getTexture(), nullptr) << "the picture beside the file";
        EXPECT_EQ(system->getTexture()->path(), json->getTexture()->path());
    }
    // What the fish effects do with a file's figures.
    plist->setSpeed(plist->getSpeed() * 4);
    plist->setLife(plist->getLife() / (1.5f * 4));
    EXPECT_FLOAT_EQ(plist->getSpeed(), 480);
    EXPECT_FLOAT_EQ(plist->getLife(), 2 / 6.0f);
    // Without a rate the file's figures fix one that keeps it full, and shortening the life later keeps it.
    m_pack.write("effects/full.particle.json", R"({"maxParticles": 30, "life": 3})");
    const auto full = ParticleSystem::create("effects/full.particle.json");
    // 30 particles that live 3 s each need 30 / 3 = 10 births a second. The rate is fixed on
    // loading: working it out again after setLife(1) would give 30.
    EXPECT_FLOAT_EQ(full->getEmissionRate(), 10);
    full->setLife(1);
    EXPECT_FLOAT_EQ(full->getEmissionRate(), 10);
    EXPECT_TRUE(files().missing().empty());
}

TEST_F(ParticleSystemTest, AMissingOrDamagedFileIsReportedOnceAndEmitsNothing) {
    m_pack.write("effects/broken.plist", "<plist><dict><key>life</key>");
    m_pack.write("effects/nopicture.particle.json", R"({"texture": "absent.png"})");
    // Two rounds over three files make six attempts, yet three entries are expected below.
    // Creating from a bad file still gives a usable object that can be added, stepped and drawn.
    for (int i = 0; i < 2; ++i)
        for (const char* file : {"effects/none.plist", "effects/broken.plist", "effects/nopicture.particle.json"}) {
            const auto system = ParticleSystem::create(file);
            system->setAutoRemoveOnFinish(true);
            m_scene->addChild(system);
            eighths(2);
            EXPECT_EQ(drawCalls(system), 0) << file;
        }
    EXPECT_EQ(files().missing().size(), 3u);
    EXPECT_TRUE(files().missing().contains("effects/none.plist"));
    EXPECT_TRUE(files().missing().contains("effects/broken.plist"));
    // A missing picture is listed under the name the file gives, without the folder; the other two
    // are listed by their full path.
    EXPECT_TRUE(files().missing().contains("absent.png"));
}

} // namespace

namespace {

using namespace engine;

constexpr Color kRed{255, 0, 0};

/// Particles on a real context, through the director, one design unit a pixel.
class ParticleDrawTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Stepped time starts from the same wall time in each run, so a frame lasts exactly what
        // is passed to it.
        engine::clock().useSteppedTime(Clock::WallTime{});
        director().setDesignSize({kWidth, kHeight});
        director().setWindowSize(kWidth, kHeight);
    }

    Image frame() {
        // The second argument asks for drawing, which the stepped scene tests leave off. The
        // pixels are read straight after, before another frame replaces them.
        director().frame(kEighth, true);
        return renderer().readScreen();
    }

    // Image rows run from the top and design units from the bottom, so y = 0 is row kHeight - 1.
    static Color at(const Image& image, int x, int y) { return test::pixelAt(image, x, kHeight - 1 - y); }
};

TEST_F(ParticleDrawTest, FreeParticlesStayWhereTheyLeftAndGroupedOnesFollow) {
    for (const auto type : {ParticlePositionType::Free, ParticlePositionType::Grouped}) {
        ParticleConfig config = steadyConfig();
        config.maxParticles = 1;
        // With a cap of one and a life of 100 s, the particle born at (10, 24) is the one seen
        // after the move. Equal start and end colours keep it pure red.
        config.life = 100;
        config.startSize = 6;
        config.startColor = config.endColor = {1, 0, 0, 1};
        config.positionType = type;
        const auto scene = Scene::create();
        const auto system = ParticleSystem::create(config);
        system->setPosition(10, 24);
        scene->addChild(system);
        director().replaceScene(scene);
        // Two frames give the scene change time to take hold and the particle time to be born
        // before the system moves.
        frame();
        frame();
        ASSERT_EQ(system->getParticleCount(), 1u);
        system->setPosition(40, 24);
        const Image screen = frame();
        const bool free = type == ParticlePositionType::Free;
        // Both places are checked for both types: exactly one is red, so a particle drawn twice or
        // not at all fails too.
        EXPECT_EQ(at(screen, 10, 24), free ? kRed : kBlack) << (free ? "free" : "grouped");
        EXPECT_EQ(at(screen, 40, 24), free ? kBlack : kRed) << (free ? "free" : "grouped");
    }
}

} // namespace
