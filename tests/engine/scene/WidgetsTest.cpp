/*
 * Checks layers, menus and labels through the sizes they report, the positions they convert and
 * the touches they take. The menu test sends touches through the scene's dispatcher and records in
 * one log who reacted, so that a swallowed touch shows as a missing entry. The label tests change
 * text and limits step by step on the same object, so each expectation builds on the calls before
 * it.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using testing::ElementsAre;

class WidgetsTest : public test::SceneTest {
protected:
    // A node with a size and nothing to draw, enough to stand for a menu item's picture.
    Ref<Node> box(Size size) {
        auto node = Node::create();
        node->setContentSize(size);
        return node;
    }
};

TEST_F(WidgetsTest, LayersAndMenusIgnoreTheirAnchorAndFillTheVisibleArea) {
    director().setDesignSize({1920, 1080});
    const auto layer = LayerColor::create({10, 20, 30, 40});
    EXPECT_EQ(layer->getContentSize(), Size(1920, 1080));
    EXPECT_EQ(layer->getOpacity(), 40);
    layer->setAnchorPoint({1, 1});
    layer->setPosition(5, 5);
    // With its anchor applied, a 1920 x 1080 layer would have its origin at (5 - 1920, 5 - 1080).
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(5, 5));

    const auto menu = Menu::create();
    EXPECT_EQ(menu->getPosition(), Vec2(960, 540));
    menu->setAnchorPoint({0.5f, 0.5f});
    menu->setPosition(0, 0);
    EXPECT_EQ(menu->convertToWorldSpace({0, 0}), Vec2(0, 0));
}

TEST_F(WidgetsTest, AMenuPressesTheItemUnderTheTouchAndSwallowsIt) {
    std::vector<std::string> log;
    const auto normal = box({100, 40});
    const auto selected = box({100, 40});
    const auto item = MenuItemSprite::create(normal, selected, [&](MenuItem*) { log.push_back("pressed"); });
    item->setPosition(0, 0);
    const auto menu = Menu::create({item});
    menu->setPosition(400, 240);
    m_scene->addChild(menu);
    auto below = TouchListener::create();
    below->onTouchBegan = [&](const Touch&) {
        log.push_back("below");
        // Declines the touch, so this listener logs once per tap and hears no move or end.
        return false;
    };
    eventDispatcher().addListener(below, m_scene.get());

    touch(0, TouchPhase::Began, {420, 250});
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    touch(0, TouchPhase::Ended, {420, 250});
    EXPECT_FALSE(selected->isVisible());
    // No "below" in the log: the menu took the touch before the scene's listener.
    EXPECT_THAT(log, ElementsAre("pressed"));

    // Leaving the item before the end presses nothing; a miss goes on to those below.
    log.clear();
    touch(0, TouchPhase::Began, {420, 250});
    // 200 units from the menu's position, beyond an item 100 wide.
    touch(0, TouchPhase::Moved, {600, 250});
    touch(0, TouchPhase::Ended, {600, 250});
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("below"));

    menu->setOpacity(128);
    EXPECT_EQ(normal->getDisplayedOpacity(), 128) << "a menu fades as a whole";

    log.clear();
    item->setEnabled(false);
    tap({420, 250});
    // Enabled again first, so that the second tap tests the hidden parent alone. The scene's own
    // listener still hears both taps.
    item->setEnabled(true);
    menu->getParent()->setVisible(false);
    tap({420, 250});
    EXPECT_THAT(log, ElementsAre("below", "below"));
}

TEST_F(WidgetsTest, ACharacterMapLabelIsAsWideAsItsCells) {
    const auto label = LabelAtlas::create("0123", "digits.png", 12, 20, '0');
    // Four characters of 12 units make 48, and five below make 60; the size follows from the cell
    // given, not from a picture.
    EXPECT_EQ(label->getContentSize(), Size(48, 20));
    label->setString("98765");
    EXPECT_EQ(label->getContentSize(), Size(60, 20));
    EXPECT_EQ(label->getString(), "98765");
}

TEST_F(WidgetsTest, ALabelWrapsAtItsWidthAndTakesItsDimensions) {
    addFonts();
    const auto label = Label::createWithTTF("欢迎来到 Quenmarix 游戏大厅", "Arial", 24);
    const Size single = label->getContentSize();
    EXPECT_GT(single.width, 100);
    EXPECT_EQ(label->getLineCount(), 1u);

    label->setMaxLineWidth(single.width / 2);
    EXPECT_GT(label->getLineCount(), 1u);
    EXPECT_GT(label->getContentSize().height, single.height);
    // One unit of slack over the limit for rounding.
    EXPECT_LE(label->getContentSize().width, single.width / 2 + 1);

    label->setDimensions(300, 200);
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    label->setString("");
    // Fixed dimensions hold even without text; setting them to 0 x 0 returns to the size of the
    // text, here nothing.
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    const auto outlined = Label::createWithTTF("金币", "", 24);
    const Size plain = outlined->getContentSize();
    outlined->enableOutline(kBlack, 2);
    EXPECT_GE(outlined->getContentSize().height, plain.height);
}

} // namespace
