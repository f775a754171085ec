#include "engine/ui/Text.h"

namespace engine::ui {

Ref<Text> Text::create(std::string_view text, std::string_view font, float size) {
    Ref<Text> label = create();
    TextStyle style;
    style.font = font;
    style.size = size;
    label->m_label->setStyle(style);
    label->setString(text);
    return label;
}

Text::Text() : m_label(TextNode::create()) {
    m_label->setAnchorPoint({0.5f, 0.5f});
    addChild(m_label, -1);
}

void Text::setString(std::string_view text) {
    m_label->setText(text);
    refreshSize();
}

void Text::setTextAreaSize(Size size) {
    m_label->setWrap(true);
    m_label->setDimensions(size);
    setContentSize(m_label->getContentSize());
}

void Text::refreshSize() {
    setNaturalSize(m_label->getContentSize());
    onSizeChanged();
}

void Text::onSizeChanged() {
    const Size size = getContentSize();
    // An explicit box holds the text; the text itself decides only where there is no box.
    if (!isIgnoreContentAdaptWithSize() && m_label->getDimensions() != size) m_label->setDimensions(size);
    m_label->setPosition(size.centre());
}

} // namespace engine::ui
