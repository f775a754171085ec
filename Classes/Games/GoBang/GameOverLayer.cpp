/*
 * Fills and shows the panel at a game's end. The layout is loaded once and its children are looked
 * up by name; those that are missing stay null and are skipped later. ShowResult can run again for
 * each game, so it first clears what the last result left behind, then sets the light, picture,
 * animation and player rows, and makes the panel visible last. The OK button hides it and hands
 * control to the confirm action.
 */
#include "Classes/Games/GoBang/GameOverLayer.h"

#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/SkeletonCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace GOBANG {
namespace {

constexpr int kAnimationTag = 1003;
constexpr engine::Color kYellow{255, 214, 64};
constexpr const char* kDarkLight = "GoBangGameOver/gobang_flashdark.png";
constexpr const char* kLosePicture = "GoBangGameOver/gobang_endLoseShow.png";
constexpr const char* kPeacePicture = "GoBangGameOver/gobang_endPeace.png";
constexpr const char* kLeaves = "luoye/gobang_luoye.ExportJson";
constexpr const char* kPetals = "huaban/gobang_huaban.ExportJson";

/// The picture a sprite shows, to put it back later.
std::string pictureOf(engine::Sprite* sprite) {
    return sprite ? sprite->describePicture() : std::string();
}

} // namespace

// Answers null when the layout cannot be loaded, so callers have to test the result.
engine::Ref<GoBangGameOver> GoBangGameOver::create() {
    auto layer = engine::make<GoBangGameOver>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool GoBangGameOver::init() {
    auto root = engine::ui::loadLayout("GoBangGameOverScene.csb");
    if (!root) return false;
    m_root = root.get();
    addChild(root);
    m_light = root->getChildByName<engine::Sprite>("light");
    m_resultPicture = root->getChildByName<engine::Sprite>("gameOverTypePic");
    // Read here, while the sprites still show the layout's own pictures. ShowResult replaces them
    // on a loss or draw and needs these two to restore the winning look.
    m_winLight = pictureOf(m_light);
    m_winPicture = pictureOf(m_resultPicture);
    if (auto* sure = root->getChildByName<engine::ui::Button>("buttonSure"))
        sure->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) BtnSureCallBack();
        });
    // The layout numbers its players from 1 and the arrays from 0: index 0 takes "Player1" with
    // "Player1portrait", index 1 takes "Player2".
    for (std::size_t n = 0; n < 2; ++n) {
        engine::Node* player = root->getChildByName(fmt::format("Player{}", n + 1));
        if (!player) continue;
        m_portraits[n] = player->getChildByName<engine::Sprite>(fmt::format("Player{}portrait", n + 1));
        m_names[n] = player->getChildByName<engine::ui::Text>("NickName");
        m_scores[n] = player->getChildByName<engine::ui::Text>("Gold");
    }
    m_butterfly = root->getChildByName("hudie_armature");
    return true;
}

void GoBangGameOver::ShowResult(GameResult result, std::array<int, 2> faces, std::array<std::string, 2> names,
                                std::array<Score, 2> changes) {
    // Stops the turning from an earlier win; otherwise a second win would add another endless
    // rotation to the first, and a loss would turn the dark light.
    if (m_light) m_light->stopAllActions();
    // The animation is a new child on each call, so the previous one is taken away by its tag
    // before another is added.
    removeChildByTag(kAnimationTag);
    const bool win = result == GameResult::Win;
    // A win puts back the scene file's light and picture, so that it never shows an earlier loss's.
    if (m_light) {
        m_light->setTexture(win ? std::string_view(m_winLight) : std::string_view(kDarkLight));
        // An interrupted rotation leaves the light at some angle, so it is set upright before a
        // new one starts.
        m_light->setRotation(0);
        if (win) m_light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 180)));
    }
    if (m_resultPicture) {
        if (win)
            m_resultPicture->setTexture(m_winPicture);
        else
            m_resultPicture->setTexture(result == GameResult::Loss ? kLosePicture : kPeacePicture);
    }
    // Yellow marks the winner's score change: index 0 (own) on a win, index 1 on a loss, neither
    // on a draw.
    const std::array<engine::Color, 2> colours = win ? std::array{kYellow, engine::kWhite}
                                                 : result == GameResult::Loss
                                                     ? std::array{engine::kWhite, kYellow}
                                                     : std::array{engine::kWhite, engine::kWhite};
    if (m_butterfly) m_butterfly->setVisible(win);

    const bool loss = result == GameResult::Loss;
    // Only a loss gets the leaves; a draw shares the petals with a win, though not the butterfly.
    const char* file = loss ? kLeaves : kPetals;
    engine::skeletons().addFile(file);
    auto animation = engine::Armature::createFromFile(file);
    // Without an animation the panel still shows its result; only the decoration is left out.
    if (animation) {
        animation->getAnimation()->playWithIndex(0);
        if (loss) animation->setScale(0.6f);
        const engine::Size visible = engine::director().visibleSize();
        const engine::Vec2 origin = engine::director().visibleOrigin();
        // The visible area need not start at 0, so its origin is added to half its size to find
        // the middle.
        animation->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        addChild(animation, 10, kAnimationTag);
    }
    for (std::size_t n = 0; n < 2; ++n) {
        if (m_portraits[n]) m_portraits[n]->setTexture(fmt::format("imgPlazaScene/plaza_head_{}.png", faces[n]));
        if (m_names[n]) m_names[n]->setString(names[n]);
        if (m_scores[n]) {
            m_scores[n]->setString(fmt::format("{}", changes[n]));
            m_scores[n]->setTextColor(colours[n]);
        }
    }
    setVisible(true);
}

void GoBangGameOver::BtnSureCallBack() {
    // Hidden before the action runs, so an action that shows the panel again is not undone here.
    setVisible(false);
    if (m_confirm) m_confirm();
}

} // namespace GOBANG
