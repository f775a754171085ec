#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <variant>

namespace host {

/// The program's one window and its GLES 2 context: 8-bit colour channels, 24-bit depth, 8-bit stencil.
class Window {
public:
    /// The reason, for one line on standard error, when the display cannot give a window or a context.
    static std::variant<std::unique_ptr<Window>, std::string> open(const char* title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return m_window; }
    /// The drawable's size in pixels, which a high-density display makes larger than the window's size.
    void pixelSize(int& width, int& height) const;
    /// From window coordinates, as mouse events give them, to drawable pixels.
    void toPixels(float& x, float& y) const;
    void swap() const;

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

} // namespace host
