#include "engine/ui/Picture.h"

#include "engine/core/Files.h"

namespace engine::ui {

Size Picture::size() const {
    if (!texture) return {};
    const float density = texture->pixelsPerUnit() > 0 ? texture->pixelsPerUnit() : 1;
    return {rect.width / density, rect.height / density};
}

Picture findPicture(std::string_view name) {
    if (name.empty()) return {};
    Picture picture;
    picture.texture = textures().load(name);
    if (picture.texture)
        picture.rect = Rect(0, 0, picture.texture->pixelWidth(), picture.texture->pixelHeight());
    return picture;
}

void loadAtlas(std::string_view plist) {
    if (!files().exists(plist)) files().reportMissing(plist);
}

void showPicture(Scale9Sprite& sprite, const Picture& picture, bool keepSize) {
    const Size size = sprite.getContentSize();
    sprite.setTexture(picture.texture, picture.rect);
    if (keepSize) sprite.setContentSize(size);
}

} // namespace engine::ui
