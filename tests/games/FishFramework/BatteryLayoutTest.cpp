// The cannon batteries on the built pack: pictures and places, firing, badges and the lock badge's fish.

#include "Classes/Games/FishFramework/BatteryLayout.h"
#include "Classes/Games/FishFramework/Fish.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fish::testing {
namespace {

constexpr const char* kRoot = "derovezo_res/";
constexpr std::uint16_t kOwnSeat = 4;

// Keeps each cannon step the layout hands to its sink, true for up, in the order they come, so a
// test can tell a step passed on from one done locally.
struct StepSink : C3DBatteryLayoutSink {
    std::vector<bool> steps;
    void changeCannon(bool up) override { steps.push_back(up); }
    void unLockFishCallback() override {}
};

class BatteryLayoutTest : public test::KitTest {
protected:
    // The game data is one shared object, so it is destroyed first to keep an earlier test's
    // multiples and kinds out. The screen, game kind and own seat are set before the layout is
    // created, so whatever it reads while it is built finds them.
    BatteryLayoutTest() {
        C3DGameDataHelper::destroyInstance();
        gameData().m_screen.visible = {1366, 768};
        gameData().m_nGameKind = kGameDerovezo;
        gameData().m_wMeSeat = kOwnSeat;
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("fishframework_effects.plist");
        m_layout = C3DBatteryLayout::create(kRoot);
        // A layout that could not be created leaves the reference empty, and a constructor cannot
        // use the ASSERT macros. That is why the tests begin with ASSERT_TRUE(m_layout).
        if (m_layout) {
            m_layout->setSink(&m_sink);
            m_scene->addChild(m_layout);
        }
        step();
    }
    // This body runs before the members are released, so the layout outlives the game data here.
    ~BatteryLayoutTest() override { C3DGameDataHelper::destroyInstance(); }

