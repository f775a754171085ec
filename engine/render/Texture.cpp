/*
 * Turns RGBA pixels into GL textures and keeps those loaded from files in a cache keyed by
 * resolved path. The factory functions meet in `create`, which records the current context; later
 * GL calls on a texture go ahead only while that same context is current. `load` resolves, reads,
 * decodes and inserts in one go, while `loadAsync` reads and decodes in a loader job and inserts
 * in the completion. The cache holds one reference to each entry, so dropping an entry frees the
 * texture only when nobody else holds it.
 */
#include "engine/render/Texture.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Gl.h"

#include <SDL.h>

#include <memory>

namespace engine {

// SDL gives null when no context is current, and `create` then leaves the texture without a GL
// name.
void* gl::currentContext() {
    return SDL_GL_GetCurrentContext();
}

Ref<Texture> Texture::create(int width, int height, float pixelsPerUnit, const std::uint8_t* pixels) {
    if (width <= 0 || height <= 0) return nullptr;
    Ref<Texture> texture(new Texture);
    texture->m_width = width;
    texture->m_height = height;
    texture->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    if (pixels) {
        // Widened before multiplying, so that the product is not computed in `int`.
        const std::size_t bytes = std::size_t(width) * height * 4;
        // The scan reads each fourth byte, the alpha, and ends at the first that is not 255.
        // Without pixels the flag keeps its default, true.
        bool translucent = false;
        for (std::size_t i = 3; i < bytes && !translucent; i += 4)
            translucent = pixels[i] != 255;
        texture->m_translucent = translucent;
    }
    texture->m_context = gl::currentContext();
    if (!texture->m_context) return texture;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // GL would refuse such an upload. The name stays 0, which the other methods take to mean that
    // there is nothing on the GPU, while size and density still answer for layout.
    if (width > largest || height > largest) {
        log::warning("render: a texture of {} x {} exceeds the driver's {} pixels; it draws nothing", width, height,
                     largest);
        return texture;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    texture->m_name = name;
    glBindTexture(GL_TEXTURE_2D, name);
    // The alignment is context state that other code may have changed: at 8, GL would take a
    // 3-pixel row of 12 bytes to be 16 long and read past the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's default minifying filter needs mipmaps, and none are uploaded here, so the texture
    // would count as incomplete without this. Linear also matches the initial `m_smooth`.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear sampling at one edge from mixing in pixels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// `create` trusts the dimensions when it reads, so the buffer must match them exactly: a 2 x 3
// image needs 24 bytes.
Ref<Texture> Texture::fromImage(const Image& image, float pixelsPerUnit) {
    if (image.isEmpty() || image.pixels.size() != std::size_t(image.width) * image.height * 4) return nullptr;
    return create(image.width, image.height, pixelsPerUnit, image.pixels.data());
}

Ref<Texture> Texture::blank(int width, int height, float pixelsPerUnit) {
    if (width <= 0 || height <= 0) return nullptr;
    // Zeros rather than undefined contents, so that smooth sampling at a glyph's edge reads transparency.
    const std::vector<std::uint8_t> zeros(std::size_t(width) * height * 4);
    return create(width, height, pixelsPerUnit, zeros.data());
}

// GL names are plain numbers within a context. In another context the same number may belong to a
// different texture, which deleting would destroy.
Texture::~Texture() {
    if (m_name && m_context && m_context == gl::currentContext()) {
        const GLuint name = m_name;
        glDeleteTextures(1, &name);
    }
}

bool Texture::isResident() const {
    return m_name && m_context && m_context == gl::currentContext();
}

// The flag is set even without a usable context, so `isSmooth` answers the same with or without a
// screen.
void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    if (!m_name || m_context != gl::currentContext()) return;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// A region may touch the far edge: in a texture 64 wide, a region 16 wide fits at x = 48 but not
// at 49.
void Texture::update(int x, int y, const Image& region) {
    if (region.isEmpty() || x < 0 || y < 0 || x + region.width > m_width || y + region.height > m_height) return;
    if (region.pixels.size() != std::size_t(region.width) * region.height * 4) return;
    // The flag only ever turns true. Covering the last translucent pixels with opaque ones does
    // not turn it back, since the rest of the texture is not looked at.
    for (std::size_t i = 3; i < region.pixels.size() && !m_translucent; i += 4)
        m_translucent = region.pixels[i] != 255;
    if (!m_name || m_context != gl::currentContext()) return;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    region.pixels.data());
}

// --- the cache ---

namespace {

/// Two spellings of one file share an entry.
std::string cacheKey(const std::filesystem::path& resolved) {
    return resolved.lexically_normal().string();
}

} // namespace

// An existing entry is replaced, and holders of the old texture keep it. The plain pointer
// returned stays good as long as the entry, or another reference, does. A failed image leaves no
// entry.
Texture* TextureCache::insert(const std::string& path, const Image& image) {
    Ref<Texture> texture = Texture::fromImage(image, image.pixelsPerUnit);
    if (!texture) return nullptr;
    texture->m_path = path;
    return (m_textures[path] = texture).get();
}

Ref<Texture> TextureCache::load(std::string_view name) {
    const std::filesystem::path* path = m_paths.resolve(name);
    if (!path) {
        files().reportMissing(name);
        return nullptr;
    }
    const std::string key = cacheKey(*path);
    // A hit returns before the file is touched. Failures are not cached, so a later call tries the
    // file again.
    if (const auto found = m_textures.find(key); found != m_textures.end()) return found->second;
    const auto bytes = readFile(*path);
    if (!bytes) {
        files().reportMissing(name, "unreadable");
        return nullptr;
    }
    const auto image = Image::decode(*bytes);
    Texture* texture = image ? insert(key, *image) : nullptr;
    if (!texture) files().reportMissing(name, "not a picture, or made with another key");
    return texture;
}

void TextureCache::loadAsync(const Owner& owner, std::string_view name, std::function<void(Texture*)> done) {
    const std::filesystem::path* path = m_paths.resolve(name);
    std::string key = path ? cacheKey(*path) : std::string();
    if (!path || m_textures.contains(key)) {
        // Through the loader all the same, so that this completes after the requests before it.
        jobs().load(
            owner, [] {},
            [name = std::string(name), done = std::move(done)] {
                // A full `load`, so it reports a missing file itself, and reads the picture again
                // if its entry was removed while the request waited.
                const Ref<Texture> texture = textures().load(name);
                done(texture);
            });
        return;
    }
    // The loader only reads and decodes; the texture is made here, on the main thread.
    auto decoded = std::make_shared<std::optional<Image>>();
    jobs().load(
        owner,
        [decoded, file = *path] {
            if (const auto bytes = readFile(file)) *decoded = Image::decode(*bytes);
            // SDL keeps an error text for each thread that it never frees on threads it did not start.
            SDL_TLSCleanup();
        },
        [decoded, name = std::string(name), key = std::move(key), done = std::move(done)] {
            // The cache is named afresh: the one that asked may have been replaced since.
            TextureCache& cache = textures();
            Ref<Texture> texture;
            // Two requests for one uncached file both decode it. The first to complete inserts its
            // picture; the second finds that entry and drops its own, so both get the same
            // texture.
            if (const auto found = cache.m_textures.find(key); found != cache.m_textures.end())
                texture = found->second;
            else if (*decoded)
                texture = cache.insert(key, **decoded);
            if (!texture) files().reportMissing(name, "not a picture, or made with another key");
            done(texture);
        });
}

// Tries the name as a finished key first, which spares resolving it, then the key of the file it
// resolves to.
Texture* TextureCache::find(std::string_view name) const {
    if (const auto found = m_textures.find(name); found != m_textures.end()) return found->second;
    const auto path = files().resolve(name);
    if (!path) return nullptr;
    const auto found = m_textures.find(cacheKey(*path));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view name) {
    if (const auto found = m_textures.find(name); found != m_textures.end()) {
        m_textures.erase(found);
        return;
    }
    if (const auto path = files().resolve(name)) {
        if (const auto found = m_textures.find(cacheKey(*path)); found != m_textures.end()) m_textures.erase(found);
    }
}

// A count of 1 is the map's own reference.
void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->useCount() == 1; });
}

void TextureCache::clear() {
    m_textures.clear();
}

std::size_t TextureCache::byteSize() const {
    std::size_t total = 0;
    for (const auto& [path, texture] : m_textures)
        total += texture->byteSize();
    return total;
}

TextureCache& textures() {
    return singleton<TextureCache>();
}

} // namespace engine
