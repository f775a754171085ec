/*
 * Draws a button from three stacked pictures and a title, with one picture visible at a time.
 * Loading a picture records whether it was found, then refits everything to the button's size and
 * refreshes the press state. The three press-state hooks choose a picture and a scale, and `show`
 * applies both.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

Ref<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    Ref<Button> button = create();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button()
    : m_normal(Scale9Sprite::create()), m_pressed(Scale9Sprite::create()), m_disabled(Scale9Sprite::create()),
      m_title(make<Label>()) {
    // The centre anchors let the pictures sit at the middle of the button, so the press zoom grows
    // or shrinks them evenly on all sides. The negative z values keep the title over the pictures.
    for (Scale9Sprite* sprite : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setScale9Enabled(false);
        addChild(sprite, -2);
    }
    m_title->setAlignment(HAlign::Centre);
    addChild(m_title, -1);
    setTouchEnabled(true);
    updatePressState();
}

// A null result clears the flag, so a state whose picture is missing falls back to the normal one,
// even if an earlier load had succeeded.
void Button::loadInto(Scale9Sprite& sprite, std::string_view name, bool& loaded) {
    const Ref<SpriteFrame> picture = findPicture(name);
    showPicture(sprite, picture, false);
    loaded = picture != nullptr;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(std::string_view name) {
    m_normalName = name;
    loadInto(*m_normal, name, m_hasNormal);
    // Only the normal picture sets the natural size; the pressed and disabled ones are stretched
    // to the button's size.
    setNaturalSize(m_normal->getOriginalSize());
    onSizeChanged();
}

void Button::loadTexturePressed(std::string_view name) {
    loadInto(*m_pressed, name, m_hasPressed);
    onSizeChanged();
}

void Button::loadTextureDisabled(std::string_view name) {
    loadInto(*m_disabled, name, m_hasDisabled);
    onSizeChanged();
}

void Button::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    for (Scale9Sprite* sprite : {m_normal.get(), m_pressed.get(), m_disabled.get()})
        sprite->setScale9Enabled(enabled);
}

void Button::setCapInsets(Insets insets) {
    for (Scale9Sprite* sprite : {m_normal.get(), m_pressed.get(), m_disabled.get()})
        sprite->setInsets(insets);
}

void Button::setTitleText(std::string_view text) {
    m_title->setString(text);
}

void Button::setZoomScale(float delta) {
    m_zoom = delta;
    // Reapplies the current state, so a button that is already held takes the new zoom at once.
    updatePressState();
}

void Button::onSizeChanged() {
    const Size size = getContentSize();
    for (Scale9Sprite* sprite : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        sprite->setContentSize(size);
        sprite->setPosition(size.centre());
    }
    m_title->setPosition(size.centre());
    updatePressState();
}

// The hidden pictures get the scale too, so none keeps an old zoom when it is shown later. With a
// zoom of 0.1 a button 200 wide draws its pressed picture 220 wide, while its content size stays
// 200.
void Button::show(Scale9Sprite* picture, float scale) {
    for (Scale9Sprite* sprite : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        sprite->setVisible(sprite == picture);
        sprite->setScale(scale);
    }
    m_title->setScale(scale);
}

void Button::onPressStateChangedToNormal() {
    show(m_normal, 1);
}

void Button::onPressStateChangedToPressed() {
    show(m_hasPressed ? m_pressed.get() : m_normal.get(), 1 + m_zoom);
}

void Button::onPressStateChangedToDisabled() {
    show(m_hasDisabled ? m_disabled.get() : m_normal.get(), 1);
}

} // namespace engine::ui
