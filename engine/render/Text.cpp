/*
 * Turns UTF-8 text into coloured quads over glyph atlas pages. layoutText decodes the text,
 * fetches each glyph and its advance, breaks lines in whole pixels and places the quads in design
 * units; TextLayout::draw then sends them through a transform to the renderer. prepareText asks
 * the atlas ahead of time for the glyphs that layoutText will want, and rasterisePreparedGlyphs
 * works through them. They depend on g_density, the pixels per design unit, so a layout made
 * before it changes keeps its old resolution.
 */
#include "engine/render/Text.h"

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"

#include <cmath>

namespace engine {
namespace {

// Stands in for each malformed sequence that decodeUtf8 meets.
constexpr char32_t kReplacement = 0xFFFD;
/// Glyphs larger than this would not fit an atlas page with their outline.
constexpr int kLargestPixelSize = 480;
// In pixels, after the density has been applied.
constexpr float kWidestOutline = 32;
// Stays finite and above zero, since setTextDensity ignores anything else; the layout divides by
// it.
float g_density = 1;

// Characters of scripts written without spaces between words, along with Hangul and the full-width
// forms. A line may break on either side of one, unless punctuation forbids it.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

/// Marks that may not begin a line.
bool isClosing(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：！？）」』】》〉”’…·,.;:!?)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

/// Marks that may not end a line.
bool isOpening(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【《〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// 0x3000 is the ideographic space. A newline is not a space here, as breakLines handles it by
// itself, and neither is a no-break space, which therefore allows no break.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Needs i >= 1, as it looks at the character before. A break never falls before a space, so spaces
// stay at the end of the line they follow: "ab cd" can break only before the c.
bool canBreakBefore(const std::u32string& text, std::size_t i) {
    const char32_t before = text[i - 1], here = text[i];
    if (isSpace(here)) return false;
    if (isSpace(before)) return true;
    return (isCjk(before) || isCjk(here)) && !isClosing(here) && !isOpening(before);
}

// Half-open ranges into the decoded text. visibleEnd leaves out trailing spaces, and width, in
// pixels, covers only what lies before it.
struct Line {
    std::size_t begin = 0, end = 0, visibleEnd = 0;
    int width = 0;
};

/// Splits into lines, in pixels. `maxWidth` zero does not wrap.
std::vector<Line> breakLines(const std::u32string& text, const std::vector<int>& advances, int maxWidth) {
    std::vector<Line> lines;
    const std::size_t n = text.size();
    std::size_t start = 0;
    // Each round adds one line, so empty text gives one empty line and a final newline gives an
    // empty last line.
    while (true) {
        std::size_t end = n, next = n, breakAt = 0;
        bool last = true, wrapped = false;
        int width = 0;
        for (std::size_t i = start; i < n; ++i) {
            if (text[i] == U'\n') {
                end = i;
                next = i + 1;
                last = false;
                break;
            }
            if (i > start && canBreakBefore(text, i)) breakAt = i;
            // `i > start` keeps at least one character on each line, so the loop advances even
            // when a glyph is wider than the limit. Spaces may hang over the edge. With advances
            // of 10 and a limit of 50, "abcd efgh" reaches 50 after the space, and the e wraps.
            if (maxWidth > 0 && i > start && !isSpace(text[i]) && width + advances[i] > maxWidth) {
                // Falls back to cutting the word at i when the line offers no place to break.
                end = next = breakAt > start ? breakAt : i;
                wrapped = true;
                last = false;
                break;
            }
            width += advances[i];
        }
        Line line{start, end, end, 0};
        // Trailing spaces would otherwise push centred and right-aligned lines to the left.
        while (line.visibleEnd > start && isSpace(text[line.visibleEnd - 1]))
            --line.visibleEnd;
        for (std::size_t i = start; i < line.visibleEnd; ++i)
            line.width += advances[i];
        lines.push_back(line);
        if (wrapped)
            while (next < n && isSpace(text[next]))
                ++next;
        if (last || (wrapped && next >= n)) break;
        start = next;
    }
    return lines;
}

// Gathers quads by atlas page, in order of first use, so that a page's glyphs follow one another
// and can share a draw call.
struct RunSet {
    std::vector<TextLayout::Run> runs;
    bool outline = false;

    void add(Texture* page, const Quad& quad) {
        for (auto& run : runs)
            if (run.atlas == page) return run.quads.push_back(quad);
        runs.push_back({page, {quad}, outline});
    }
};

// Pixels in, design units out. At density 2, a pen at 10 with left 2 and width 8 gives x from 6 to
// 10. Positions run upward but atlas rows run downward, so the bottom corners take v1.
Quad glyphQuad(const Glyph& glyph, float x, float baseline, float density, Color color) {
    const float x0 = (x + glyph.left) / density, x1 = x0 + glyph.width / density;
    const float y1 = (baseline + glyph.top) / density, y0 = y1 - glyph.height / density;
    const float page = GlyphAtlas::kPageSize;
    const float u0 = glyph.x / page, u1 = (glyph.x + glyph.width) / page;
    const float v0 = glyph.y / page, v1 = (glyph.y + glyph.height) / page;
    return {Vertex{x0, y0, u0, v1, color}, Vertex{x1, y0, u1, v1, color}, Vertex{x0, y1, u0, v0, color},
            Vertex{x1, y1, u1, v0, color}};
}

/// The face, pixel size and outline radius (1/64 pixel) that glyphs of a style are rasterised at.
struct Rasterising {
    FT_Face face = nullptr;
    int pixelSize = 0;
    int outline = 0;
};

// With size 24, outline 2 and density 1.5, this gives 36 pixels and an outline of 3 pixels, or 192
// in 1/64 units.
Rasterising rasterisingOf(const TextStyle& style, float density) {
    const int pixelSize = std::clamp(static_cast<int>(std::lround(style.size * density)), 1, kLargestPixelSize);
    const int outline = style.outlineWidth > 0
                            ? static_cast<int>(std::lround(std::min(style.outlineWidth * density, kWidestOutline) * 64))
                            : 0;
    return {fontLibrary().face(style.font), pixelSize, outline};
}

// A tab takes the glyph, and so the width, of one space.
char32_t drawnAs(char32_t c) {
    return c == U'\t' ? U' ' : c;
}

} // namespace

// Malformed input never fails: a bad sequence becomes one replacement character, and the byte that
// broke it is decoded afresh. E4 41 gives the replacement and then A. A valid E2 82 AC gathers 2,
// 0x82 and finally 0x20AC.
std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0, lowest = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, lowest = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, lowest = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, lowest = 0x10000;
        std::size_t taken = 1;
        bool valid = length > 0;
        while (valid && taken < std::size_t(length)) {
            if (i + taken >= utf8.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = code << 6 | (next & 0x3F);
            ++taken;
        }
        // Refuses overlong forms, surrogates and values beyond Unicode. E0 80 80 decodes to 0,
        // below the 0x800 that three bytes must reach.
        if (valid && (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        out.push_back(valid ? code : kReplacement);
        i += taken;
    }
    return out;
}

void setTextDensity(float pixelsPerUnit) {
    if (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) g_density = pixelsPerUnit;
}

float textDensity() {
    return g_density;
}

// Has to choose the same face, size, outline and glyph index as layoutText, or the prepared glyphs
// are not the ones it looks up.
void prepareText(std::string_view utf8, const TextStyle& style) {
    const auto [face, pixelSize, outline] = rasterisingOf(style, g_density);
    if (!face) return;
    GlyphAtlas& atlas = glyphAtlas();
    for (const char32_t c : decodeUtf8(utf8)) {
        if (c == U'\n' || c == U'\r') continue;
        const std::uint32_t index = FT_Get_Char_Index(face, drawnAs(c));
        atlas.prepare(face, pixelSize, 0, index);
        if (outline > 0) atlas.prepare(face, pixelSize, outline, index);
    }
}

std::size_t rasterisePreparedGlyphs(std::size_t most) {
    return glyphAtlas().rasterisePrepared(most);
}

TextLayout layoutText(std::string_view utf8, const TextStyle& style) {
    TextLayout layout;
    const float density = g_density;
    const auto [face, pixelSize, outline] = rasterisingOf(style, density);
    // The metrics read below belong to the size set last on the face, so this must come first. A
    // missing face or a refused size gives an empty layout.
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return layout;
    const auto& metrics = face->size->metrics;
    // FreeType gives these in 1/64 pixel; the shift keeps whole pixels.
    const float ascender = static_cast<float>(metrics.ascender >> 6);
    const float lineHeight = static_cast<float>(metrics.height >> 6) / density;

    std::u32string text = decodeUtf8(utf8);
    std::erase(text, U'\r');
    GlyphAtlas& atlas = glyphAtlas();
    // Parallel to the text, with null for newlines. The pointers are used again after further
    // atlas lookups for outlines, so they rely on glyphs staying where they are.
    std::vector<const Glyph*> fills(text.size(), nullptr);
    std::vector<int> advances(text.size(), 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') continue;
        fills[i] = atlas.glyph(face, pixelSize, 0, FT_Get_Char_Index(face, drawnAs(text[i])));
        if (fills[i]) advances[i] = fills[i]->advance;
    }

    const int maxWidth = style.maxWidth > 0 ? static_cast<int>(std::floor(style.maxWidth * density)) : 0;
    const std::vector<Line> lines = breakLines(text, advances, maxWidth);
    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    // With a maximum width the box takes all of it, even if the lines are shorter, and alignment
    // works within that.
    const float boxWidth = style.maxWidth > 0 ? style.maxWidth : widest / density;
    const auto count = static_cast<float>(lines.size());
    // Spacing goes only between lines: three lines of 20 with spacing 4 make 68.
    layout.size = {boxWidth, count * lineHeight + (count - 1) * style.lineSpacing};

    // Kept apart so that all outlines are drawn before any fill; otherwise a glyph's outline would
    // cover the fill of its neighbour.
    RunSet outlines{.outline = true}, fillRuns;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // Pens stay on whole pixels, so that glyphs land on the pixel grid as they were rasterised.
        float pen = 0;
        const float room = boxWidth * density - float(line.width);
        if (style.align == HAlign::Centre) pen = std::floor(room / 2);
        if (style.align == HAlign::Right) pen = std::floor(room);
        // y runs upward, so the first line hangs from the full height and later ones step down.
        const float top = layout.size.height - float(l) * (lineHeight + style.lineSpacing);
        const float baseline = std::round(top * density - ascender);
        layout.lines.push_back({line.visibleEnd - line.begin, baseline / density, (pen + float(line.width)) / density});
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph* fill = fills[i];
            if (!fill) continue;
            if (outline > 0 && fill->width > 0) {
                if (const Glyph* stroke =
                        atlas.glyph(face, pixelSize, outline, FT_Get_Char_Index(face, drawnAs(text[i])));
                    stroke && stroke->page)
                    outlines.add(stroke->page, glyphQuad(*stroke, pen, baseline, density, style.outlineColor));
            }
            // A glyph without a page has nothing to draw but still moves the pen.
            if (fill->page) fillRuns.add(fill->page, glyphQuad(*fill, pen, baseline, density, style.color));
            pen += float(fill->advance);
        }
    }
    layout.lineCount = layout.lines.size();
    layout.runs = std::move(outlines.runs);
    for (auto& run : fillRuns.runs)
        layout.runs.push_back(std::move(run));
    return layout;
}

void TextLayout::draw(Renderer& renderer, const Transform& transform) const {
    for (const Run& run : runs) {
        // Each quad is copied, so the layout stays untransformed and can be drawn again elsewhere.
        for (Quad quad : run.quads) {
            for (Vertex& corner : quad) {
                const Vec2 p = transform.apply({corner.x, corner.y});
                corner.x = p.x;
                corner.y = p.y;
            }
            renderer.drawQuad(run.atlas, quad);
        }
    }
}

} // namespace engine
