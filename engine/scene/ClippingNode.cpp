/*
 * Restricts where a node's children are drawn, either with an upright clip rectangle pushed on the
 * renderer or with a stencil node whose drawing is the mask. visit picks one of the two and draws
 * the children between the matching push and pop. The stencil is held outside the child list, so
 * the enter, exit and cleanup calls are passed on to it by hand.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>

namespace engine {

Rect worldBounds(const Transform& nodeToWorld, const Rect& rect) {
    // A turned node can make any corner the extreme one: a unit square turned 45 degrees gets
    // bounds about 1.41 wide.
    const Vec2 corners[] = {nodeToWorld.apply({rect.x, rect.y}), nodeToWorld.apply({rect.right(), rect.y}),
                            nodeToWorld.apply({rect.x, rect.top()}), nodeToWorld.apply({rect.right(), rect.top()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

Ref<ClippingNode> ClippingNode::create(Node* stencil) {
    Ref<ClippingNode> node = create();
    node->setStencil(stencil);
    return node;
}

Ref<ClippingNode> ClippingNode::createWithRect(Rect rect) {
    Ref<ClippingNode> node = create();
    node->setClippingRect(rect);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (m_stencil == stencil) return;
    // The old stencil exits while m_stencil still holds it, since the assignment below may drop
    // its last reference.
    if (m_stencil && m_stencil->isRunning()) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    m_stencil = stencil;
    // If this node is not running yet, onEnter brings the stencil in later.
    if (m_stencil && isRunning()) {
        m_stencil->onEnter();
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // A rectangle wins over a stencil, and inversion has no effect on it.
    if (m_rect) {
        renderer.pushClipRect(worldBounds(nodeToWorld, *m_rect));
        visitChildren(renderer, nodeToWorld);
        renderer.popClipRect();
        return;
    }
    if (!m_stencil || !m_stencil->isVisible()) {
        if (m_inverted) visitChildren(renderer, nodeToWorld);
        return;
    }
    Node* stencil = m_stencil;
    // The stencil is placed by this node's transform, as a child would be.
    renderer.pushStencil([&] { stencil->visit(renderer, nodeToWorld); }, m_alphaThreshold, m_inverted);
    visitChildren(renderer, nodeToWorld);
    renderer.popStencil();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The check keeps a stencil that already runs from being entered twice.
    if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (m_stencil) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

} // namespace engine
