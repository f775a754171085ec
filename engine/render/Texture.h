#pragma once

#include "engine/core/Files.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A picture on the GPU, alpha premultiplied. Main thread only.
class Texture : public Counted {
public:
    /// Without a GL context the texture still has its size and density but no GL name, so that a test that never
    /// draws lays out and counts as it would on a screen. Null for an empty image.
    static Ref<Texture> fromImage(const Image& image, float pixelsPerUnit = 1);
    /// An empty texture to draw into, transparent black.
    static Ref<Texture> blank(int width, int height, float pixelsPerUnit = 1);
    ~Texture() override;

    std::uint32_t glName() const { return m_name; }
    /// Whether its pixels are in the current GL context; one made before (or without) it draws nothing.
    bool isResident() const;
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    /// How many pixels make one design unit; the pack says so for pictures drawn at a higher density.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The size in design units.
    Size size() const { return {m_width / m_pixelsPerUnit, m_height / m_pixelsPerUnit}; }
    std::size_t byteSize() const { return std::size_t(m_width) * m_height * 4; }
    /// Whether any pixel's alpha is below 255; a texture drawn into counts as translucent. The depth pass blends
    /// what such a texture covers.
    bool isTranslucent() const { return m_translucent; }
    /// Where the cache keeps it; empty for textures made in code.
    const std::string& path() const { return m_path; }

    /// Smooth (the default) or nearest-pixel sampling.
    void setSmooth(bool smooth);
    bool isSmooth() const { return m_smooth; }
    /// Replaces a region's pixels (used by the glyph atlas). A region that does not fit is ignored.
    void update(int x, int y, const Image& region);

private:
    friend class TextureCache;
    friend class Renderer;
    Texture() = default;
    static Ref<Texture> create(int width, int height, float pixelsPerUnit, const std::uint8_t* pixels);

    std::uint32_t m_name = 0;
    /// The context that made the GL name, which only it may delete.
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    float m_pixelsPerUnit = 1;
    bool m_smooth = true;
    bool m_translucent = true;
    std::string m_path;
};

/// Textures by resolved path, so that two names of one file share a texture. Emptying it leaves live sprites intact,
/// since they hold their textures.
class TextureCache {
public:
    /// Null, reported once as missing, when the picture is absent or damaged.
    Ref<Texture> load(std::string_view name);
    /// Decodes on the loader and completes on the main thread in request order, for cached and missing files too.
    /// `done` gets null for a missing or damaged picture.
    void loadAsync(const Owner& owner, std::string_view name, std::function<void(Texture*)> done);
    /// The cached texture of a name, without loading it or reporting a miss.
    Texture* find(std::string_view name) const;
    void remove(std::string_view name);
    /// Forgets every texture that nothing else holds.
    void removeUnused();
    void clear();
    std::size_t count() const { return m_textures.size(); }
    std::size_t byteSize() const;

private:
    Texture* insert(const std::string& path, const Image& image);

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    /// Sprites ask for the same few pictures by the hundred: their files are found once.
    ResolvedPaths m_paths;
};

TextureCache& textures();

} // namespace engine
