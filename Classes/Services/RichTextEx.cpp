/*
 * Shows marked-up text as a widget: the parsed pieces become elements, and the elements become
 * labels, sprites and other nodes laid out in lines inside one container. Changing the element
 * list only marks the layout as stale; the next visible draw, or a direct call to `formatText`,
 * rebuilds all of it. The rebuild first fills lines by width, then places them from the top down.
 * It also records which labels are links, and the touch listener that lives from `onEnter` to
 * `onExit` searches that record.
 */
#include "Classes/Services/RichTextEx.h"

#include "Classes/Services/RichMarkup.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Vec2 kShadowOffset{2, -2};

// Bytes 0x80 to 0xBF continue a character and are not counted, so the two bytes C3 A9 are one
// character.
bool isUtf8Lead(unsigned char byte) {
    return byte < 0x80 || (byte >= 0xC0 && byte <= 0xFD);
}

std::size_t utf8Length(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return isUtf8Lead(static_cast<unsigned char>(c)); }));
}

/// The byte offset of character `index`, or the text's length.
std::size_t utf8Offset(std::string_view text, std::size_t index) {
    // In a text of a one-byte, a two-byte and a one-byte character, index 2 gives byte offset 3.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isUtf8Lead(static_cast<unsigned char>(text[i]))) continue;
        if (seen++ == index) return i;
    }
    return text.size();
}

engine::Ref<RichElementEx> elementOf(const markup::Piece& piece, float boxWidth) {
    // The spacer is as wide as the box, so after other content it cannot fit and opens a line of
    // its own, which it then fills. The text that follows has to start yet another line. The
    // spacer's line is only 1 high, so a break adds little height.
    if (piece.kind == markup::PieceKind::LineBreak) {
        const auto spacer = engine::Node::create();
        spacer->setContentSize({boxWidth, 1});
        return RichElementCustomNodeEx::create(spacer);
    }
    if (piece.kind == markup::PieceKind::Image)
        return RichElementCustomNodeEx::create(engine::Sprite::create(piece.text));
    const markup::Style& style = piece.style;
    auto text = RichElementTextEx::create(piece.text, style.font, style.fontSize);
    if (style.outlineSize > 0) {
        text->setOutLine(style.outlineSize);
        text->setOutLineColor(style.outlineColor);
    }
    text->setShadow(style.shadow);
    // Without a link the callback stays empty, and the run takes no touches.
    if (!style.link.empty()) text->setLinkUrl(style.link);
    text->setTextColor(style.textColor);
    if (style.underline) {
        text->setUnderLineSize(RichTextEx::kUnderlineSize);
        text->setUnderLineColor(style.underlineColor.a != 0 ? style.underlineColor : style.textColor);
    }
    return text;
}

} // namespace

// --- elements ---

engine::Ref<RichElementTextEx> RichElementTextEx::create(std::string_view text, std::string_view fontName,
                                                         float fontSize) {
    auto element = engine::make<RichElementTextEx>();
    element->m_text = text;
    element->m_fontName = fontName;
    element->m_fontSize = fontSize;
    return element;
}

void RichElementTextEx::setLinkUrl(std::string_view url) {
    m_link = url;
    // The callback does nothing, but it must be set: `addRenderer` registers a run for touches
    // only when it has one. The URL doubles as the element's tag, which is what the callback
    // receives.
    setTouchCallBack(&RichElementTextEx::linkCallback, url);
}

void RichElementTextEx::setTouchCallBack(TouchCallBack callback, std::string_view tag) {
    m_callback = std::move(callback);
    setTag(tag);
}

engine::Ref<RichElementImageEx> RichElementImageEx::create(std::string_view file) {
    auto element = engine::make<RichElementImageEx>();
    element->m_file = file;
    return element;
}

engine::Ref<RichElementCustomNodeEx> RichElementCustomNodeEx::create(engine::Node* node) {
    auto element = engine::make<RichElementCustomNodeEx>();
    // The element holds a reference, so the node outlives the emptying of the container and can be
    // placed again in the next layout.
    element->m_node = node;
    return element;
}

// --- the widget ---

engine::Ref<RichTextEx> RichTextEx::create() {
    return engine::make<RichTextEx>();
}

engine::Ref<RichTextEx> RichTextEx::create(std::string_view text, std::string_view fontName, float fontSize,
                                           engine::Size box) {
    auto widget = create();
    widget->m_box = box;
    widget->setContentSize(box);
    // The box must be known by now, because line breaks take its width.
    for (const markup::Piece& piece : markup::parse(text, fontName, fontSize))
        widget->pushBackElement(elementOf(piece, box.width));
    return widget;
}