    // Node names repeat from seat to seat, so the search starts inside that seat's own battery:
    // seat 4 looks under "Battery_4" only.
    engine::Node* node(std::uint16_t seat, std::string_view name) const {
        return findNode(findNode(m_layout.get(), fmt::format("Battery_{}", seat)), name);
    }
    // A node's position is in its parent's space, so the parent does the conversion. The node must
    // have a parent.
    engine::Vec2 world(const engine::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    StepSink m_sink;
    engine::Ref<C3DBatteryLayout> m_layout;
};

/// A node's box on the screen, whichever way its battery is turned.
engine::Rect worldBox(const engine::Node* n) {
    // Two opposite corners are enough only for batteries turned by quarter turns. After a half
    // turn the corner (0, 0) becomes the upper right one: corners (300, 700) and (200, 650) give a
    // box at (200, 650), 100 wide and 50 high.
    const engine::Size size = n->getContentSize();
    const engine::Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({size.width, size.height});
    return engine::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// The tolerance holds for each axis by itself, not for the distance between the points.
void expectNear(engine::Vec2 actual, engine::Vec2 expected, float within = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
}

TEST_F(BatteryLayoutTest, ANewCannonStandsItsGunAndMultipleAThirdUpTheirPlates) {
    ASSERT_TRUE(m_layout);
    m_layout->setCannonBulletKind(kOwnSeat, 5, false);
    const auto* gun = dynamic_cast<engine::ui::ImageView*>(node(kOwnSeat, "Cannon"));
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getPictureName(), "derovezo_res/battery/Cannon_1_Gun_1.png");
    // Both places are in the plate's own space and come from its size, so new artwork moves the
    // expected values with it.
    const engine::Size plate = node(kOwnSeat, "Cannon_Back")->getContentSize();
    expectNear(m_layout->getCannonGunPosition(kOwnSeat), {plate.width / 2, plate.height / 3});
    expectNear(gun->getPosition(), {plate.width / 2, plate.height / 3});
    expectNear(node(kOwnSeat, "Cannon_Special")->getPosition(), plate.centre());
    const engine::Size box = node(kOwnSeat, "Cannon_Score_Back")->getContentSize();
    expectNear(node(kOwnSeat, "Cannon_Bullet_Score")->getPosition(), {box.width / 2, box.height / 3});

    // The laser shows its own pictures and leaves the stored kind alone.
    m_layout->setCannonBulletKind(kOwnSeat, BULLET_KIND_LASER, false);
    EXPECT_EQ(gun->getPictureName(), "derovezo_res/battery/Cannon_2_Gun_1.png");
    // The pictures change while the kind kept by the layout and the one in the game data both stay
    // 5.
    EXPECT_EQ(m_layout->shownBulletKind(kOwnSeat), 5);
    EXPECT_EQ(gameData().m_nBulletKind[kOwnSeat], 5);
}

TEST_F(BatteryLayoutTest, AFishScoreWiderThanItsPlateShrinksToNineTenthsOfIt) {
    ASSERT_TRUE(m_layout);
    engine::Node* score = node(kOwnSeat, "Cannon_Player_Score");
    const float plate = node(kOwnSeat, "ShotNumBack")->getContentSize().width;
    m_layout->setExchangeScore(kOwnSeat, 12345678901234);
    // The content size leaves the node's scale out, so the width seen on screen is the product of
    // the two.
    EXPECT_NEAR(score->getContentSize().width * score->getScale(), 0.9f * plate, 0.01f);
    m_layout->setExchangeScore(kOwnSeat, 5);
    // The scale is worked out anew for each score. A short number after a long one must return to
    // full size and not inherit the shrink.
    EXPECT_FLOAT_EQ(score->getScale(), 1.0f);
}

TEST_F(BatteryLayoutTest, FiringFlashesAtTheMuzzleAndTheGunKicksBackAlongItsBarrel) {
    ASSERT_TRUE(m_layout);
    m_layout->setBatterysVisible(true, kOwnSeat);
    m_layout->setCannonGunRotation(kOwnSeat, 30.0f);
    engine::Node* gun = node(kOwnSeat, "Cannon");
    engine::Node* fire = node(kOwnSeat, "Cannon_Fire");
    ASSERT_NE(fire, nullptr);
    const engine::Vec2 rest = m_layout->getCannonGunPosition(kOwnSeat);
    const float r = 30.0f * 3.1415927f / 180;
    // Rotation runs clockwise from straight up, so x takes the sine and y the cosine: 30 degrees
    // gives about (0.5, 0.87), up and to the right.
    const engine::Vec2 along{std::sin(r), std::cos(r)};
    // The muzzle is a whole gun's length out, and the flash waits there even before a shot.
    const engine::Vec2 muzzle =
        node(kOwnSeat, "Cannon_Back")->convertToWorldSpace(rest + along * gun->getContentSize().height);
    expectNear(m_layout->getCannonFirePosition(kOwnSeat), muzzle, 0.1f);
    expectNear(world(fire), muzzle, 0.1f);

    m_layout->playCannonGunAnimation(kOwnSeat);
    // The kick is 20 units against the barrel, here about (-10, -17.3) from rest. It has to be
    // seen near its far point, as by 0.25 s the gun is back.
    run(0.1f);
    // Stepped frames land within a frame of the turn of the kick.
    expectNear(gun->getPosition(), rest - along * 20, 3.5f);
    EXPECT_TRUE(fire->isVisible());
    const auto* flash = dynamic_cast<engine::Sprite*>(fire);
    // The reference keeps the early frame alive, so the later comparison cannot be fooled by a new
    // frame at a reused address.
    const engine::Ref<engine::SpriteFrame> early = flash->getSpriteFrame();
    EXPECT_TRUE(early);
    run(0.15f);
    expectNear(gun->getPosition(), rest, 0.5f);
    EXPECT_NE(flash->getSpriteFrame(), early) << "the flash is animated";
    // This brings the time since the shot to 0.65 s, past the flash's 9 * 0.05 = 0.45 s.
    run(0.4f);
    EXPECT_FALSE(fire->isVisible()) << "nine frames of 0.05 s, then it hides";

    // Turning the gun takes the flash along.
    m_layout->setCannonGunNodeRotation(kOwnSeat, -40);
    // The flash is hidden by now, yet it must still follow the muzzle, or the next shot would
    // flash at the old angle.
    expectNear(world(fire), m_layout->getCannonFirePosition(kOwnSeat), 0.1f);
}

TEST_F(BatteryLayoutTest, BadgesGoHomeAndWobbleOnlyWhenTheirStateChanges) {
    ASSERT_TRUE(m_layout);
    engine::Node* badge = node(kOwnSeat, "LockFish");
    // Read before the first event, while the badge still stands where the layout put it. Later
    // places are measured from here.
    const engine::Vec2 home = badge->getPosition();
    m_layout->excuteBatteryEvent(kOwnSeat, BATTERY_EVENT_LOCK_BADGE, true);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(node(kOwnSeat, "UnLockFish")->isVisible()) << "the own seat can unlock";
    run(0.25f);
    const engine::Vec2 moved = badge->getPosition();
    expectNear(moved, home + engine::Vec2(-5, -5), 0.5f);
    // No frame runs between this call and the check, so a wobble started over from home would show
    // as a jump of about (5, 5).
    m_layout->excuteBatteryEvent(kOwnSeat, BATTERY_EVENT_LOCK_BADGE, true);
    // The same state does not restart the wobble.
    expectNear(badge->getPosition(), moved);
    m_layout->excuteBatteryEvent(kOwnSeat, BATTERY_EVENT_LOCK_BADGE, false);
    EXPECT_FALSE(badge->isVisible());
    expectNear(badge->getPosition(), home);

    engine::Node* super = node(kOwnSeat, "supPao");
    const engine::Vec2 superHome = super->getPosition();
    m_layout->excuteBatteryEvent(kOwnSeat, BATTERY_EVENT_SUPER_CANNON, true);
    // The wait ends where a round of the wobble closes, so the badge has moved and come back. At
    // another moment it could stand away from home.
    run(1.5f);
    // Six steps that come back to where they began.
    expectNear(super->getPosition(), superHome, 0.5f);

    engine::Node* here = node(kOwnSeat, "YouHere");
    m_layout->excuteBatteryEvent(kOwnSeat, BATTERY_EVENT_OWN_SEAT, true);
    // The marker's lowest and highest places are gathered frame by frame. A frame can miss the
    // exact turning points, hence the tolerance of 1.5 on the span of 50.
    float low = here->getPosition().y, high = low;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        low = std::min(low, here->getPosition().y);
        high = std::max(high, here->getPosition().y);
    }
    EXPECT_NEAR(high - low, 50, 1.5f) << "the marker bobs by 50";
}

TEST_F(BatteryLayoutTest, ATapOnTheYouAreHereMarkerPutsItAwayAndReachesTheSeaBeneath) {
    ASSERT_TRUE(m_layout);
    auto sea = engine::Layer::create();
    // The order of -1 puts the sea under the layout, so the layout's controls come before it when
    // a touch is handed out.
    m_scene->addChild(sea, -1);
    int heard = 0;
    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](const engine::Touch&) {
        ++heard;
        // The touch is claimed as the real sea would claim it, and the count shows that it got
        // this far exactly once.
        return true;
    };
    engine::eventDispatcher().addListener(listener, sea.get());
    m_layout->setBatterysVisible(true, kOwnSeat);
    m_layout->excuteBatteryEvent(kOwnSeat, BATTERY_EVENT_OWN_SEAT, true);
    step();
    engine::Node* here = node(kOwnSeat, "YouHere");
    ASSERT_TRUE(here->isVisible());
    // The centre is in the marker's own space, so the marker itself converts it, wherever the bob
    // has carried it.
    tap(here->convertToWorldSpace(here->getContentSize().centre()));
    EXPECT_FALSE(here->isVisible());
    EXPECT_EQ(heard, 1) << "a lock button or a fish under the marker still gets the touch";
}

