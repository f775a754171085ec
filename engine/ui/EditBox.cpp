/*
 * Puts a background behind a text field and passes the field's editing events on to a delegate, if
 * one is set.
 */
#include "engine/ui/EditBox.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

Ref<EditBox> EditBox::create(Size size, std::string_view background, Insets insets) {
    Ref<EditBox> box = make<EditBox>();
    showPicture(*box->m_background, findPicture(background), false);
    box->m_background->setInsets(insets);
    // Set after the picture and insets, so the background is laid out with both in place.
    box->setContentSize(size);
    return box;
}

EditBox::EditBox() : m_background(Scale9Sprite::create()) {
    m_background->setAnchorPoint({0.5f, 0.5f});
    addChild(m_background, -2);
    setTextHorizontalAlignment(HAlign::Left);
}

void EditBox::onSizeChanged() {
    TextField::onSizeChanged();
    const Size size = getContentSize();
    m_background->setContentSize(size);
    m_background->setPosition(size.centre());
}

void EditBox::returnPressed() {
    // The delegate may drop the last reference to the box, and the base class still has to run on
    // it afterwards.
    const Ref<EditBox> keep(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
    TextField::returnPressed();
}

// The delegate is a plain pointer that the hooks call through, so it must be cleared with
// `setDelegate(nullptr)` before it is destroyed.
void EditBox::onTextChanged() {
    if (m_delegate) m_delegate->editBoxTextChanged(this, getString());
}

void EditBox::onAttached() {
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::onDetached() {
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

} // namespace engine::ui
