#include "engine/ui/TextAtlas.h"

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
    m_startChar = startChar.empty() ? '0' : startChar.front();
    m_text.clear();
    setString(text);
}

void TextAtlas::setString(std::string_view text) {
    m_text = text;
    setNaturalSize({m_itemWidth * static_cast<float>(m_text.size()), m_itemHeight});
}

void TextAtlas::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (!m_picture || m_itemWidth <= 0 || m_itemHeight <= 0 || m_text.empty()) return;
    Texture* texture = m_picture->getTexture();
    const Rect strip = m_picture->getRect();
    const int columns = static_cast<int>(strip.width / m_itemWidth + 0.001f);
    const int rows = static_cast<int>(strip.height / m_itemHeight + 0.001f);
    if (columns <= 0 || rows <= 0) return;
    const Size whole = texture->size();
    const float texW = whole.width > 0 ? whole.width : 1, texH = whole.height > 0 ? whole.height : 1;
    const float cellW = m_itemWidth, cellH = m_itemHeight;
    const Color color = displayedVertexColor();

    m_quads.clear();
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const int index = static_cast<unsigned char>(m_text[i]) - static_cast<unsigned char>(m_startChar);
        if (index < 0 || index >= columns * rows) continue;
        const float u0 = (strip.x + static_cast<float>(index % columns) * cellW) / texW;
        const float v0 = (strip.y + static_cast<float>(index / columns) * cellH) / texH;
        const float u1 = u0 + cellW / texW, v1 = v0 + cellH / texH;
        const float x0 = m_itemWidth * static_cast<float>(i), x1 = x0 + m_itemWidth;
        const Vec2 bl = nodeToWorld.apply({x0, 0}), br = nodeToWorld.apply({x1, 0});
        const Vec2 tl = nodeToWorld.apply({x0, m_itemHeight}), tr = nodeToWorld.apply({x1, m_itemHeight});
        m_quads.push_back({Vertex{bl.x, bl.y, u0, v1, color}, Vertex{br.x, br.y, u1, v1, color},
                           Vertex{tl.x, tl.y, u0, v0, color}, Vertex{tr.x, tr.y, u1, v0, color}});
    }
    if (!m_quads.empty()) renderer.drawQuads(texture, m_quads);
}

} // namespace engine::ui
