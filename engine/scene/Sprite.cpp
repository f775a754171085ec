/*
 * Turns a texture, a rectangle of one or a sprite frame into the quad that a node draws. The
 * setters of the picture go through showTexture, which replaces texture, rectangle, offset and
 * content size together; they differ in what they do to the frame and the name kept beside them.
 * The factories make an empty sprite and call one of these setters. Drawing goes from localQuad,
 * in the sprite's own space, through the node's transform to the renderer.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Quads.h"

namespace engine {

Ref<Sprite> Sprite::create(std::string_view file) {
    auto sprite = make<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

Ref<Sprite> Sprite::create(std::string_view file, const Rect& rect) {
    auto sprite = create(file);
    sprite->setTextureRect(rect);
    return sprite;
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture) {
    auto sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    auto sprite = createWithTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::showTexture(Ref<Texture> texture, const Rect& rect, Vec2 offset, Size original) {
    m_texture = std::move(texture);
    m_rect = rect;
    m_offset = offset;
    setContentSize(original);
}

void Sprite::setTexture(std::string_view file) {
    m_file = file;
    setTexture(textures().load(file).get());
    // Set after the pointer overload, which clears it. The name stays even when the load gave no
    // texture, so describePicture still tells which file was asked for.
    m_file = file;
}

void Sprite::setTexture(Texture* texture) {
    m_frame = nullptr;
    m_file.clear();
    const Rect whole = texture ? Rect({0, 0}, texture->size()) : Rect{};
    showTexture(texture, whole, {}, whole.size());
}

void Sprite::setTextureRect(const Rect& rect) {
    // The name belongs to the frame being dropped; a picture's file name stays, since the
    // rectangle is still cut from that picture.
    if (m_frame) m_file.clear();
    m_frame = nullptr;
    showTexture(m_texture, rect, {}, rect.size());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    m_file.clear();
    if (!frame) {
        m_frame = nullptr;
        showTexture(nullptr, {}, {}, {});
        return;
    }
    // Holds the frame until m_frame takes it over, whatever showTexture lets go of meanwhile.
    const Ref<SpriteFrame> keep = frame;
    showTexture(frame->getTexture(), frame->getRect(), frame->getOffset(), frame->getOriginalSize());
    m_frame = keep;
}

void Sprite::setSpriteFrame(std::string_view name) {
    setSpriteFrame(spriteFrameCache().getSpriteFrameByName(name));
    m_file = name;
}

void Sprite::setSpriteFrame(SpriteFrame* frame, std::string_view name) {
    setSpriteFrame(frame);
    m_file = name;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && m_frame == frame;
}

Ref<SpriteFrame> Sprite::getSpriteFrame() const {
    if (m_frame) return m_frame;
    // Made anew at each call, so isFrameDisplayed, which compares pointers, is false for it.
    return SpriteFrame::create(m_texture, m_rect, m_offset, getContentSize());
}

std::string Sprite::describePicture() const {
    if (!m_file.empty()) return m_file;
    return m_texture ? m_texture->path() : std::string();
}

Quad Sprite::localQuad() const {
    const Size box = getContentSize();
    // The trimmed rectangle sits about the untrimmed centre, moved by the offset; a flip mirrors both.
    Vec2 origin{(box.width - m_rect.width) / 2 + m_offset.x, (box.height - m_rect.height) / 2 + m_offset.y};
    // With a box 100 wide, a rectangle 40 wide and an offset of 10, origin.x is 30 + 10 = 40;
    // flipped it is 100 - 40 - 40 = 20.
    if (m_flipX) origin.x = box.width - origin.x - m_rect.width;
    if (m_flipY) origin.y = box.height - origin.y - m_rect.height;
    const Size texture = m_texture ? m_texture->size() : Size{1, 1};
    Rect uv{m_rect.x / texture.width, m_rect.y / texture.height, m_rect.width / texture.width,
            m_rect.height / texture.height};
    // Starting from the far edge with a negative size mirrors the picture and leaves the quad's
    // corners where they are.
    if (m_flipX) uv = {uv.right(), uv.y, -uv.width, uv.height};
    if (m_flipY) uv = {uv.x, uv.top(), uv.width, -uv.height};
    return makeQuad({}, Rect(origin, m_rect.size()), displayedVertexColor(), uv);
}

void Sprite::draw(Renderer& renderer, const Transform& nodeToWorld) {
    if (!m_texture || m_rect.isEmpty()) return;
    Quad quad = localQuad();
    for (auto& vertex : quad) {
        const Vec2 p = nodeToWorld.apply({vertex.x, vertex.y});
        vertex.x = p.x;
        vertex.y = p.y;
    }
    renderer.drawQuad(m_texture, quad, m_blend);
}

} // namespace engine
