/*
 * Builds sprites, labels, outlines, stretched pictures and menus for screens made in code. Names
 * go through two private lookups with the same order, frame cache first and file second: one
 * yields a finished sprite, the other the texture and rectangle that a strip of button states is
 * cut from. A picture that can't be found comes back as null instead of an empty node, and the
 * menu builder skips null items, so results can be passed straight on. The functions keep no state
 * of their own, but building a strip item also shows the shared input mask.
 */
#include "Classes/Kit/UiFactory.h"

#include "Classes/Services/MaskHelper.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>

namespace {

/// The picture of a name as a texture and the rectangle that holds it (design units, y down).
struct Source {
    engine::Ref<engine::Texture> texture;
    engine::Rect rect;
};

// A cached frame yields its whole sheet and the frame's rectangle within it, while a loaded file
// yields a rectangle from (0, 0) over the full texture. Callers must therefore add the rectangle's
// origin to whatever they cut.
std::optional<Source> findPicture(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (engine::spriteFrameCache().hasSpriteFrame(name)) {
        engine::SpriteFrame* frame = engine::spriteFrameCache().getSpriteFrameByName(name);
        return Source{frame->getTexture(), frame->getRect()};
    }
    if (!engine::files().exists(name)) return std::nullopt;
    auto texture = engine::textures().load(name);
    if (!texture) return std::nullopt;
    return Source{texture, {{0, 0}, texture->size()}};
}

engine::Ref<engine::Sprite> spriteOf(std::string_view name) {
    if (name.empty()) return nullptr;
    if (engine::spriteFrameCache().hasSpriteFrame(name)) return engine::Sprite::createWithSpriteFrameName(name);
    if (!engine::files().exists(name)) return nullptr;
    auto sprite = engine::Sprite::create(name);
    // A file that exists but gives no texture counts as missing, so callers have a single null
    // case to test.
    return sprite->getTexture() ? sprite : nullptr;
}

} // namespace

engine::Ref<engine::Sprite> createSprite(std::string_view name, int tag) {
    auto sprite = spriteOf(name);
    if (sprite) sprite->setTag(tag);
    return sprite;
}

engine::Ref<engine::Sprite> createSprite(std::string_view name, engine::Vec2 position, float scale, engine::Vec2 anchor,
                                         int tag) {
    auto sprite = spriteOf(name);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setTag(tag);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

// Takes the rectangle as given, without checking it against the texture's size; only a null
// texture is refused.
engine::Ref<engine::Sprite> createSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 position,
                                         float scale, engine::Vec2 anchor, int tag) {
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::createWithTexture(texture, rect);
    sprite->setTag(tag);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

engine::Ref<engine::Label> createLabelTTF(std::string_view text, engine::Vec2 position, float fontSize,
                                          engine::Color colour, int tag, engine::Vec2 anchor, std::string_view font) {
    // Empty dimensions select the longer overload below, so both kinds of label are set up in one
    // place.
    return createLabelTTF(text, position, fontSize, {}, engine::HAlign::Centre, colour, tag, anchor, font);
}

engine::Ref<engine::Label> createLabelTTF(std::string_view text, engine::Vec2 position, float fontSize,
                                          engine::Size dimensions, engine::HAlign align, engine::Color colour, int tag,
                                          engine::Vec2 anchor, std::string_view font) {
    auto label = engine::Label::createWithSystemFont(text, font, fontSize, dimensions, align, engine::VAlign::Top);
    label->setPosition(position);
    label->setAnchorPoint(anchor);
    label->setTag(tag);
    label->setColor(colour);
    return label;
}

engine::Ref<engine::Scale9Sprite> createScale9Sprite(std::string_view file, engine::Size size, engine::Rect rect,
                                                     engine::Insets insets) {
    auto texture = engine::textures().load(file);
    // The size and insets are of no use without a texture, so a failed load ends here with null.
    if (!texture) return nullptr;
    auto sprite = engine::Scale9Sprite::create(texture, rect, insets);
    sprite->setContentSize(size);
    return sprite;
}

// Borrows the label itself as the brush: it is recoloured, moved and drawn 24 times, then given
// back its colour, anchor and position. The early returns come before the first change, so a null
// result leaves the label as it was.
engine::Ref<engine::RenderTexture> createStroke(engine::Label* label, float width, engine::Color colour) {
    if (!label) return nullptr;
    const engine::Size size = label->getContentSize();
    // The outline needs `width` extra on both sides: a label of 100 by 30 with a width of 2 gets a
    // texture of 104 by 34, and its centre lies at (52, 17).
    auto texture =
        engine::RenderTexture::create({std::floor(size.width + 2 * width), std::floor(size.height + 2 * width)});
    if (!texture) return nullptr;
    const engine::Vec2 position = label->getPosition();
    const engine::Color colourBefore = label->getColor();
    const engine::Vec2 anchorBefore = label->getAnchorPoint();
    label->setColor(colour);
    // With the anchor in the middle, the label's position is its centre, which the circle below
    // relies on.
    label->setAnchorPoint({0.5f, 0.5f});
    const engine::Vec2 centre{size.width / 2 + width, size.height / 2 + width};
    texture->begin();
    // One copy every 15 degrees, starting straight above the centre and going on to the right. The
    // copies overlap into a ring, whose gaps would begin to show if the width were large against
    // the strokes of the letters.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float radians = engine::toRadians(float(degrees));
        label->setPosition(centre.x + std::sin(radians) * width, centre.y + std::cos(radians) * width);
        texture->render(label);
    }
    label->setPosition(centre);
    texture->end();
    label->setColor(colourBefore);
    label->setAnchorPoint(anchorBefore);
    label->setPosition(position);
    // The texture takes the label's position but not its anchor, so the two line up when the label
    // is anchored at its centre.
    texture->setPosition(position);
    return texture;
}

