#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A picture on the GPU. Main thread only.
class Texture : public Counted {
public:
    /// Null when there is no GL context (a test that never draws still gets a texture of the right size).
    static Ref<Texture> fromImage(const Image& image, float pixelsPerUnit = 1);
    /// An empty texture to draw into.
    static Ref<Texture> blank(int width, int height);
    ~Texture() override;

    std::uint32_t glName() const { return m_name; }
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    /// How many pixels make one design unit; the pack says so for pictures drawn at a higher density.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The size in design units.
    Size size() const { return {m_width / m_pixelsPerUnit, m_height / m_pixelsPerUnit}; }
    std::size_t byteSize() const { return std::size_t(m_width) * m_height * 4; }
    /// Where the cache keeps it; empty for textures made in code.
    const std::string& path() const { return m_path; }

    /// Smooth or nearest-pixel sampling.
    void setSmooth(bool smooth);
    /// Replaces a region's pixels (used by the glyph atlas).
    void update(int x, int y, const Image& region);

private:
    friend class TextureCache;
    Texture() = default;

    std::uint32_t m_name = 0;
    int m_width = 0;
    int m_height = 0;
    float m_pixelsPerUnit = 1;
    std::string m_path;
};

/// Textures by resolved path. Emptying it leaves live sprites intact, since they hold their textures.
class TextureCache {
public:
    /// Null, reported once as missing, when the picture is absent or damaged.
    Ref<Texture> load(std::string_view name);
    /// Decodes on a worker and completes on the main thread in request order, for cached and missing files too.
    void loadAsync(const Owner& owner, std::string_view name, std::function<void(Texture*)> done);
    Texture* find(std::string_view name) const;
    void remove(std::string_view name);
    /// Forgets every texture that nothing else holds.
    void removeUnused();
    void clear();
    std::size_t byteSize() const;

private:
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
};

TextureCache& textures();

} // namespace engine
