/*
 * Stands between the renderer and the GL driver: it defines GL entry points itself, finds the
 * driver's own version of each with dlsym and passes the call on. On the way a call is timed by
 * kind while timing is on, and the state a draw depends on is followed in one shared Probe at all
 * times. Vertices and draws are copied only while recording, and an upload has to come before its
 * draw, which carries just an index count. BareReplay then draws the recorded frame through the
 * driver's pointers, past the probe. Nothing is locked, so the calls must come from one thread.
 */
#include "bench/probe/GlProbe.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench::gl {
namespace {

// What the entry points share. The two switches are independent: `timing` fills `inside`,
// `recording` fills `uploaded` and, but for its maps, `frame`. The maps and the state further down
// are kept up with both off.
struct Probe {
    bool timing = false;
    InsideGl inside;
    bool recording = false;
    Frame frame;
    // The last vertex data handed to GL_ARRAY_BUFFER while recording. A draw call names only a
    // count, so this copy is where its vertices come from.
    std::vector<engine::Vertex> uploaded;

    // The state the next draw takes, followed whether or not anything is recorded.
    GLuint program = 0;
    // This and the values below start as GL's own defaults for a new context, so a state the
    // renderer never sets is still followed correctly.
    GLenum unit = GL_TEXTURE0;
    GLuint texture = 0;
    bool blend = false;
    GLenum source = GL_ONE, destination = GL_ZERO;
    bool scissor = false;
    std::array<GLint, 4> box{};
    bool stencil = false;
    bool depthTest = false;
    bool colourWritten = true;
    GLuint framebuffer = 0;
    GLuint elements = 0;
    std::array<GLint, 4> viewport{};
};

// Made at the first use, so an entry point called early still finds it ready.
Probe& probe() {
    static Probe instance;
    return instance;
}

/// The driver's own entry point of that name, found once.
template <class F> F next(const char* name) {
    // RTLD_NEXT searches the libraries after this program. A plain lookup could find the entry
    // point defined here, which would then call itself without end.
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        std::fprintf(stderr, "GL probe: the driver has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(found);
}

/// Counts the thread's time inside one call, while timing.
class Inside {
public:
    // A start of -1 marks a call that began with timing off. Thread time is never negative, so the
    // mark can't be taken for a real start.
    explicit Inside(Call call) : m_call(call), m_start(probe().timing ? threadMs() : -1) {}
    ~Inside() {
        // Both ends must fall within the timing, or a call would be counted from a start that was
        // never read.
        if (m_start < 0 || !probe().timing) return;
        probe().inside.ms[std::size_t(m_call)] += threadMs() - m_start;
        ++probe().inside.calls;
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

private:
    Call m_call;
    double m_start;
};

/// The recording's own work, which is nobody's frame time.
class Aside {
public:
    Aside() : m_start(probe().timing ? threadMs() : -1) {}
    ~Aside() {
        if (m_start >= 0 && probe().timing) probe().inside.asideMs += threadMs() - m_start;
    }
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;

private:
    double m_start;
};

// Keeps one entry for each pair of program and location and overwrites it, so the replay gets the
// last values set and the list stops growing once each pair has been seen. Runs outside a
// recording too.
void setMap(GLint location, std::array<GLfloat, 4> values) {
    Probe& p = probe();
    for (Frame::Map& map : p.frame.maps)
        if (map.program == p.program && map.location == location) {
            map.values = values;
            return;
        }
    p.frame.maps.push_back({p.program, location, values});
}

// Turns one draw call into a batch and its vertices, or only counts it when a replay of quads in
// the window couldn't show it.
void recordDraw(GLsizei count) {
    Probe& p = probe();
    if (!p.recording) return;
    // Asked first, so a depth-tested draw into a texture adds to `depthDraws` and not to
    // `leftOut`.
    if (p.depthTest) {
        ++p.frame.depthDraws;
        return;
    }
    if (p.framebuffer != 0 || p.stencil || !p.colourWritten) {
        ++p.frame.leftOut;
        return;
    }
    // Six indices and four vertices make a quad: a count of 12000 with 8000 vertices uploaded
    // gives 2000 from either side. The smaller one wins, so the copy below can't run past the
    // upload.
    const std::size_t quads = std::min(std::size_t(count) / 6, p.uploaded.size() / 4);
    // Has to be filled before the vertices are appended: `firstQuad` is the number of quads
    // recorded so far, which is where this batch's own will begin.
    Batch batch{.program = p.program,
                .texture = p.texture,
                .blend = p.blend,
                .source = p.source,
                .destination = p.destination,
                .scissor = p.scissor,
                .box = p.box,
                .firstQuad = p.frame.quads(),
                .quads = quads};
    // A frame holds one viewport and one index buffer, so those of its last recorded draw stand
    // for all its batches.
    p.frame.viewport = p.viewport;
    p.frame.indices = p.elements;
    p.frame.vertices.insert(p.frame.vertices.end(), p.uploaded.begin(), p.uploaded.begin() + std::ptrdiff_t(quads * 4));
    p.frame.batches.push_back(batch);
}

// Follows the four capabilities that recordDraw looks at and lets others pass unnoticed.
void setCapability(GLenum cap, bool on) {
    Probe& p = probe();
    if (cap == GL_BLEND) p.blend = on;
    if (cap == GL_SCISSOR_TEST) p.scissor = on;
    if (cap == GL_STENCIL_TEST) p.stencil = on;
    if (cap == GL_DEPTH_TEST) p.depthTest = on;
}

} // namespace

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5. The clock
    // belongs to the calling thread, so only readings from the same thread may be subtracted.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double InsideGl::submitted() const {
    double sum = 0;
    for (std::size_t i = 0; i < kCallKinds; ++i)
        if (Call(i) != Call::Finish) sum += ms[i];
    return sum;
}

double clockReadMs() {
    // Measured once, as the mean of 20000 reads, and kept. The first caller pays for those reads,
    // so that call doesn't belong inside a measured stretch.
    static const double cost = [] {
        constexpr int kReads = 20000;
        const double start = threadMs();
        for (int i = 0; i < kReads; ++i)
            threadMs();
        return (threadMs() - start) / kReads;
    }();
    return cost;
}

void startTiming() {
    // Cleared before the switch goes on, so nothing from an earlier timing is left in the sums.
    probe().inside = {};
    probe().timing = true;
}

InsideGl timingSoFar() {
    return probe().inside;
}

InsideGl stopTiming() {
    probe().timing = false;
    return probe().inside;
}

void startRecording() {
    Probe& p = probe();
    // The maps outlive the reset. A program may have been given its uniform before this recording
    // and not again during it, and the replay would then have no values for it.
    std::vector<Frame::Map> maps = std::move(p.frame.maps);
    p.frame = {};
    p.frame.maps = std::move(maps);
    // The reset gave the old storage away. Room for 65536 vertices up front spares the draws from
    // regrowing the vector until a frame goes beyond that.
    p.frame.vertices.reserve(16384 * 4);
    p.recording = true;
}

Frame stopRecording() {
    Probe& p = probe();
    p.recording = false;
    // A copy and not a move, because the probe's own maps must stay in place for the next
    // startRecording.
    Frame frame = p.frame;
    return frame;
}

namespace {

/// The quads the renderer's index buffer counts, each numbered from the start of the vertices.
constexpr std::size_t kIndexedQuads = 16383;

/// The real entry points the replay calls, so that nothing of it is counted or recorded.
struct Driver {
    decltype(&::glBindFramebuffer) bindFramebuffer = next<decltype(bindFramebuffer)>("glBindFramebuffer");
    decltype(&::glViewport) viewport = next<decltype(viewport)>("glViewport");
    decltype(&::glClear) clear = next<decltype(clear)>("glClear");
    decltype(&::glClearColor) clearColor = next<decltype(clearColor)>("glClearColor");
    decltype(&::glBindBuffer) bindBuffer = next<decltype(bindBuffer)>("glBindBuffer");
    decltype(&::glBufferData) bufferData = next<decltype(bufferData)>("glBufferData");
    decltype(&::glVertexAttribPointer) attribPointer = next<decltype(attribPointer)>("glVertexAttribPointer");
    decltype(&::glEnableVertexAttribArray) enableAttrib = next<decltype(enableAttrib)>("glEnableVertexAttribArray");
    decltype(&::glUseProgram) useProgram = next<decltype(useProgram)>("glUseProgram");
    decltype(&::glUniform4f) uniform4f = next<decltype(uniform4f)>("glUniform4f");
    decltype(&::glActiveTexture) activeTexture = next<decltype(activeTexture)>("glActiveTexture");
    decltype(&::glBindTexture) bindTexture = next<decltype(bindTexture)>("glBindTexture");
    decltype(&::glEnable) enable = next<decltype(enable)>("glEnable");
    decltype(&::glDisable) disable = next<decltype(disable)>("glDisable");
    decltype(&::glBlendFunc) blendFunc = next<decltype(blendFunc)>("glBlendFunc");
    decltype(&::glScissor) scissor = next<decltype(scissor)>("glScissor");
    decltype(&::glDrawElements) drawElements = next<decltype(drawElements)>("glDrawElements");
};

// Looks up all the pointers together at the first replay and keeps them. The probe doesn't see
// what a replay sets, so the state it follows is out of date until the renderer sets its own
// again.
const Driver& driver() {
    static const Driver instance;
    return instance;
}

// Makes vertex 0 of the index buffer mean the first corner of `firstQuad`: for quad 100 the
// attributes start 400 vertices into the buffer. GL ties an attribute to the buffer bound at this
// moment, so the vertex buffer must be bound before.
void pointAttributes(std::size_t firstQuad) {
    const Driver& d = driver();
    const auto at = [&](std::size_t offset) {
        return reinterpret_cast<const void*>(firstQuad * 4 * sizeof(engine::Vertex) + offset);
    };
    d.attribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), at(offsetof(engine::Vertex, x)));
    d.attribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), at(offsetof(engine::Vertex, u)));
    d.attribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex), at(offsetof(engine::Vertex, color)));
}

} // namespace

