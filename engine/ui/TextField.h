#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/InputMethod.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class TextFieldEvent { AttachWithIme = 0, DetachWithIme = 1, InsertText = 2, DeleteBackward = 3 };

/// A one-line text entry. A tap attaches it to the input method; return, a tap elsewhere, another field's attaching
/// or leaving the screen detaches it. It shows the placeholder while empty, and one bullet a character when it holds a
/// password. The maximum length counts characters, not bytes; text beyond it is dropped. Setting the text from code
/// fires no event and is held to the maximum length as well.
class TextField : public Widget, public InputClient {
public:
    using EventCallback = std::function<void(Widget* sender, TextFieldEvent event)>;
    static constexpr std::string_view kBullet = "\u25CF";

    static Ref<TextField> create() { return make<TextField>(); }
    static Ref<TextField> create(std::string_view placeholder, std::string_view font, float size);
    TextField();
    ~TextField() override;

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(std::string_view placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolderColor(Color color);
    void setTextColor(Color color);
    void setFontName(std::string_view font) {
        m_label->setFont(font);
        refresh();
    }
    void setFontSize(float size) {
        m_label->setFontSize(size);
        refresh();
    }
    float getFontSize() const { return m_label->getFontSize(); }
    void setTextHorizontalAlignment(HAlign align);
    /// Vertically centred unless told otherwise.
    void setTextVerticalAlignment(VAlign align);
    /// Zero means no limit.
    void setMaxLength(std::size_t characters);
    std::size_t getMaxLength() const { return m_maxLength; }
    void setMaxLengthEnabled(bool enabled) {
        if (!enabled) setMaxLength(0);
    }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_password; }
    /// What is shown: the text, its bullets or the placeholder.
    const std::string& getShownText() const { return m_label->getString(); }
    /// The shown text too, so that a password is never told.
    std::string describeText() const override { return getShownText(); }

    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return inputMethod().client() == this; }
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    void onExit() override;

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void returnPressed() override;
    void detachedFromInputMethod() override;

protected:
    void releaseUpEvent() override;
    void onSizeChanged() override;
    void fireEvent(TextFieldEvent event);
    /// Called after the text changed through typing; `EditBox` tells its delegate.
    virtual void onTextChanged() {}
    virtual void onAttached() {}
    virtual void onDetached() {}
    Label* label() const { return m_label; }

private:
    void refresh();

    Ref<Label> m_label;
    /// While attached: hears every touch first, to let go when one lands elsewhere.
    Ref<TouchListener> m_outside;
    HAlign m_align = HAlign::Left;
    VAlign m_vAlign = VAlign::Middle;
    std::string m_text;
    std::string m_placeholder;
    Color m_textColor = kWhite;
    Color m_placeholderColor{180, 180, 180};
    std::size_t m_maxLength = 0;
    bool m_password = false;
    EventCallback m_eventCallback;
};

} // namespace engine::ui
