#pragma once

#include "engine/render/GlWindow.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <variant>

namespace test {

/// A hidden window with its GLES 2 context, current, for tests that draw and read pixels back. Null, with `error`
/// said, when there is none. The GL driver stays loaded for the rest of the process: unloading it between tests would
/// report the driver's own allocations as leaks. Only tests that link the engine include this.
inline std::unique_ptr<engine::GlWindow> openOffscreenWindow(const char* title, int width, int height,
                                                             std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!loaded) {
        error = "the GL driver does not load";
        return nullptr;
    }
    auto opened = engine::GlWindow::open({.title = title, .width = width, .height = height, .hidden = true});
    if (auto* window = std::get_if<std::unique_ptr<engine::GlWindow>>(&opened)) return std::move(*window);
    error = std::get<std::string>(opened);
    return nullptr;
}

} // namespace test