BareReplay::BareReplay() {
    glGenBuffers(1, &m_vertices);
}

BareReplay::~BareReplay() {
    glDeleteBuffers(1, &m_vertices);
}

void BareReplay::draw(const Frame& frame, Mode mode) {
    const Driver& d = driver();
    d.bindFramebuffer(GL_FRAMEBUFFER, 0);
    d.viewport(frame.viewport[0], frame.viewport[1], frame.viewport[2], frame.viewport[3]);
    // The scissor test would confine the clear below to its box, so it goes off first.
    d.disable(GL_SCISSOR_TEST);
    d.disable(GL_STENCIL_TEST);
    d.clearColor(0, 0, 0, 1);
    d.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // A frame without quads still leaves a cleared window behind.
    if (frame.vertices.empty()) return;
    d.bindBuffer(GL_ARRAY_BUFFER, m_vertices);
    d.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
    d.bufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertices.size() * sizeof(engine::Vertex)), frame.vertices.data(),
                 GL_STREAM_DRAW);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        d.enableAttrib(attribute);
    // The quad that index 0 stands for at present. The indices are 16 bits wide, so it has to move
    // forward in a long frame.
    std::size_t base = 0;
    pointAttributes(base);
    d.activeTexture(GL_TEXTURE0);
    // Each program gets its map once; outside the viewport every vertex lands beyond the right edge.
    for (const Frame::Map& map : frame.maps) {
        // A uniform is set on the program in use, so each program is made current before its map
        // is written.
        d.useProgram(map.program);
        if (mode == Mode::AsRecorded)
            d.uniform4f(map.location, map.values[0], map.values[1], map.values[2], map.values[3]);
        else
            d.uniform4f(map.location, 0, 0, 3, 3);
    }
    // The loop above left the last map's program in use. Starting from it saves a call when the
    // first batch uses the same one.
    GLuint program = frame.maps.empty() ? 0 : frame.maps.back().program;
    // Here and in `blend` the start value is one that no ordinary batch has, so the first batch
    // sets both whatever state was left behind.
    GLuint texture = ~0u;
    int blend = -1;
    GLenum source = 0, destination = 0;
    int scissor = 0;
    std::array<GLint, 4> box{};
    for (const Batch& batch : frame.batches) {
        // Skipped before any comparison, so an empty batch costs no state change either.
        if (batch.quads == 0) continue;
        if (batch.program != program) d.useProgram(program = batch.program);
        if (batch.texture != texture) d.bindTexture(GL_TEXTURE_2D, texture = batch.texture);
        if (int(batch.blend) != blend) {
            blend = batch.blend;
            blend ? d.enable(GL_BLEND) : d.disable(GL_BLEND);
        }
        // The factors matter only while blending, so a batch without it leaves them, and what is
        // remembered of them, alone.
        if (batch.blend && (batch.source != source || batch.destination != destination))
            d.blendFunc(source = batch.source, destination = batch.destination);
        if (int(batch.scissor) != scissor) {
            scissor = batch.scissor;
            scissor ? d.enable(GL_SCISSOR_TEST) : d.disable(GL_SCISSOR_TEST);
        }
        if (batch.scissor && batch.box != box) {
            box = batch.box;
            d.scissor(box[0], box[1], box[2], box[3]);
        }
        // Moves the base when the batch would end past the indexed quads. With base 0, a batch of
        // 500 from quad 16000 ends at 16500, over 16383, so the attributes are pointed at quad
        // 16000 and its indices start from 0 again.
        if (batch.firstQuad + batch.quads - base > kIndexedQuads) pointAttributes(base = batch.firstQuad);
        // The last argument is a byte offset into the bound index buffer: six 16-bit indices, or
        // 12 bytes, for each quad after the base.
        d.drawElements(GL_TRIANGLES, GLsizei(batch.quads * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>((batch.firstQuad - base) * 6 * sizeof(GLushort)));
    }
}

} // namespace bench::gl

