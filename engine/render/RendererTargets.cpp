/*
 * Redirects 2D drawing into textures, and reads pixels back from the window or from a texture.
 * beginTarget saves the projection and the depths of the clip and stencil stacks in a TargetFrame,
 * and endTarget unwinds to them, so targets close in reverse order. Both flush before they switch
 * framebuffers, because the quads batched so far belong to the one still bound. A target that GL
 * cannot draw into is pushed all the same, which keeps the calls balanced. The two readers flush
 * nothing and put the framebuffer binding back.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/RendererState.h"

#include <cstring>

namespace engine {

using namespace detail;

// --- render targets ---

void Renderer::beginTarget(Texture* target, Color clear) {
    auto& s = *m_state;
    // A null target opens nothing, so it takes no matching endTarget.
    if (!target) return;
    flush();
    TargetFrame frame;
    frame.texture = target;
    frame.projection = s.projection;
    // These two depths become clipBase and stencilBase once the frame is pushed: pops inside the
    // target cannot reach the outer clips and stencils, and stencil levels count from 0 again.
    frame.clipDepth = s.clips.size();
    frame.stencilDepth = s.stencilDepth;
    bool live = s.live() && target->m_name && target->m_context == s.context;
    if (live) {
        // Asked of GL rather than assumed to be 0, since an outer target may be bound.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame.previousFramebuffer);
        glGenFramebuffers(1, &frame.framebuffer);
        glGenRenderbuffers(1, &frame.depthStencil);
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->m_name, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, frame.depthStencil);
        // A packed format lets one renderbuffer serve as both depth and stencil; otherwise the
        // target gets a stencil only.
        if (s.packedDepthStencil) {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, target->m_width, target->m_height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame.depthStencil);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target->m_width, target->m_height);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frame.depthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Drawing into it would only raise GL errors: it takes nothing, like a target without a context.
            log::warning("render: a render target of {} x {} is incomplete", target->m_width, target->m_height);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame.previousFramebuffer));
            glDeleteFramebuffers(1, &frame.framebuffer);
            glDeleteRenderbuffers(1, &frame.depthStencil);
            // A zero framebuffer tells endTarget that there is nothing to unbind or delete.
            frame.framebuffer = frame.depthStencil = 0;
            live = false;
        }
    }
    s.targets.push_back(frame);
    // The area is in design units, the size in pixels. Flipped, the top edge of the area maps to
    // -1, which is GL's first row.
    s.projection = {Rect({0, 0}, target->size()), target->m_width, target->m_height, true};
    // Drawing into a texture that is not in this context goes nowhere rather than onto the screen.
    if (!s.live()) return;
    restoreState();
    if (!live) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClearStencil(0);
    // glClear respects the depth mask, so writing is switched on just for the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
}

void Renderer::endTarget() {
    auto& s = *m_state;
    if (s.targets.empty()) {
        log::warning("render: a target ended that was not begun");
        return;
    }
    const TargetFrame& top = s.targets.back();
    // The frame must still be on the stack here, because both pops measure against its bases. If 2
    // clips were set outside and 1 inside, 3 > 2 pops one and leaves the outer two.
    while (s.stencilDepth > top.stencilDepth)
        popStencil();
    while (s.clips.size() > top.clipDepth)
        popClipRect();
    flush();
    // A copy, since pop_back ends the life of what `top` refers to.
    const TargetFrame frame = top;
    s.targets.pop_back();
    s.projection = frame.projection;
    if (!s.live()) return;
    if (frame.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame.previousFramebuffer));
        // Deleting the framebuffer only detaches the texture, which keeps its pixels.
        glDeleteFramebuffers(1, &frame.framebuffer);
        glDeleteRenderbuffers(1, &frame.depthStencil);
    }
    restoreState();
    // A target that could not be bound may sit inside one that could not either.
    for (const TargetFrame& outer : s.targets)
        if (!outer.framebuffer) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

Image Renderer::readScreen() const {
    const auto& s = *m_state;
    Image image;
    if (!s.live() || s.context != gl::currentContext() || s.windowWidth <= 0 || s.windowHeight <= 0) return image;
    image.width = s.windowWidth;
    image.height = s.windowHeight;
    // Widened before multiplying, so that large sizes do not overflow int.
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // The window's framebuffer is read even while a target is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    // GL counts rows from the bottom.
    const std::size_t row = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* upper = image.pixels.data() + row * y;
        std::uint8_t* lower = image.pixels.data() + row * (image.height - 1 - y);
        std::memcpy(swap.data(), upper, row);
        std::memcpy(upper, lower, row);
        std::memcpy(lower, swap.data(), row);
    }
    return image;
}

// The pixels are read through a temporary framebuffer with the texture attached, because
// glReadPixels reads framebuffers, not textures.
Image Renderer::readTexture(Texture* texture) const {
    Image image;
    if (!texture || !texture->m_name || texture->m_context != gl::currentContext()) return image;
    image.width = texture->m_width;
    image.height = texture->m_height;
    image.pixelsPerUnit = texture->m_pixelsPerUnit;
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->m_name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Targets are drawn upside down, so that GL's first row is the picture's top: no flip here.
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    } else {
        // Drops the size along with the pixels, so a failure looks the same as having no context.
        image = {};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

} // namespace engine
