#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

/// A glyph as rasterised once: where it sits in the atlas and how it stands on the baseline, in pixels.
struct Glyph {
    Texture* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
    /// Of the fill, in pixels; outlines do not advance the pen.
    int advance = 0;
};

/// Glyphs packed in shelves onto pages of one texture each. Pages live as long as the atlas, so layouts may keep
/// pointers to them. Main thread only.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    /// `outline` is the stroke radius in 1/64 pixel; zero gives the fill. Null when the glyph does not rasterise.
    const Glyph* glyph(FT_Face face, int pixelSize, int outline, std::uint32_t glyphIndex);
    std::size_t pageCount() const { return m_pages.size(); }

    /// Queues a glyph for `rasterisePrepared`, unless the atlas has it or it is queued already.
    void prepare(FT_Face face, int pixelSize, int outline, std::uint32_t glyphIndex);
    /// Rasterises the first `most` queued glyphs; gives how many remain queued.
    std::size_t rasterisePrepared(std::size_t most);
    std::size_t preparedCount() const { return m_prepared.size(); }

private:
    using Key = std::tuple<FT_Face, int, int, std::uint32_t>;
    struct Page {
        Ref<Texture> texture;
        int shelfY = 0, shelfHeight = 0, penX = 0;
    };
    bool place(int width, int height, Glyph& glyph);

    /// Pages of a GL context that has gone, kept for the layouts that still point at them.
    std::vector<Ref<Texture>> m_retired;
    std::vector<Page> m_pages;
    std::map<Key, Glyph> m_glyphs;
    std::deque<Key> m_prepared;
};

GlyphAtlas& glyphAtlas();

} // namespace engine
