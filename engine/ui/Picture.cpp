/*
 * Resolves a picture name to a sprite frame, atlas before file, and swaps frames in sprites;
 * RichText gets its images through findPicture.
 */
#include "engine/ui/Picture.h"

namespace engine::ui {

Ref<SpriteFrame> findPicture(std::string_view name) {
    if (name.empty()) return nullptr;
    SpriteFrameCache& frames = spriteFrameCache();
    if (frames.hasSpriteFrame(name)) return frames.getSpriteFrameByName(name);
    Ref<Texture> texture = textures().load(name);
    if (!texture) return nullptr;
    return SpriteFrame::create(texture, Rect({0, 0}, texture->size()));
}

void showPicture(Scale9Sprite& sprite, SpriteFrame* picture, bool keepSize) {
    // Read before the swap, since setSpriteFrame may change it.
    const Size size = sprite.getContentSize();
    sprite.setSpriteFrame(picture);
    if (keepSize) sprite.setContentSize(size);
}

} // namespace engine::ui
