/*
 * Checks the markup parser and the layout made from its pieces. The first fixture calls the parser
 * directly and compares the kind, text and style of the pieces. The second, derived from it, lets
 * RichTextEx place labels, underline bars and line breaks in its container, then reads their
 * order, size and position. Some style stays with the parser from one call to the next, so the
 * fixtures reset it before and after each test.
 */
#include "Classes/Services/RichMarkup.h"
#include "Classes/Services/RichTextEx.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "tests/services/ServicesFixture.h"

namespace test {
namespace {

using markup::PieceKind;

constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kGreen{0, 255, 0, 255};
constexpr engine::Color kOpaqueBlack{0, 0, 0, 255};
constexpr engine::Color kClear{0, 0, 0, 0};

/// A piece as the table writes it: kind, text, and the style items a case cares about.
struct Expected {
    PieceKind kind;
    std::string text;
    // The defaults are the style of untagged text parsed at size 20, so a row need only spell out
    // the fields up to the last one that differs.
    engine::Color colour = engine::kWhite;
    float size = 20;
    int outline = -1;
    bool underline = false;
    engine::Color underlineColour = kClear;
};

struct Case {
    const char* markup;
    std::vector<Expected> pieces;
};

class RichMarkupTest : public ServicesTest {
protected:
    RichMarkupTest() { markup::resetSharedStyle(); }
    ~RichMarkupTest() override { markup::resetSharedStyle(); }
};

TEST_F(RichMarkupTest, ReadsTheTagsOfTheTable) {
    // A "<" ends the piece before it even when no known tag follows: "<b>x</b>" is cut at both and
    // leaves "b>x" and "/b>". A tag with no text after it makes no piece.
    const std::vector<Case> cases = {
        {"A\nB", {{PieceKind::Text, "A"}, {PieceKind::LineBreak, ""}, {PieceKind::Text, "B"}}},
        {"\n\nx\n",
         {{PieceKind::LineBreak, ""}, {PieceKind::LineBreak, ""}, {PieceKind::Text, "x"}, {PieceKind::LineBreak, ""}}},
        {"<color=FF0000FF>red</color>white", {{PieceKind::Text, "red", kRed}, {PieceKind::Text, "white"}}},
        {"<size=36>big</size>small", {{PieceKind::Text, "big", engine::kWhite, 36}, {PieceKind::Text, "small"}}},
        // A name outside the list loses only its "<".
        {"<b>x</b>", {{PieceKind::Text, "b>x"}, {PieceKind::Text, "/b>"}}},
        {"a < b", {{PieceKind::Text, "a "}, {PieceKind::Text, " b"}}},
        {"<outline=2=000000FF>x</outline>y",
         {{PieceKind::Text, "x", engine::kWhite, 20, 2}, {PieceKind::Text, "y", engine::kWhite, 20, -1}}},
        {"<u>x</u>y", {{PieceKind::Text, "x", engine::kWhite, 20, -1, true}, {PieceKind::Text, "y"}}},
        {"<u=00FF00FF>x", {{PieceKind::Text, "x", engine::kWhite, 20, -1, true, kGreen}}},
        // Names match by prefix: anything that starts with "u" is the underline.
        {"<under>x", {{PieceKind::Text, "x", engine::kWhite, 20, -1, true}}},
        // A tag without ">" takes the rest as its value and ends the text.
        {"tail<color=FF0000FF and more", {{PieceKind::Text, "tail"}}},
        {"<color=00FF00FF>", {}},
        {"中文<color=FF0000FF>红色</color>", {{PieceKind::Text, "中文"}, {PieceKind::Text, "红色", kRed}}},
    };
    for (const Case& c : cases) {
        // The fixture resets once per test, but the cases share one test. "<under>x" leaves its
        // underline open, and without this reset it would carry over into "tail", which expects
        // none.
        markup::resetSharedStyle();
        const auto pieces = markup::parse(c.markup, "", 20);
        // Fatal on purpose: the loop indexes the expected pieces by the number of parsed ones, so
        // a longer result would read past the end.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.markup;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Expected& want = c.pieces[i];
            const markup::Style& got = pieces[i].style;
            EXPECT_EQ(pieces[i].kind, want.kind) << c.markup << " #" << i;
            EXPECT_EQ(pieces[i].text, want.text) << c.markup << " #" << i;
            // Only text pieces have their style compared; the line break rows just hold the
            // defaults.
            if (want.kind != PieceKind::Text) continue;
            EXPECT_EQ(got.textColor, want.colour) << c.markup << " #" << i;
            EXPECT_EQ(got.fontSize, want.size) << c.markup << " #" << i;
            EXPECT_EQ(got.outlineSize, want.outline) << c.markup << " #" << i;
            EXPECT_EQ(got.underline, want.underline) << c.markup << " #" << i;
            EXPECT_EQ(got.underlineColor, want.underlineColour) << c.markup << " #" << i;
        }
    }
}

TEST_F(RichMarkupTest, OpenOutlineShadowLinkAndUnderlineCarryOverToTheNextText) {
    // The pieces are dropped; the call matters for the tags it leaves open. The next call passes
    // another font and size, so a leftover 40 would show.
    markup::parse("<outline=3=000000FF><shadow><link=\"http://x\"><u=00FF00FF><color=FF0000FF><size=40>open", "", 20);
    const auto next = markup::parse("plain", "body", 24);
    ASSERT_EQ(next.size(), 1u);
    const markup::Style& style = next[0].style;
    EXPECT_EQ(style.outlineSize, 3);
    EXPECT_EQ(style.outlineColor, kOpaqueBlack);
    EXPECT_TRUE(style.shadow);
    EXPECT_EQ(style.link, "http://x");
    EXPECT_TRUE(style.underline);
    // Size, font and colour start afresh with every text.
    EXPECT_EQ(style.textColor, engine::kWhite);
    EXPECT_EQ(style.fontSize, 24);
    EXPECT_EQ(style.font, "body");
    // <outline=2> keeps the colour the last outline tag left.
    const auto kept = markup::parse("<outline=2>x", "", 20);
    // The colour comes from two calls back: "<outline=3=000000FF>" set it, and "plain" had no
    // outline tag to change it.
    EXPECT_EQ(kept[0].style.outlineColor, kOpaqueBlack);
}

TEST_F(RichMarkupTest, PicturesAndFontsComeOnlyFromSafeNamesInsideThePack) {
    const auto images = [](std::string_view text) {
        std::vector<std::string> found;
        for (const auto& piece : markup::parse(text, "", 20))
            if (piece.kind == PieceKind::Image) found.push_back(piece.text);
        return found;
    };
    // This picture has to be in the pack the base fixture sets up, since a well-formed name such
    // as "missing.png" yields no image piece.
    EXPECT_EQ(images(R"(<img="showTextBg.jpg">)"), std::vector<std::string>{"showTextBg.jpg"});
    for (const char* hostile :
         {R"(<img="/etc/hostname">)", R"(<img="../pack/showTextBg.jpg">)", R"(<img="PlazaMusic/../showTextBg.jpg">)",
          R"(<img="..">)", R"(<img="C:\windows\x.png">)", R"(<img="a\..\showTextBg.jpg">)", R"(<img="missing.png">)",
          R"(<img=showTextBg.jpg>)", R"(<img="">)"})
        EXPECT_TRUE(images(hostile).empty()) << hostile;

    // A refused font name leaves the font passed to the call in force. The "x" after the tag
    // guarantees a piece, which back() needs.
    for (const char* hostile : {R"(<span="/usr/share/fonts/x.ttf">x)", R"(<span="../../x.ttf">x)"})
        EXPECT_EQ(markup::parse(hostile, "body", 20).back().style.font, "body") << hostile;
    EXPECT_EQ(markup::parse(R"(<span="fonts/custom.ttf">x)", "body", 20).back().style.font, "fonts/custom.ttf");
    // Two dots within a longer segment are fine; in the refused names above, ".." is a whole
    // segment.
    EXPECT_TRUE(markup::isSafeResourceName("a/b..c/d.png"));
}

TEST_F(RichMarkupTest, HexColoursAndTagRemoval) {
    EXPECT_EQ(markup::hexColor("FF0000FF"), kRed);
    EXPECT_EQ(markup::hexColor("00ff00ff"), kGreen);
    // Short input fills from the alpha end: "80" reads as 00000080, so red, green and blue are 0
    // and alpha is 128.
    EXPECT_EQ(markup::hexColor("80"), (engine::Color{0, 0, 0, 0x80}));
    EXPECT_EQ(markup::hexColor("zz"), kClear);
    EXPECT_EQ(markup::hexColor("FFFFFFFFFF"), (engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(markup::withoutTags("<color=FF0000FF>Hi</color> there"), "Hi there");
    // A ">" with no "<" before it is kept, while a "<" that is never closed takes the rest of the
    // text with it.
    EXPECT_EQ(markup::withoutTags("a>b<c"), "a>b");
    EXPECT_EQ(markup::withoutTags("no tags"), "no tags");
}

class RichTextExTest : public RichMarkupTest {
protected:
    /// The labels of the layout, in the order they were placed.
    static std::vector<const engine::Label*> labels(const RichTextEx& text) {
        // The pointers are borrowed from the container, so they hold only while the text lives and
        // keeps these children. The cast skips bars and line breaks.
        std::vector<const engine::Label*> found;
        for (const auto& child : text.container()->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) found.push_back(label);
        return found;
    }
    static float width(std::string_view text, float size) {
        return engine::Label::createWithTTF(text, "", size)->getContentSize().width;
    }
};

TEST_F(RichTextExTest, ANewlineMakesAnEmptyLineOneUnitHigh) {
    // The three children are "A", the break and "B", each placed below the one before. With a
    // label 36 units high in the 200-unit box, their positions are 164, 163 and 127. The content
    // size stays the box given to create, however little the text fills.
    const auto text = RichTextEx::create("A\nB", "", 30, {400, 200});
    text->formatText();
    const auto& children = text->container()->getChildren();
    ASSERT_EQ(children.size(), 3u);
    std::vector<float> ys;
    for (const auto& child : children)
        ys.push_back(child->getPositionY());
    const float line = labels(*text).front()->getContentSize().height;
    EXPECT_FLOAT_EQ(ys[0], 200 - line);
    EXPECT_FLOAT_EQ(ys[1], 200 - line - 1);
    EXPECT_FLOAT_EQ(ys[2], 200 - 2 * line - 1);
    EXPECT_EQ(text->getContentSize(), (engine::Size{400, 200}));
}

TEST_F(RichTextExTest, ARunWiderThanTheBoxWrapsAndAlwaysEnds) {
    // Not one character fits the box: each fresh line still takes one.
    const engine::Size box{width("A", 50), 60};
    const auto big = RichTextEx::create("<size=100>AAA", "", 50, box);
    big->formatText();
    ASSERT_EQ(labels(*big).size(), 3u);
    for (const auto* label : labels(*big))
        EXPECT_EQ(label->getString(), "A");

    const std::string line = "广播消息一二三四五六七八九十";
    // Half the measured width forces at least two lines whatever the font's metrics. Joining the
    // labels again shows that no character is lost or repeated at a wrap, and the strictly falling
    // positions allow one label per line.
    const auto wrapped = RichTextEx::create(line, "", 30, {width(line, 30) / 2, 200});
    wrapped->formatText();
    std::string joined;
    float lastY = 1e9f;
    for (const auto* label : labels(*wrapped)) {
        joined += label->getString();
        EXPECT_LT(label->getPositionY(), lastY);
        lastY = label->getPositionY();
    }
    EXPECT_EQ(joined, line);
    EXPECT_GE(labels(*wrapped).size(), 2u);
}

TEST_F(RichTextExTest, UnderlineIsABarTwoUnitsHighBelowTheTextInItsColour) {
    // The second tag names no colour, so its bar takes the white of the text; the green of the
    // closed first tag must not linger.
    const auto text = RichTextEx::create("<u=00FF00FF>x</u><u>y</u>", "", 30, {400, 100});
    text->formatText();
    std::vector<const engine::LayerColor*> bars;
    for (const auto& child : text->container()->getChildren())
        if (const auto* bar = dynamic_cast<const engine::LayerColor*>(child.get())) bars.push_back(bar);
    ASSERT_EQ(bars.size(), 2u);
    const auto found = labels(*text);
    ASSERT_EQ(found.size(), 2u);
    // Bars and labels are both collected in child order, so index i pairs each bar with its own
    // text.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(bars[i]->getContentSize().height, 2);
        EXPECT_FLOAT_EQ(bars[i]->getContentSize().width, found[i]->getContentSize().width);
        EXPECT_FLOAT_EQ(bars[i]->getPositionY(), found[i]->getPositionY() - 1);
    }
    EXPECT_EQ(bars[0]->getColor(), (engine::Color{0, 255, 0, 255}));
    EXPECT_EQ(bars[1]->getColor(), engine::kWhite);
}

TEST_F(RichTextExTest, ATouchOnALinkIsTakenAndOneBesideItIsNot) {
    int below = 0;
    // The button fills the whole design area beneath the text, so its counter tells whether a
    // touch got past the text: it stays 0 after the link and becomes 1 after the plain words.
    const auto button = engine::ui::Button::create();
    button->setContentSize({1920, 1080});
    button->setPosition(960, 540);
    button->setTouchEnabled(true);
    button->addClickEventListener([&](engine::ui::Widget*) { ++below; });
    m_scene->addChild(button);

    const auto text =
        RichTextEx::create(R"(<link="http://example.invalid">here</link>　and beside)", "", 40, {900, 80});
    text->setAnchorPoint({0, 0});
    text->setPosition(100, 500);
    m_scene->addChild(text, 5);
    step(kFrame);
    text->formatText();
    const auto found = labels(*text);
    ASSERT_GE(found.size(), 2u);
    tap(centreOf(found[0]));
    EXPECT_EQ(below, 0);
    tap(centreOf(found[1]));
    EXPECT_EQ(below, 1);
}

} // namespace
} // namespace test