TEST_F(BatteryLayoutTest, TheBigWinWheelsLeaveTheOwnSeatsMarkersAndEachOtherReadable) {
    ASSERT_TRUE(m_layout);
    // The wheel is a turning disc: it covers what lies within its radius of its centre.
    const auto covers = [&](const engine::Node* wheel, const engine::Rect& box) {
        const engine::Size size = wheel->getContentSize();
        // The centre is taken from the content size and not from the position, so the anchor point
        // does not matter.
        const engine::Vec2 centre = wheel->convertToWorldSpace({size.width / 2, size.height / 2});
        // The radius is measured between two converted points, so it includes the scale and stays
        // the same however far the wheel has turned.
        const float radius = (wheel->convertToWorldSpace({size.width / 2, 0}) - centre).length();
        // Clamping the centre into the box gives the box's nearest point. With the centre at (100,
        // 100), radius 50 and a box from x 140 to 200 around that height, the nearest point is
        // (140, 100): 40 is less than 50, so it is covered. A centre inside the box has distance
        // 0.
        const engine::Vec2 nearest{std::clamp(centre.x, box.x, box.right()), std::clamp(centre.y, box.y, box.top())};
        return (nearest - centre).length() < radius;
    };
    // The bottom row is where the own seat sits.
    for (std::uint16_t seat = 4; seat <= 6; ++seat) {
        m_layout->excuteBatteryEvent(seat, BATTERY_EVENT_OWN_SEAT, true);
        m_layout->SetBingoInfo(seat, 5000);
        EXPECT_FALSE(covers(node(seat, "quan2"), worldBox(node(seat, "Me")))) << seat;
        // Through a whole bob of the marker.
        for (int frame = 0; frame < 60; ++frame) {
            step();
            EXPECT_FALSE(covers(node(seat, "quan2"), worldBox(node(seat, "YouHere")))) << seat;
        }
        // Checked so that the results above speak of a wheel and a marker that are both on show,
        // not of hidden nodes.
        EXPECT_TRUE(node(seat, "quan2")->isVisible());
        EXPECT_TRUE(node(seat, "YouHere")->isVisible());
    }
    // A top seat's wheel and the wheel of the bottom seat facing it may turn at once: neither covers the other.
    const auto disc = [](const engine::Node* wheel) {
        const engine::Size size = wheel->getContentSize();
        const engine::Vec2 centre = wheel->convertToWorldSpace({size.width / 2, size.height / 2});
        return std::pair{centre, (wheel->convertToWorldSpace({size.width / 2, 0}) - centre).length()};
    };
    // Facing seats add up to 6: 0 and 6, 1 and 5, 2 and 4. Seat 3 has no partner here.
    for (const auto& [top, bottom] : {std::pair<std::uint16_t, std::uint16_t>{0, 6}, {1, 5}, {2, 4}}) {
        m_layout->SetBingoInfo(top, 5000);
        m_layout->SetBingoInfo(bottom, 5000);
        const auto [a, ra] = disc(node(top, "quan2"));
        const auto [b, rb] = disc(node(bottom, "quan2"));
        // A wheel without size would pass the distance check for nothing.
        EXPECT_GT(ra, 0);
        // Two discs stay apart when their centres are at least the sum of their radii from each
        // other. Just touching is allowed.
        EXPECT_GE((a - b).length(), ra + rb) << top << " and " << bottom;
    }
}

