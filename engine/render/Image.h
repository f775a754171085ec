#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA, 8 bits a channel, alpha premultiplied, rows from the top. Any thread may make one.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Decodes PNG, JPEG and the pack's keyed textures, chosen by content, not by name. Null when the bytes are
    /// not a picture or the key does not fit.
    static std::optional<Image> decode(std::string_view bytes);
    /// Writes a PNG; false when it cannot.
    bool savePng(const std::filesystem::path& path) const;
};

/// The key of keyed textures, four 32-bit words. Any thread reads it; the main thread sets it at start.
void setTextureKey(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

} // namespace engine
