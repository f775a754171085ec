#include "Classes/Scenes/WalkHorseLight.h"

#include "Classes/Services/PopupWidget.h"

#include "engine/scene/Action.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"

#include <random>

namespace {

constexpr float kShortestInterval = 3.0f;
constexpr float kSweepSeconds = 0.8f;
constexpr float kSparkHeight = 5.0f;
constexpr int kStars = 3;
constexpr const char* kSparkPicture = "imgCommon/effect/effectSpark.png";
constexpr const char* kStarPicture = "imgCommon/effect/effectStart.png";

/// A uniform 31-bit draw, as the stars' places are given.
std::uint32_t draw31() {
    static std::minstd_rand generator{std::random_device{}()};
    return static_cast<std::uint32_t>(generator()) & 0x7fffffffu;
}

/// A point within a third of the picture's size around its centre.
engine::Vec2 starPlace(engine::Size size) {
    constexpr double kRange = 2147483648.0;
    const double x = (2.0 * size.width * draw31() / kRange) / 3.0 - size.width / 3.0;
    const double y = (2.0 * size.height * draw31() / kRange) / 3.0 - size.height / 3.0;
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

namespace G {

void g_runWalkHorseLightByNode(engine::Node* node, float interval, std::string_view picture, engine::Vec2 offset) {
    if (node == nullptr || picture.empty()) return;
    interval = std::max(interval, kShortestInterval);

    auto stencil = engine::Sprite::create(picture);
    if (!stencil) return;
    stencil->setOpacity(1);
    const engine::Size size = stencil->getContentSize();

    // The clipping node's origin is the picture's centre, so that its children are placed round the centre.
    auto clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0);
    clip->setContentSize(size);
    clip->setAnchorPoint({0, 0});
    const engine::Size host = node->getContentSize();
    clip->setPosition(host.width / 2 + offset.x, host.height / 2 + offset.y);
    node->addChild(clip, 0);

    if (auto spark = engine::Sprite::create(kSparkPicture)) {
        const engine::Size sparkSize = spark->getContentSize();
        if (sparkSize.width > 0 && sparkSize.height > 0)
            spark->setScale(size.width / sparkSize.width, size.height / sparkSize.height);
        const engine::Vec2 start{size.width, kSparkHeight};
        spark->setPosition(start);
        clip->addChild(spark, 2);
        spark->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(interval - kShortestInterval),
                                     engine::MoveTo::create(kSweepSeconds, {-size.width, kSparkHeight}),
                                     engine::Place::create(start), engine::DelayTime::create(interval))));
    }

    for (int i = 0; i < kStars; ++i) {
        auto star = engine::Sprite::create(kStarPicture);
        if (!star) continue;
        star->setPosition(0, 0);
        clip->addChild(star, 3);
        star->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0, 0), engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
            engine::DelayTime::create(static_cast<float>(i) * 0.3f), engine::ScaleTo::create(0.3f, 0),
            engine::DelayTime::create(1.5f),
            engine::CallFuncN::create([size](engine::Node* target) { target->setPosition(starPlace(size)); }))));
    }
}

} // namespace G

void popInAfter(engine::Node* node, float delay) {
    services::popIn(node, delay, {{1.1f, 0.1f}, {0.95f, 0.1f}, {1.0f, 0.1f}});
}
