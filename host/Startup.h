#pragma once

#include "engine/render/GlWindow.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// The folder that holds the running program.
std::filesystem::path executableFolder();

/// Makes the writable directory if need be; the reason, for one line on standard error, when it cannot be used.
std::optional<std::string> prepareHome(const std::filesystem::path& home);

/// Pixels per design unit, so that glyphs are rasterised as sharp as the window shows them. Called before each
/// frame, since a resize or a new design size changes it.
void followDensity(const engine::GlWindow& window);

} // namespace host
