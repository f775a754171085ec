#pragma once

#include <memory>
#include <string>
#include <variant>

struct SDL_Window;

namespace engine {

/// A window and its GLES 2 context, current once opened: 8-bit colour channels, 24-bit depth, 8-bit stencil. The
/// host opens one on the display; a program without a display opens a hidden one on the offscreen video driver.
/// SDL's video must be started first. Main thread only.
class GlWindow {
public:
    struct Options {
        const char* title = "Quenmarix";
        int width = 1280;
        int height = 720;
        bool hidden = false;
        bool resizable = true;
    };

    /// The reason, for one line on standard error, when the display gives no window or no context.
    static std::variant<std::unique_ptr<GlWindow>, std::string> open(const Options& options);
    /// Whatever holds GL objects should let them go first, while the context is still current.
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return m_window; }
    /// The drawable's size in pixels, which a high-density display makes larger than the window's size.
    void pixelSize(int& width, int& height) const;
    /// From window coordinates, as mouse events give them, to drawable pixels.
    void toPixels(float& x, float& y) const;
    void makeCurrent() const;
    void swap() const;

private:
    GlWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
