#pragma once

// The depth pass's meshes drawn again with bare GL, for a bench to set against the engine's frame: each mesh's
// buffers made once, every matrix worked out beforehand, opaque meshes first and blended ones after without depth
// writes, lit as the pass lights them by the ambient (200, 200, 200) and a downward light of 0.8 of it.

#include "engine/scene/Node.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Sprite3D.h"

#include <GLES2/gl2.h>

#include <glm/mat4x4.hpp>

#include <map>
#include <vector>

namespace bench::gl {

class BareMeshes {
public:
    BareMeshes();

    /// Takes every shown model under `root` as `camera` sees it now.
    void capture(engine::Node& root, const engine::Camera3D& camera);
    /// Draws what was taken into the current viewport and depth buffer, which the caller clears. Leaves depth
    /// testing on, face culling off and blending on.
    void draw();
    std::size_t triangles() const;

    /// A program of two shaders, attributes 0 position, 1 texture coordinates, 3 normal.
    static GLuint link(const char* vertexSource, const char* fragmentSource);

private:
    struct Mesh {
        GLuint vertices = 0, indices = 0;
        GLsizei count = 0;
        GLuint texture = 0;
        glm::mat4 mvp{1}, model{1};
    };

    const std::pair<GLuint, GLuint>& buffersOf(const engine::MeshBuffer& mesh);

    GLuint m_program = 0;
    GLint m_mvp = -1, m_model = -1, m_light = -1;
    std::map<const engine::MeshBuffer*, std::pair<GLuint, GLuint>> m_buffers;
    std::vector<Mesh> m_meshes;
    std::size_t m_firstBlended = 0;
};

} // namespace bench::gl
