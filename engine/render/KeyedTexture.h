#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// Whether the bytes start like a keyed texture.
bool isKeyedTexture(std::string_view bytes);
/// Null when the bytes are damaged or were written with another key.
std::optional<Image> decodeKeyedTexture(std::string_view bytes, const TextureKey& key);

/// The bytes that a key puts over a keyed texture's compressed pixels, one 32-bit word at a time.
class KeyStream {
public:
    explicit KeyStream(const TextureKey& key);
    /// XORs the stream onto `bytes`, continuing where the last call ended.
    void apply(std::span<std::uint8_t> bytes);

private:
    std::uint32_t next();

    std::array<std::uint32_t, 4> m_state{};
    std::uint32_t m_word = 0;
    int m_left = 0;
};

} // namespace engine