TEST_F(BatteryLayoutTest, EverySeatsStepButtonsAndPlatesLieApartAndOnTheScreen) {
    ASSERT_TRUE(m_layout);
    // Boxes that only touch do not meet.
    const auto meet = [](const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict: a box ending at x 10 and one starting at x 10 do not meet.
        // They rely on worldBox giving positive sizes for turned batteries too.
        return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
    };
    const engine::Rect screen{{0, 0}, gameData().m_screen.visible};
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        // The step buttons are switched on for each seat in turn, not just the own one, so the
        // layout of all of them is held to the same rule.
        m_layout->excuteBatteryEvent(seat, BATTERY_EVENT_STEP_BUTTONS, true);
        const engine::Rect up = worldBox(node(seat, "Button_up")), down = worldBox(node(seat, "Button_down"));
        const engine::Rect score = worldBox(node(seat, "ShotNumBackBg")),
                           multiple = worldBox(node(seat, "Cannon_Score_Back"));
        for (const auto& [button, name] : {std::pair{up, "step-up"}, std::pair{down, "step-down"}}) {
            EXPECT_FALSE(meet(button, score)) << "seat " << seat << ": the " << name << " button on the fish score";
            EXPECT_FALSE(meet(button, multiple)) << "seat " << seat << ": the " << name << " button on the multiple";
        }
        EXPECT_TRUE(score.x >= screen.x && score.y >= screen.y && score.right() <= screen.right() &&
                    score.top() <= screen.top())
            << "seat " << seat << ": the fish score runs off the screen";
    }
}

