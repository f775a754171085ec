#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    /// A family or alias of `fonts/fonts.json`, or a font file in the pack; an unknown one means the default font.
    std::string font;
    /// In design units.
    float size = 24;
    Color color = kWhite;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Zero means no wrapping; lines break at spaces, and anywhere between Chinese characters (but not before a
    /// closing mark such as "，"). A word longer than a line breaks where it must.
    float maxWidth = 0;
    HAlign align = HAlign::Left;
    /// Added between lines, in design units.
    float lineSpacing = 0;
};

/// Text laid out into glyph quads, with its origin at the lower left of its box. Glyphs are rasterised at the
/// window's pixel density, so text stays sharp at any window size. The box is `maxWidth` wide when that is set,
/// else as wide as the longest line, and as high as the lines; an outline may reach past it.
struct TextLayout {
    Size size;
    /// Quads of one atlas page each, outline quads before fill quads.
    struct Run {
        Texture* atlas = nullptr;
        std::vector<Quad> quads;
        /// Whether the quads are outline (in the outline colour) rather than fill (in the text colour).
        bool outline = false;
    };
    std::vector<Run> runs;
    /// From the top.
    struct Line {
        /// Characters on the line, the spaces at its end left out.
        std::size_t characters = 0;
        /// Of the baseline, in design units above the box's bottom.
        float baseline = 0;
        /// From the box's left edge to the line's end, in design units, alignment included.
        float width = 0;
    };
    std::vector<Line> lines;
    /// The same as `lines.size()`.
    std::size_t lineCount = 0;

    /// Draws the runs, moved by `transform`.
    void draw(Renderer& renderer, const Transform& transform = {}) const;
};

/// Lays out UTF-8 text; invalid bytes become a replacement glyph. Main thread only.
TextLayout layoutText(std::string_view utf8, const TextStyle& style);

/// Queues the glyphs that `utf8` needs in `style` and that are not rasterised yet, for a later layout of the text
/// to find them ready: the director rasterises a few of them each frame (`rasterisePreparedGlyphs`), so that a text
/// known ahead of time costs no frame much. The text's layout stays the same whether or not they are ready.
void prepareText(std::string_view utf8, const TextStyle& style);
/// Rasterises up to `most` queued glyphs, oldest first; gives how many remain queued.
std::size_t rasterisePreparedGlyphs(std::size_t most);

/// Glyph rasterisation follows the density: the host sets pixels per design unit when the window's size changes.
void setTextDensity(float pixelsPerUnit);
float textDensity();

/// Decodes UTF-8, each invalid or cut-off sequence giving one U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

} // namespace engine
