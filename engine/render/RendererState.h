#pragma once

// The renderer's state, which its sources share; nothing outside the renderer includes this.

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

/// Indices are 16 bits, so a draw call holds at most this many quads; longer batches take several.
constexpr std::size_t kMaxBatchQuads = 16383;
constexpr std::size_t kReservedQuads = 4096;
constexpr GLint kPositionAttribute = 0, kUvAttribute = 1, kColorAttribute = 2;

/// A rectangle of framebuffer pixels, rows from the bottom, as the scissor takes it.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    PixelRect intersect(const PixelRect& o) const {
        const int left = std::max(x, o.x), bottom = std::max(y, o.y);
        const int right = std::min(x + width, o.x + o.width), top = std::min(y + height, o.y + o.height);
        return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
};

/// How design units meet framebuffer pixels.
struct Projection {
    Rect area;
    int pixelWidth = 0, pixelHeight = 0;
    /// Render targets are drawn upside down, so that their first row is the top of what was drawn.
    bool flipped = false;

    std::array<float, 4> map() const {
        const float sx = area.width > 0 ? 2 / area.width : 0, sy = area.height > 0 ? 2 / area.height : 0;
        if (flipped) return {sx, -sy, -1 - area.x * sx, 1 + area.y * sy};
        return {sx, sy, -1 - area.x * sx, -1 - area.y * sy};
    }

    PixelRect toPixels(const Rect& rect) const {
        if (area.width <= 0 || area.height <= 0) return {};
        const float kx = pixelWidth / area.width, ky = pixelHeight / area.height;
        const int left = static_cast<int>(std::lround((rect.x - area.x) * kx));
        const int right = static_cast<int>(std::lround((rect.right() - area.x) * kx));
        int bottom = static_cast<int>(std::lround((rect.y - area.y) * ky));
        int top = static_cast<int>(std::lround((rect.top() - area.y) * ky));
        if (flipped) {
            bottom = pixelHeight - std::exchange(top, pixelHeight - bottom);
        }
        return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }

    PixelRect whole() const { return {0, 0, pixelWidth, pixelHeight}; }
};

struct TargetFrame {
    Texture* texture = nullptr;
    GLuint framebuffer = 0, depthStencil = 0;
    GLint previousFramebuffer = 0;
    Projection projection;
    std::size_t clipDepth = 0;
    std::size_t stencilDepth = 0;
};

} // namespace detail

struct Renderer::State {
    // GL objects of `context`; all zero when there is none.
    void* context = nullptr;
    GLuint quadProgram = 0, maskProgram = 0;
    GLint quadMap = -1, maskMap = -1, maskThreshold = -1;
    GLuint vertexBuffer = 0, indexBuffer = 0, white = 0, clear = 0;
    bool packedDepthStencil = false;
    GLuint meshProgram = 0;
    GLint meshViewProjection = -1, meshModel = -1, meshAmbient = -1, meshDirection = -1, meshDirectional = -1,
          meshLit = -1, meshTint = -1;
    bool inDepthPass = false;

    std::vector<Vertex> vertices;
    Texture* batchTexture = nullptr;
    GLuint batchName = 0;
    Blend batchBlend = Blend::Normal;
    bool batchOpen = false;
    /// What the last flush left set, so that a flush sets only what changed; unknown (0, -1) after `restoreState`
    /// until the next flush. Only the renderer uses programs and blending.
    GLuint currentProgram = 0;
    int currentBlend = -1;

    detail::Projection projection;
    int windowWidth = 0, windowHeight = 0;
    std::vector<detail::PixelRect> clips;
    std::vector<detail::TargetFrame> targets;
    std::size_t stencilDepth = 0;
    bool drawingMask = false;
    float threshold = 0;
    bool inFrame = false;

    bool live() const { return context && quadProgram; }
    /// Clips and stencils below these belong to the targets or the screen underneath.
    std::size_t clipBase() const { return targets.empty() ? 0 : targets.back().clipDepth; }
    std::size_t stencilBase() const { return targets.empty() ? 0 : targets.back().stencilDepth; }
};

} // namespace engine
