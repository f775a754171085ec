#pragma once

#include "engine/render/Gl.h"

namespace engine::gl {

/// Compiles and links a program whose attributes are bound to 0 `a_position`, 1 `a_uv`, 2 `a_color`, 3 `a_normal`.
/// Zero, logged, when the driver refuses it.
GLuint makeProgram(const char* vertexSource, const char* fragmentSource);

/// The quad shaders: design units mapped by `u_map` (scale x, scale y, offset x, offset y), texture times the colour
/// premultiplied. The mask variant discards what is not above `u_threshold`.
extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShader;
extern const char* const kMaskFragmentShader;
/// The depth pass's shaders: `u_model` then `u_viewProjection`; the texture (premultiplied) times `u_tint`
/// (premultiplied), its colour times the light when `u_lit` is 1.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;

} // namespace engine::gl