engine::Ref<engine::LayerColor> createMaskLayer() {
    return engine::LayerColor::create({0, 0, 0, 100});
}

engine::Ref<engine::Sprite> CreateStretchingSprite(std::string_view name, engine::Size size, float insetX,
                                                   float insetY) {
    if (name.empty() || size.width == 0 || size.height == 0) return nullptr;
    engine::SpriteFrame* frame = engine::spriteFrameCache().getSpriteFrameByName(name);
    if (!frame) return nullptr;
    auto plain = engine::Sprite::createWithSpriteFrame(frame);
    const engine::Rect r = frame->getRect();
    const float pw = r.width, ph = r.height;
    // Both sides must be large enough for the plain sprite. A 40 by 40 frame asked for 30 by 100
    // goes on, keeps its width and is stretched in height only.
    if (pw >= size.width && ph >= size.height) return plain;

    // Capping the inset at half the frame keeps opposite corners from overlapping in the picture.
    const float ix = insetX > 0 ? std::min(insetX, pw / 2) : pw / 2;
    const float iy = insetY > 0 ? std::min(insetY, ph / 2) : ph / 2;
    // With an inset of half the frame, the middle half of the frame forms the stretched strip; a smaller inset
    // leaves the rest of the frame between the corners to it.
    const float mx = ix >= pw / 2 ? pw / 4 : ix;
    const float my = iy >= ph / 2 ? ph / 4 : iy;
    // Length of the stretched part between the corners, 0 where the frame is already longer than
    // asked. A 40 by 40 frame at 100 by 60 without insets has corners of 20, so sx is 60 and sy is
    // 20. At least one of them is above 0 here, since the plain case has returned.
    const float sx = pw > size.width ? 0 : size.width - 2 * ix;
    const float sy = ph > size.height ? 0 : size.height - 2 * iy;

    const auto piece = [&](const engine::Rect& rect, engine::Vec2 anchor, engine::Vec2 position) {
        auto sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setTextureRect(rect);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        return sprite;
    };
    // The parent has an empty rectangle and draws nothing itself; it only carries the pieces. They
    // are laid out around its origin, so the parent's position is the middle of the finished
    // picture.
    auto result = engine::Sprite::createWithSpriteFrame(frame);
    result->setTextureRect({r.x, r.y, 0, 0});
    result->setAnchorPoint({0, 0});

    engine::Rect centreRect;
    // An axis that is not stretched keeps the frame's full length in the centre piece, so no
    // separate edges are needed for it. In the 40 by 40 example both axes stretch and the centre
    // is the 20 by 20 middle of the frame, scaled by 3 and by 1.
    if (sx != 0 && sy != 0)
        centreRect = {r.x + mx, r.y + my, pw - 2 * mx, ph - 2 * my};
    else if (sx != 0)
        centreRect = {r.x + mx, r.y, pw - 2 * mx, ph};
    else
        centreRect = {r.x, r.y + my, pw, ph - 2 * my};
    auto centre = piece(centreRect, {0.5f, 0.5f}, {0, 0});
    if (sx != 0) centre->setScaleX(sx / centreRect.width);
    if (sy != 0) centre->setScaleY(sy / centreRect.height);
    result->addChild(centre);

    // Each corner is anchored at its inner corner and set on a corner of the stretched area.
    // Rectangles count y downwards and positions upwards, so the piece from the frame's lower end
    // goes to -sy / 2. In the example the corners reach from 30 to 50 on either side, which makes
    // the full 100.
    result->addChild(piece({r.x, r.y + ph - iy, ix, iy}, {1, 1}, {-sx / 2, -sy / 2}));
    result->addChild(piece({r.x, r.y, ix, iy}, {1, 0}, {-sx / 2, sy / 2}));
    result->addChild(piece({r.x + pw - ix, r.y + ph - iy, ix, iy}, {0, 1}, {sx / 2, -sy / 2}));
    result->addChild(piece({r.x + pw - ix, r.y, ix, iy}, {0, 0}, {sx / 2, sy / 2}));
    // Edges exist only when both axes stretch. Each is scaled along its own side alone, which
    // keeps its thickness the same as that of the corners.
    if (sx != 0 && sy != 0) {
        auto left = piece({r.x, r.y + my, ix, ph - 2 * my}, {1, 0.5f}, {-sx / 2, 0});
        auto right = piece({r.x + pw - ix, r.y + my, ix, ph - 2 * my}, {0, 0.5f}, {sx / 2, 0});
        auto top = piece({r.x + mx, r.y, pw - 2 * mx, iy}, {0.5f, 0}, {0, sy / 2});
        auto bottom = piece({r.x + mx, r.y + ph - iy, pw - 2 * mx, iy}, {0.5f, 1}, {0, -sy / 2});
        left->setScaleY(sy / (ph - 2 * my));
        right->setScaleY(sy / (ph - 2 * my));
        top->setScaleX(sx / (pw - 2 * mx));
        bottom->setScaleX(sx / (pw - 2 * mx));
        for (auto* edge : {left.get(), right.get(), top.get(), bottom.get()})
            result->addChild(edge);
    }
    return result;
}

