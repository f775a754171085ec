/*
 * Lays out short strings and checks the lines, quads and box that come back, then the UTF-8
 * decoder, font lookup, glyph preparation and pixel density beneath them. Expected widths are
 * multiples of a measured word or Chinese character, so they follow the font instead of fixed
 * numbers. Font files, search paths and density are state shared through the engine, which is why
 * some tests put it back or lay text out in a set order. The last test draws a layout with a GL
 * context and reads the pixels back.
 */
#include "engine/render/Text.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using engine::layoutText;
using engine::TextLayout;
using engine::TextStyle;

// Sums over the runs, so a test can count glyphs without depending on how the layout divides them.
std::size_t quadCount(const TextLayout& layout) {
    std::size_t count = 0;
    for (const auto& run : layout.runs)
        count += run.quads.size();
    return count;
}

class Text : public test::PackTest {
protected:
    void SetUp() override { addFonts(); }

    // A maxWidth of 0 sets no limit: the text then breaks at newlines alone.
    TextStyle style(float maxWidth = 0) const {
        TextStyle s;
        s.font = "body";
        s.size = 20;
        s.maxWidth = maxWidth;
        return s;
    }
    /// The advance of one Chinese character, which is the em.
    float em() const { return layoutText("中", style()).size.width; }
};

TEST_F(Text, LinesBreakAtSpacesAndBetweenChineseCharacters) {
    const float word = layoutText("hello", style()).size.width;
    struct Case {
        const char* text;
        float maxWidth;
        std::size_t lines;
    };
    // At 2.5 words wide, "hello world" fits and "again" goes down, giving two lines. At 3.5 em,
    // eight Chinese characters split 3 + 3 + 2. A trailing newline opens an empty second line, and
    // even empty text has one line.
    for (const Case& c :
         {Case{"hello world", 0, 1}, Case{"hello world", word * 1.5f, 2}, Case{"hello world again", word * 2.5f, 2},
          Case{"a\nb", 0, 2}, Case{"a\n", 0, 2}, Case{"", 0, 1}, Case{"你好世界你好世界", em() * 3.5f, 3},
          Case{"你好世界", em() * 4.2f, 1}, Case{"混合 mixed 文字", 0, 1}}) {
        const TextLayout layout = layoutText(c.text, style(c.maxWidth));
        EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
        if (c.maxWidth <= 0) continue;
        // A limited box takes the full width asked for, however short its lines are.
        EXPECT_EQ(layout.size.width, c.maxWidth) << c.text;
        for (const auto& line : layout.lines)
            EXPECT_LE(line.width, c.maxWidth) << c.text;
    }
}

TEST_F(Text, AClosingMarkNeverStartsALineAndALongWordStillBreaks) {
    // Two characters fit: "，" may not lead the second line, so "好" goes down with it.
    const auto lines = layoutText("你好，世界", style(em() * 2.2f)).lines;
    ASSERT_EQ(lines.size(), 3u);
    // The line count alone would not show the rule: breaking after every two characters gives 2 +
    // 2 + 1, three lines as well. The character counts tell the two apart.
    EXPECT_EQ(lines[0].characters, 1u);
    EXPECT_EQ(lines[1].characters, 2u);
    // Sixteen letters without a space have to break inside the word, and sixteen quads show that
    // no letter is lost at a break.
    const TextLayout word = layoutText("abcdefghijklmnop", style(em() * 2));
    EXPECT_GT(word.lines.size(), 2u);
    EXPECT_EQ(quadCount(word), 16u);
}

TEST_F(Text, AlignmentPlacesEachLineInTheBox) {
    TextStyle s = style(em() * 6);
    s.align = engine::HAlign::Right;
    const auto right = layoutText("一二三\n一", s).lines;
    ASSERT_EQ(right.size(), 2u);
    // Both widths come to six em although the lines hold three characters and one, so under right
    // alignment a line's width includes the space in front of its glyphs.
    EXPECT_NEAR(right[0].width, em() * 6, 1);
    EXPECT_NEAR(right[1].width, em() * 6, 1);
    // The y axis points up: the first line has the greater baseline.
    EXPECT_GT(right[0].baseline, right[1].baseline);
    s.align = engine::HAlign::Centre;
    const TextLayout centred = layoutText("一", s);
    const engine::Quad& glyph = centred.runs.at(0).quads.at(0);
    // Corners 0 and 1 are the glyph's left and right. Their middle is compared within a quarter em
    // because a glyph's shape need not sit exactly in the middle of its advance.
    EXPECT_NEAR((glyph[0].x + glyph[1].x) / 2, em() * 3, em() / 4);
    s.align = engine::HAlign::Left;
    s.lineSpacing = 10;
    const TextLayout spaced = layoutText("一\n二", s);
    // Two lines have one gap, so a spacing of 10 adds 10 to the height and not 20.
    EXPECT_NEAR(spaced.size.height, layoutText("一\n二", style(em() * 6)).size.height + 10, 0.01f);
}

