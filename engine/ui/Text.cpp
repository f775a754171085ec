/*
 * Wraps a `Label` in a widget and keeps the label's box, alignment and position in line with the
 * widget's size. Setters that can affect the layout change the label or a flag and then call
 * `placeLabel`, which does all the arranging. The size flows either way: from the text to the
 * widget when it adapts to its content, or from the widget to the label when it has a box.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Ref<Text> Text::create(std::string_view text, std::string_view font, float size) {
    Ref<Text> label = create();
    // Font and size go straight to the label, so that the text is laid out once, in `setString`,
    // with both in place.
    label->m_label->setFont(font);
    label->m_label->setFontSize(size);
    label->setString(text);
    return label;
}

Text::Text() : m_label(make<Label>()) {
    addChild(m_label, -1);
    placeLabel();
}

void Text::setString(std::string_view text) {
    m_label->setString(text);
    placeLabel();
}

void Text::setFontName(std::string_view font) {
    m_label->setFont(font);
    placeLabel();
}

void Text::setFontSize(float size) {
    m_label->setFontSize(size);
    placeLabel();
}

void Text::enableOutline(Color color, float width) {
    m_label->enableOutline(color, width);
    placeLabel();
}

void Text::disableEffect() {
    m_label->disableOutline();
    placeLabel();
}

void Text::setTextHorizontalAlignment(HAlign align) {
    m_hAlign = align;
    placeLabel();
}

void Text::setTextVerticalAlignment(VAlign align) {
    m_vAlign = align;
    placeLabel();
}

void Text::setWrap(bool wrap) {
    m_wrap = wrap;
    placeLabel();
}

void Text::setTextAreaSize(Size size) {
    m_wrap = true;
    // Both flags are set before the size, because the size change leads to `placeLabel`, which
    // reads them.
    m_growHeight = size.height <= 0;
    setContentSize(size);
}

Size Text::getAutoRenderSize() const {
    return m_label->getContentSize();
}

void Text::onSizeChanged() {
    placeLabel();
}

void Text::placeLabel() {
    const bool boxed = !isIgnoreContentAdaptWithSize();
    if (boxed && m_wrap) {
        // The label wraps and aligns within the box itself.
        m_label->setDimensions(getContentSize().width, m_growHeight ? 0 : getContentSize().height);
        m_label->setAlignment(m_hAlign, m_vAlign);
        // The width stays as given and only the height follows the wrapped text. Naming `Node`
        // calls its version directly, past any override in between.
        if (m_growHeight) Node::setContentSize({getContentSize().width, m_label->getContentSize().height});
    } else {
        m_label->setDimensions(0, 0);
        m_label->setAlignment(m_hAlign, m_vAlign);
        if (!boxed) setNaturalSize(m_label->getContentSize());
    }
    // Anchored at the side it keeps to, so that a line in a larger box sits where the alignment says.
    const Size box = getContentSize();
    const float ax = m_hAlign == HAlign::Left ? 0 : m_hAlign == HAlign::Centre ? 0.5f : 1;
    const float ay = m_vAlign == VAlign::Bottom ? 0 : m_vAlign == VAlign::Middle ? 0.5f : 1;
    m_label->setAnchorPoint({ax, ay});
    m_label->setPosition(box.width * ax, box.height * ay);
}

} // namespace engine::ui
