/*
 * Draws a share of a picture with one Scale9Sprite child, whose texture area, size and anchor
 * refresh works out anew from the stored picture, percent, direction and nine-slice flag.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/ui/Picture.h"

#include <algorithm>

namespace engine::ui {

Ref<LoadingBar> LoadingBar::create(std::string_view picture, float percent) {
    Ref<LoadingBar> bar = create();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

// Nine-slice starts off to agree with m_scale9, and the negative order puts the sprite behind
// children added at 0.
LoadingBar::LoadingBar() : m_bar(Scale9Sprite::create()) {
    m_bar->setScale9Enabled(false);
    addChild(m_bar, -1);
}

void LoadingBar::loadTexture(std::string_view picture) {
    m_picture = findPicture(picture);
    setNaturalSize(m_picture ? m_picture->getRect().size() : Size{});
    refresh();
}

void LoadingBar::setPercent(float percent) {
    // The clamp keeps the share in refresh between 0 and 1, so the cut never exceeds the picture.
    m_percent = std::clamp(percent, 0.f, 100.f);
    refresh();
}

void LoadingBar::setDirection(Direction direction) {
    m_direction = direction;
    refresh();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    m_bar->setScale9Enabled(enabled);
    refresh();
}

void LoadingBar::onSizeChanged() {
    refresh();
}

void LoadingBar::refresh() {
    const Size size = getContentSize();
    const float share = m_percent / 100;
    Rect rect = m_picture ? m_picture->getRect() : Rect{};
    if (!m_scale9) {
        // The part of the picture that shows, on the side the bar grows from.
        const float cut = rect.width * share;
        // For a picture 200 wide at 25 percent, the cut is 50 and the area starts 150 further
        // right.
        if (m_direction == Direction::Right) rect.x += rect.width - cut;
        rect.width = cut;
    }
    m_bar->setTexture(m_picture ? m_picture->getTexture() : nullptr, rect);
    // An empty bar draws nothing, even though an empty rectangle would otherwise mean the whole picture.
    m_bar->setVisible(share > 0 && m_picture);
    m_bar->setContentSize({size.width * share, size.height});
    // Pins the sprite to the edge the bar grows from, so that only the opposite end moves.
    m_bar->setAnchorPoint({m_direction == Direction::Left ? 0.f : 1.f, 0});
    m_bar->setPosition(m_direction == Direction::Left ? 0 : size.width, 0);
}

} // namespace engine::ui
