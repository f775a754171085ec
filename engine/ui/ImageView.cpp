/*
 * Shows one picture through a sprite child that is kept centred and as large as the widget.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

Ref<ImageView> ImageView::create(std::string_view picture) {
    Ref<ImageView> view = create();
    view->loadTexture(picture);
    return view;
}

ImageView::ImageView() : m_sprite(Scale9Sprite::create()) {
    m_sprite->setScale9Enabled(false);
    m_sprite->setAnchorPoint({0.5f, 0.5f});
    addChild(m_sprite, -1);
}

void ImageView::loadTexture(std::string_view picture) {
    m_pictureName = picture;
    showPicture(*m_sprite, findPicture(picture), false);
    // The natural size must be known before the layout below, which stretches the sprite to the
    // widget's content size.
    setNaturalSize(m_sprite->getOriginalSize());
    onSizeChanged();
}

// Turning nine-slice off again does not bring back sizing by the picture; the caller has to ask
// for that.
void ImageView::setScale9Enabled(bool enabled) {
    m_sprite->setScale9Enabled(enabled);
    // A nine-slice picture is as large as it is told.
    if (enabled) ignoreContentAdaptWithSize(false);
}

void ImageView::onSizeChanged() {
    const Size size = getContentSize();
    m_sprite->setContentSize(size);
    m_sprite->setPosition(size.centre());
}

} // namespace engine::ui