// ----- The entry points the renderer calls, each passed on to the driver.

using bench::gl::Call;
using bench::gl::Inside;
using bench::gl::next;
using bench::gl::probe;

// Defines an entry point that only times and forwards. The driver's function is looked up before
// `Inside` starts, so the search made by the first call isn't charged to GL.
#define BENCH_GL_FORWARD(kind, name, params, args)                                                                     \
    extern "C" GL_APICALL void GL_APIENTRY name params {                                                               \
        static const auto driverCall = next<decltype(&::name)>(#name);                                                 \
        Inside inside(Call::kind);                                                                                     \
        driverCall args;                                                                                               \
    }

// Calls that change nothing a recorded batch holds. One that begins to matter to recordDraw needs
// a function of its own, like those further down.
BENCH_GL_FORWARD(State, glDepthMask, (GLboolean flag), (flag))
BENCH_GL_FORWARD(State, glEnableVertexAttribArray, (GLuint index), (index))
BENCH_GL_FORWARD(State, glVertexAttribPointer,
                 (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer),
                 (index, size, type, normalized, stride, pointer))
BENCH_GL_FORWARD(State, glUniform1f, (GLint location, GLfloat v0), (location, v0))
BENCH_GL_FORWARD(State, glStencilFunc, (GLenum func, GLint ref, GLuint mask), (func, ref, mask))
BENCH_GL_FORWARD(State, glStencilOp, (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass))
BENCH_GL_FORWARD(State, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
BENCH_GL_FORWARD(State, glClearDepthf, (GLfloat d), (d))
BENCH_GL_FORWARD(State, glClearStencil, (GLint s), (s))
BENCH_GL_FORWARD(Upload, glTexImage2D,
                 (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels),
                 (target, level, internalformat, width, height, border, format, type, pixels))
BENCH_GL_FORWARD(Upload, glTexSubImage2D,
                 (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                  GLenum type, const void* pixels),
                 (target, level, x, y, width, height, format, type, pixels))
BENCH_GL_FORWARD(Clear, glClear, (GLbitfield mask), (mask))
BENCH_GL_FORWARD(Finish, glFinish, (), ())

#undef BENCH_GL_FORWARD

extern "C" GL_APICALL void GL_APIENTRY glEnable(GLenum cap) {
    static const auto driverCall = next<decltype(&::glEnable)>("glEnable");
    Inside inside(Call::State);
    bench::gl::setCapability(cap, true);
    driverCall(cap);
}

extern "C" GL_APICALL void GL_APIENTRY glDisable(GLenum cap) {
    static const auto driverCall = next<decltype(&::glDisable)>("glDisable");
    Inside inside(Call::State);
    bench::gl::setCapability(cap, false);
    driverCall(cap);
}

extern "C" GL_APICALL void GL_APIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
    static const auto driverCall = next<decltype(&::glBlendFunc)>("glBlendFunc");
    Inside inside(Call::State);
    probe().source = sfactor;
    probe().destination = dfactor;
    driverCall(sfactor, dfactor);
}

extern "C" GL_APICALL void GL_APIENTRY glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    static const auto driverCall = next<decltype(&::glScissor)>("glScissor");
    Inside inside(Call::State);
    probe().box = {x, y, width, height};
    driverCall(x, y, width, height);
}

