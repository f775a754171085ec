#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

/// Text in a font of the pack, with outline, wrapping and alignment. Its content size is the text's box, or the
/// dimensions when they are set, in which the text is aligned. The node's colour and opacity tint the text colour.
class Label : public Node {
public:
    static Ref<Label> createWithTTF(std::string_view text, std::string_view font, float size, Size dimensions = {},
                                    HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    static Ref<Label> createWithSystemFont(std::string_view text, std::string_view font, float size,
                                           Size dimensions = {}, HAlign hAlign = HAlign::Left,
                                           VAlign vAlign = VAlign::Top) {
        return createWithTTF(text, font, size, dimensions, hAlign, vAlign);
    }
    Label();

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    void setFont(std::string_view font);
    void setFontSize(float size);
    float getFontSize() const { return m_style.size; }
    void setTextColor(Color color);
    Color getTextColor() const { return m_style.color; }
    void enableOutline(Color color, float width = 1);
    void disableOutline();
    /// Zero means no wrapping.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_style.maxWidth; }
    /// A zero width or height follows the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return m_dimensions; }
    void setAlignment(HAlign hAlign);
    void setAlignment(HAlign hAlign, VAlign vAlign);
    void setHorizontalAlignment(HAlign hAlign) { setAlignment(hAlign); }
    void setVerticalAlignment(VAlign vAlign);
    HAlign getHorizontalAlignment() const { return m_style.align; }
    VAlign getVerticalAlignment() const { return m_vAlign; }
    void setLineSpacing(float spacing);
    std::size_t getLineCount();
    const TextStyle& getStyle() const { return m_style; }
    std::string describeText() const override { return m_text; }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    void layout();

    std::string m_text;
    TextStyle m_style;
    Size m_dimensions;
    VAlign m_vAlign = VAlign::Top;
    TextLayout m_layout;
    float m_layoutDensity = 0;
    std::vector<Quad> m_scratch;
};

} // namespace engine
