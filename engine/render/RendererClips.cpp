#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/RendererState.h"

namespace engine {

using namespace detail;

// --- clips ---

void Renderer::pushClipRect(const Rect& rect) {
    auto& s = *m_state;
    flush();
    const std::size_t base = s.clipBase();
    PixelRect clip = s.projection.toPixels(rect);
    clip = clip.intersect(s.clips.size() > base ? s.clips.back() : s.projection.whole());
    s.clips.push_back(clip);
    if (!s.live()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

void Renderer::popClipRect() {
    auto& s = *m_state;
    const std::size_t base = s.clipBase();
    if (s.clips.size() <= base) {
        log::warning("render: a clip popped that was not pushed");
        return;
    }
    flush();
    s.clips.pop_back();
    if (!s.live()) return;
    if (s.clips.size() > base) {
        const PixelRect& clip = s.clips.back();
        glScissor(clip.x, clip.y, clip.width, clip.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// --- stencils ---
// The rule: inside `n` nested stencils, the pixels that pass hold the value n. A push turns some pixels of value
// n into n + 1 and a pop turns every n + 1 back into n, so nothing has to draw a mask twice.

namespace {

/// A quad over the whole area that the projection shows, for the stencil's own passes.
Quad wholeArea(const Projection& p) {
    const Rect& a = p.area;
    return {Vertex{a.x, a.y}, Vertex{a.right(), a.y}, Vertex{a.x, a.top()}, Vertex{a.right(), a.top()}};
}

} // namespace

void Renderer::pushStencil(const std::function<void()>& drawMask, float alphaThreshold, bool inverted) {
    auto& s = *m_state;
    flush();
    const std::size_t base = s.stencilBase();
    const auto level = static_cast<GLint>(s.stencilDepth - base);
    if (level >= 255) {
        log::warning("render: stencils nest deeper than the stencil buffer counts");
        return;
    }
    const bool live = s.live();
    if (live) {
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    }
    if (inverted) {
        // Everything that passes now moves up a level; the mask then takes its pixels back down.
        if (live) {
            glDisable(GL_SCISSOR_TEST);
            glStencilFunc(GL_EQUAL, level, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        }
        drawQuad(nullptr, wholeArea(s.projection), Blend::Opaque);
        flush();
        if (live) {
            if (s.clips.size() > s.clipBase()) glEnable(GL_SCISSOR_TEST);
            glStencilFunc(GL_EQUAL, level + 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        }
    } else if (live) {
        glStencilFunc(GL_EQUAL, level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
    s.drawingMask = true;
    s.threshold = alphaThreshold;
    drawMask();
    flush();
    s.drawingMask = false;
    ++s.stencilDepth;
    if (!live) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, level + 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::popStencil() {
    auto& s = *m_state;
    const std::size_t base = s.stencilBase();
    if (s.stencilDepth <= base) {
        log::warning("render: a stencil popped that was not pushed");
        return;
    }
    flush();
    const auto level = static_cast<GLint>(s.stencilDepth - base);
    const bool live = s.live();
    if (live) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDisable(GL_SCISSOR_TEST);
        // Passes where level - 1 < stencil, which is where it equals level, and writes level - 1 there.
        glStencilFunc(GL_LESS, level - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    drawQuad(nullptr, wholeArea(s.projection), Blend::Opaque);
    flush();
    --s.stencilDepth;
    if (!live) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (s.clips.size() > s.clipBase()) glEnable(GL_SCISSOR_TEST);
    if (level - 1 > 0) {
        glStencilFunc(GL_EQUAL, level - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

} // namespace engine
