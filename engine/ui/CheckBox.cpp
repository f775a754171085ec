/*
 * Toggles a box by stacking the "on" picture over the "off" one and hiding or showing the upper. A
 * finished tap arrives in `releaseUpEvent`, which flips the state through `setSelected` and then
 * tells the listener.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

Ref<CheckBox> CheckBox::create(std::string_view off, std::string_view on) {
    Ref<CheckBox> box = create();
    box->loadTextures(off, on);
    return box;
}

CheckBox::CheckBox() : m_off(Scale9Sprite::create()), m_on(Scale9Sprite::create()) {
    for (Scale9Sprite* sprite : {m_off.get(), m_on.get()}) {
        sprite->setScale9Enabled(false);
        sprite->setAnchorPoint({0.5f, 0.5f});
    }
    addChild(m_off, -2);
    addChild(m_on, -1);
    m_on->setVisible(false);
    setTouchEnabled(true);
}

void CheckBox::loadTextures(std::string_view off, std::string_view on) {
    m_offName = off;
    m_onName = on;
    showPicture(*m_off, findPicture(off), false);
    showPicture(*m_on, findPicture(on), false);
    // The "off" picture gives the size; the "on" picture does so only when "off" has no texture.
    setNaturalSize(m_off->getTexture() ? m_off->getOriginalSize() : m_on->getOriginalSize());
    onSizeChanged();
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    m_on->setVisible(selected);
}

void CheckBox::releaseUpEvent() {
    // Holds the box alive until the end, since the listener may drop the last other reference to
    // it.
    const Ref<CheckBox> keep(this);
    Widget::releaseUpEvent();
    setSelected(!m_selected);
    if (m_eventCallback) {
        // Calls a copy, because a listener that calls `addEventListener` would otherwise replace
        // the function while it runs.
        const EventCallback callback = m_eventCallback;
        callback(this, m_selected ? CheckBoxEvent::Selected : CheckBoxEvent::Unselected);
    }
}

void CheckBox::onSizeChanged() {
    const Size size = getContentSize();
    for (Scale9Sprite* sprite : {m_off.get(), m_on.get()}) {
        sprite->setContentSize(size);
        sprite->setPosition(size.centre());
    }
}

} // namespace engine::ui
