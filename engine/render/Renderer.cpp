/*
 * Gathers textured quads into batches and draws each with one GL call. Vertices wait in the shared
 * state until the texture or blend changes, the batch is full or the frame ends; then `flush`
 * uploads and draws them. `beginFrame` resets the frame's stacks and counters and makes the GL
 * objects anew when the context is another one, and `restoreState` sets up the GL state that
 * `flush` takes for granted. While the state is not live, batches are still gathered and counted,
 * but no GL draw is issued.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RendererState.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

using namespace detail;

// Two floats of position, two of texture coordinates and four colour bytes: 16 + 4. `restoreState`
// describes this layout to GL.
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, color) == 16, "the vertex layout GL is told of");

// Inverts x' = a x + c y + tx, y' = b x + d y + ty. Scaling by 2 and moving by 10 along x becomes
// scaling by 0.5 and moving by -5, which takes 20 back to 5.
Transform Transform::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, or whose determinant is infinite or NaN, has no usable
    // inverse and gives a default `Transform`.
    if (det == 0 || !std::isfinite(det)) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Reserves memory only; GL objects wait for `beginFrame`, which looks for the context.
Renderer::Renderer() : m_state(std::make_unique<State>()) {
    m_state->vertices.reserve(kReservedQuads * 4);
    m_state->clips.reserve(32);
    m_state->targets.reserve(8);
}

Renderer::~Renderer() {
    auto& s = *m_state;
    // GL names mean something only in the context that made them. With another one current,
    // deleting them could hit objects that are not the renderer's.
    if (!s.context || s.context != gl::currentContext()) return;
    glDeleteProgram(s.quadProgram);
    glDeleteProgram(s.maskProgram);
    glDeleteProgram(s.meshProgram);
    const std::array buffers{s.vertexBuffer, s.indexBuffer};
    glDeleteBuffers(2, buffers.data());
    const std::array pixels{s.white, s.clear};
    glDeleteTextures(2, pixels.data());
}

bool Renderer::hasContext() const {
    return gl::currentContext() != nullptr;
}

// Drops the names without deleting them, because their context may be gone or not current.
void Renderer::forgetContext() {
    auto& s = *m_state;
    s.context = nullptr;
    s.quadProgram = s.maskProgram = s.meshProgram = s.vertexBuffer = s.indexBuffer = s.white = s.clear = 0;
}

namespace {

// Needs a current context, and names already zeroed by `forgetContext`, since it overwrites them
// without deleting anything.
void makeGlObjects(auto& s) {
    s.quadProgram = gl::makeProgram(gl::kQuadVertexShader, gl::kQuadFragmentShader);
    s.maskProgram = gl::makeProgram(gl::kQuadVertexShader, gl::kMaskFragmentShader);
    if (!s.quadProgram || !s.maskProgram) return;
    s.quadMap = glGetUniformLocation(s.quadProgram, "u_map");
    s.maskMap = glGetUniformLocation(s.maskProgram, "u_map");
    s.maskThreshold = glGetUniformLocation(s.maskProgram, "u_threshold");
    // A uniform is set on the program in use and stays with it, so pointing the sampler at unit 0
    // once is enough.
    for (const GLuint program : {s.quadProgram, s.maskProgram}) {
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    }

    // One fixed index list serves every batch: quad 2 uses vertices 8, 9, 10 and 10, 9, 11.
    // Indices are 16 bits, so `kMaxBatchQuads` may be at most 16384 before they wrap.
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

    const auto onePixel = [](std::array<std::uint8_t, 4> rgba) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // GL's default minifying filter wants mipmaps; without them a texture counts as incomplete
        // and would not show its pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return name;
    };
    s.white = onePixel({255, 255, 255, 255});
    s.clear = onePixel({0, 0, 0, 0});

    // Made last and allowed to fail: the quad objects above are complete without it.
    s.meshProgram = gl::makeProgram(gl::kMeshVertexShader, gl::kMeshFragmentShader);
    if (s.meshProgram) {
        glUseProgram(s.meshProgram);
        glUniform1i(glGetUniformLocation(s.meshProgram, "u_texture"), 0);
        s.meshViewProjection = glGetUniformLocation(s.meshProgram, "u_viewProjection");
        s.meshModel = glGetUniformLocation(s.meshProgram, "u_model");
        s.meshAmbient = glGetUniformLocation(s.meshProgram, "u_ambient");
        s.meshDirection = glGetUniformLocation(s.meshProgram, "u_direction");
        s.meshDirectional = glGetUniformLocation(s.meshProgram, "u_directional");
        s.meshLit = glGetUniformLocation(s.meshProgram, "u_lit");
        s.meshTint = glGetUniformLocation(s.meshProgram, "u_tint");
    }

    // `glGetString` can give null, which counts as not having the extension.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    s.packedDepthStencil = extensions && std::strstr(extensions, "GL_OES_packed_depth_stencil");
}

void applyBlend(Blend blend) {
    switch (blend) {
    case Blend::Normal:
        glEnable(GL_BLEND);
        // Colours are premultiplied, so the source is added whole; a factor of source alpha would
        // apply the alpha twice and darken soft edges.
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

// Sets everything that `flush` relies on without checking. Code that changes these GL settings has
// to come back through here before quads are drawn again.
void Renderer::restoreState() {
    auto& s = *m_state;
    if (!s.live()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // Bound before the attribute pointers are set, because each pointer remembers the array buffer
    // bound at that moment.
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
    // Uniforms belong to a program, so both get the map. The quad program comes last, to agree
    // with `currentProgram` below.
    glUseProgram(s.maskProgram);
    glUniform4f(s.maskMap, map[0], map[1], map[2], map[3]);
    glUseProgram(s.quadProgram);
    glUniform4f(s.quadMap, map[0], map[1], map[2], map[3]);
    // Just the top clip is handed to GL, and only when it lies above the current base.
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
        // Passes where the stencil equals the number of levels above the base: a depth of 3 over a
        // base of 1 tests for 2. Drawing leaves the stencil as it is.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(s.stencilDepth - base), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.batchOpen = false;
    s.currentProgram = s.quadProgram;
    // Matches no blend, so the next `flush` sets the blend function whatever it was before.
    s.currentBlend = -1;
}

void Renderer::beginFrame(Size designSize, int viewportWidth, int viewportHeight, Color background) {
    beginFrame(Rect({0, 0}, designSize), viewportWidth, viewportHeight, background);
}

void Renderer::beginFrame(const Rect& designArea, int viewportWidth, int viewportHeight, Color background) {
    auto& s = *m_state;
    // A frame left open is closed first, so its pending quads are drawn and its totals kept before
    // the counters go back to zero.
    if (s.inFrame) endFrame();
    s.inFrame = true;
    s.inDepthPass = false;
    m_drawCalls = 0;
    m_triangles = 0;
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
    // Has to run before `live` is asked and any GL object is used: names from the previous context
    // mean nothing in this one. A null context is remembered too, so a later one is seen as a
    // change.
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
    // `glClear` obeys the depth mask, which `restoreState` has just turned off; without this the
    // depth of the last frame would stay. It is turned off again after the clear, as quads do not
    // write depth.
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
}

void Renderer::endFrame() {
    auto& s = *m_state;
    if (!s.inFrame) return;
    // Unbalanced calls are reported and then closed here, so that they do not carry over into the
    // next frame.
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
    if (s.inDepthPass) endDepthPass();
    // Nothing follows the last batch to push it out. The totals are copied after this, because
    // `flush` still counts a draw call.
    flush();
    s.inFrame = false;
    m_lastDrawCalls = m_drawCalls;
    m_lastTriangles = m_triangles;
}

// Joins the open batch when texture and blend are the same. Quads with textures A, A, B, A take
// three draw calls, so drawing in texture order saves some.
void Renderer::beginBatch(Texture* texture, Blend blend) {
    auto& s = *m_state;
    if (s.batchOpen && s.batchTexture == texture && s.batchBlend == blend) return;
    // Has to come before the fields below change: they still describe the vertices that are
    // waiting.
    flush();
    s.batchOpen = true;
    s.batchTexture = texture;
    s.batchBlend = blend;
    // A texture made without this context has no pixels here: it draws nothing rather than a box of colour.
    s.batchName = !texture ? s.white : texture->isResident() ? texture->m_name : s.clear;
}

void Renderer::drawQuad(Texture* texture, const Quad& quad, Blend blend) {
    drawQuads(texture, std::span(&quad, 1), blend);
}

void Renderer::drawQuads(Texture* texture, std::span<const Quad> quads, Blend blend) {
    if (quads.empty()) return;
    beginBatch(texture, blend);
    auto& vertices = m_state->vertices;
    while (!quads.empty()) {
        // A batch that is exactly full gives no room: nothing is taken, it is flushed, and the
        // next round has a whole batch to fill.
        const std::size_t room = kMaxBatchQuads - vertices.size() / 4;
        const std::size_t taken = std::min(room, quads.size());
        // The vertices are copied, so the caller's quads need not outlive the call. Their corners
        // have to be in the order that the index list expects.
        for (const Quad& quad : quads.first(taken))
            vertices.insert(vertices.end(), quad.begin(), quad.end());
        quads = quads.subspan(taken);
        if (!quads.empty()) {
            // `flush` closes the batch, so it is opened again for the quads that remain.
            flush();
            beginBatch(texture, blend);
        }
    }
}

void Renderer::flush() {
    auto& s = *m_state;
    // With nothing waiting, an open batch stays open and no draw is counted.
    if (s.vertices.empty()) return;
    countDrawCall();
    if (s.live()) {
        const GLuint program = s.drawingMask ? s.maskProgram : s.quadProgram;
        // Skips the GL call when the program is already in use, which is right only while
        // `currentProgram` tells the truth.
        if (program != s.currentProgram) glUseProgram(s.currentProgram = program);
        // Set after the program is in use, since `glUniform1f` acts on the current one.
        if (s.drawingMask) glUniform1f(s.maskThreshold, s.threshold);
        if (int(s.batchBlend) != s.currentBlend) {
            applyBlend(s.batchBlend);
            s.currentBlend = int(s.batchBlend);
        }
        // Textures bind themselves to load and update their pixels: the batch's is bound every time.
        glBindTexture(GL_TEXTURE_2D, s.batchName);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vertices.size() * sizeof(Vertex)), s.vertices.data(),
                     GL_STREAM_DRAW);
        // Four vertices make six indices, so 40 vertices draw 60. The null pointer means the start
        // of the bound index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    // Cleared even when nothing could be drawn; otherwise vertices would pile up while there is no
    // context.
    s.vertices.clear();
    s.batchOpen = false;
}

Renderer& renderer() {
    return singleton<Renderer>();
}

} // namespace engine
