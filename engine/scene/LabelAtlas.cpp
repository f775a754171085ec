/*
 * Draws a string by cutting one cell per byte out of a grid texture, with the quads rebuilt from
 * the stored text at every `draw`.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/render/Texture.h"
#include "engine/scene/Quads.h"

namespace engine {

Ref<LabelAtlas> LabelAtlas::create(std::string_view text, std::string_view charMap, float itemWidth, float itemHeight,
                                   char startChar) {
    auto label = make<LabelAtlas>();
    label->m_texture = textures().load(charMap);
    label->m_charMap = charMap;
    label->m_itemWidth = std::max(itemWidth, 0.0f);
    label->m_itemHeight = std::max(itemHeight, 0.0f);
    // Unsigned, as in `draw`, so that bytes above 127 count upwards from the start instead of
    // turning negative.
    label->m_start = static_cast<unsigned char>(startChar);
    // Comes after the item sizes, from which it computes the content size.
    label->setString(text);
    return label;
}

LabelAtlas::LabelAtlas() {
    setAnchorPoint({0, 0});
}

void LabelAtlas::setString(std::string_view text) {
    m_text = text;
    setContentSize({m_itemWidth * static_cast<float>(text.size()), m_itemHeight});
}

void LabelAtlas::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (!m_texture || m_itemWidth <= 0 || m_itemHeight <= 0) return;
    const Size size = m_texture->size();
    // The small addend keeps a quotient such as 9.9999 from being cut to 9 columns.
    const int columns = static_cast<int>(size.width / m_itemWidth + 1e-3f);
    const int rows = static_cast<int>(size.height / m_itemHeight + 1e-3f);
    if (columns <= 0 || rows <= 0) return;
    const Color color = displayedVertexColor();
    m_quads.clear();
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        // With '0' as the start, '7' has index 7; in a grid of 4 columns that is column 3 of row
        // 1, both counted from 0.
        const int index = static_cast<unsigned char>(m_text[i]) - m_start;
        if (index < 0 || index >= columns * rows) continue;
        const float u = static_cast<float>(index % columns) * m_itemWidth / size.width;
        const float v = static_cast<float>(index / columns) * m_itemHeight / size.height;
        m_quads.push_back(makeQuad(nodeToWorld, {m_itemWidth * static_cast<float>(i), 0, m_itemWidth, m_itemHeight},
                                   color, {u, v, m_itemWidth / size.width, m_itemHeight / size.height}));
    }
    renderer.drawQuads(m_texture, m_quads);
}

} // namespace engine
