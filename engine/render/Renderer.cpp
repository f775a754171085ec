#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlProgram.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

/// Indices are 16 bits, so a draw call holds at most this many quads; longer batches take several.
constexpr std::size_t kMaxBatchQuads = 16383;
constexpr std::size_t kReservedQuads = 4096;
constexpr GLint kPositionAttribute = 0, kUvAttribute = 1, kColorAttribute = 2;

static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, color) == 16, "the vertex layout GL is told of");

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

} // namespace

struct Renderer::State {
    // GL objects of `context`; all zero when there is none.
    void* context = nullptr;
    GLuint quadProgram = 0, maskProgram = 0;
    GLint quadMap = -1, maskMap = -1, maskThreshold = -1;
    GLuint vertexBuffer = 0, indexBuffer = 0, white = 0;
    bool packedDepthStencil = false;

    std::vector<Vertex> vertices;
    Texture* batchTexture = nullptr;
    GLuint batchName = 0;
    Blend batchBlend = Blend::Normal;
    bool batchOpen = false;

    Projection projection;
    int windowWidth = 0, windowHeight = 0;
    std::vector<PixelRect> clips;
    std::vector<TargetFrame> targets;
    std::size_t stencilDepth = 0;
    bool drawingMask = false;
    float threshold = 0;
    bool inFrame = false;

    bool live() const { return context && quadProgram; }
    /// Clips and stencils below these belong to the targets or the screen underneath.
    std::size_t clipBase() const { return targets.empty() ? 0 : targets.back().clipDepth; }
    std::size_t stencilBase() const { return targets.empty() ? 0 : targets.back().stencilDepth; }
};

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Renderer::Renderer() : m_state(std::make_unique<State>()) {
    m_state->vertices.reserve(kReservedQuads * 4);
    m_state->clips.reserve(32);
    m_state->targets.reserve(8);
}

Renderer::~Renderer() {
    auto& s = *m_state;
    if (!s.context || s.context != gl::currentContext()) return;
    glDeleteProgram(s.quadProgram);
    glDeleteProgram(s.maskProgram);
    const std::array buffers{s.vertexBuffer, s.indexBuffer};
    glDeleteBuffers(2, buffers.data());
    glDeleteTextures(1, &s.white);
}

bool Renderer::hasContext() const {
    return gl::currentContext() != nullptr;
}

void Renderer::forgetContext() {
    auto& s = *m_state;
    s.context = nullptr;
    s.quadProgram = s.maskProgram = s.vertexBuffer = s.indexBuffer = s.white = 0;
}

namespace {

void makeGlObjects(auto& s) {
    s.quadProgram = gl::makeProgram(gl::kQuadVertexShader, gl::kQuadFragmentShader);
    s.maskProgram = gl::makeProgram(gl::kQuadVertexShader, gl::kMaskFragmentShader);
    if (!s.quadProgram || !s.maskProgram) return;
    s.quadMap = glGetUniformLocation(s.quadProgram, "u_map");
    s.maskMap = glGetUniformLocation(s.maskProgram, "u_map");
    s.maskThreshold = glGetUniformLocation(s.maskProgram, "u_threshold");
    for (const GLuint program : {s.quadProgram, s.maskProgram}) {
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    }

    std::vector<GLushort> indices(kMaxBatchQuads * 6);
    for (std::size_t quad = 0; quad < kMaxBatchQuads; ++quad) {
        const auto first = static_cast<GLushort>(quad * 4);
        // Corners are bottom left, bottom right, top left, top right.
        const std::array<GLushort, 6> six{first,
                                          GLushort(first + 1),
                                          GLushort(first + 2),
                                          GLushort(first + 2),
                                          GLushort(first + 1),
                                          GLushort(first + 3)};
        std::copy(six.begin(), six.end(), indices.begin() + static_cast<std::ptrdiff_t>(quad * 6));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    s.vertexBuffer = buffers[0];
    s.indexBuffer = buffers[1];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    constexpr std::array<std::uint8_t, 4> kWhitePixel{255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhitePixel.data());

    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    s.packedDepthStencil = extensions && std::strstr(extensions, "GL_OES_packed_depth_stencil");
}

void applyBlend(Blend blend) {
    switch (blend) {
    case Blend::Normal:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case Blend::Opaque: glDisable(GL_BLEND); break;
    }
}

} // namespace

void Renderer::restoreState() {
    auto& s = *m_state;
    if (!s.live()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indexBuffer);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
    glEnableVertexAttribArray(kColorAttribute);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    const auto& p = s.projection;
    glViewport(0, 0, p.pixelWidth, p.pixelHeight);
    const auto map = p.map();
    glUseProgram(s.maskProgram);
    glUniform4f(s.maskMap, map[0], map[1], map[2], map[3]);
    glUseProgram(s.quadProgram);
    glUniform4f(s.quadMap, map[0], map[1], map[2], map[3]);
    if (s.clips.size() <= s.clipBase()) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        const PixelRect& clip = s.clips.back();
        glScissor(clip.x, clip.y, clip.width, clip.height);
    }
    const std::size_t base = s.stencilBase();
    if (s.stencilDepth > base) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(s.stencilDepth - base), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.batchOpen = false;
}

