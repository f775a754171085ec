#pragma once

// A bench's view into the GL calls the renderer makes. The bench program defines the GL entry points the renderer
// uses and passes each on to the driver, so that it can
// - count the main thread's own CPU time spent inside the driver, by kind of call, and
// - record the quads a frame hands to the window (vertices, texture, blend, scissor, program) and draw them again
//   with bare GL: once as they were, and once mapped outside the viewport, where the driver still takes every call
//   and shades every vertex but has no pixel to set up or rasterise. The difference of the two is the rasterising
//   that the driver does on the calling thread.
//
// Only a program that compiles GlProbe.cpp in gets this; the engine is unchanged.

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench::gl {

/// The calling thread's CPU time in milliseconds: what it ran, without the waits for GL's rasteriser threads and
/// without the time the loaded machine gave its core to others.
double threadMs();

enum class Call : std::size_t {
    /// Programs, uniforms, bindings, blend, scissor, stencil, viewport and attribute state.
    State,
    /// Vertex and texture data handed over.
    Upload,
    Draw,
    Clear,
    /// The wait for the frame's pixels, which a bench keeps out of the frame.
    Finish,
};
inline constexpr std::size_t kCallKinds = 5;

/// Main-thread milliseconds inside GL, by kind, and the number of calls.
struct InsideGl {
    std::array<double, kCallKinds> ms{};
    int calls = 0;
    /// The recording's own copies, to be taken out of the frame as well.
    double asideMs = 0;

    double operator[](Call call) const { return ms[std::size_t(call)]; }
    /// All but the finish.
    double submitted() const;
};

/// What reading the thread's clock costs, in milliseconds: every counted call reads it twice, and half of that
/// falls outside the call.
double clockReadMs();

/// Starts counting from zero; `stopTiming` returns what was counted since.
void startTiming();
InsideGl timingSoFar();
InsideGl stopTiming();

/// One draw call of a recorded frame.
struct Batch {
    GLuint program = 0;
    GLuint texture = 0;
    bool blend = true;
    GLenum source = GL_ONE, destination = GL_ONE_MINUS_SRC_ALPHA;
    bool scissor = false;
    std::array<GLint, 4> box{};
    std::size_t firstQuad = 0, quads = 0;
};

/// What a frame drew into the window.
struct Frame {
    std::vector<engine::Vertex> vertices;
    std::vector<Batch> batches;
    /// The last `u_map` each program was given: program, location, four values.
    struct Map {
        GLuint program = 0;
        GLint location = -1;
        std::array<GLfloat, 4> values{};
    };
    std::vector<Map> maps;
    std::array<GLint, 4> viewport{};
    /// The renderer's index buffer, which numbers the corners of its longest batch from the first vertex.
    GLuint indices = 0;
    /// Draws that a bare replay leaves out: into a texture, into the stencil, or through a stencil.
    int leftOut = 0;
    /// Draws of the depth-tested pass: meshes of triangles rather than quads, which a replay of the quads leaves out.
    int depthDraws = 0;

    std::size_t quads() const { return vertices.size() / 4; }
};

/// Records every draw into the window until `stopRecording`, which returns them.
void startRecording();
Frame stopRecording();

/// Draws a recorded frame with as few GL calls as it allows: one upload of all its vertices, then for each batch
/// only the state that changed and one draw, through the renderer's own index buffer and programs. Uses the context
/// current when it is made.
class BareReplay {
public:
    enum class Mode { AsRecorded, OutsideViewport };

    BareReplay();
    ~BareReplay();
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    /// Clears the window and draws `frame`; the caller finishes it. The renderer sets its own state again at its next
    /// frame.
    void draw(const Frame& frame, Mode mode);

private:
    GLuint m_vertices = 0;
};

} // namespace bench::gl
