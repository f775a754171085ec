/*
 * Plays one-off card effects from the frames of one atlas. Creating the layer loads the atlas; a
 * play method then builds its sprites with piece, runs flipbooks on them with flip and may put a
 * word over the seat with addLabel. Effects that end by themselves do so through finish, which
 * removes the main piece, along with its children and their endless flipbooks, and the word.
 */
#include "Classes/Games/Landlord/EffectAnim.h"

#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/SpriteFrame.h"

#include <fmt/format.h>

namespace LANDLORD {

namespace {

constexpr const char* kAtlas = "ddz_rule_aux_effect_anim.plist";

} // namespace

engine::Ref<CGEffectAnim> CGEffectAnim::createAnimEffectplayer() {
    auto effect = engine::make<CGEffectAnim>();
    effect->init();
    return effect;
}

void CGEffectAnim::init() {
    engine::spriteFrameCache().addSpriteFramesWithFile(kAtlas);
    m_visible = {800, 480};
}

// Points lie in an 800 by 480 space, with seat 0 on the left, 1 in the middle and 2 on the right.
// For another seat there is no value, and callers then draw nothing there.
std::optional<engine::Vec2> CGEffectAnim::getEffectBoardPos(int seat) {
    switch (seat) {
    case 0: return engine::Vec2{160, 300};
    case 1: return engine::Vec2{400, 280};
    case 2: return engine::Vec2{640, 300};
    default: return std::nullopt;
    }
}

// A frame that is not found gives an empty sprite instead of null, so callers use the result
// without a test.
engine::Ref<engine::Sprite> CGEffectAnim::piece(std::string_view frame) {
    auto sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = engine::Sprite::create();
    return sprite;
}

void CGEffectAnim::finish(engine::Node* node) {
    node->removeFromParent();
    removeChildByTag(kLabelTag);
}

// The word pops up to 1.1, settles at 1, waits and fades, 1.75 s in all. An effect that ends
// sooner takes it away through its tag.
void CGEffectAnim::addLabel(std::string_view frame, int seat) {
    const auto board = getEffectBoardPos(seat);
    if (!board) return;
    auto label = piece(frame);
    label->setPosition(*board);
    label->setTag(kLabelTag);
    label->setScale(0.6f);
    label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f),
                                              engine::DelayTime::create(1.2f), engine::FadeOut::create(0.3f)));
    addChild(label, 5);
}

// The pattern holds {} where the frame number goes, so "rocketFire{}.png" with first 1 and count 3
// asks for rocketFire1 to rocketFire3. Frames that are not found are left out. When forever is
// set, removeAfter has no effect.
void CGEffectAnim::flip(engine::Sprite* sprite, std::string_view pattern, int first, int count, float delay,
                        bool forever, bool removeAfter) {
    auto animation = engine::Animation::create({}, delay);
    for (int i = first; i < first + count; ++i) {
        const std::string name = fmt::format(fmt::runtime(pattern), i);
        if (auto* frame = engine::spriteFrameCache().getSpriteFrameByName(name)) animation->addSpriteFrame(frame);
    }
    auto animate = engine::Animate::create(animation);
    if (forever) {
        sprite->runAction(engine::RepeatForever::create(animate));
    } else if (removeAfter) {
        sprite->runAction(
            engine::Sequence::create(animate, engine::CallFunc::create([this, sprite] { finish(sprite); })));
    } else {
        sprite->runAction(animate);
    }
}

void CGEffectAnim::playStraightEffectAnim() {
    auto label = piece("card_straight.png");
    label->setPosition(0, 280);
    addChild(label);
    engine::Node* raw = label;
    label->runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, {400, 280}), engine::DelayTime::create(1),
                                              engine::CallFunc::create([this, raw] { finish(raw); })));
}

void CGEffectAnim::playLinkPairEffectAnim(int seat, float width) {
    const auto board = getEffectBoardPos(seat);
    if (!board) return;
    auto pairs = piece("linkPair1.png");
    switch (seat) {
    case 0:
        // Anchored at its right edge, the picture grows leftwards from x 150 however wide it is;
        // seat 2 mirrors this from x 650.
        pairs->setAnchorPoint({1, 0.5f});
        pairs->setPosition(*board + engine::Vec2{-10, 70});
        break;
    case 2:
        pairs->setAnchorPoint({0, 0.5f});
        pairs->setPosition(*board + engine::Vec2{10, 70});
        break;
    default: pairs->setPosition(*board + engine::Vec2{0, 60}); break;
    }
    // Stretches the picture to the asked width: 180 over a 120 wide frame gives 1.5. The second
    // test avoids dividing by the zero width of an empty sprite.
    if (width > 0 && pairs->getContentSize().width > 0) pairs->setScaleX(width / pairs->getContentSize().width);
    addChild(pairs);
    flip(pairs, "linkPair{}.png", 1, effectframes::kLinkPair, 0.6f, false, true);
    addLabel("card_linkpair.png", seat);
}

