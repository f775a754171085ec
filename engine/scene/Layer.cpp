/*
 * Sizes layers to the visible area at the time they are built and fills colour layers with one
 * quad.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Quads.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(director().visibleSize());
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    // `setColor` drops the alpha, so it is handed over here.
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const Color color = displayedVertexColor();
    if (color.a == 0) return;
    renderer.drawQuad(nullptr, makeQuad(nodeToWorld, Rect({0, 0}, getContentSize()), color), m_blend);
}

} // namespace engine
