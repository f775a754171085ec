// The depth-tested pass that goes under the 2D one, and the mesh buffers it draws.

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererState.h"
#include "engine/render/Texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {

using namespace detail;

// Eight floats: position, texture coordinate and normal. pointAt hands GL this size as the stride,
// so a new field needs an attribute there as well as a new number here.
static_assert(sizeof(MeshVertex) == 32, "the vertex layout GL is told of");

namespace {

// Comes after the three attributes of the 2D pass in RendererState.h. The array is enabled only
// between beginDepthPass and endDepthPass.
constexpr GLint kNormalAttribute = 3;

// The meaning of `first` depends on what GL_ARRAY_BUFFER is bound to. With a vertex buffer bound,
// null makes the pointers byte offsets into it; with buffer 0 bound, they are addresses in client
// memory that must stay valid until the draw call. Bind first, then call this.
void pointAt(const MeshVertex* first) {
    const auto* base = reinterpret_cast<const char*>(first);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          base + offsetof(MeshVertex, x));
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), base + offsetof(MeshVertex, u));
    glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), base + offsetof(MeshVertex, nx));
}

} // namespace

// Null when the indices do not form whole triangles or one points past the vertices: with 3
// vertices, an index of 3 is refused. No GL call is made here; drawMesh uploads on the first draw.
Ref<MeshBuffer> MeshBuffer::create(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices) {
    if (indices.size() % 3 != 0) return nullptr;
    if (std::ranges::any_of(indices, [&](std::uint16_t i) { return i >= vertices.size(); })) return nullptr;
    Ref<MeshBuffer> mesh(new MeshBuffer);
    if (!vertices.empty()) {
        glm::vec3 low{vertices[0].x, vertices[0].y, vertices[0].z}, high = low;
        for (const MeshVertex& v : vertices) {
            low = glm::min(low, glm::vec3{v.x, v.y, v.z});
            high = glm::max(high, glm::vec3{v.x, v.y, v.z});
        }
        // The middle of the bounding box, not the mean of the vertices: x values of 0, 0 and 10
        // give 5.
        mesh->m_centre = (low + high) / 2.0f;
    }
    mesh->m_vertices = std::move(vertices);
    mesh->m_indices = std::move(indices);
    return mesh;
}

// Buffer names mean something only in the context that made them. With another context current,
// deleting them could destroy buffers of that one, so they are left alone.
MeshBuffer::~MeshBuffer() {
    if (!m_context || m_context != gl::currentContext()) return;
    const std::array buffers{GLuint(m_vertexBuffer), GLuint(m_indexBuffer)};
    glDeleteBuffers(2, buffers.data());
}

