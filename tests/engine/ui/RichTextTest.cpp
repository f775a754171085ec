#include "engine/ui/RichText.h"
#include "engine/scene/Label.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

class RichTextTest : public test::UiTest {
protected:
    RichTextTest() { addFonts(); }

    /// The text of every label, line by line from the top, with the lines told apart by their bottoms.
    std::vector<std::string> lines(const RichText& text) const {
        std::map<float, std::string, std::greater<>> byBottom;
        for (const Ref<Node>& node : text.getChildren().front()->getChildren()) {
            EXPECT_LE(node->getPositionX() + node->getContentSize().width, text.getContentSize().width + 0.5f);
            if (auto* label = dynamic_cast<Label*>(node.get()))
                byBottom[node->getPositionY()] += label->getString();
            else
                byBottom[node->getPositionY()] += "[picture]";
        }
        std::vector<std::string> out;
        for (const auto& [bottom, line] : byBottom)
            out.push_back(line);
        return out;
    }
};

} // namespace

TEST_F(RichTextTest, WrapsRunsOfStylesAndPicturesWithinItsWidth) {
    Ref<RichText> text = RichText::create();
    text->pushBackElement(RichElementText::create(1, kWhite, 255, "恭喜玩家", "body", 20));
    text->pushBackElement(RichElementText::create(2, {255, 200, 0}, 255, "张三", "body", 20));
    text->pushBackElement(RichElementImage::create(3, kWhite, 255, picture("coin.png", 20, 20)));
    text->pushBackElement(RichElementNewLine::create(4));
    text->pushBackElement(RichElementText::create(5, kWhite, 255, "a bb ccc dddd eeeee", "body", 20));

    // Without a width only the new line breaks.
    EXPECT_EQ(lines(*text), (std::vector<std::string>{"恭喜玩家张三[picture]", "a bb ccc dddd eeeee"}));
    const float oneLine = text->getContentSize().width;
    EXPECT_GT(oneLine, 6 * 20 - 1);

    // Within 90 units, about four characters of 20 fit a line; the word stays whole and the space goes.
    text->setContentSize({90, 0});
    const std::vector<std::string> wrapped = lines(*text);
    ASSERT_GE(wrapped.size(), 4u);
    EXPECT_EQ(wrapped.front(), "恭喜玩家");
    EXPECT_EQ(wrapped[1], "张三[picture]");
    // The words come whole, and a space that breaks a line is dropped.
    std::string words;
    for (std::size_t i = 2; i < wrapped.size(); ++i) {
        EXPECT_NE(wrapped[i].front(), ' ');
        words += (i > 2 ? " " : "") + wrapped[i];
    }
    EXPECT_EQ(words, "a bb ccc dddd eeeee");
    EXPECT_EQ(text->getContentSize().width, 90);
    EXPECT_GT(text->getContentSize().height, 4 * 20 - 1);

    text->removeElement(std::size_t{3});
    text->removeElement(std::size_t{3});
    text->setContentSize({0, 0});
    text->setWrapWidth(0);
    EXPECT_EQ(lines(*text), (std::vector<std::string>{"恭喜玩家张三[picture]"}));
}