extern "C" GL_APICALL void GL_APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    static const auto driverCall = next<decltype(&::glViewport)>("glViewport");
    Inside inside(Call::State);
    probe().viewport = {x, y, width, height};
    driverCall(x, y, width, height);
}

extern "C" GL_APICALL void GL_APIENTRY glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
    static const auto driverCall = next<decltype(&::glColorMask)>("glColorMask");
    Inside inside(Call::State);
    // One channel written is enough for the draw to show in the window. With all four masked, as
    // when only the stencil is filled, recordDraw leaves it out.
    probe().colourWritten = r || g || b || a;
    driverCall(r, g, b, a);
}

extern "C" GL_APICALL void GL_APIENTRY glBindFramebuffer(GLenum target, GLuint framebuffer) {
    static const auto driverCall = next<decltype(&::glBindFramebuffer)>("glBindFramebuffer");
    Inside inside(Call::State);
    probe().framebuffer = framebuffer;
    driverCall(target, framebuffer);
}

extern "C" GL_APICALL void GL_APIENTRY glBindBuffer(GLenum target, GLuint buffer) {
    static const auto driverCall = next<decltype(&::glBindBuffer)>("glBindBuffer");
    Inside inside(Call::State);
    // Only the index buffer is remembered, since the replay borrows it. Vertices are copied from
    // the upload instead.
    if (target == GL_ELEMENT_ARRAY_BUFFER) probe().elements = buffer;
    driverCall(target, buffer);
}

