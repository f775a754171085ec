/*
 * Checks image decoding from bytes in memory for PNG, JPEG and the engine's keyed texture format.
 * Helpers encode a small picture, and for density tests splice an extra chunk into the PNG, so the
 * tests need no picture files of their own. Decoded pixels are RGBA bytes, premultiplied by alpha,
 * with the top row first. The texture key is shared state that the decoder reads, so a test sets
 * it before it decodes.
 */
#include "engine/render/Image.h"
#include "engine/core/Value.h"
#include "engine/render/KeyedTexture.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

namespace {

using engine::Image;

/// A 3 x 2 picture with a half-transparent pixel, so that premultiplication shows.
Image samplePicture() {
    // Pixel (1, 1) of a picture 3 wide is number 1 * 3 + 1 = 4, so its bytes start at 4 * 4 = 16.
    // Red 200 at alpha 128 is 200 * 128 / 255, about 100.
    Image image = test::solidImage(3, 2, {200, 100, 50, 255});
    image.pixels[4 * 4 + 0] = 100; // (1, 1): straight 200, 100, 50 at half alpha, premultiplied
    image.pixels[4 * 4 + 1] = 50;
    image.pixels[4 * 4 + 2] = 25;
    image.pixels[4 * 4 + 3] = 128;
    return image;
}

std::string pngOf(const Image& image) {
    const test::TempDir dir;
    EXPECT_TRUE(image.savePng(dir.path() / "p.png"));
    return dir.read("p.png");
}

// The CRC-32 that PNG chunks carry, worked out bit by bit: it starts with all bits set and is
// inverted at the end. A decoder may reject a chunk whose sum is wrong.
std::uint32_t crc32Of(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits of the sum.
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

/// Puts a tEXt chunk right after the header chunk, as the pack builder writes it.
std::string withText(std::string png, std::string_view keyword, std::string_view text) {
    // A zero byte separates keyword and text in this kind of chunk.
    std::string data = std::string(keyword) + '\0' + std::string(text);
    std::string chunk;
    // The length comes first, highest byte first, and counts the data alone, without the four
    // letters of the type.
    for (const int shift : {24, 16, 8, 0})
        chunk.push_back(static_cast<char>((data.size() >> shift) & 0xFF));
    // The checksum covers type and data but not the length, so they are joined before it is
    // computed.
    const std::string body = "tEXt" + data;
    chunk += body;
    const std::uint32_t crc = crc32Of(body);
    for (const int shift : {24, 16, 8, 0})
        chunk.push_back(static_cast<char>((crc >> shift) & 0xFF));
    png.insert(8 + 25, chunk); // signature, then IHDR of 13 bytes with its length, type and CRC
    return png;
}

std::string jpegOf(int width, int height, engine::Color color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255));
    const test::TempDir dir;
    const std::string file = (dir.path() / "p.jpg").string();
    EXPECT_EQ(IMG_SaveJPG(surface, file.c_str(), 95), 0);
    SDL_FreeSurface(surface);
    return dir.read("p.jpg");
}

TEST(Image, PngKeepsItsPixelsPremultipliedAndRowsFromTheTop) {
    const Image original = samplePicture();
    const auto decoded = Image::decode(pngOf(original));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixelsPerUnit, 1);
    ASSERT_EQ(decoded->pixels.size(), original.pixels.size());
    // PNG stores colours that are not premultiplied, so dividing and multiplying by alpha may
    // round a byte off by one.
    for (std::size_t i = 0; i < original.pixels.size(); ++i)
        EXPECT_NEAR(decoded->pixels[i], original.pixels[i], 1) << "byte " << i;
}

TEST(Image, PngDensityComesFromItsTextChunk) {
    const std::string png = pngOf(samplePicture());
    struct Case {
        std::string_view keyword, text;
        float density;
    };
    // Only a positive number that fills the whole text counts, and only under the exact keyword.
    // Everything else, such as "2x" with its trailing letter, falls back to 1 and still decodes.
    for (const Case& c :
         {Case{"Density", "2", 2}, Case{"Density", "1.5", 1.5f}, Case{"Density", "0", 1}, Case{"Density", "-3", 1},
          Case{"Density", "2x", 1}, Case{"Density", "", 1}, Case{"Comment", "2", 1}}) {
        const auto decoded = Image::decode(withText(png, c.keyword, c.text));
        ASSERT_TRUE(decoded) << c.keyword << "=" << c.text;
        EXPECT_EQ(decoded->pixelsPerUnit, c.density) << c.keyword << "=" << c.text;
        EXPECT_EQ(decoded->width, 3);
    }
}

