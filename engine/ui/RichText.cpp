/*
 * Turns a list of elements into labels and sprites placed in lines. Changes to the elements, the
 * spacing or the width end in formatText, which empties m_holder, runs the elements in order
 * through addText and addImage to fill Line records, and hands those to place. Both append to the
 * last line and open a new one when the wrapping width would be passed. place then computes
 * positions and sets the widget's own size, with m_formatting raised so that onSizeChanged does
 * not take that size for a new wrapping width.
 */
#include "engine/ui/RichText.h"

#include "engine/scene/Label.h"
#include "engine/ui/Picture.h"

#include <algorithm>

namespace engine::ui {
namespace {

/// Pieces a line may break between: a run of ASCII letters and digits is one, a space is one, every other
/// character is one.
std::vector<std::string_view> tokens(std::string_view text) {
    // The views point into `text`, which must outlive them. "Hi, you\n" gives "Hi,", " ", "you"
    // and "\n".
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t j = i + 1;
        if (c < 0x80 && c != ' ' && c != '\n') {
            while (j < text.size() && static_cast<unsigned char>(text[j]) < 0x80 && text[j] != ' ' && text[j] != '\n')
                ++j;
        } else if (c >= 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so a three-byte one stays
            // whole.
            while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80)
                ++j;
        }
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

TextStyle styleOf(const RichElementText& element) {
    TextStyle style;
    style.font = element.getFont();
    style.size = element.getFontSize();
    style.color = element.getColor();
    style.outlineColor = element.getOutlineColor();
    style.outlineWidth = element.getOutlineWidth();
    return style;
}

float widthOf(std::string_view text, const TextStyle& style) {
    return text.empty() ? 0 : layoutText(text, style).size.width;
}

} // namespace

// The pieces sit under a holder of their own, so formatText can clear them without touching the
// widget's other children.
RichText::RichText() : m_holder(Node::create()) {
    m_holder->setCascadeOpacityEnabled(true);
    m_holder->setCascadeColorEnabled(true);
    setAnchorPoint({0.5f, 0.5f});
    addChild(m_holder);
}

void RichText::pushBackElement(RichElement* element) {
    insertElement(element, m_elements.size());
}

// An index past the end appends. Changing an element afterwards lays nothing out by itself; that
// takes a call to formatText.
void RichText::insertElement(RichElement* element, std::size_t index) {
    if (!element) return;
    index = std::min(index, m_elements.size());
    m_elements.insert(m_elements.begin() + static_cast<std::ptrdiff_t>(index), Ref<RichElement>(element));
    formatText();
}

void RichText::removeElement(std::size_t index) {
    if (index >= m_elements.size()) return;
    m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(index));
    formatText();
}

// Only the first match goes when an element was added twice.
void RichText::removeElement(RichElement* element) {
    const auto found = std::find(m_elements.begin(), m_elements.end(), Ref<RichElement>(element));
    if (found != m_elements.end()) removeElement(static_cast<std::size_t>(found - m_elements.begin()));
}

void RichText::removeAllElements() {
    m_elements.clear();
    formatText();
}

void RichText::setVerticalSpace(float space) {
    m_verticalSpace = space;
    formatText();
}

void RichText::setWrapWidth(float width) {
    m_wrapWidth = std::max(0.f, width);
    formatText();
}

void RichText::onSizeChanged() {
    // An explicit size is a wrapping width; the height is the lines'.
    if (m_formatting) return;
    // A width of zero turns wrapping off.
    m_wrapWidth = getContentSize().width;
    formatText();
}