void Renderer::beginDepthPass(const glm::mat4& viewProjection, const DepthLights& lights) {
    auto& s = *m_state;
    // Quads already batched must reach GL before the program and attributes change under them.
    flush();
    // Set even when nothing can be drawn, so that endDepthPass still finds a pass to close.
    s.inDepthPass = true;
    if (!s.live() || !s.meshProgram) return;
    glViewport(0, 0, s.projection.pixelWidth, s.projection.pixelHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glUseProgram(s.meshProgram);
    s.currentProgram = s.meshProgram;
    glUniformMatrix4fv(s.meshViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(s.meshAmbient, 1, glm::value_ptr(lights.ambient));
    // Normalising a zero vector would divide by zero and send NaN to the shader; zero is passed on
    // as it is.
    const glm::vec3 direction = glm::length(lights.direction) > 0 ? glm::normalize(lights.direction) : glm::vec3{0};
    glUniform3fv(s.meshDirection, 1, glm::value_ptr(direction));
    glUniform3fv(s.meshDirectional, 1, glm::value_ptr(lights.directional));
    // Mesh vertices carry no colour, so pointAt sets no pointer for this array; the tint comes as
    // a uniform instead.
    glDisableVertexAttribArray(kColorAttribute);
    glEnableVertexAttribArray(kNormalAttribute);
    // Matches no Blend value, so the first draw of the pass sets its blending whatever the 2D pass
    // left.
    s.currentBlend = -1;
}

bool Renderer::prepareDepthDraw(const DepthDraw& how) {
    auto& s = *m_state;
    if (!s.live() || !s.meshProgram || !s.inDepthPass) return false;
    const Blend blend = how.blended ? Blend::Normal : Blend::Opaque;
    if (int(blend) != s.currentBlend) {
        if (how.blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        s.currentBlend = int(blend);
    }
    // Blended surfaces are tested against depth but do not write it. Something opaque drawn later
    // behind one would therefore paint over it, so opaque draws should come first.
    glDepthMask(how.blended ? GL_FALSE : GL_TRUE);
    if (how.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glUniformMatrix4fv(s.meshModel, 1, GL_FALSE, glm::value_ptr(how.model));
    glUniform1f(s.meshLit, how.lit ? 1.0f : 0.0f);
    // Turns the straight tint into a premultiplied one, as the blend function above expects. Red
    // 255 at alpha 128 becomes about 0.5 in both channels.
    const float alpha = how.tint.a / 255.0f;
    glUniform4f(s.meshTint, how.tint.r / 255.0f * alpha, how.tint.g / 255.0f * alpha, how.tint.b / 255.0f * alpha,
                alpha);
    Texture* texture = how.texture;
    glBindTexture(GL_TEXTURE_2D, !texture ? s.white : texture->isResident() ? texture->glName() : s.clear);
    return true;
}

// The call and its triangles are counted before prepareDepthDraw can refuse, so the statistics are
// the same without a context. An empty mesh is not counted.
void Renderer::drawMesh(const MeshBuffer& mesh, const DepthDraw& how) {
    auto& s = *m_state;
    if (mesh.m_indices.empty()) return;
    countDrawCall();
    m_triangles += static_cast<int>(mesh.triangleCount());
    if (!prepareDepthDraw(how)) return;
    auto& buffer = const_cast<MeshBuffer&>(mesh);
    // True on the first draw and again after the context was replaced. The vertices and indices
    // stay in memory, so they can be uploaded anew; the old names belong to the other context and
    // are simply overwritten.
    if (buffer.m_context != s.context) {
        std::array<GLuint, 2> names{};
        glGenBuffers(2, names.data());
        buffer.m_vertexBuffer = names[0];
        buffer.m_indexBuffer = names[1];
        buffer.m_context = s.context;
        glBindBuffer(GL_ARRAY_BUFFER, names[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.m_vertices.size() * sizeof(MeshVertex)),
                     mesh.m_vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.m_indices.size() * sizeof(std::uint16_t)),
                     mesh.m_indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer.m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.m_indexBuffer);
    pointAt(nullptr);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.m_indices.size()), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::drawDepthQuad(const std::array<MeshVertex, 4>& corners, const DepthDraw& how) {
    countDrawCall();
    m_triangles += 2;
    if (!prepareDepthDraw(how)) return;
    // Bottom left, bottom right, top left, top right, as the quads' index pattern takes them.
    static constexpr std::array<GLushort, 6> kIndices{0, 1, 2, 2, 1, 3};
    // Unbinding both buffers makes GL read the corners and indices straight from memory. Both
    // triangles, 0 1 2 and 2 1 3, run counter-clockwise, which beginDepthPass declares the front.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    pointAt(corners.data());
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, kIndices.data());
}

void Renderer::endDepthPass() {
    auto& s = *m_state;
    if (!s.inDepthPass) return;
    s.inDepthPass = false;
    if (!s.live()) return;
    glDisableVertexAttribArray(kNormalAttribute);
    // Opaque draws leave depth writes on, and the 2D pass must not write depth.
    glDepthMask(GL_FALSE);
    restoreState();
}

} // namespace engine
