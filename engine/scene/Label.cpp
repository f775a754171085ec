/*
 * Lays text out once and keeps the result, so that drawing only has to move the stored quads to
 * world space and colour them. Setters that change the shape of the text store their value and run
 * `layout()`, which also sets the content size. Setters of colour or vertical alignment only
 * store, since `draw` reads those each time.
 */
#include "engine/scene/Label.h"

namespace engine {
namespace {

// Multiplies two channels as fractions of 255; the 127 rounds to the nearest value. 128 by 128 is
// (16384 + 127) / 255 = 64, and 255 leaves the other channel as it is.
std::uint8_t tint(std::uint8_t channel, std::uint8_t by) {
    return static_cast<std::uint8_t>((channel * by + 127) / 255);
}

} // namespace

Ref<Label> Label::createWithTTF(std::string_view text, std::string_view font, float size, Size dimensions,
                                HAlign hAlign, VAlign vAlign) {
    auto label = make<Label>();
    label->m_style.font = font;
    label->m_style.size = size;
    label->m_style.align = hAlign;
    label->m_vAlign = vAlign;
    label->m_dimensions = dimensions;
    // A negative width becomes 0, which stands for no wrapping.
    label->m_style.maxWidth = dimensions.width > 0 ? dimensions.width : 0;
    label->m_text = text;
    label->layout();
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::layout() {
    // An empty text lays nothing out, but dimensions still give it a box.
    m_layout = m_text.empty() ? TextLayout{} : layoutText(m_text, m_style);
    m_layoutDensity = textDensity();
    Size box = m_layout.size;
    if (m_dimensions.width > 0) box.width = m_dimensions.width;
    if (m_dimensions.height > 0) box.height = m_dimensions.height;
    setContentSize(box);
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void Label::setFont(std::string_view font) {
    m_style.font = font;
    layout();
}

void Label::setFontSize(float size) {
    m_style.size = size;
    layout();
}

// Colours are applied as the label draws, so that they need no new layout.
void Label::setTextColor(Color color) {
    m_style.color = color;
}

void Label::enableOutline(Color color, float width) {
    m_style.outlineColor = color;
    // Only the width affects the layout, so a mere change of colour ends here.
    if (width == m_style.outlineWidth) return;
    m_style.outlineWidth = width;
    layout();
}

void Label::disableOutline() {
    if (m_style.outlineWidth == 0) return;
    m_style.outlineWidth = 0;
    layout();
}

void Label::setMaxLineWidth(float width) {
    m_style.maxWidth = width;
    layout();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = {width, height};
    // Replaces a width given earlier to `setMaxLineWidth`; the later of the two calls wins.
    m_style.maxWidth = width > 0 ? width : 0;
    layout();
}

void Label::setAlignment(HAlign hAlign) {
    m_style.align = hAlign;
    layout();
}

void Label::setAlignment(HAlign hAlign, VAlign vAlign) {
    m_vAlign = vAlign;
    setAlignment(hAlign);
}

void Label::setVerticalAlignment(VAlign vAlign) {
    m_vAlign = vAlign;
}

void Label::setLineSpacing(float spacing) {
    m_style.lineSpacing = spacing;
    layout();
}

std::size_t Label::getLineCount() {
    return m_layout.lines.size();
}

void Label::draw(Renderer& renderer, const Transform& nodeToWorld) {
    // Glyphs are made for the window's density: a new density needs them again.
    if (m_layoutDensity != textDensity()) layout();
    if (m_layout.runs.empty()) return;
    float y = 0;
    // Height left over in the box. With a box of 100 and text 40 high it is 60, so Top lifts the
    // text by 60 and Middle by 30. Text taller than the box makes it negative: Top then still
    // lines up the upper edges, and the excess hangs out below.
    const float spare = getContentSize().height - m_layout.size.height;
    if (m_dimensions.height > 0) y = m_vAlign == VAlign::Top ? spare : m_vAlign == VAlign::Middle ? spare / 2 : 0;
    const Transform world = nodeToWorld * Transform{1, 0, 0, 1, 0, y};
    const Color by = displayedVertexColor();
    for (const auto& run : m_layout.runs) {
        const Color base = run.outline ? m_style.outlineColor : m_style.color;
        const Color color{tint(base.r, by.r), tint(base.g, by.g), tint(base.b, by.b), tint(base.a, by.a)};
        // A copy is transformed, so that the layout's quads stay in node space for the next frame.
        // The runs share one buffer to save allocations.
        m_scratch.assign(run.quads.begin(), run.quads.end());
        for (auto& quad : m_scratch) {
            for (auto& vertex : quad) {
                const Vec2 p = world.apply({vertex.x, vertex.y});
                vertex.x = p.x;
                vertex.y = p.y;
                vertex.color = color;
            }
        }
        renderer.drawQuads(run.atlas, m_scratch);
    }
}

} // namespace engine