// Smoke, plane and propellers hang on one group, so a single move carries them all from (800, 0)
// to (-300, 700). The flight needs no valid seat; only the word does.
void CGEffectAnim::playAirPlaneEffectAnim(int seat) {
    auto group = engine::Node::create();
    group->setAnchorPoint({0, 0});
    group->setScale(1.5f);
    group->setPosition(m_visible.width, 0);
    group->setRotation(15);
    addChild(group);
    auto smoke = piece("airSmoking1.png");
    smoke->setPosition(150, 20);
    group->addChild(smoke);
    flip(smoke, "airSmoking{}.png", 1, effectframes::kSmoke, 0.3f, true, false);
    auto plane = piece("airplane.png");
    plane->setPosition(50, 40);
    group->addChild(plane, 1);
    for (const engine::Vec2 at : {engine::Vec2{30, 20}, engine::Vec2{70, 20}}) {
        auto propeller = piece("propeller1.png");
        propeller->setPosition(at);
        group->addChild(propeller, 2);
        flip(propeller, "propeller{}.png", 1, effectframes::kPropeller, 0.1f, true, false);
    }
    engine::Node* raw = group;
    group->runAction(engine::Sequence::create(engine::MoveTo::create(2, {-300, m_visible.width - 100}),
                                              engine::CallFunc::create([this, raw] { finish(raw); })));
    addLabel("card_airplane.png", seat);
}

void CGEffectAnim::playSmallBombEffectAnim(int seat) {
    auto bomb = piece("littleBombBody.png");
    bomb->setPosition(830, 160);
    addChild(bomb);
    auto fuse = piece("littleBombFire1.png");
    const engine::Size body = bomb->getContentSize();
    fuse->setPosition(body.width * 0.8f, body.height);
    bomb->addChild(fuse);
    flip(fuse, "littleBombFire{}.png", 1, effectframes::kFuse, 0.1f, true, false);
    // The first jump ends above the middle of the screen: a body 90 high gives y 240 + 45 + 65 =
    // 350. The bomb makes two full turns on the way.
    const engine::Vec2 top{m_visible.width / 2, m_visible.height / 2 + body.height / 2 + 65};
    engine::Sprite* raw = bomb;
    bomb->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(1, top, 180, 1), engine::RotateBy::create(1, -720)),
        engine::JumpTo::create(0.4f, {400, 275}, 40, 1), engine::CallFunc::create([this, raw] {
            // The fuse goes before the explosion starts, or it would be drawn over it, enlarged.
            // The same sprite then plays the explosion, and finish removes it.
            raw->removeAllChildren();
            raw->setRotation(0);
            raw->setScale(1.5f);
            flip(raw, "little_bomb{}.png", 1, effectframes::kLittleBomb, 0.1f, false, true);
        })));
    addLabel("card_bomb.png", seat);
}

void CGEffectAnim::playBigBombEffectAnim(int seat) {
    auto rocket = piece("rocketBody.png");
    rocket->setPosition(400, -60);
    addChild(rocket);
    auto fire = piece("rocketFire1.png");
    fire->setPosition(rocket->getContentSize().width / 2, -10);
    rocket->addChild(fire);
    flip(fire, "rocketFire{}.png", 1, effectframes::kRocketFire, 0.1f, true, false);
    engine::Sprite* raw = rocket;
    // The ease-in makes the rocket start slowly and gather speed until it bursts at y 300.
    rocket->runAction(engine::Sequence::create(
        engine::Ease::create(engine::EaseCurve::In, engine::MoveTo::create(0.8f, {400, 300}), 2),
        engine::CallFunc::create([this, raw] {
            raw->removeAllChildren();
            raw->setScale(2.3f);
            flip(raw, "big_bomb{}.png", 1, effectframes::kBigBomb, 0.1f, false, true);
        })));
    addLabel("card_rocket.png", seat);
}

void CGEffectAnim::playChunTianEffectAnim() {
    auto spring = piece("straight1.png");
    spring->setPosition(-250, -10);
    addChild(spring);
    // With both flags false nothing calls finish, so the spring stays after its last frame for as
    // long as the layer keeps it.
    flip(spring, "straight{}.png", 1, effectframes::kSpring, 0.1f, false, false);
}

} // namespace LANDLORD
