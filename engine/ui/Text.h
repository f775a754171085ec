#pragma once

#include "engine/ui/TextNode.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A text as a widget. Without a size it is as large as its text, on one line; with one (`setTextAreaSize`, or a
/// layout's size with wrapping) it wraps within the width and aligns within the box. It takes touches only when
/// told to.
class Text : public Widget {
public:
    static Ref<Text> create() { return make<Text>(); }
    static Ref<Text> create(std::string_view text, std::string_view font, float size);
    Text();

    void setString(std::string_view text);
    const std::string& getString() const { return m_label->getText(); }
    void setFontName(std::string_view font) { m_label->setFontName(font); refreshSize(); }
    const std::string& getFontName() const { return m_label->getStyle().font; }
    void setFontSize(float size) { m_label->setFontSize(size); refreshSize(); }
    float getFontSize() const { return m_label->getStyle().size; }
    void setTextColor(Color color) { m_label->setTextColor(color); }
    Color getTextColor() const { return m_label->getStyle().color; }
    void enableOutline(Color color, float width) { m_label->enableOutline(color, width); refreshSize(); }
    void disableEffect() { m_label->disableOutline(); refreshSize(); }
    void setTextHorizontalAlignment(HAlign align) { m_label->setHorizontalAlignment(align); }
    void setTextVerticalAlignment(VAlign align) { m_label->setVerticalAlignment(align); }
    /// With a set size, whether the text wraps within its width (the default) or keeps to its lines.
    void setWrap(bool wrap) { m_label->setWrap(wrap); }
    /// Wraps within the area's width; a zero height grows with the text.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return m_label->getDimensions(); }
    /// The laid-out text's own size.
    Size getAutoRenderSize() const { return m_label->getTextSize(); }
    TextNode* getVirtualRenderer() const { return m_label; }

protected:
    void onSizeChanged() override;

private:
    void refreshSize();

    Ref<TextNode> m_label;
};

} // namespace engine::ui
