/*
 * Holds the GLSL sources for flat quads and lit meshes and builds programs from such sources.
 * `makeProgram` compiles both stages through `compile`, fixes the attribute locations and links; a
 * failure releases what was made and comes back as 0. A GL context has to be current for the
 * calls, and the caller owns the program it receives.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"

#include <string>

namespace engine::gl {
namespace {

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    std::string text(1024, '\0');
    GLsizei length = 0;
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(static_cast<std::size_t>(length));
    log::error("render: a shader does not compile: {}", text);
    glDeleteShader(shader);
    return 0;
}

} // namespace

// With `u_map` at (0.1, 0.1, -1, -1), the point (10, 20) lands at (0, 1) in clip space. The vertex
// colour comes in straight: (1, 0.5, 0) at alpha 0.5 goes on as (0.5, 0.25, 0).
const char* const kQuadVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_map;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_map.xy + u_map.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

const char* const kQuadFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// A discarded fragment touches no buffer, stencil included. The test takes the product's alpha:
// texel 0.8 times colour 0.5 gives 0.4, which a threshold of 0.5 drops.
const char* const kMaskFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 colour = texture2D(u_texture, v_uv) * v_color;
    if (colour.a <= u_threshold) discard;
    gl_FragColor = colour;
}
)";

// `u_direction` is the way the light travels, hence the minus, and is taken to have unit length.
// Ambient 0.3 plus directional 0.8 at a dot product of 0.5 gives 0.7; sums above 1 are clamped.
// With `u_lit` at 0 the light is plain white.
const char* const kMeshVertexShader = R"(
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec3 a_normal;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec3 u_ambient;
uniform vec3 u_direction;
uniform vec3 u_directional;
uniform float u_lit;
varying vec2 v_uv;
varying vec3 v_light;
void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_uv = a_uv;
    vec3 normal = normalize(mat3(u_model) * a_normal);
    vec3 lit = clamp(u_ambient + u_directional * max(dot(normal, -u_direction), 0.0), 0.0, 1.0);
    v_light = mix(vec3(1.0), lit, u_lit);
}
)";

const char* const kMeshFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_tint;
varying vec2 v_uv;
varying vec3 v_light;
void main() {
    vec4 colour = texture2D(u_texture, v_uv) * u_tint;
    gl_FragColor = vec4(colour.rgb * v_light, colour.a);
}
)";

GLuint makeProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they are bound first. A name the shader lacks, such as
    // `a_normal` in the quad one, is ignored.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    glBindAttribLocation(program, 3, "a_normal");
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    log::error("render: the quad program does not link");
    glDeleteProgram(program);
    return 0;
}

} // namespace engine::gl
