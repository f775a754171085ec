/*
 * Draws the models of a scene with plain GL calls from a list prepared in advance, so that the
 * drawing loop does no scene work. capture walks the visible nodes, uploads a mesh's buffers when
 * it first meets it, and stores buffer names, index counts and finished matrices; draw then goes
 * through that list. The two share m_meshes and m_firstBlended, the index where the opaque entries
 * end. A GL context must be current from construction on, and draw shows the scene as it stood at
 * the last capture.
 */
#include "bench/probe/BareMeshes.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene3d/Model.h"

#include <glm/gtc/type_ptr.hpp>

namespace bench::gl {
namespace {

// A face turned sideways or down gets u_light alone, and one turned up gains up to 0.8 of it: with
// 200 / 255 = 0.784, n.y = 0 gives 0.784 and n.y = 1 gives 1.41, clamped to 1. The normal is
// normalised after u_model, or scale in the matrix would change the brightness.
const char* const kVertex = R"(
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec3 a_normal;
uniform mat4 u_mvp;
uniform mat4 u_model;
uniform vec3 u_light;
varying vec2 v_uv;
varying vec3 v_light;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_uv = a_uv;
    vec3 n = normalize(mat3(u_model) * a_normal);
    v_light = clamp(u_light + u_light * 0.8 * max(n.y, 0.0), 0.0, 1.0);
}
)";
const char* const kFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec3 v_light;
void main() {
    vec4 c = texture2D(u_texture, v_uv);
    gl_FragColor = vec4(c.rgb * v_light, c.a);
}
)";

// A hidden node ends the walk for its whole subtree, so a visible child of a hidden parent isn't
// taken. Parents come before their children.
template <class F> void walk(engine::Node& node, const F& take) {
    if (!node.isVisible()) return;
    if (auto* sprite = dynamic_cast<engine::Sprite3D*>(&node); sprite && sprite->getModel()) take(*sprite);
    for (const auto& child : node.getChildren())
        walk(*child, take);
}

} // namespace

GLuint BareMeshes::link(const char* vertexSource, const char* fragmentSource) {
    const auto compile = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentSource));
    // Bound locations take effect at the link, so they are set before it; draw relies on these
    // fixed numbers.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 3, "a_normal");
    glLinkProgram(program);
    return program;
}

BareMeshes::BareMeshes() {
    m_program = link(kVertex, kFragment);
    m_mvp = glGetUniformLocation(m_program, "u_mvp");
    m_model = glGetUniformLocation(m_program, "u_model");
    m_light = glGetUniformLocation(m_program, "u_light");
}

const std::pair<GLuint, GLuint>& BareMeshes::buffersOf(const engine::MeshBuffer& mesh) {
    auto& names = m_buffers[&mesh];
    // A new map entry starts as {0, 0} and glGenBuffers doesn't hand out 0, so a non-zero name
    // means the upload is done. The key is the mesh's address and its data is read once: later
    // changes to its vertices wouldn't reach the buffers.
    if (names.first) return names;
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices().size_bytes()), mesh.vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices().size_bytes()), mesh.indices().data(),
                 GL_STATIC_DRAW);
    names = {buffers[0], buffers[1]};
    return names;
}

void BareMeshes::capture(engine::Node& root, const engine::Camera3D& camera) {
    m_meshes.clear();
    std::vector<Mesh> blended;
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    std::vector<glm::mat4> parts;
    walk(root, [&](engine::Sprite3D& sprite) {
        sprite.partMatrices(sprite.worldMatrix(), parts);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const engine::MeshBuffer& mesh = *sprite.getModel()->parts()[i].mesh;
            if (mesh.indices().empty()) continue;
            // The mesh's own texture goes before the sprite's. With neither, the mesh is skipped
            // and is missing from triangles() too.
            engine::Texture* texture =
                sprite.getMeshByIndex(i)->getTexture() ? sprite.getMeshByIndex(i)->getTexture() : sprite.getTexture();
            if (texture == nullptr) continue;
            const auto& names = buffersOf(mesh);
            const Mesh m{
                names.first, names.second, GLsizei(mesh.indices().size()), texture->glName(), viewProjection * parts[i],
                parts[i]};
            (texture->isTranslucent() ? blended : m_meshes).push_back(m);
        }
    });
    // With 5 opaque and 2 blended meshes this is 5, and draw switches state at i = 5; with no
    // blended ones it equals the size and the switch isn't reached. Blended meshes keep the order
    // of the walk and aren't sorted by depth.
    m_firstBlended = m_meshes.size();
    m_meshes.insert(m_meshes.end(), blended.begin(), blended.end());
}

void BareMeshes::draw() {
    glUseProgram(m_program);
    glUniform3f(m_light, 200 / 255.0f, 200 / 255.0f, 200 / 255.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(3);
    glDisableVertexAttribArray(2);
    for (std::size_t i = 0; i < m_meshes.size(); ++i) {
        const Mesh& m = m_meshes[i];
        if (i == m_firstBlended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, m.texture);
        glUniformMatrix4fv(m_mvp, 1, GL_FALSE, glm::value_ptr(m.mvp));
        glUniformMatrix4fv(m_model, 1, GL_FALSE, glm::value_ptr(m.model));
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        // Each pointer call takes the array buffer bound at that moment, so the binding comes
        // first. A vertex holds its position at byte 0, the normal at 12 and the texture
        // coordinates at 24.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex), reinterpret_cast<void*>(24));
        glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(engine::MeshVertex), reinterpret_cast<void*>(12));
        glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
    }
    glDisableVertexAttribArray(3);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::size_t BareMeshes::triangles() const {
    std::size_t count = 0;
    for (const Mesh& m : m_meshes)
        count += std::size_t(m.count) / 3;
    return count;
}

} // namespace bench::gl
