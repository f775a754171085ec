/*
 * Opens an SDL window with an OpenGL ES 2 context and converts window coordinates to pixels.
 * `open` sets the attributes, makes the window, then the context, and returns either the finished
 * object or a message; the other methods rely on the handles it stored.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine {

std::variant<std::unique_ptr<GlWindow>, std::string> GlWindow::open(const Options& options) {
    // SDL picks the pixel format when the window is created, so the attributes have to be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // Under X11 no context comes without the minor version as well.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Owned from the start, so that each early return below frees what exists so far. The private
    // constructor rules out `make_unique`.
    std::unique_ptr<GlWindow> window(new GlWindow);
    window->m_window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                        options.height, flags);
    if (!window->m_window) return fmt::format("cannot open a window: {}", SDL_GetError());
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) return fmt::format("the display gives no OpenGL ES 2 context: {}", SDL_GetError());
    if (SDL_GL_MakeCurrent(window->m_window, window->m_context) != 0)
        return fmt::format("cannot use the OpenGL ES 2 context: {}", SDL_GetError());
    // Frames are paced by the director's interval; waiting for the display would tie the rate to it.
    SDL_GL_SetSwapInterval(0);
    return window;
}

GlWindow::~GlWindow() {
    // Context first, since it was made for the window. Either may be null after a failed `open`.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

void GlWindow::pixelSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(m_window, &width, &height);
}

void GlWindow::toPixels(float& x, float& y) const {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    pixelSize(pixelWidth, pixelHeight);
    // A 1280-wide window with a 2560-wide drawable turns x = 100 into 200. A zero size leaves the
    // coordinate as it is.
    if (windowWidth > 0) x *= float(pixelWidth) / float(windowWidth);
    if (windowHeight > 0) y *= float(pixelHeight) / float(windowHeight);
}

void GlWindow::makeCurrent() const {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void GlWindow::swap() const {
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
