/*
 * Checks what the picture and menu factories hand back for good, missing and odd input, and in
 * what order the object pool gives its objects out again. The factory tests share a fixture that
 * loads the card pictures before each body, so frame names can be looked up beside plain file
 * names. Creating a menu item also leaves a mask on the scene, which the tests find by its tag and
 * outlast by running frames. The pool test needs no scene and stands outside the fixture.
 */
#include "Classes/Kit/ObjectManager.h"
#include "Classes/Kit/PKCard.h"
#include "Classes/Kit/UiFactory.h"
#include "Classes/Services/Overlay.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

namespace {

using test::KitTest;

class FactoryTest : public KitTest {
protected:
    // The KitTest constructor has already set the file roots here, so the card pictures load from
    // the pack.
    FactoryTest() { CPKCard::loadCardTextrue(); }

    bool masked() const { return m_scene->getChildByTag(services::kMaskTag) != nullptr; }

    /// The corner and edge pieces of a stretched picture, by where they stand.
    static std::vector<engine::Vec2> piecePositions(const engine::Sprite& stretched) {
        // Kept in child order, because the tests pick pieces by index: 0 is the centre and the
        // corners follow.
        std::vector<engine::Vec2> out;
        for (const auto& child : stretched.getChildren())
            out.push_back(child->getPosition());
        return out;
    }
};

TEST_F(FactoryTest, SpritesComeFromFramesOrFiles) {
    const auto fromFrame = createSprite("card_back_normal.png", {10, 20}, 2, {0, 0}, 5);
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getTag(), 5);
    EXPECT_EQ(fromFrame->getPosition(), (engine::Vec2{10, 20}));
    EXPECT_FLOAT_EQ(fromFrame->getScale(), 2);
    EXPECT_NE(createSprite("rule_aux_clock.png"), nullptr);
    EXPECT_EQ(createSprite("no_such_picture.png"), nullptr);
    EXPECT_EQ(createMaskLayer()->getOpacity(), 100);
    const auto nine = createScale9Sprite("rule_aux_clock.png", {300, 90}, {}, {10, 10, 10, 10});
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getContentSize(), (engine::Size{300, 90}));
    EXPECT_EQ(createScale9Sprite("no_such_picture.png", {300, 90}, {}, {}), nullptr);
}

TEST_F(FactoryTest, StretchingKeepsCornersAndStretchesTheMiddle) {
    // The mask frame is 99 x 135.
    const auto plain = CreateStretchingSprite("card_mask_show_background.png", {50, 50}, 0, 0);
    // 50 x 50 is smaller than the frame both ways, so the picture comes back whole at 99 x 135
    // with no pieces.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getChildrenCount(), 0u);
    EXPECT_EQ(plain->getContentSize(), (engine::Size{99, 135}));

    const auto wide = CreateStretchingSprite("card_mask_show_background.png", {250, 135}, 0, 0);
    ASSERT_NE(wide, nullptr);
    // Centre strip, then the four corners at the ends of the stretch; no edges when one way only.
    ASSERT_EQ(wide->getChildrenCount(), 5u);
    // What is left to fill once the picture's own width is taken off: 250 - 99 = 151, so the
    // corners stand at -75.5 and 75.5.
    const float sx = 250 - 99;
    const auto& centre = wide->getChildren()[0];
    EXPECT_FLOAT_EQ(centre->getContentSize().width * centre->getScaleX(), sx);
    EXPECT_EQ(piecePositions(*wide)[1], (engine::Vec2{-sx / 2, 0}));
    EXPECT_EQ(piecePositions(*wide)[4], (engine::Vec2{sx / 2, 0}));

    // Here the height grows by 100 as well, which puts the corners 50 up or down and adds the four
    // edges: 1 + 4 + 4 = 9.
    const auto both = CreateStretchingSprite("card_mask_show_background.png", {250, 100 + 135}, 0, 0);
    ASSERT_EQ(both->getChildrenCount(), 9u);
    EXPECT_EQ(piecePositions(*both)[2], (engine::Vec2{-sx / 2, 50}));
    EXPECT_EQ(CreateStretchingSprite("card_mask_show_background.png", {0, 10}, 0, 0), nullptr);
}

