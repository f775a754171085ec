/*
 * Edits a single line of text fed by the input method and shows it, its placeholder or bullets in
 * one label. Changes to the text go through `refresh`, which picks what to show and places the
 * label again. Attaching adds a listener for touches outside the field; detaching is only
 * requested by `detachWithIME`, and `detachedFromInputMethod` does the cleaning up and tells the
 * listeners.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Jobs.h"

namespace engine::ui {

Ref<TextField> TextField::create(std::string_view placeholder, std::string_view font, float size) {
    Ref<TextField> field = create();
    field->setFontName(font);
    field->setFontSize(size);
    field->setPlaceHolder(placeholder);
    return field;
}

TextField::TextField() : m_label(make<Label>()) {
    addChild(m_label, -1);
    setTouchEnabled(true);
    refresh();
}

TextField::~TextField() = default;

// Cuts the text to the limit, where 0 means no limit. Unlike typing, this fires no event.
void TextField::setString(std::string_view text) {
    m_text = m_maxLength > 0 ? utf8::prefix(text, m_maxLength) : text;
    refresh();
}

void TextField::setPlaceHolder(std::string_view placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextField::setPlaceHolderColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setTextColor(Color color) {
    m_textColor = color;
    refresh();
}

void TextField::setMaxLength(std::size_t characters) {
    m_maxLength = characters;
    // A text already too long is cut at once, since `insertText` only limits what is added.
    if (m_maxLength > 0 && utf8::length(m_text) > m_maxLength) setString(m_text);
}

void TextField::setPasswordEnabled(bool enabled) {
    m_password = enabled;
    refresh();
}

void TextField::refresh() {
    // Tested before the password case, so an empty password field shows its placeholder as
    // readable text.
    if (m_text.empty()) {
        m_label->setTextColor(m_placeholderColor);
        m_label->setString(m_placeholder);
    } else if (m_password) {
        std::string bullets;
        // One bullet for each character, not for each byte.
        for (std::size_t i = utf8::length(m_text); i > 0; --i)
            bullets += kBullet;
        m_label->setTextColor(m_textColor);
        m_label->setString(bullets);
    } else {
        m_label->setTextColor(m_textColor);
        m_label->setString(m_text);
    }
    setNaturalSize(m_label->getContentSize());
    // Called directly because the label may have a new size even where the field's own stays the
    // same.
    onSizeChanged();
}

void TextField::setTextHorizontalAlignment(HAlign align) {
    m_align = align;
    onSizeChanged();
}

void TextField::setTextVerticalAlignment(VAlign align) {
    m_vAlign = align;
    onSizeChanged();
}

void TextField::onSizeChanged() {
    // One line, kept to its sides of the box.
    const Size size = getContentSize();
    const float ax = m_align == HAlign::Left ? 0 : m_align == HAlign::Centre ? 0.5f : 1;
    const float ay = m_vAlign == VAlign::Bottom ? 0 : m_vAlign == VAlign::Middle ? 0.5f : 1;
    m_label->setAnchorPoint({ax, ay});
    m_label->setPosition(size.width * ax, size.height * ay);
}

void TextField::attachWithIME() {
    if (isAttached()) return;
    inputMethod().attach(this);
    // The input method may not have taken the field; then no listener is added and no event is
    // fired.
    if (!isAttached()) return;
    m_outside = TouchListener::create();
    // A touch elsewhere puts the keyboard away, but only once that touch has been handed out: the screen may move
    // when the keyboard goes, and the button the player pressed must still be under the finger when it is released.
    m_outside->onTouchBegan = [this](const Touch& touch) { return !hitTest(touch.location); };
    const auto letGo = [this](const Touch&) { jobs().post(lifetime(), [this] { detachWithIME(); }); };
    m_outside->onTouchEnded = letGo;
    m_outside->onTouchCancelled = letGo;
    // Added before the callbacks below. If one of them detaches the field at once,
    // `detachedFromInputMethod` can already find the listener and remove it.
    eventDispatcher().addListener(m_outside, *this, -1);
    const Ref<TextField> keep(this);
    onAttached();
    fireEvent(TextFieldEvent::AttachWithIme);
}

void TextField::detachWithIME() {
    inputMethod().detach(this);
}

void TextField::detachedFromInputMethod() {
    if (m_outside) eventDispatcher().removeListener(std::exchange(m_outside, nullptr));
    // A callback may drop the last reference to the field, which must last until both calls are
    // done.
    const Ref<TextField> keep(this);
    onDetached();
    fireEvent(TextFieldEvent::DetachWithIme);
}

void TextField::releaseUpEvent() {
    Widget::releaseUpEvent();
    attachWithIME();
}

void TextField::onExit() {
    // Gives the keyboard up on leaving the scene, so that typing does not go on into a field that
    // is no longer there.
    detachWithIME();
    Widget::onExit();
}

void TextField::insertText(std::string_view utf8) {
    // A line break from the system ends the entry, as the return key does.
    const std::size_t lineBreak = utf8.find_first_of("\r\n");
    // Text after the break is dropped: "ab\ncd" adds "ab". Without a break the whole text is
    // taken.
    const std::string_view typed = utf8.substr(0, lineBreak);
    if (!typed.empty()) {
        std::size_t room = typed.size();
        if (m_maxLength > 0) {
            const std::size_t held = utf8::length(m_text);
            // Room is counted in bytes but cut at whole characters: with a limit of 5 and 4 held,
            // "xyz" adds only "x". A full field is checked first, because the unsigned subtraction
            // would wrap around if more than the limit were held.
            room = held >= m_maxLength ? 0 : utf8::prefix(typed, m_maxLength - held).size();
        }
        if (room > 0) {
            m_text += typed.substr(0, room);
            refresh();
            const Ref<TextField> keep(this);
            onTextChanged();
            fireEvent(TextFieldEvent::InsertText);
        }
    }
    if (lineBreak != std::string_view::npos) returnPressed();
}

void TextField::deleteBackward() {
    if (m_text.empty()) return;
    // Takes off a whole character, which may be several bytes.
    m_text = utf8::dropLast(m_text);
    refresh();
    const Ref<TextField> keep(this);
    onTextChanged();
    fireEvent(TextFieldEvent::DeleteBackward);
}

// Return ends the entry and adds nothing to the text.
void TextField::returnPressed() {
    detachWithIME();
}

void TextField::fireEvent(TextFieldEvent event) {
    if (m_eventCallback) {
        // The copy keeps the running function alive if the listener replaces `m_eventCallback`.
        const EventCallback callback = m_eventCallback;
        callback(this, event);
    }
}

} // namespace engine::ui
