/*
 * Cuts a picture into a grid of up to nine quads and hands them to the renderer. The setters
 * record the texture rectangle, the untrimmed size and the trim offset, and reset the content
 * size. Nothing is cached beyond that: `buildQuads` works out the geometry at each draw, so size,
 * insets and the nine-slice switch may change at any time and in any order.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Splits `length` into a start border, a middle and an end border, shrinking both borders alike when they do not fit.
std::array<float, 4> splitDestination(float length, float start, float end) {
    const float borders = start + end;
    // For a length of 30 with borders 40 and 20, k is 0.5 and the cuts become 0, 20, 20, 30,
    // leaving a middle of no width. The second test keeps the division away from a zero sum.
    if (borders > length && borders > 0) {
        const float k = length / borders;
        start *= k;
        end *= k;
    }
    return {0, start, length - end, length};
}

} // namespace

Ref<Scale9Sprite> Scale9Sprite::create(Texture* texture, Rect rect, Insets insets) {
    Ref<Scale9Sprite> sprite = create();
    sprite->setTexture(texture, rect);
    sprite->setInsets(insets);
    return sprite;
}

Ref<Scale9Sprite> Scale9Sprite::create(SpriteFrame* frame, Insets insets) {
    Ref<Scale9Sprite> sprite = create();
    sprite->setSpriteFrame(frame);
    sprite->setInsets(insets);
    return sprite;
}

Ref<Scale9Sprite> Scale9Sprite::create(std::string_view picture, Insets insets) {
    SpriteFrameCache& frames = spriteFrameCache();
    if (frames.hasSpriteFrame(picture)) return create(frames.getSpriteFrameByName(picture), insets);
    return create(textures().load(picture).get(), {}, insets);
}

void Scale9Sprite::setTexture(Texture* texture, Rect rect) {
    m_texture = texture;
    if (texture && rect.isEmpty()) rect = Rect({0, 0}, texture->size());
    m_rect = texture ? rect : Rect{};
    m_original = m_rect.size();
    m_offset = {};
    setContentSize(getOriginalSize());
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return setTexture(nullptr);
    // `setTexture` treats the rectangle as an untrimmed picture and resets the original size and
    // offset, so the frame's own values must be stored after it and the content size set again.
    setTexture(frame->getTexture(), frame->getRect());
    m_original = frame->getOriginalSize();
    m_offset = frame->getOffset();
    setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const {
    return m_texture ? m_original : Size{};
}

Rect Scale9Sprite::trimmedBox(Size size) const {
    // Where the trimmed picture lies in the untrimmed one, scaled to the size shown.
    if (m_original.width <= 0 || m_original.height <= 0) return Rect({0, 0}, size);
    const float kx = size.width / m_original.width, ky = size.height / m_original.height;
    // The trimmed picture is centred in the original and then shifted by the offset. A 60 wide
    // picture in a 100 wide original with offset 5 starts at 20 + 5 = 25; shown 200 wide, kx is 2
    // and the box starts at 50 and is 120 wide.
    const float x = (m_original.width - m_rect.width) / 2 + m_offset.x;
    const float y = (m_original.height - m_rect.height) / 2 + m_offset.y;
    return {x * kx, y * ky, m_rect.width * kx, m_rect.height * ky};
}

std::vector<Quad> Scale9Sprite::buildQuads(const Transform& nodeToWorld) const {
    std::vector<Quad> quads;
    const Size size = getContentSize();
    if (!m_texture || m_rect.isEmpty() || size.width <= 0 || size.height <= 0) return quads;

    // Texture coordinates from the texture's design units.
    const Size whole = m_texture->size();
    const float texW = whole.width > 0 ? whole.width : 1;
    const float texH = whole.height > 0 ? whole.height : 1;
    const Size original = m_rect.size();
    Insets in = m_scale9 ? m_insets : Insets{};
    // Borders wider than the picture itself are cut to it.
    in.left = std::clamp(in.left, 0.f, original.width);
    // The left border is served first and the right one gets what remains, so the two never
    // overlap in the texture: insets 15 and 10 on a 20 wide picture become 15 and 5. Bottom and
    // top follow the same rule.
    in.right = std::clamp(in.right, 0.f, original.width - in.left);
    in.bottom = std::clamp(in.bottom, 0.f, original.height);
    in.top = std::clamp(in.top, 0.f, original.height - in.bottom);

    // Without borders the picture is one quad, placed as its trim says; nine-slice pictures are never trimmed.
    const bool sliced = m_scale9 && !in.isZero();
    const Rect box = sliced ? Rect({0, 0}, size) : trimmedBox(size);
    // With zero insets the cuts are 0, 0, width, width, so only the middle cell has an area and
    // the loop below yields the single quad without a path of its own.
    auto xs = splitDestination(box.width, in.left, in.right);
    auto ys = splitDestination(box.height, in.bottom, in.top);
    for (float& x : xs)
        x += box.x;
    for (float& y : ys)
        y += box.y;
    // Texture columns left to right, rows bottom to top (v grows downward, so bottom has the larger v).
    const std::array<float, 4> us = {m_rect.x / texW, (m_rect.x + in.left) / texW, (m_rect.right() - in.right) / texW,
                                     m_rect.right() / texW};
    // `top()` is the larger y, hence the picture's lower edge in the texture. For y 10, height 30,
    // top inset 5, bottom inset 8 and a texture 100 high, the rows are cut at 0.4, 0.32, 0.15 and
    // 0.1.
    const std::array<float, 4> vs = {m_rect.top() / texH, (m_rect.top() - in.bottom) / texH, (m_rect.y + in.top) / texH,
                                     m_rect.y / texH};
    const Color color = displayedVertexColor();

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = xs[column], x1 = xs[column + 1];
            const float y0 = ys[row], y1 = ys[row + 1];
            // Cells vanish where an inset is zero or where shrunken borders leave no middle.
            if (x1 - x0 <= 0 || y1 - y0 <= 0) continue;
            const Vec2 bl = nodeToWorld.apply({x0, y0});
            const Vec2 br = nodeToWorld.apply({x1, y0});
            const Vec2 tl = nodeToWorld.apply({x0, y1});
            const Vec2 tr = nodeToWorld.apply({x1, y1});
            const float u0 = us[column], u1 = us[column + 1];
            const float vBottom = vs[row], vTop = vs[row + 1];
            quads.push_back({Vertex{bl.x, bl.y, u0, vBottom, color}, Vertex{br.x, br.y, u1, vBottom, color},
                             Vertex{tl.x, tl.y, u0, vTop, color}, Vertex{tr.x, tr.y, u1, vTop, color}});
        }
    }
    return quads;
}

void Scale9Sprite::draw(Renderer& renderer, const Transform& nodeToWorld) {
    const std::vector<Quad> quads = buildQuads(nodeToWorld);
    // Without a texture the list is empty, so the renderer is not called with a null one.
    if (!quads.empty()) renderer.drawQuads(m_texture, quads, m_blend);
}

} // namespace engine
