#pragma once

// The GL headers, for the render floor's own sources; the headers it shows others stay free of them.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine::gl {

/// The current GL context, or null when none is current (a test that opened no window).
void* currentContext();

} // namespace engine::gl
