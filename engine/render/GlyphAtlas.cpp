/*
 * Rasterises glyphs with FreeType on first request, packs their coverage onto shared texture pages
 * and keeps the result, so that a repeat costs one map lookup. `glyph` does the whole job: it
 * looks up, rasterises, strokes if asked, has `place` find room and uploads the pixels. `prepare`
 * merely queues keys, and `rasterisePrepared` later feeds them to `glyph` a few at a time, which
 * spreads the cost.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Singleton.h"
#include "engine/render/Gl.h"

#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// Between glyphs, so that smooth sampling never reads a neighbour.
constexpr int kPadding = 1;

struct GlyphFree {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
struct StrokerFree {
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};

/// Coverage as white, premultiplied.
Image imageOf(const FT_Bitmap& bitmap) {
    Image image;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so `width` cannot step
        // from row to row.
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t coverage = row[x];
            std::uint8_t* pixel = image.pixels.data() + (std::size_t(y) * image.width + x) * 4;
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = coverage;
        }
    }
    return image;
}

} // namespace

// Tries the last page alone; room left on earlier ones is not used again. On a fresh page a 20x30
// glyph lands at (1, 1) and moves the pen to 21, so the next one starts at x 22 with column 21
// blank between them.
bool GlyphAtlas::place(int width, int height, Glyph& glyph) {
    const int w = width + kPadding, h = height + kPadding;
    // Checked before any page is made, so what passes fits a fresh page: a side of 1022 is
    // accepted, 1023 is not.
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    if (!m_pages.empty()) {
        Page& page = m_pages.back();
        if (page.penX + w + kPadding > kPageSize) {
            page.shelfY += page.shelfHeight;
            page.shelfHeight = 0;
            page.penX = 0;
        }
    }
    if (m_pages.empty() || m_pages.back().shelfY + h + kPadding > kPageSize) {
        Page page;
        page.texture = Texture::blank(kPageSize, kPageSize);
        m_pages.push_back(std::move(page));
    }
    Page& page = m_pages.back();
    glyph.page = page.texture;
    glyph.x = page.penX + kPadding;
    glyph.y = page.shelfY + kPadding;
    page.penX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

const Glyph* GlyphAtlas::glyph(FT_Face face, int pixelSize, int outline, std::uint32_t glyphIndex) {
    // Glyphs rasterised before this context have no pixels in it: they are made again.
    if (!m_pages.empty() && m_pages.front().texture->isResident() != (gl::currentContext() != nullptr)) {
        // The front page stands for all of them. The test above holds both when a context has come
        // and when it has gone. The queue stays as it is, since it holds keys and not pixels.
        for (Page& page : m_pages)
            m_retired.push_back(std::move(page.texture));
        m_pages.clear();
        m_glyphs.clear();
    }
    const auto key = std::make_tuple(face, pixelSize, outline, glyphIndex);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return &found->second;
    // FreeType keeps the size in the face, which several sizes share, so it is set again on each
    // miss.
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return nullptr;

    Glyph glyph;
    // FreeType counts in 1/64 pixel, and adding 32 rounds to the nearest: 650 gives 10, 672 (10.5
    // pixels) gives 11.
    glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    FT_Glyph raw = nullptr;
    if (FT_Get_Glyph(face->glyph, &raw) != 0) return nullptr;
    std::unique_ptr<FT_GlyphRec_, GlyphFree> owned(raw);
    if (outline > 0 && raw->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(face->glyph->library, &stroker) != 0) return nullptr;
        const std::unique_ptr<FT_StrokerRec_, StrokerFree> ownedStroker(stroker);
        FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border, filled: the outline lies under the fill and shows around it.
        if (FT_Glyph_StrokeBorder(&raw, stroker, false, true) != 0) return nullptr;
        // On success the call has already freed the old glyph and put the new one in `raw`.
        // Letting go first keeps `reset` from freeing the old one twice.
        owned.release();
        owned.reset(raw);
    }
    if (FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return nullptr;
    owned.release();
    owned.reset(raw);
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(raw);
    glyph.left = bitmap->left;
    glyph.top = bitmap->top;
    glyph.width = static_cast<int>(bitmap->bitmap.width);
    glyph.height = static_cast<int>(bitmap->bitmap.rows);
    // One too large for a page still advances the pen; it just shows nothing.
    if (glyph.width > 0 && glyph.height > 0 && place(glyph.width, glyph.height, glyph))
        glyph.page->update(glyph.x, glyph.y, imageOf(bitmap->bitmap));
    // Map entries do not move, so the pointer holds until a context change clears the map.
    // Failures above are not stored and are tried again at the next request.
    return &(m_glyphs[key] = glyph);
}

void GlyphAtlas::prepare(FT_Face face, int pixelSize, int outline, std::uint32_t glyphIndex) {
    const Key key{face, pixelSize, outline, glyphIndex};
    if (!face || m_glyphs.contains(key) || std::ranges::find(m_prepared, key) != m_prepared.end()) return;
    m_prepared.push_back(key);
}

std::size_t GlyphAtlas::rasterisePrepared(std::size_t most) {
    for (; most > 0 && !m_prepared.empty(); --most) {
        const auto [face, pixelSize, outline, glyphIndex] = m_prepared.front();
        // Taken off before the attempt, so a glyph that fails cannot block the queue.
        m_prepared.pop_front();
        glyph(face, pixelSize, outline, glyphIndex);
    }
    return m_prepared.size();
}

GlyphAtlas& glyphAtlas() {
    return singleton<GlyphAtlas>();
}

} // namespace engine
