#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {

/// One corner of a quad, in design units after the node's transform; texture coordinates run 0-1 with y downward.
/// The colour is straight (not premultiplied); the renderer multiplies it into the texture's premultiplied pixels.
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
    /// The identity when this one cannot be inverted (a scale of zero).
    Transform inverse() const;
};

/// Collects quads into as few draw calls as the textures and states allow: a change of texture, blend, clip, stencil
/// or target flushes. Everything is in design units; the renderer maps them to the viewport. A steady frame
/// allocates nothing. Main thread only.
///
/// Each frame clears colour, depth and stencil. A depth-tested 3D pass goes under the 2D one: between `beginFrame`
/// and the first quad, `beginDepthPass`, the meshes, `endDepthPass`. The 2D pass never tests or writes depth.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame on the window's back buffer, cleared to `background`; the design size fills the viewport,
    /// which is the window in pixels.
    void beginFrame(Size designSize, int viewportWidth, int viewportHeight, Color background);
    /// The same, showing only `designArea` of the design, as a fit policy that crops or borders asks for.
    void beginFrame(const Rect& designArea, int viewportWidth, int viewportHeight, Color background);
    /// Draws what is pending. Unbalanced clips, stencils and targets are closed.
    void endFrame();

    /// A null texture draws the colour alone.
    void drawQuad(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    void drawQuads(Texture* texture, std::span<const Quad> quads, Blend blend = Blend::Normal);
    /// Hands what is pending to GL, for whoever draws with GL directly next.
    void flush();
    /// Sets the GL state that the 2D pass expects again, after someone else has drawn with GL.
    void restoreState();

    // --- the depth-tested pass ---
    /// Starts it, over the whole viewport, with a camera's view and projection; nothing is drawn in 2D until
    /// `endDepthPass`.
    void beginDepthPass(const glm::mat4& viewProjection, const DepthLights& lights);
    void drawMesh(const MeshBuffer& mesh, const DepthDraw& how);
    /// Two triangles in world space, corners as a quad's: a picture standing in a 3D node's plane.
    void drawDepthQuad(const std::array<MeshVertex, 4>& corners, const DepthDraw& how);
    /// Sets the 2D pass's state again.
    void endDepthPass();
    /// Triangles that the depth pass drew in the last frame ended.
    int depthTriangles() const { return m_lastTriangles; }

    /// Clips what follows to a rectangle in design units, within any clip already set.
    void pushClipRect(const Rect& rect);
    void popClipRect();
    /// Draws what `drawMask` draws into the stencil only: pixels whose alpha exceeds `alphaThreshold` pass.
    /// Then what follows is clipped to it (or to its complement when `inverted`), within any stencil already set,
    /// until `popStencil`.
    void pushStencil(const std::function<void()>& drawMask, float alphaThreshold, bool inverted = false);
    void popStencil();

    /// Draws into a texture instead, whose size in design units is the area drawn, origin at its lower left. The
    /// texture then reads like a picture: its first row is the top. Targets nest.
    void beginTarget(Texture* target, Color clear = {0, 0, 0, 0});
    void endTarget();

    /// The window's pixels, rows from the top, as the last frame left the back buffer: after `endFrame`, before the
    /// host swaps (under the offscreen driver, at any time). Empty without a context.
    Image readScreen() const;
    /// A texture's pixels, rows from the top, as drawing into it left them. Empty without a context, or for a
    /// texture of another context.
    Image readTexture(Texture* texture) const;

    /// Draw calls of the last frame ended.
    int drawCalls() const { return m_lastDrawCalls; }
    /// Draw calls so far in the present frame.
    int pendingDrawCalls() const { return m_drawCalls; }
    /// Whether a GL context is current; without one every call is counted but draws nothing.
    bool hasContext() const;
    /// Drops the GL objects of a context that is about to be destroyed, without deleting them.
    void forgetContext();

private:
    struct State;
    void beginBatch(Texture* texture, Blend blend);
    /// Sets what one draw of the depth pass needs; false when there is nothing to draw with.
    bool prepareDepthDraw(const DepthDraw& how);
    void countDrawCall() { ++m_drawCalls; }

    std::unique_ptr<State> m_state;
    int m_drawCalls = 0;
    int m_lastDrawCalls = 0;
    int m_triangles = 0;
    int m_lastTriangles = 0;
};

Renderer& renderer();

} // namespace engine
