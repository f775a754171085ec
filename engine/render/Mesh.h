#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;

/// A corner of a triangle in a mesh's own space: position, unit normal, and texture coordinates 0-1 with v downward.
struct MeshVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 1, nz = 0;
    float u = 0, v = 0;
};

/// Triangles that several nodes draw: the vertices and indices stay in memory, and each GL context that draws them
/// gets its own buffers on first use. Main thread only.
class MeshBuffer : public Counted {
public:
    /// Null when an index is out of range or the indices do not make whole triangles.
    static Ref<MeshBuffer> create(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices);
    ~MeshBuffer() override;

    std::span<const MeshVertex> vertices() const { return m_vertices; }
    std::span<const std::uint16_t> indices() const { return m_indices; }
    std::size_t triangleCount() const { return m_indices.size() / 3; }
    /// The middle of the vertices' bounding box, which orders blended meshes from far to near.
    glm::vec3 centre() const { return m_centre; }

private:
    friend class Renderer;
    MeshBuffer() = default;

    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    glm::vec3 m_centre{0};
    std::uint32_t m_vertexBuffer = 0, m_indexBuffer = 0;
    void* m_context = nullptr;
};

/// The lights of a depth pass, in world space; colours 0-1. A lit surface shows its texture times
/// clamp(ambient + directional x max(0, n . -direction)).
struct DepthLights {
    glm::vec3 ambient{0};
    glm::vec3 direction{0, -1, 0};
    glm::vec3 directional{0};
};

/// How one mesh of a depth pass is drawn.
struct DepthDraw {
    /// Null draws the tint alone.
    Texture* texture = nullptr;
    glm::mat4 model{1};
    /// Straight colour, its alpha the opacity.
    Color tint = kWhite;
    /// Blended meshes test depth but do not write it; the caller draws them after the opaque ones, far to near.
    bool blended = false;
    bool lit = true;
    /// Back faces are culled unless the mesh is seen from both sides.
    bool twoSided = false;
};

} // namespace engine
