/*
 * Shows two dice falling into place with given faces, then takes the layer away. Creating the
 * layer builds the sprites; showing it cuts out the faces, starts the drop and queues the removal
 * on the layer itself.
 */
#include "Classes/Games/TwoEightBar/SiceLayer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"

namespace GANGBATTLE28 {
namespace {

const char* const kDicePicture = "dice.png";
/// The dice start above the table and drop to their row.
constexpr std::array<float, 2> kDieX{230, 350};
constexpr float kFromY = 710;
constexpr float kToY = 270;
constexpr float kDrop = 0.25f;

} // namespace

engine::Ref<SiceLayer> SiceLayer::create(int point1, int point2) {
    auto layer = engine::make<SiceLayer>(point1, point2);
    layer->init();
    return layer;
}

SiceLayer::SiceLayer(int point1, int point2) : m_points{point1, point2} {}

void SiceLayer::init() {
    for (std::size_t index = 0; index < m_dice.size(); ++index) {
        auto die = engine::Sprite::create(kDicePicture);
        if (!die) continue;
        die->setScale(kDieScale);
        // The entry stays null when the picture can't be loaded, so every later loop checks for
        // it.
        m_dice[index] = die.get();
        addChild(die);
    }
}

void SiceLayer::showSice() {
    // Drops a removal still pending from an earlier call, which would otherwise cut the new
    // showing short.
    stopAllActions();
    for (std::size_t index = 0; index < m_dice.size(); ++index) {
        engine::Sprite* die = m_dice[index];
        if (die == nullptr) continue;
        die->stopAllActions();
        // Six columns, two rows: the faces lie in the lower one.
        const engine::Size strip = die->getTexture() ? die->getTexture()->size() : engine::Size{};
        const float width = strip.width / 6;
        const float height = strip.height / 2;
        // A 5 takes column 4, so on a strip 600 wide its cell starts at x 400.
        die->setTextureRect({width * static_cast<float>(faceColumn(m_points[index])), height, width, height});
    }
    playSice();
}

void SiceLayer::playSice() {
    setVisible(true);
    for (std::size_t index = 0; index < m_dice.size(); ++index) {
        engine::Sprite* die = m_dice[index];
        if (die == nullptr) continue;
        die->setPosition({kDieX[index], kFromY});
        die->runAction(engine::MoveTo::create(kDrop, {kDieX[index], kToY}));
    }
    // The wait starts together with the drop, so of the 4 seconds the dice lie still for 3.75.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                       engine::CallFunc::create([this] { hideSice(); })));
}

// Leaving the parent may release the layer, so that call stays last and no member is used after
// it.
void SiceLayer::hideSice() {
    setVisible(false);
    // Each round brings its own dice: a shown pair has no more to do.
    removeFromParent();
}

} // namespace GANGBATTLE28