TEST(Image, JpegIsChosenByContentNotByName) {
    const auto decoded = Image::decode(jpegOf(8, 8, {0, 200, 0, 255}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 8);
    const engine::Color pixel = test::pixelAt(*decoded, 4, 4);
    // JPEG is lossy, so colours get a tolerance. It has no alpha, so that must be exactly opaque.
    EXPECT_NEAR(pixel.g, 200, 8);
    EXPECT_NEAR(pixel.r, 0, 8);
    EXPECT_EQ(pixel.a, 255);
}

TEST(Image, DamagedBytesAreNoPicture) {
    const std::string png = pngOf(samplePicture());
    const std::string jpeg = jpegOf(8, 8, engine::kWhite);
    // Besides the empty and the plain text, these are a PNG's bare signature, half a PNG, the
    // first three bytes of a JPEG, and a four-letter start with nothing or only zeros after it.
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), png.substr(0, 8), png.substr(0, png.size() / 2),
          jpeg.substr(0, 3), std::string("QXKT"), std::string("QXKT") + std::string(40, '\0')})
        EXPECT_FALSE(Image::decode(bytes)) << bytes.size() << " bytes";
}

TEST(Image, KeyedTextureOpensWithItsKeyAlone) {
    Image original = samplePicture();
    original.pixelsPerUnit = 2;
    const engine::TextureKey key{0x12345678, 0x9abcdef0, 0x0f1e2d3c, 0x4b5a6978};
    const std::string bytes = engine::encodeKeyedTexture(original, key);
    ASSERT_TRUE(engine::isKeyedTexture(bytes));

    // decode() takes no key; it uses the one set here.
    engine::setTextureKey(key[0], key[1], key[2], key[3]);
    const auto decoded = Image::decode(bytes);
    ASSERT_TRUE(decoded);
    // Compared exactly, unlike the PNG: this format gives the premultiplied bytes back without
    // rounding.
    EXPECT_EQ(decoded->pixels, original.pixels);
    EXPECT_EQ(decoded->pixelsPerUnit, 2);

    // A single bit differs in the last word of the key, and that is enough to refuse the texture.
    engine::setTextureKey(key[0], key[1], key[2], key[3] ^ 1);
    EXPECT_FALSE(Image::decode(bytes));
    std::string damaged = bytes;
    damaged[damaged.size() - 2] ^= 0x40;
    // The right key goes back in, so the two refusals below come from the changed bit and the lost
    // byte.
    engine::setTextureKey(key[0], key[1], key[2], key[3]);
    EXPECT_FALSE(Image::decode(damaged));
    EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() - 1)));
}

TEST(Image, KeyStreamIsPinnedForThePackBuilder) {
    // The pack builder's encoder computes the same stream; these bytes tie the two together.
    std::array<std::uint8_t, 8> bytes{};
    engine::KeyStream({1, 2, 3, 4}).apply(bytes);
    const std::array<std::uint8_t, 8> expected{208, 223, 12, 113, 225, 203, 33, 249};
    EXPECT_EQ(bytes, expected);
}

TEST(Image, TextureKeySettingForms) {
    using engine::Value;
    // The second word is 2882400001 in decimal, too large for a signed 32-bit number. The same key
    // is then given as a list, as text with commas or spaces, and as 32 hex digits, eight to a
    // word.
    const engine::TextureKey key{1, 0xabcdef01, 3, 4};
    EXPECT_EQ(engine::parseTextureKey(Value(Value::List{1, std::int64_t(0xabcdef01), 3, 4})), key);
    EXPECT_EQ(engine::parseTextureKey(Value("1, 0xabcdef01, 3, 4")), key);
    EXPECT_EQ(engine::parseTextureKey(Value("1 2882400001 3 4")), key);
    EXPECT_EQ(engine::parseTextureKey(Value("00000001abcdef010000000300000004")), key);
    // Rejected are a missing or single value, three or five words, a word that is no number, a
    // negative one, and a list with text in it.
    for (const Value& bad : {Value(), Value(7), Value("1, 2, 3"), Value("1, 2, 3, 4, 5"), Value("1, 2, x, 4"),
                             Value(Value::List{1, 2, 3, -4}), Value(Value::List{1, 2, 3, "4"})})
        EXPECT_FALSE(engine::parseTextureKey(bad)) << engine::toJson(bad);
}

} // namespace