extern "C" GL_APICALL void GL_APIENTRY glUseProgram(GLuint program) {
    static const auto driverCall = next<decltype(&::glUseProgram)>("glUseProgram");
    Inside inside(Call::State);
    probe().program = program;
    driverCall(program);
}

extern "C" GL_APICALL void GL_APIENTRY glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) {
    static const auto driverCall = next<decltype(&::glUniform4f)>("glUniform4f");
    Inside inside(Call::State);
    bench::gl::setMap(location, {v0, v1, v2, v3});
    driverCall(location, v0, v1, v2, v3);
}

extern "C" GL_APICALL void GL_APIENTRY glActiveTexture(GLenum texture) {
    static const auto driverCall = next<decltype(&::glActiveTexture)>("glActiveTexture");
    Inside inside(Call::State);
    probe().unit = texture;
    driverCall(texture);
}

extern "C" GL_APICALL void GL_APIENTRY glBindTexture(GLenum target, GLuint texture) {
    static const auto driverCall = next<decltype(&::glBindTexture)>("glBindTexture");
    Inside inside(Call::State);
    // Batches hold the texture of unit 0 alone, the unit the replay binds to, so bindings on other
    // units are ignored.
    if (target == GL_TEXTURE_2D && probe().unit == GL_TEXTURE0) probe().texture = texture;
    driverCall(target, texture);
}

extern "C" GL_APICALL void GL_APIENTRY glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    static const auto driverCall = next<decltype(&::glBufferData)>("glBufferData");
    bench::gl::Probe& p = probe();
    // Null data only reserves storage, so there is nothing to copy and the previous upload stays.
    if (p.recording && target == GL_ARRAY_BUFFER && data) {
        // Lives until the closing brace, before `Inside` starts, so the copy counts as the
        // recording's time and not as the driver's.
        const bench::gl::Aside aside;
        const auto* vertices = static_cast<const engine::Vertex*>(data);
        p.uploaded.assign(vertices, vertices + std::size_t(size) / sizeof(engine::Vertex));
    }
    Inside inside(Call::Upload);
    driverCall(target, size, data, usage);
}

extern "C" GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto driverCall = next<decltype(&::glDrawElements)>("glDrawElements");
    // Recorded before the driver is called and timed apart from it, for the same reason as the
    // copy in glBufferData.
    if (probe().recording) {
        const bench::gl::Aside aside;
        bench::gl::recordDraw(count);
    }
    Inside inside(Call::Draw);
    driverCall(mode, count, type, indices);
}