RichTextEx::RichTextEx() : m_container(engine::Node::create()) {
    m_container->setAnchorPoint({0.5f, 0.5f});
    addChild(m_container);
}

RichTextEx::~RichTextEx() = default;

void RichTextEx::pushBackElement(RichElementEx* element) {
    if (!element) return;
    m_elements.emplace_back(element);
    m_layoutNeeded = true;
}

// An index past the end appends.
void RichTextEx::insertElement(RichElementEx* element, std::size_t index) {
    if (!element) return;
    m_elements.insert(m_elements.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_elements.size())),
                      engine::Ref<RichElementEx>(element));
    m_layoutNeeded = true;
}

void RichTextEx::removeElement(std::size_t index) {
    if (index >= m_elements.size()) return;
    m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(index));
    m_layoutNeeded = true;
}

void RichTextEx::removeElement(RichElementEx* element) {
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [element](const auto& listed) { return listed.get() == element; });
    if (found == m_elements.end()) return;
    m_elements.erase(found);
    m_layoutNeeded = true;
}

void RichTextEx::setVerticalSpace(float space) {
    m_verticalSpace = space;
    m_layoutNeeded = true;
}

void RichTextEx::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    // Runs before the base class draws, so that the new children appear in the same frame. A
    // hidden widget puts the work off until it is shown.
    if (isVisible()) formatText();
    Widget::visit(renderer, parentToWorld);
}

void RichTextEx::formatText() {
    // Only adding or removing elements and setting the line space mark the layout as stale. A
    // setter called on an element already in the list shows no effect until one of those happens.
    if (!m_layoutNeeded) return;
    m_container->removeAllChildren();
    // The links and underlines are tied to the old renderers by raw pointer, so they must go
    // together with them.
    m_links.clear();
    m_underlines.clear();
    // There must be at least one line, since the layout steps write to the last one without
    // checking.
    m_lines.assign(1, Line{});
    m_leftSpace = m_box.width;
    for (const auto& element : m_elements) {
        switch (element->getType()) {
        case RichElementEx::Type::Text: layoutText(static_cast<const RichElementTextEx&>(*element)); break;
        case RichElementEx::Type::Image: {
            const auto& image = static_cast<const RichElementImageEx&>(*element);
            const auto sprite = engine::Sprite::create(image.getFile());
            sprite->setColor(image.getColor());
            sprite->setOpacity(image.getOpacity());
            addCustomNode(sprite);
            break;
        }
        case RichElementEx::Type::CustomNode:
            addCustomNode(static_cast<const RichElementCustomNodeEx&>(*element).getCustomNode());
            break;
        }
    }
    placeLines();
    // The container owns the placed renderers from here on.
    m_lines.clear();
    // The box rules: a content size set from outside is overwritten here.
    setContentSize(m_box);
    m_container->setContentSize(m_box);
    m_container->setPosition(m_box.width / 2, m_box.height / 2);
    m_layoutNeeded = false;
}

engine::Ref<engine::Node> RichTextEx::makeLabel(const RichElementTextEx& element, std::string_view text) const {
    auto label = engine::Label::createWithTTF(text, element.getFontName(), element.getFontSize());
    if (element.getOutLine() > 0)
        label->enableOutline(element.getOutLineColor(), static_cast<float>(element.getOutLine()));
    label->setTextColor(element.getTextColor());
    label->setColor(element.getColor());
    label->setOpacity(element.getOpacity());
    if (element.getShadow()) {
        // The shadow is a second, black label with the same text. As a child of the first it moves
        // with it when the line is placed.
        auto shadow = engine::Label::createWithTTF(text, element.getFontName(), element.getFontSize());
        shadow->setTextColor(engine::kBlack);
        shadow->setAnchorPoint({0, 0});
        shadow->setPosition(kShadowOffset);
        label->addChild(shadow, -1);
    }
    return label;
}

// Puts a run on the current line if it fits, and otherwise cuts off a part by estimate and goes on
// with the rest on a new line. With 100 left and ten characters 150 wide, the overflow is 50, the
// share 0.67, and six characters stay. The other four are measured afresh.
void RichTextEx::layoutText(const RichElementTextEx& element) {
    std::string rest = element.getText();
    while (!rest.empty()) {
        engine::Ref<engine::Node> label = makeLabel(element, rest);
        const float width = label->getContentSize().width;
        m_leftSpace -= width;
        if (m_leftSpace >= 0) {
            addRenderer(label, &element);
            return;
        }
        const std::size_t count = utf8Length(rest);
        const float overflow = -m_leftSpace;
        // This equals the room left before this run divided by the run's width, as if all
        // characters were equally wide. It is negative when a node wider than the box came before,
        // hence the floor of 0 below.
        const float share = width > 0 ? 1 - overflow / width : 0;
        std::size_t keep = static_cast<std::size_t>(std::max(0.0f, std::trunc(static_cast<float>(count) * share)));
        // A fresh line takes at least one character, or a run wider than the box would never end.
        if (keep == 0 && m_lines.back().renderers.empty()) keep = 1;
        keep = std::min(keep, count);
        // With nothing to keep, the whole rest moves to the next line.
        if (keep > 0) {
            // The cut is turned into a byte offset at a character's first byte, so no multi-byte
            // character is split.
            const std::size_t cut = utf8Offset(rest, keep);
            addRenderer(makeLabel(element, std::string_view(rest).substr(0, cut)), &element);
            rest.erase(0, cut);
        }
        newLine();
    }
}

