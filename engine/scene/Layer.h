#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the visible area, placed by its lower-left corner whatever its anchor.
class Layer : public Node {
public:
    static Ref<Layer> create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with a colour; the colour's alpha is its opacity.
class LayerColor : public Layer {
public:
    static Ref<LayerColor> create(Color color = {0, 0, 0, 0}) { return make<LayerColor>(color); }
    static Ref<LayerColor> create(Color color, float width, float height) {
        auto layer = make<LayerColor>(color);
        layer->setContentSize({width, height});
        return layer;
    }
    explicit LayerColor(Color color);

    void setBlend(Blend blend) { m_blend = blend; }
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    Blend m_blend = Blend::Normal;
};

} // namespace engine
