#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine::ui {

/// Text drawn by the widgets: laid out when it changes, aligned within its dimensions when they are set, and
/// coloured by its text colour times the node's displayed colour and opacity.
class TextNode : public Node {
public:
    static Ref<TextNode> create() { return make<TextNode>(); }
    static Ref<TextNode> create(std::string_view text, const TextStyle& style);

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }
    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return m_style; }
    void setFontName(std::string_view font);
    void setFontSize(float size);
    void setTextColor(Color color);
    void enableOutline(Color color, float width);
    void disableOutline() { enableOutline(m_style.outlineColor, 0); }
    void setHorizontalAlignment(HAlign align);
    void setVerticalAlignment(VAlign align);
    HAlign getHorizontalAlignment() const { return m_style.align; }
    VAlign getVerticalAlignment() const { return m_valign; }
    /// A zero width means one line as wide as the text; a non-zero one wraps within it. A zero height means as
    /// high as the text. The content size is the dimensions where they are set, else the text's own.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    /// Whether text wraps within a set width (the default) or stays on its lines, aligned in the box.
    void setWrap(bool wrap);
    bool isWrap() const { return m_wrap; }
    /// The size of the laid-out text itself.
    Size getTextSize() const { return m_layout.size; }

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    void relayout();

    std::string m_text;
    TextStyle m_style;
    VAlign m_valign = VAlign::Middle;
    bool m_wrap = true;
    Size m_dimensions;
    TextLayout m_layout;
    std::vector<Quad> m_scratch;
};

} // namespace engine::ui