void Renderer::beginFrame(Size designSize, int viewportWidth, int viewportHeight, Color background) {
    beginFrame(Rect({0, 0}, designSize), viewportWidth, viewportHeight, background);
}

void Renderer::beginFrame(const Rect& designArea, int viewportWidth, int viewportHeight, Color background) {
    auto& s = *m_state;
    if (s.inFrame) endFrame();
    s.inFrame = true;
    m_drawCalls = 0;
    s.vertices.clear();
    s.batchOpen = false;
    s.clips.clear();
    s.targets.clear();
    s.stencilDepth = 0;
    s.drawingMask = false;
    s.windowWidth = viewportWidth;
    s.windowHeight = viewportHeight;
    s.projection = {designArea, viewportWidth, viewportHeight, false};

    void* context = gl::currentContext();
    if (context != s.context) {
        forgetContext();
        s.context = context;
        if (context) makeGlObjects(s);
    }
    if (!s.live()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    restoreState();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
}

void Renderer::endFrame() {
    auto& s = *m_state;
    if (!s.inFrame) return;
    if (!s.targets.empty() || !s.clips.empty() || s.stencilDepth) {
        log::warning("render: a frame ended with {} targets, {} clips and {} stencils still open", s.targets.size(),
                     s.clips.size(), s.stencilDepth);
        while (!s.targets.empty())
            endTarget();
        while (s.stencilDepth)
            popStencil();
        while (!s.clips.empty())
            popClipRect();
    }
    flush();
    s.inFrame = false;
    m_lastDrawCalls = m_drawCalls;
}

void Renderer::beginBatch(Texture* texture, Blend blend) {
    auto& s = *m_state;
    if (s.batchOpen && s.batchTexture == texture && s.batchBlend == blend) return;
    flush();
    s.batchOpen = true;
    s.batchTexture = texture;
    s.batchBlend = blend;
    // A texture from another context (or none) cannot be bound here; it draws as its colour alone.
    s.batchName = texture && texture->m_name && texture->m_context == s.context ? texture->m_name : s.white;
}

void Renderer::drawQuad(Texture* texture, const Quad& quad, Blend blend) {
    drawQuads(texture, std::span(&quad, 1), blend);
}

void Renderer::drawQuads(Texture* texture, std::span<const Quad> quads, Blend blend) {
    if (quads.empty()) return;
    beginBatch(texture, blend);
    auto& vertices = m_state->vertices;
    while (!quads.empty()) {
        const std::size_t room = kMaxBatchQuads - vertices.size() / 4;
        const std::size_t taken = std::min(room, quads.size());
        for (const Quad& quad : quads.first(taken))
            vertices.insert(vertices.end(), quad.begin(), quad.end());
        quads = quads.subspan(taken);
        if (!quads.empty()) {
            flush();
            beginBatch(texture, blend);
        }
    }
}

void Renderer::flush() {
    auto& s = *m_state;
    if (s.vertices.empty()) return;
    countDrawCall();
    if (s.live()) {
        if (s.drawingMask) {
            glUseProgram(s.maskProgram);
            glUniform1f(s.maskThreshold, s.threshold);
        } else {
            glUseProgram(s.quadProgram);
        }
        applyBlend(s.batchBlend);
        glBindTexture(GL_TEXTURE_2D, s.batchName);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vertices.size() * sizeof(Vertex)), s.vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    s.vertices.clear();
    s.batchOpen = false;
}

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

// --- render targets ---

void Renderer::beginTarget(Texture* target, Color clear) {
    auto& s = *m_state;
    if (!target) return;
    flush();
    TargetFrame frame;
    frame.texture = target;
    frame.projection = s.projection;
    frame.clipDepth = s.clips.size();
    frame.stencilDepth = s.stencilDepth;
    const bool live = s.live() && target->m_name && target->m_context == s.context;
    if (live) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame.previousFramebuffer);
        glGenFramebuffers(1, &frame.framebuffer);
        glGenRenderbuffers(1, &frame.depthStencil);
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->m_name, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, frame.depthStencil);
        if (s.packedDepthStencil) {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, target->m_width, target->m_height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame.depthStencil);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target->m_width, target->m_height);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frame.depthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log::warning("render: a render target of {} x {} is incomplete", target->m_width, target->m_height);
    }
    s.targets.push_back(frame);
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
    while (s.stencilDepth > top.stencilDepth)
        popStencil();
    while (s.clips.size() > top.clipDepth)
        popClipRect();
    flush();
    const TargetFrame frame = top;
    s.targets.pop_back();
    s.projection = frame.projection;
    if (!s.live()) return;
    if (frame.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame.previousFramebuffer));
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
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    // GL counts rows from the bottom.
    const std::size_t row = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* upper = image.pixels.data() + row * y;
        std::uint8_t* lower = image.pixels.data() + row * (image.height - 1 - y);
        std::memcpy(swap.data(), upper, row);
        std::memcpy(upper, lower, row);
        std::memcpy(lower, swap.data(), row);
    }
    return image;
}

Renderer& renderer() {
    return singleton<Renderer>();
}

} // namespace engine