TEST_F(BatteryLayoutTest, TheLockBadgeShowsTheLockedKindAndAGroupInItsRing) {
    ASSERT_TRUE(m_layout);
    // Frames are looked up by name in the shared cache, so the sheets of the fish and of the ring
    // must be loaded before a badge is filled.
    for (const int kind : {3, 25})
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            fmt::format("fish_texture/FISH_{}.plist", kind));
    auto* fish = dynamic_cast<engine::Sprite*>(node(kOwnSeat, "LockFish_Kind"));
    ASSERT_NE(fish, nullptr);
    // The fish stands under the unlock button, which covers the badge's middle.
    engine::Node* unlock = node(kOwnSeat, "UnLockFish");
    ASSERT_EQ(unlock->getParent(), fish->getParent());
    expectNear(fish->getPosition(), unlock->getPosition());
    expectNear(fish->getPosition(), node(kOwnSeat, "LockFish")->getContentSize().centre());
    const float badgeHeight = node(kOwnSeat, "LockFish")->getContentSize().height;

    C3DFishAttribute plain;
    plain.gameKind = 3;
    plain.kind = 3;
    m_layout->setLockFishAttribute(kOwnSeat, plain);
    EXPECT_TRUE(node(kOwnSeat, "LockFish")->isVisible());
    const auto& frames = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(fish->isFrameDisplayed(frames.getSpriteFrameByName("FISH3_01.png")));
    EXPECT_FLOAT_EQ(fish->getRotation(), 270);
    // The scale comes from the picture's own height before the turn: a picture 200 high in a badge
    // 100 high is shown at 0.5.
    EXPECT_NEAR(fish->getScale(), badgeHeight / fish->getContentSize().height, 1e-4);
    EXPECT_TRUE(fish->getChildren().empty());

    C3DFishAttribute group = plain;
    // Only the game kind changes. The fish kind stays 3, but it is now drawn as a child together
    // with a ring from kind 25.
    group.gameKind = 27;
    m_layout->setLockFishAttribute(kOwnSeat, group);
    ASSERT_EQ(fish->getChildren().size(), 2u) << "the ring and the fish in it";
    const auto* ring = dynamic_cast<engine::Sprite*>(fish->getChildren().front().get());
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isFrameDisplayed(frames.getSpriteFrameByName("FISH25_01.png")));
    // With a ring the scale is taken from the ring's height, so that the whole group fits and not
    // just the fish.
    EXPECT_NEAR(fish->getScale(), badgeHeight / ring->getContentSize().height, 1e-4);
    // An angle the layout would not set itself serves as a mark: building the badge again would
    // put it back to 270.
    fish->setRotation(12);
    m_layout->setLockFishAttribute(kOwnSeat, group);
    EXPECT_FLOAT_EQ(fish->getRotation(), 12) << "the same kind changes nothing";
}

TEST_F(BatteryLayoutTest, AGroupPlatterFitsTheBadgeWholeWithItsCompanions) {
    ASSERT_TRUE(m_layout);
    // The bomb game's group of three: a platter much wider than high, turned upright in the badge.
    constexpr int kPlatter = 93;
    constexpr int kCompanion = 66, kOtherCompanion = 67;
    for (const int kind : {kPlatter, kCompanion, kOtherCompanion})
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            fmt::format("fish_texture/FISH_{}.plist", kind));
    auto* fish = dynamic_cast<engine::Sprite*>(node(kOwnSeat, "LockFish_Kind"));
    ASSERT_NE(fish, nullptr);
    C3DFishAttribute group;
    group.gameKind = kPlatter;
    group.kind = kPlatter;
    group.companionKind = kCompanion;
    m_layout->setLockFishAttribute(kOwnSeat, group);
    EXPECT_EQ(fish->getChildren().size(), 3u) << "its three companions stand on the platter";
    const engine::Size picture = fish->getContentSize();
    // With a nearly square picture the checks below could not tell an upright platter from a lying
    // one.
    ASSERT_GT(picture.width, picture.height * 1.5f) << "the platter is long";
    const engine::Size frame = node(kOwnSeat, "LockFish")->getContentSize();
    // The bounding box has the scale and the turn applied, in the parent's space. A picture of 300
    // by 150 in a badge of 100 by 100 is scaled by 1/3 and shown 50 wide and 100 high, so height
    // over width is 2, as width over height was.
    const engine::Rect shown = fish->getBoundingBox();
    EXPECT_LE(shown.width, frame.width + 0.5f);
    EXPECT_LE(shown.height, frame.height + 0.5f);
    EXPECT_NEAR(std::max(shown.width, shown.height), std::min(frame.width, frame.height), 0.5f)
        << "its longer side fills the badge";
    EXPECT_NEAR(shown.height / shown.width, picture.width / picture.height, 0.01f)
        << "turned upright, it keeps its proportions";

    // Both kinds stay 93 here, so the companion kind must count when the layout decides whether
    // the badge still shows the same fish.
    group.companionKind = kOtherCompanion;
    m_layout->setLockFishAttribute(kOwnSeat, group);
    ASSERT_EQ(fish->getChildren().size(), 3u);
    const auto* member = dynamic_cast<const engine::Sprite*>(fish->getChildren().front().get());
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(fmt::format("FISH{}_01.png", kOtherCompanion))))
        << "another group of the same kind shows its own companions";
}

