/*
 * Draws a container's optional colour and picture backgrounds and can clip its children to its
 * box. The colour is a quad made in `draw`; the picture is a child sprite, created on first use
 * and refitted on each size change. With clipping on, `visit` wraps the children in a clip
 * rectangle.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ClippingNode.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

Layout::Layout() {
    setAnchorPoint({0, 0});
}

void Layout::setBackGroundColor(Color color) {
    m_backgroundColor = color;
}

void Layout::setBackGroundColorOpacity(std::uint8_t opacity) {
    m_backgroundOpacity = opacity;
}

void Layout::setBackGroundImage(std::string_view picture) {
    if (picture.empty()) {
        if (m_backgroundImage) removeChild(m_backgroundImage);
        m_backgroundImage = nullptr;
        return;
    }
    // A later picture reuses the sprite, which keeps its place below the other children.
    if (!m_backgroundImage) {
        m_backgroundImage = Scale9Sprite::create();
        m_backgroundImage->setScale9Enabled(false);
        m_backgroundImage->setAnchorPoint({0.5f, 0.5f});
        // Below every child, whatever its z.
        addChild(m_backgroundImage, std::numeric_limits<int>::min());
    }
    showPicture(*m_backgroundImage, findPicture(picture), false);
    // A sprite made just now has missed earlier size changes, so it is fitted here.
    onSizeChanged();
}

// Without a picture the setting is dropped, not remembered, so load the picture first.
void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    if (m_backgroundImage) m_backgroundImage->setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(Insets insets) {
    if (m_backgroundImage) m_backgroundImage->setInsets(insets);
}

void Layout::onSizeChanged() {
    if (!m_backgroundImage) return;
    const Size size = getContentSize();
    m_backgroundImage->setContentSize(size);
    m_backgroundImage->setPosition(size.centre());
}

void Layout::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_clipping) return Widget::visit(renderer, parentToWorld);
    // Leaves before the push, so each clip rectangle pushed is also popped.
    if (!isVisible()) return;
    const Transform nodeToWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClipRect(worldBounds(nodeToWorld, Rect({0, 0}, getContentSize())));
    visitChildren(renderer, nodeToWorld);
    renderer.popClipRect();
}

void Layout::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (m_backgroundOpacity == 0) return;
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Color tint = displayedVertexColor();
    // Multiplies two channels as fractions of 255, rounded: 128 and 128 give 16511 / 255, so 64.
    // An opacity of 255 thus leaves the tint's alpha unchanged.
    const auto channel = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    const Color color{channel(m_backgroundColor.r, tint.r), channel(m_backgroundColor.g, tint.g),
                      channel(m_backgroundColor.b, tint.b), channel(m_backgroundOpacity, tint.a)};
    // Each corner is transformed on its own, so the quad follows a rotated or skewed layout.
    const Vec2 bl = nodeToWorld.apply({0, 0}), br = nodeToWorld.apply({size.width, 0});
    const Vec2 tl = nodeToWorld.apply({0, size.height}), tr = nodeToWorld.apply({size.width, size.height});
    renderer.drawQuad(nullptr, {Vertex{bl.x, bl.y, 0, 1, color}, Vertex{br.x, br.y, 1, 1, color},
                                Vertex{tl.x, tl.y, 0, 0, color}, Vertex{tr.x, tr.y, 1, 0, color}});
}

} // namespace engine::ui
