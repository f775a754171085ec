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
    /// A font file in the pack, or a family name; an unknown one means the default font.
    std::string font;
    /// In design units.
    float size = 24;
    Color color = kWhite;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// Zero means no wrapping; lines break at spaces, and anywhere between Chinese characters.
    float maxWidth = 0;
    HAlign align = HAlign::Left;
    float lineSpacing = 0;
};

/// Text laid out into glyph quads, with its origin at the lower left of its box. Glyphs are rasterised at the
/// window's pixel density, so text stays sharp at any window size.
struct TextLayout {
    Size size;
    /// Quads of one atlas page each, outline quads before fill quads.
    struct Run {
        Texture* atlas = nullptr;
        std::vector<Quad> quads;
    };
    std::vector<Run> runs;
};

/// Lays out UTF-8 text; invalid bytes become a replacement glyph. Main thread only.
TextLayout layoutText(std::string_view utf8, const TextStyle& style);

/// Glyph rasterisation follows the density: the host sets pixels per design unit when the window's size changes.
void setTextDensity(float pixelsPerUnit);

} // namespace engine
