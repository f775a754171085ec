#pragma once

#include "engine/render/Gl.h"

namespace engine::gl {

/// Compiles and links a program whose attributes are bound to 0 `a_position`, 1 `a_uv`, 2 `a_color`. Zero, logged,
/// when the driver refuses it.
GLuint makeProgram(const char* vertexSource, const char* fragmentSource);

/// The quad shaders: design units mapped by `u_map` (scale x, scale y, offset x, offset y), texture times the colour
/// premultiplied. The mask variant discards what is not above `u_threshold`.
extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShader;
extern const char* const kMaskFragmentShader;

} // namespace engine::gl
