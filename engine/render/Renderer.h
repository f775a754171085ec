#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// One corner of a quad, in design units after the node's transform; texture coordinates run 0-1 with y downward.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
};

/// A quad's corners: bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

enum class Blend { Normal, Additive, Opaque };

/// An affine transform of design units: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Transform operator*(const Transform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Transform inverse() const;
};

/// Collects quads into as few draw calls as the textures and states allow: a change of texture, blend, clip or target
/// flushes. Everything is in design units; the renderer maps them to the viewport. Main thread only.
class Renderer {
public:
    /// Starts a frame on the window's back buffer, cleared to `background`. `viewport` is the window in pixels.
    void beginFrame(Size designSize, int viewportWidth, int viewportHeight, Color background);
    void endFrame();

    /// A null texture draws the colour alone.
    void drawQuad(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    void drawQuads(Texture* texture, std::span<const Quad> quads, Blend blend = Blend::Normal);

    /// Clips what follows to a rectangle in design units, within any clip already set.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    /// Draws what `drawMask` draws into the stencil only: pixels whose alpha exceeds `alphaThreshold` pass.
    /// Then what follows is clipped to it (or to its complement when `inverted`), until `popStencil`.
    void pushStencil(const std::function<void()>& drawMask, float alphaThreshold, bool inverted = false);
    void popStencil();

    /// Draws into a texture instead, whose size in design units is the area drawn, origin at its lower left.
    void beginTarget(Texture* target, Color clear = {0, 0, 0, 0});
    void endTarget();

    /// The window's pixels, rows from the top, of the last frame drawn.
    Image readScreen() const;

    int drawCalls() const { return m_lastDrawCalls; }
    /// Whether a GL context exists; without one every call is counted but draws nothing.
    bool hasContext() const;

private:
    int m_drawCalls = 0;
    int m_lastDrawCalls = 0;
};

Renderer& renderer();

} // namespace engine