engine::Ref<engine::MenuItemSprite> createMenuItemSpriteWithNormalFile(std::string_view name,
                                                                       engine::MenuCallback callback,
                                                                       engine::Vec2 position, float scale) {
    auto normal = spriteOf(name);
    // The pressed state needs a sprite of its own, because the tint would otherwise colour the
    // normal state too.
    auto pressed = spriteOf(name);
    if (!normal || !pressed) return nullptr;
    pressed->setColor({180, 180, 10});
    auto item = engine::MenuItemSprite::create(normal, pressed, std::move(callback));
    item->setPosition(position);
    item->setScale(scale);
    item->setEnabled(true);
    return item;
}

engine::Ref<engine::MenuItemSprite> createMenuItemSpriteWithFile(std::string_view name, int states,
                                                                 engine::MenuCallback callback, float scale) {
    // Comes before the checks, so a call that ends in null has masked the screen as well.
    CGMaskHelper::getInstance()->show(kMenuItemMaskSeconds);
    if (states != 2 && states != 3) return nullptr;
    const auto source = findPicture(name);
    if (!source) return nullptr;
    // A strip 300 wide with 3 states has cells of 100, and cell 1 starts 100 to the right of the
    // strip's own left edge, wherever that lies in a sheet.
    const float cell = source->rect.width / float(states);
    const auto cut = [&](int i) {
        return engine::Sprite::createWithTexture(
            source->texture, {source->rect.x + cell * float(i), source->rect.y, cell, source->rect.height});
    };
    // A strip of two cells has no disabled picture, and the item is given null for it.
    auto item = engine::MenuItemSprite::create(cut(0), cut(1), states == 3 ? cut(2) : nullptr, std::move(callback));
    item->setScale(scale);
    item->setEnabled(true);
    return item;
}

engine::Ref<engine::Menu> createMenuWhitItem(engine::Vec2 position, engine::Vec2 anchor,
                                             engine::Ref<engine::MenuItem> item) {
    return createMenuWhitItems(position, anchor, {std::move(item)});
}

engine::Ref<engine::Menu> createMenuWhitItems(engine::Vec2 position, engine::Vec2 anchor,
                                              std::initializer_list<engine::Ref<engine::MenuItem>> items) {
    auto menu = engine::Menu::create();
    // Null items are left out, so a missing picture costs one button and not the menu. With
    // nothing to add, an empty menu is still returned.
    for (const auto& item : items)
        if (item) menu->addChild(item);
    menu->setPosition(position);
    menu->setAnchorPoint(anchor);
    return menu;
}
