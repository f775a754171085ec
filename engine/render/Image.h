#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// Pixels in memory: RGBA, 8 bits a channel, alpha premultiplied, rows from the top. Any thread may make one.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// How many pixels make one design unit: a PNG says so in a `Density` text chunk, a keyed texture in its header.
    float pixelsPerUnit = 1;

    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Decodes PNG, JPEG and the pack's keyed textures, chosen by content, not by name. Null when the bytes are
    /// not a picture or the key does not fit.
    static std::optional<Image> decode(std::string_view bytes);
    /// Writes a PNG with straight alpha; false when it cannot.
    bool savePng(const std::filesystem::path& path) const;
};

/// The key of keyed textures, four 32-bit words.
using TextureKey = std::array<std::uint32_t, 4>;

/// Any thread reads the key; the main thread sets it at start.
void setTextureKey(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
TextureKey textureKey();

/// The deployment setting's forms of a key: a list of four numbers, or a text of four numbers (decimal or 0x-hex,
/// apart by spaces or commas), or of 32 hex digits. Null for anything else.
std::optional<TextureKey> parseTextureKey(const Value& setting);

/// Writes a keyed texture (the format is in docs/keyed-textures.md).
std::string encodeKeyedTexture(const Image& image, const TextureKey& key);

} // namespace engine