void RichTextEx::addRenderer(engine::Ref<engine::Node> renderer, const RichElementTextEx* source) {
    if (source && source->getUnderLineSize() > 0) {
        const engine::Color colour =
            source->getUnderLineColor().a != 0 ? source->getUnderLineColor() : source->getTextColor();
        // A run broken over several lines comes through here once for each part, so each part gets
        // a bar of its own width and, below, its own link entry.
        auto bar = engine::LayerColor::create(colour, renderer->getContentSize().width,
                                              static_cast<float>(source->getUnderLineSize()));
        m_underlines[renderer.get()] = bar;
    }
    if (source && source->getTouchCallBack())
        m_links.push_back({renderer.get(), source->getTouchCallBack(), source->getTag()});
    m_lines.back().renderers.push_back(std::move(renderer));
}

void RichTextEx::addCustomNode(engine::Node* node) {
    if (!node) return;
    const float width = node->getContentSize().width;
    m_leftSpace -= width;
    // A node that does not fit gets one new line and is placed there even if it is wider than the
    // box. The space left is then negative, which sends whatever follows to another line.
    if (m_leftSpace < 0) {
        newLine();
        m_leftSpace -= width;
    }
    m_lines.back().renderers.emplace_back(node);
}

void RichTextEx::newLine() {
    m_lines.emplace_back();
    m_leftSpace = m_box.width;
}

void RichTextEx::placeLines() {
    float y = m_box.height;
    for (const Line& line : m_lines) {
        float height = 0;
        for (const auto& renderer : line.renderers)
            height = std::max(height, renderer->getContentSize().height);
        y -= height + m_verticalSpace;
        float x = 0;
        for (const auto& renderer : line.renderers) {
            // With the anchor in the lower left corner, renderers of different heights on a line
            // share the same bottom edge.
            renderer->setAnchorPoint({0, 0});
            renderer->setPosition(x, y);
            m_container->addChild(renderer, 1);
            if (const auto bar = m_underlines.find(renderer.get()); bar != m_underlines.end()) {
                bar->second->setPosition(x, y - kUnderlineOffset);
                // The lower z-order keeps the bar behind the text, which is added at 1.
                m_container->addChild(bar->second, 0);
            }
            x += renderer->getContentSize().width;
        }
    }
}

const RichTextEx::Link* RichTextEx::linkAt(engine::Vec2 world) const {
    for (const Link& link : m_links) {
        const engine::Node* parent = link.renderer->getParent();
        if (!parent) continue;
        // A bounding box is given in the parent's space, so the touch point is converted to that
        // space first. Where links overlap, the earlier one wins.
        if (link.renderer->getBoundingBox().contains(parent->convertToNodeSpace(world))) return &link;
    }
    return nullptr;
}

void RichTextEx::onEnter() {
    Widget::onEnter();
    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(true);
    // Touches that miss every link are declined here, so they are left to other listeners.
    m_listener->onTouchBegan = [this](const engine::Touch& touch) { return linkAt(touch.location) != nullptr; };
    m_listener->onTouchEnded = [this](const engine::Touch& touch) {
        // The link is looked up again where the finger lifts: sliding off all links cancels the
        // touch, and sliding onto another link calls that one.
        if (const Link* link = linkAt(touch.location)) {
            // Copied: the callback may change the text and with it the link table.
            const auto callback = link->callback;
            const std::string url = link->url;
            callback(url);
        }
    };
    // The priority is read only here, so a change made while the widget is on a scene counts from
    // the next time it enters.
    engine::eventDispatcher().addListener(m_listener, *this, m_touchPriority);
}

void RichTextEx::onExit() {
    // The handlers hold a plain pointer to this widget, so the listener must not stay registered
    // after it leaves the scene.
    if (m_listener) engine::eventDispatcher().removeListener(m_listener.get());
    m_listener = nullptr;
    Widget::onExit();
}
