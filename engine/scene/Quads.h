#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A quad over `rect` in a node's space, mapped by `transform`. `uv` is the texture rectangle, 0-1, y down; its top
/// edge goes to the rectangle's top.
inline Quad makeQuad(const Transform& transform, const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1}) {
    const Vec2 bl = transform.apply({rect.x, rect.y});
    const Vec2 br = transform.apply({rect.right(), rect.y});
    const Vec2 tl = transform.apply({rect.x, rect.top()});
    const Vec2 tr = transform.apply({rect.right(), rect.top()});
    return {Vertex{bl.x, bl.y, uv.x, uv.top(), color}, Vertex{br.x, br.y, uv.right(), uv.top(), color},
            Vertex{tl.x, tl.y, uv.x, uv.y, color}, Vertex{tr.x, tr.y, uv.right(), uv.y, color}};
}

} // namespace engine
