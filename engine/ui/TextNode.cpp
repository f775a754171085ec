/*
 * Turns a string and a style into glyph quads and draws them inside a box. Setters that affect the
 * layout store their value and rebuild it at once through relayout, which also sets the content
 * size; draw then only shifts, transforms and tints copies of the finished quads.
 */
#include "engine/ui/TextNode.h"

namespace engine::ui {
namespace {

// Rounds to the nearest step, and 255 leaves the other value unchanged: 100 times 127 gives 12827
// / 255 = 50, where plain truncation would give 49.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

Ref<TextNode> TextNode::create(std::string_view text, const TextStyle& style) {
    Ref<TextNode> node = create();
    node->m_text = text;
    node->setStyle(style);
    return node;
}

void TextNode::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void TextNode::setStyle(const TextStyle& style) {
    m_style = style;
    relayout();
}

void TextNode::setFontName(std::string_view font) {
    m_style.font = font;
    relayout();
}

void TextNode::setFontSize(float size) {
    m_style.size = size;
    relayout();
}

void TextNode::setTextColor(Color color) {
    m_style.color = color;
    relayout();
}

void TextNode::enableOutline(Color color, float width) {
    m_style.outlineColor = color;
    m_style.outlineWidth = width;
    relayout();
}

void TextNode::setHorizontalAlignment(HAlign align) {
    m_style.align = align;
    relayout();
}

void TextNode::setVerticalAlignment(VAlign align) {
    // No relayout is needed, as the value is applied in draw.
    m_valign = align;
}

void TextNode::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    relayout();
}

void TextNode::setWrap(bool wrap) {
    m_wrap = wrap;
    relayout();
}

void TextNode::relayout() {
    TextStyle style = m_style;
    // Zero sets no width limit; with wrapping off, the set width still sizes the box below.
    style.maxWidth = m_wrap ? m_dimensions.width : 0;
    m_layout = m_text.empty() ? TextLayout{} : layoutText(m_text, style);
    // Each axis falls back on its own: dimensions 200 by 0 with text 120 by 30 give 200 by 30.
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : m_layout.size.width,
                    m_dimensions.height > 0 ? m_dimensions.height : m_layout.size.height});
}

void TextNode::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (m_layout.runs.empty()) return;
    const Size box = getContentSize();
    const Size text = m_layout.size;
    float dx = 0;
    if (text.width < box.width) {
        if (m_style.align == HAlign::Centre) dx = (box.width - text.width) / 2;
        else if (m_style.align == HAlign::Right) dx = box.width - text.width;
    }
    float dy = 0;
    // Taller text gets a negative offset: centring 50 in 30 gives -10, spilling equally both ways.
    if (m_valign == VAlign::Top) dy = box.height - text.height;
    else if (m_valign == VAlign::Middle) dy = (box.height - text.height) / 2;
    const Transform place = nodeToWorld * Transform{1, 0, 0, 1, dx, dy};
    const Color tint = displayedVertexColor();

    for (const TextLayout::Run& run : m_layout.runs) {
        // Work on a copy, since the layout outlives the frame and changing it in place would move
        // and tint it again on every draw.
        m_scratch.assign(run.quads.begin(), run.quads.end());
        for (Quad& quad : m_scratch) {
            for (Vertex& vertex : quad) {
                const Vec2 p = place.apply({vertex.x, vertex.y});
                vertex.x = p.x;
                vertex.y = p.y;
                vertex.color = {multiply(vertex.color.r, tint.r), multiply(vertex.color.g, tint.g),
                                multiply(vertex.color.b, tint.b), multiply(vertex.color.a, tint.a)};
            }
        }
        renderer.drawQuads(run.atlas, m_scratch);
    }
}

} // namespace engine::ui