TEST_F(BatteryLayoutTest, TheLockLineRunsAlongTheGunToItsTarget) {
    ASSERT_TRUE(m_layout);
    const engine::Vec2 target = m_layout->getCannonGunWorldPosition(kOwnSeat) + engine::Vec2(-300, 400);
    m_layout->setLockFishQuanPosition(kOwnSeat, target);
    expectNear(world(node(kOwnSeat, "quan0_9")), target, 0.5f);
    // Read after the line is laid, so that any turn of the gun towards the target is already in
    // the muzzle's place.
    const engine::Vec2 from = m_layout->getCannonFirePosition(kOwnSeat);
    expectNear(world(node(kOwnSeat, "quan0_0")), from, 0.5f);
    // The ten marks from 0 to 9 leave nine equal gaps, so mark 3 stands 3/9 of the way along.
    expectNear(world(node(kOwnSeat, "quan0_3")), from + (target - from) / 3, 0.5f);
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(node(kOwnSeat, "quan0_9"))->getPictureName(),
              "derovezo_res/imgBatteryLayout/lock_flag_4.png");
}

TEST_F(BatteryLayoutTest, CannonStepsGoToTheServerOrStepLocallyAndNeverFromAnIonCannon) {
    ASSERT_TRUE(m_layout);
    m_layout->changeCannon(true);
    EXPECT_EQ(m_sink.steps, std::vector<bool>{true}) << "the path-table games ask the server";

    C3DGameDataHelper& data = gameData();
    // From here on the steps are taken locally: the multiple goes from 90 to 100 in the game data
    // and on the plate, and the sink hears nothing.
    data.m_nGameKind = kGameRavivuru;
    data.m_nMinMultiple = 1;
    data.m_nMaxMultiple = 1000;
    m_layout->setBulletScore(kOwnSeat, 90);
    m_layout->changeCannon(true);
    EXPECT_EQ(data.m_nBulletMultiple[kOwnSeat], 100);
    EXPECT_EQ(dynamic_cast<engine::ui::TextAtlas*>(node(kOwnSeat, "Cannon_Bullet_Score"))->getString(), "100");
    EXPECT_EQ(m_layout->shownBulletKind(kOwnSeat), 1);

    // Kind 6 is an ion cannon. Without its exception the step down would take the multiple from
    // 100 to 90.
    m_layout->setCannonBulletKind(kOwnSeat, 6, false);
    m_layout->changeCannon(false);
    EXPECT_EQ(data.m_nBulletMultiple[kOwnSeat], 100) << "an ion cannon keeps its multiple";
    // Still only the first step: neither the local one nor the refused one reached the sink.
    EXPECT_EQ(m_sink.steps.size(), 1u);
}

// Apart from the last line there is nothing to compare: the test passes when no call trips over
// the nodes that are not there.
TEST_F(BatteryLayoutTest, ALayoutThatDidNotLoadTakesEveryCallHarmlessly) {
    auto empty = engine::make<C3DBatteryLayout>("nowhere/");
    C3DFishAttribute fish;
    for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
        empty->setBatterysVisible(true, seat);
        empty->setCannonBulletKind(seat, 2, false);
        empty->setBulletScore(seat, 50);
        empty->setExchangeScore(seat, 1234);
        empty->setCannonGunRotation(seat, engine::Vec2(10, 10));
        empty->playCannonGunAnimation(seat);
        empty->setLockFishQuanPosition(seat, {100, 100});
        empty->setLockFishAttribute(seat, fish);
        // The loop ends at the step buttons event, so an event numbered after it is covered only
        // when this bound moves too.
        for (int event = 0; event <= BATTERY_EVENT_STEP_BUTTONS; ++event)
            empty->excuteBatteryEvent(seat, static_cast<enBatteryEvent>(event), true);
        empty->addBar(seat, 500);
    }
    empty->step(1);
    // The multiple is stored in the game data even when there is no plate to show it on.
    EXPECT_EQ(gameData().m_nBulletMultiple[0], 50);
}

} // namespace
} // namespace fish::testing
