/*
 * Draws nodes into a texture by making it the renderer's target between `begin` and `end`, and
 * shows the result through a child sprite on the same texture. `m_drawing` marks an open pair:
 * `render` does nothing outside it, `clear` does nothing inside it, and an `end` without a `begin`
 * is ignored. Pixels can be read back in either state, because pending quads are flushed first
 * while drawing is open.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

Ref<RenderTexture> RenderTexture::create(Size size, float pixelsPerUnit) {
    // The negated comparison also catches NaN, which a plain `<= 0` would let through.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
    // Rounded up so that a fractional size is not cut off: 10.2 units at 2 pixels per unit need
    // 20.4 pixels and get 21.
    const int width = static_cast<int>(std::ceil(size.width * pixelsPerUnit));
    const int height = static_cast<int>(std::ceil(size.height * pixelsPerUnit));
    Ref<Texture> texture = Texture::blank(width, height, pixelsPerUnit);
    if (!texture) return nullptr;
    auto target = make<RenderTexture>();
    target->m_texture = texture;
    target->m_sprite = Sprite::createWithTexture(texture);
    // The texture's size rather than the requested one, since its pixel counts were rounded up.
    target->setContentSize(texture->size());
    target->m_sprite->setPosition(texture->size().centre());
    target->addChild(target->m_sprite);
    return target;
}

RenderTexture::RenderTexture() {
    setAnchorPoint({0.5f, 0.5f});
}

void RenderTexture::begin(Color clear) {
    if (!m_texture) return;
    if (m_drawing) {
        log::warning("render texture: begun twice");
        return;
    }
    m_drawing = true;
    renderer().beginTarget(m_texture, clear);
}

void RenderTexture::beginWithoutClear() {
    if (!m_texture) return;
    // The target is always cleared when it is bound, so the present pixels are drawn back over the clear.
    const Image before = readPixels();
    begin();
    if (before.isEmpty()) return;
    const Ref<Texture> copy = Texture::fromImage(before, m_texture->pixelsPerUnit());
    const Size size = m_texture->size();
    // v is 1 along the lower edge and 0 along the upper one, because image rows run from the top.
    Quad quad{Vertex{0, 0, 0, 1, kWhite}, Vertex{size.width, 0, 1, 1, kWhite}, Vertex{0, size.height, 0, 0, kWhite},
              Vertex{size.width, size.height, 1, 0, kWhite}};
    renderer().drawQuad(copy, quad, Blend::Opaque);
    // The copy must outlive the batch that samples it.
    renderer().flush();
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    renderer().endTarget();
}

void RenderTexture::render(Node* node) {
    if (!node || !m_drawing) return;
    node->visit(renderer(), Transform{});
    // Handed to GL now, so that the node and its textures may go before `end`.
    renderer().flush();
}

void RenderTexture::clear(Color color) {
    if (m_drawing) return;
    begin(color);
    end();
}

Image RenderTexture::readPixels() const {
    if (m_drawing) renderer().flush();
    return renderer().readTexture(m_texture);
}

bool RenderTexture::saveToFile(const std::filesystem::path& path) const {
    const Image image = readPixels();
    if (image.isEmpty()) return false;
    const std::filesystem::path full = path.is_absolute() ? path : files().writablePath() / path;
    std::error_code error;
    if (full.has_parent_path()) std::filesystem::create_directories(full.parent_path(), error);
    // Written beside and renamed, so that a reader never sees half a picture.
    const std::filesystem::path temporary = full.string() + ".tmp";
    if (!image.savePng(temporary)) {
        log::error("Cannot write {}", full.string());
        return false;
    }
    std::filesystem::rename(temporary, full, error);
    if (error) {
        log::error("Cannot write {}: {}", full.string(), error.message());
        // This call overwrites `error`, so the message has to be logged before it.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace engine
