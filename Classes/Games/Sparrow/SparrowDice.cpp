/*
 * Rolls two dice cut from one texture and reports when they have come to rest. showSice sets the
 * points and, half a second later, starts playSice, whose actions run on the dice themselves. The
 * first die to finish calls endStep, which stops both, shows their points and waits two seconds
 * before hiding the layer and calling Funend. Only showSice clears m_ended, so a roll has to start
 * there.
 */
#include "Classes/Games/Sparrow/SparrowDice.h"

#include "engine/render/Texture.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"

#include <algorithm>

namespace XZDDSPARROW {
namespace {

constexpr const char* kTexture = "xlch_dice.png";
constexpr int kFaces = 6;
constexpr int kRollingFrames = 5;

} // namespace

engine::Ref<SparrowSiceLayer> SparrowSiceLayer::create(int first, int second) {
    auto layer = engine::make<SparrowSiceLayer>();
    if (!layer->init(first, second)) return nullptr;
    return layer;
}

bool SparrowSiceLayer::init(int first, int second) {
    // The probe is there for the texture's size: with six columns and two rows, a 600 by 200 image
    // gives frames of 100 by 100.
    auto probe = engine::Sprite::create(kTexture);
    if (!probe || !probe->getTexture()) return false;
    const engine::Size size = probe->getTexture()->size();
    m_frameWidth = size.width / kFaces;
    m_frameHeight = size.height / 2;
    for (auto& die : m_dice) {
        auto sprite = engine::Sprite::create(kTexture, {0, 0, m_frameWidth, m_frameHeight});
        die = sprite.get();
        addChild(sprite);
    }
    setPoint(first, second);
    setVisible(false);
    return true;
}

void SparrowSiceLayer::setPoint(int first, int second) {
    // A point off the die's faces shows the nearest face.
    m_first = std::clamp(first, 1, kFaces);
    m_second = std::clamp(second, 1, kFaces);
}

// Resting faces lie in the lower row, so point 4 starts three frame widths from the left.
void SparrowSiceLayer::rest(engine::Sprite* die, int point) {
    die->setTextureRect({float(point - 1) * m_frameWidth, m_frameHeight, m_frameWidth, m_frameHeight});
}

void SparrowSiceLayer::showSice() {
    // Drops a start or a hide still waiting from an earlier roll, which would otherwise cut into
    // this one.
    stopAllActions();
    m_ended = false;
    rest(m_dice[0], m_first);
    rest(m_dice[1], m_second);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { playSice(); })));
}

void SparrowSiceLayer::playSice() {
    setVisible(true);
    const std::array<engine::Vec2, 2> starts{{{340, 480}, {460, 480}}};
    for (std::size_t k = 0; k < 2; ++k) {
        engine::Sprite* die = m_dice[k];
        const float direction = k == 0 ? 1.0f : -1.0f;
        die->stopAllActions();
        die->setPosition(starts[k]);
        die->setRotation(0);
        // Five frames at each of four delays take 5 x 0.16 = 0.8 s, longer than the 0.71 s of the
        // movement beside them, so the dice still turn when endStep stops them.
        engine::Actions rolling;
        for (const float delay : {0.01f, 0.03f, 0.05f, 0.07f})
            for (int frame = 0; frame < kRollingFrames; ++frame)
                rolling.push_back(engine::Sequence::create(
                    engine::CallFunc::create([this, die, frame] {
                        die->setTextureRect({float(frame) * m_frameWidth, 0, m_frameWidth, m_frameHeight});
                    }),
                    engine::DelayTime::create(delay)));
        auto moving = engine::Sequence::create(
            engine::MoveBy::create(0.2f, {35 * direction, 0}), engine::MoveBy::create(0.5f, {-40 * direction, 0}),
            engine::RotateBy::create(0.01f, 6 * direction), engine::CallFunc::create([this] { endStep(); }));
        die->runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, {starts[k].x, 270}),
                                                engine::Spawn::create(engine::Sequence::create(rolling), moving)));
    }
}

void SparrowSiceLayer::endStep() {
    // Both dice lead here; a second pass would start another wait and call Funend twice.
    if (m_ended) return;
    m_ended = true;
    for (engine::Sprite* die : m_dice)
        die->stopAllActions();
    rest(m_dice[0], m_first);
    rest(m_dice[1], m_second);
    runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::CallFunc::create([this] {
                                           hideSice();
                                           if (Funend) Funend();
                                       })));
}

void SparrowSiceLayer::hideSice() {
    setVisible(false);
}

} // namespace XZDDSPARROW