void RichText::addText(const RichElementText& element, std::vector<Line>& lines) {
    const TextStyle style = styleOf(element);
    // Tokens gathered for one label. Their width joins the line's only in flush, so the wrap test
    // adds it separately.
    std::string piece;
    const auto flush = [&] {
        if (piece.empty()) return;
        Ref<Label> label = Label::createWithTTF(piece, style.font, style.size);
        label->setTextColor(element.getColor());
        if (style.outlineWidth > 0) label->enableOutline(style.outlineColor, style.outlineWidth);
        label->setOpacity(element.getOpacity());
        lines.back().width += label->getContentSize().width;
        lines.back().nodes.push_back(label);
        piece.clear();
    };
    for (std::string_view token : tokens(element.getText())) {
        if (token == "\n") {
            flush();
            lines.emplace_back();
            continue;
        }
        if (m_wrapWidth > 0) {
            const float used = lines.back().width;
            const std::string candidate = piece + std::string(token);
            // A token wider than the wrapping width is never split: with nothing before it on the
            // line, it stays and sticks out.
            const bool lineHasSomething = used > 0 || !piece.empty();
            // With a wrapping width of 100, 30 used and a candidate 80 wide, 110 is too much and
            // the line breaks before the token.
            if (lineHasSomething && used + widthOf(candidate, style) > m_wrapWidth) {
                // The space before a break is dropped with it.
                while (!piece.empty() && piece.back() == ' ')
                    piece.pop_back();
                flush();
                lines.emplace_back();
                // A space that breaks a line is not carried to the next.
                if (token == " ") continue;
            }
        }
        piece += token;
    }
    flush();
}

void RichText::addImage(const RichElementImage& element, std::vector<Line>& lines) {
    const Ref<SpriteFrame> picture = findPicture(element.getPicture());
    if (!picture) return;
    Ref<Scale9Sprite> sprite = Scale9Sprite::create(picture);
    sprite->setScale9Enabled(false);
    Size size = sprite->getContentSize();
    // Each side is overridden alone: a 64 by 64 picture given width 32 becomes 32 by 64.
    if (element.getWidth() > 0) size.width = element.getWidth();
    if (element.getHeight() > 0) size.height = element.getHeight();
    sprite->setContentSize(size);
    sprite->setColor(element.getColor());
    sprite->setOpacity(element.getOpacity());
    if (m_wrapWidth > 0 && lines.back().width > 0 && lines.back().width + size.width > m_wrapWidth)
        lines.emplace_back();
    lines.back().width += size.width;
    lines.back().nodes.push_back(sprite);
}

void RichText::place(std::vector<Line>& lines) {
    // Heights come first because y grows upward and the first line starts at the total. Heights 20
    // and 30 with a space of 5 make 55: the first line's bottom is at 35, the second's at 0.
    std::vector<float> heights;
    float total = 0, widest = 0;
    for (const Line& line : lines) {
        float height = 0;
        for (const Ref<Node>& node : line.nodes)
            height = std::max(height, node->getContentSize().height);
        heights.push_back(height);
        total += height;
        widest = std::max(widest, line.width);
    }
    // Without the check, size() - 1 would wrap around for an empty list.
    if (!lines.empty()) total += m_verticalSpace * static_cast<float>(lines.size() - 1);
    float top = total;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float bottom = top - heights[i];
        float x = 0;
        for (const Ref<Node>& node : lines[i].nodes) {
            node->setAnchorPoint({0, 0});
            node->setPosition(x, bottom);
            x += node->getContentSize().width;
            m_holder->addChild(node);
        }
        top = bottom - m_verticalSpace;
    }
    m_lineCount = lines.size();
    m_formatting = true;
    Node::setContentSize({m_wrapWidth > 0 ? m_wrapWidth : widest, total});
    m_formatting = false;
}

void RichText::formatText() {
    m_holder->removeAllChildren();
    // addText and addImage use lines.back(), so one line must exist from the start.
    std::vector<Line> lines(1);
    for (const Ref<RichElement>& element : m_elements) {
        switch (element->type()) {
        case RichElement::Type::Text: addText(static_cast<const RichElementText&>(*element), lines); break;
        case RichElement::Type::Image: addImage(static_cast<const RichElementImage&>(*element), lines); break;
        case RichElement::Type::NewLine: lines.emplace_back(); break;
        }
    }
    // With no piece and no line end the count is zero, not one.
    if (lines.size() == 1 && lines.front().nodes.empty()) lines.clear();
    place(lines);
}

} // namespace engine::ui