TEST_F(Text, OutlineQuadsComeFirstInTheirColourAndReachFurther) {
    TextStyle s = style();
    s.outlineWidth = 2;
    s.outlineColor = {255, 0, 0, 255};
    const TextLayout layout = layoutText("字", s);
    ASSERT_EQ(quadCount(layout), 2u);
    // The first quad of the first run and the last of the last run are the outline and the fill,
    // whether or not they share a run. The outline has to be drawn first, or it would cover the
    // fill.
    const engine::Quad& outline = layout.runs.front().quads.front();
    const engine::Quad& fill = layout.runs.back().quads.back();
    EXPECT_EQ(outline[0].color, s.outlineColor);
    EXPECT_EQ(fill[0].color, engine::kWhite);
    EXPECT_LT(outline[0].x, fill[0].x - 1);
    EXPECT_GT(outline[3].y, fill[3].y + 1);
    EXPECT_EQ(layout.size, layoutText("字", style()).size) << "the outline does not move the text";
}

TEST_F(Text, InvalidUtf8DrawsAReplacementGlyph) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(quadCount(layoutText("a\xFF"
                                   "b",
                                   style())),
              3u);
    struct Case {
        std::string_view bytes;
        std::u32string code;
    };
    // Malformed input gives one U+FFFD for a sequence cut short or for an encoded surrogate, but
    // one for each byte when the lead byte can never be valid, as with C0 or F5. The "x" after a
    // cut sequence is kept as a character of its own.
    for (const Case& c : {Case{"A\xC3\xA9", U"A\u00E9"}, Case{"\xE4\xB8\xAD", U"中"},
                          Case{"\xF0\x9F\x82\xA1", U"\U0001F0A1"}, Case{"\xC0\xAF", U"\uFFFD\uFFFD"},
                          Case{"\xED\xA0\x80", U"\uFFFD"}, Case{"\xE4\xB8", U"\uFFFD"}, Case{"\xE4\xB8x", U"\uFFFDx"},
                          Case{"\x80", U"\uFFFD"}, Case{"\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}})
        EXPECT_EQ(engine::decodeUtf8(c.bytes), c.code) << testing::PrintToString(std::string(c.bytes));
}

TEST_F(Text, UnknownFontsMeanTheDefaultAndAliasesTheirFamily) {
    const TextLayout body = layoutText("字体 Font", style());
    for (const char* name : {"", "NoSuchFont", "Arial", "fonts/missing.ttf"}) {
        TextStyle s = style();
        s.font = name;
        EXPECT_EQ(layoutText("字体 Font", s).size, body.size) << name;
    }
    // The fallback must stay silent even for a name that looks like a path, such as
    // "fonts/missing.ttf".
    EXPECT_TRUE(engine::files().missing().empty()) << "asking for an unknown font is no miss";
}

TEST_F(Text, AFontFileIsFoundAgainWhereTheSearchPathsOrStoredFilesNowPutIt) {
    // Each face has glyphs of its own in the atlas: where the glyph lies tells which face drew it.
    TextStyle extra = style();
    extra.font = "fonts/extra.ttc";
    const auto place = [](const TextLayout& layout) {
        const engine::Vertex& corner = layout.runs.at(0).quads.at(0)[0];
        return std::make_pair(corner.u, corner.v);
    };
    const auto body = place(layoutText("骨", style()));
    ASSERT_EQ(place(layoutText("骨", extra)), body) << "absent, it means the default";

    // Links to what the pack's own link points at, so the pack's bold font must itself be a
    // symlink: read_symlink throws on a regular file.
    const auto store = [&](const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "fonts");
        std::filesystem::create_symlink(std::filesystem::read_symlink(m_pack.path() / "fonts/NotoSansCJK-Bold.ttc"),
                                        folder / "fonts/extra.ttc");
    };
    store(m_home.path() / "downloads");
    engine::files().addSearchPath((m_home.path() / "downloads").string());
    const auto downloaded = place(layoutText("骨", extra));
    EXPECT_NE(downloaded, body);

    // A file stored where a search path already points is seen once the store says so.
    std::filesystem::create_directories(m_home.path() / "later");
    engine::files().addSearchPath((m_home.path() / "later").string(), true);
    // The new folder is in front but still empty, so the search falls through to the earlier
    // download.
    EXPECT_EQ(place(layoutText("骨", extra)), downloaded);
    store(m_home.path() / "later");
    engine::files().changed();
    // Both stored links lead to the same font, yet the glyph gets a new place: a face belongs to
    // the path it was found at.
    EXPECT_NE(place(layoutText("骨", extra)), downloaded);
}

TEST_F(Text, PreparedGlyphsAreMadeAFewAtATimeAndEachOnce) {
    TextStyle outlined = style();
    outlined.outlineWidth = 2;
    engine::prepareText("你好\n世界", outlined);
    // The argument is the most glyphs to make in this call and the result is how many still wait,
    // so 0 just counts. The newline queues nothing.
    EXPECT_EQ(engine::rasterisePreparedGlyphs(0), 8u) << "the fill and the outline of four characters";
    // Three of the eight are made, leaving five.
    EXPECT_EQ(engine::rasterisePreparedGlyphs(3), 5u);
    engine::prepareText("你好", outlined);
    EXPECT_EQ(engine::rasterisePreparedGlyphs(0), 5u) << "none is queued twice";
    EXPECT_EQ(engine::rasterisePreparedGlyphs(100), 0u);
    engine::prepareText("世界你好", outlined);
    EXPECT_EQ(engine::rasterisePreparedGlyphs(0), 0u) << "nor once it is made";
    EXPECT_EQ(quadCount(layoutText("你好世界", outlined)), 8u);
}

TEST_F(Text, GlyphsFollowTheDensityAndTheBoxStaysInDesignUnits) {
    const TextLayout single = layoutText("字", style());
    engine::setTextDensity(2);
    const TextLayout doubled = layoutText("字", style());
    // The density is global, so it goes back to 1 before anything else is laid out.
    engine::setTextDensity(1);
    EXPECT_NEAR(doubled.size.width, single.size.width, 1);
    EXPECT_NEAR(doubled.size.height, single.size.height, 1);
    // Texture coordinates are fractions of the atlas, so their difference is scaled up before the
    // two widths are compared.
    const auto texels = [](const TextLayout& l) { return (l.runs[0].quads[0][1].u - l.runs[0].quads[0][0].u) * 1024; };
    EXPECT_NEAR(texels(doubled), texels(single) * 2, 2) << "rasterised at twice the pixels";
}

// Uses no fixture, since the fixture would add fonts; both roots are empty folders.
TEST(TextWithoutFonts, LaysOutNothingAndReportsTheTable) {
    const test::TempDir pack, home;
    engine::files().setRoots(pack.path(), home.path());
    const TextLayout layout = layoutText("字", {});
    EXPECT_TRUE(layout.runs.empty());
    EXPECT_EQ(layout.size, engine::Size());
    EXPECT_TRUE(engine::files().missing().contains("fonts/fonts.json"));
    // The singletons still point at the two temporary folders, so they are destroyed before a
    // later test can use them.
    engine::destroySingletons();
}

class TextOnScreen : public test::GlTest {};

TEST_F(TextOnScreen, GlyphsReachTheScreenInTheirColour) {
    addFonts();
    TextStyle s;
    s.size = 40;
    s.color = {0, 255, 0, 255};
    // Glyphs laid out before the context existed are rasterised again for it.
    withoutContext([&] { layoutText("田", s); });
    const TextLayout layout = layoutText("田", s);
    beginFrame();
    // The transform leaves the size alone and moves the text by 4 in x and y.
    layout.draw(engine::renderer(), {1, 0, 0, 1, 4, 4});
    const engine::Image screen = endFrame();
    int green = 0;
    // Counts exact matches, so the blended pixels at a glyph's edges are left out.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            green += test::pixelAt(screen, x, y) == engine::Color{0, 255, 0, 255};
    EXPECT_GT(green, 100);
    EXPECT_EQ(test::pixelAt(screen, kWidth - 2, 2), (engine::Color{0, 0, 0, 255}));
}

} // namespace
