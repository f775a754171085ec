/*
 * Draws a string by cutting one cell per byte out of a picture that holds a grid of characters.
 * `setProperty` fixes the picture, the cell size and the first character, `setString` sizes the
 * widget to the text, and `draw` builds the quads anew each time and sends them in one call.
 * Everything works on bytes, so a character that takes two bytes in UTF-8 fills two cells.
 */
#include "engine/ui/TextAtlas.h"

#include <algorithm>

namespace engine::ui {

Ref<TextAtlas> TextAtlas::create(std::string_view text, std::string_view picture, float itemWidth, float itemHeight,
                                 std::string_view startChar) {
    Ref<TextAtlas> atlas = create();
    atlas->setProperty(text, picture, itemWidth, itemHeight, startChar);
    return atlas;
}

void TextAtlas::setProperty(std::string_view text, std::string_view picture, float itemWidth, float itemHeight,
                            std::string_view startChar) {
    m_picture = findPicture(picture);
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    // Only the first byte counts. With '0', the character '7' is cell 7.
    m_startChar = startChar.empty() ? '0' : startChar.front();
    m_text.clear();
    // Comes last, because the widget's size is worked out from the cell size set above.
    setString(text);
}

void TextAtlas::setString(std::string_view text) {
    m_text = text;
    setNaturalSize({m_itemWidth * static_cast<float>(m_text.size()), m_itemHeight});
}

void TextAtlas::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (!m_picture || m_itemWidth <= 0 || m_itemHeight <= 0 || m_text.empty()) return;
    Texture* texture = m_picture->getTexture();
    // Cells are counted in the untrimmed strip; a trimmed one lacks some of their margins, which stay blank.
    const Rect trimmed = m_picture->getRect();
    const Size strip = m_picture->getOriginalSize();
    const Vec2 offset = m_picture->getOffset();
    // Where the untrimmed strip would start in the texture. A strip 100 wide, trimmed to 96 at x =
    // 50 with an offset of 1, starts at 50 - (2 + 1) = 47.
    const float left = trimmed.x - ((strip.width - trimmed.width) / 2 + offset.x);
    const float top = trimmed.y - ((strip.height - trimmed.height) / 2 - offset.y);
    // The small addition keeps a quotient such as 9.9999 from being cut down to 9 columns.
    const int columns = static_cast<int>(strip.width / m_itemWidth + 0.001f);
    const int rows = static_cast<int>(strip.height / m_itemHeight + 0.001f);
    if (columns <= 0 || rows <= 0) return;
    const Size whole = texture->size();
    const float texW = whole.width > 0 ? whole.width : 1, texH = whole.height > 0 ? whole.height : 1;
    const Color color = displayedVertexColor();

    m_quads.clear();
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        // Through `unsigned char`, since bytes above 127 would be negative where `char` is signed.
        const int index = static_cast<unsigned char>(m_text[i]) - static_cast<unsigned char>(m_startChar);
        // Skipping still leaves a gap, as positions come from `i` and not from the number of
        // quads.
        if (index < 0 || index >= columns * rows) continue;
        // The cell in the atlas (y down), cut to what the trimmed picture holds.
        const float cellX = left + static_cast<float>(index % columns) * m_itemWidth;
        const float cellY = top + static_cast<float>(index / columns) * m_itemHeight;
        const float ax0 = std::max(cellX, trimmed.x), ax1 = std::min(cellX + m_itemWidth, trimmed.right());
        const float ay0 = std::max(cellY, trimmed.y), ay1 = std::min(cellY + m_itemHeight, trimmed.top());
        if (ax1 <= ax0 || ay1 <= ay0) continue;
        // Shifts the quad by what was trimmed: if the cell starts at 47 and the picture at 50, a
        // 10 wide cell is drawn from 3 to 10.
        const float x0 = m_itemWidth * static_cast<float>(i) + (ax0 - cellX), x1 = x0 + (ax1 - ax0);
        // The texture's y runs down and the node's runs up, so the upper edge `ay0` becomes the
        // higher `y1`.
        const float y1 = m_itemHeight - (ay0 - cellY), y0 = m_itemHeight - (ay1 - cellY);
        const float u0 = ax0 / texW, u1 = ax1 / texW, v0 = ay0 / texH, v1 = ay1 / texH;
        const Vec2 bl = nodeToWorld.apply({x0, y0}), br = nodeToWorld.apply({x1, y0});
        const Vec2 tl = nodeToWorld.apply({x0, y1}), tr = nodeToWorld.apply({x1, y1});
        m_quads.push_back({Vertex{bl.x, bl.y, u0, v1, color}, Vertex{br.x, br.y, u1, v1, color},
                           Vertex{tl.x, tl.y, u0, v0, color}, Vertex{tr.x, tr.y, u1, v0, color}});
    }
    if (!m_quads.empty()) renderer.drawQuads(texture, m_quads);
}

} // namespace engine::ui
