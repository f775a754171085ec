#include "engine/render/Image.h"

#include "engine/render/KeyedTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kJpegSignature{"\xFF\xD8\xFF", 3};
constexpr std::string_view kDensityKeyword = "Density";
/// Larger pictures are refused rather than allocated: no texture of the pack comes near it.
constexpr int kMaxSide = 16384;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::uint32_t readBigEndian32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// The `Density` text chunk of a PNG, which comes before the image data. Anything that is not a positive finite
/// number leaves the density at 1.
float pngDensity(std::string_view png) {
    std::size_t at = kPngSignature.size();
    while (png.size() - at >= 12) {
        const std::uint32_t length = readBigEndian32(png, at);
        const std::string_view type = png.substr(at + 4, 4);
        if (length > png.size() - at - 12 || type == "IDAT" || type == "IEND") break;
        if (type == "tEXt") {
            const std::string_view data = png.substr(at + 8, length);
            const std::size_t zero = data.find('\0');
            if (zero != std::string_view::npos && data.substr(0, zero) == kDensityKeyword) {
                const std::string_view text = data.substr(zero + 1);
                float density = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), density);
                if (error == std::errc{} && end == text.data() + text.size() && std::isfinite(density) && density > 0)
                    return density;
                return 1;
            }
        }
        at += 12 + std::size_t(length);
    }
    return 1;
}

SDL_RWops* memoryOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// SDL_image notes which decoders it has started on every call, unguarded, and SDL's surfaces share their pixel
/// formats through one cache: every call into either, on whichever thread, takes its turn.
std::mutex g_imageLibrary;

/// The picture's pixels in premultiplied RGBA. Call with `g_imageLibrary` held; the surface is freed.
std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    const SurfacePtr owned(loaded);
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxSide || rgba->h > kMaxSide) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    const std::size_t row = std::size_t(image.width) * 4;
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + row * y, static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y,
                    row);
    SDL_UnlockSurface(rgba.get());
    return image;
}

void premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
    }
}

/// Decodes a PNG or JPEG through SDL_image, the SDL calls in their turn and the rest outside it.
std::optional<Image> decodeWithLibrary(std::string_view bytes, const char* type) {
    std::unique_lock lock(g_imageLibrary);
    auto image = fromSurface(IMG_LoadTyped_RW(memoryOf(bytes), 1, type));
    lock.unlock();
    if (image) premultiply(*image);
    return image;
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.size() > std::size_t(INT32_MAX)) return std::nullopt;
    if (bytes.starts_with(kPngSignature)) {
        auto image = decodeWithLibrary(bytes, "PNG");
        if (image) image->pixelsPerUnit = pngDensity(bytes);
        return image;
    }
    if (bytes.starts_with(kJpegSignature)) {
        return decodeWithLibrary(bytes, "JPG");
    }
    if (isKeyedTexture(bytes)) return decodeKeyedTexture(bytes, textureKey());
    return std::nullopt;
}

bool Image::savePng(const std::filesystem::path& path) const {
    if (isEmpty() || pixels.size() != std::size_t(width) * height * 4) return false;
    // PNG holds straight alpha.
    std::vector<std::uint8_t> straight(pixels);
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const unsigned alpha = straight[i + 3];
        if (alpha == 255 || alpha == 0) continue;
        for (std::size_t c = 0; c < 3; ++c)
            straight[i + c] = static_cast<std::uint8_t>(std::min(255u, (straight[i + c] * 255 + alpha / 2) / alpha));
    }
    const std::scoped_lock lock(g_imageLibrary);
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
