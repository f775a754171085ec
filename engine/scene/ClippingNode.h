#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// Draws its children clipped, either to a rectangle of its own space or to the pixels that a stencil node draws.
/// A stencil pixel passes when its alpha exceeds the threshold; inverted, the rest passes. Without a stencil (or with
/// a hidden one) nothing is drawn, unless inverted, when everything is. The stencil is not a child: it is never
/// touched or found by name, but it runs actions and schedules with the clipping node.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create() { return make<ClippingNode>(); }
    static Ref<ClippingNode> create(Node* stencil);
    /// Clips to `rect`, in this node's space from its lower-left corner. A rotated node clips to the rectangle's
    /// bounds in the world, since clip rectangles are upright.
    static Ref<ClippingNode> createWithRect(Rect rect);

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    /// Switches to rectangle clipping; `std::nullopt` returns to the stencil.
    void setClippingRect(std::optional<Rect> rect) { m_rect = rect; }
    const std::optional<Rect>& getClippingRect() const { return m_rect; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    Ref<Node> m_stencil;
    std::optional<Rect> m_rect;
    float m_alphaThreshold = 0;
    bool m_inverted = false;
};

/// The upright bounds in the world of a rectangle of a node's space.
Rect worldBounds(const Transform& nodeToWorld, const Rect& rect);

} // namespace engine
