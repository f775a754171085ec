/*
 * Helpers for the start of the program and for its frame loop: they find the program's folder,
 * prepare the home directory and keep the text density in step with the window.
 */
#include "host/Startup.h"

#include "engine/render/Text.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

namespace host {

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    // SDL may be unable to tell the folder, and then the working directory stands in.
    if (!base) return std::filesystem::current_path();
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::optional<std::string> prepareHome(const std::filesystem::path& home) {
    std::error_code error;
    std::filesystem::create_directories(home, error);
    // An existing directory is no error here.
    if (error || !std::filesystem::is_directory(home))
        return fmt::format("cannot use {} as the home directory: {}", home.string(),
                           error ? error.message() : "not a directory");
    return std::nullopt;
}

void followDensity(const engine::GlWindow& window) {
    int width = 0, height = 0;
    window.pixelSize(width, height);
    const engine::Size visible = engine::director().visibleSize();
    if (width <= 0 || height <= 0 || visible.width <= 0 || visible.height <= 0) return;
    // The larger ratio wins, so text is sharp enough on both axes: 1280x720 pixels over 640x480
    // units gives max(2.0, 1.5) = 2.0.
    const float density = std::max(float(width) / visible.width, float(height) / visible.height);
    if (density != engine::textDensity()) engine::setTextDensity(density);
}

} // namespace host