TEST_F(FactoryTest, MenuItemsFromStripsMaskInputEvenWhenTheyFail) {
    EXPECT_EQ(createMenuItemSpriteWithFile("rule_aux_clock_num.png", 4, {}), nullptr);
    EXPECT_TRUE(masked());
    // The mask has to outlast 0.35 s and be gone by 0.45 s, counted over both runs.
    run(0.35f);
    EXPECT_TRUE(masked());
    run(0.1f);
    EXPECT_FALSE(masked());

    const auto strip = engine::textures().load("rule_aux_clock_num.png");
    const float cell = strip->size().width / 2;
    const auto item = createMenuItemSpriteWithFile("rule_aux_clock_num.png", 2, {}, 1.5f);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(masked());
    const auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    const auto* pressed = dynamic_cast<engine::Sprite*>(item->getSelectedImage());
    ASSERT_TRUE(normal && pressed);
    EXPECT_FLOAT_EQ(normal->getTextureRect().x, 0);
    EXPECT_FLOAT_EQ(pressed->getTextureRect().x, cell);
    EXPECT_FLOAT_EQ(pressed->getTextureRect().width, cell);
    // Two cells fill the normal and pressed states only; the disabled picture needs a third.
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // A frame's cells are cut inside its rectangle of the atlas.
    const auto fromFrame = createMenuItemSpriteWithFile("card_back_normal.png", 3, {});
    ASSERT_NE(fromFrame, nullptr);
    const auto frameRect = engine::spriteFrameCache().getSpriteFrameByName("card_back_normal.png")->getRect();
    const auto* disabled = dynamic_cast<engine::Sprite*>(fromFrame->getDisabledImage());
    ASSERT_NE(disabled, nullptr);
    EXPECT_FLOAT_EQ(disabled->getTextureRect().x, frameRect.x + 2 * frameRect.width / 3);

    const auto tinted = createMenuItemSpriteWithNormalFile("card_back_normal.png", {}, {5, 5});
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->getSelectedImage()->getColor(), (engine::Color{180, 180, 10}));
    const auto menu = createMenuWhitItems({1, 2}, {0, 0}, {item, tinted});
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(menu->getPosition(), (engine::Vec2{1, 2}));
}

TEST(ObjectPool, ReusesObjectsInTheOrderTheyWereInUse) {
    auto pool = CMObjectManager::create();
    EXPECT_EQ(pool->applyObject(), nullptr);
    std::vector<engine::Ref<engine::Node>> chips;
    for (int i = 0; i < 3; ++i) {
        chips.push_back(engine::Node::create());
        chips.back()->setTag(i);
        EXPECT_TRUE(pool->addObject(chips.back()));
    }
    EXPECT_EQ(pool->getObjectCount(), 3u);
    EXPECT_FALSE(pool->delObject(nullptr));
    EXPECT_TRUE(pool->delObject(chips[1]));
    EXPECT_FALSE(pool->delObject(chips[1]));
    // Freeing chip 1 closes the gap among the objects in use, so index 1 now finds chip 2.
    EXPECT_EQ(pool->getObject(1), chips[2].get());
    EXPECT_TRUE(pool->delAllObject());
    EXPECT_EQ(pool->getObjectCount(), 0u);
    // Freed first, given out first: 1, then 0 and 2 in their order of use.
    EXPECT_EQ(pool->applyObject(), chips[1].get());
    EXPECT_EQ(pool->applyObject(), chips[0].get());
    EXPECT_EQ(pool->applyObject(), chips[2].get());
    // With nothing free left the pool returns null and makes no new object.
    EXPECT_EQ(pool->applyObject(), nullptr);

    // The pool keeps what it was given alive until it goes.
    const engine::Node* kept = chips[0].get();
    // Read before the clear, so the drop of exactly one is the vector's reference and what remains
    // includes the pool's.
    const int uses = kept->useCount();
    chips.clear();
    EXPECT_EQ(kept->useCount(), uses - 1);
    pool = nullptr;
}

} // namespace
