#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

class EditBox;

/// What an edit box tells whoever watches it.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) = 0;
};

enum class EditBoxInputFlag { InitialCapsAllCharacters, Password, Sensitive };

/// A text field on a nine-slice background, of a fixed size, that reports to a delegate.
class EditBox : public TextField {
public:
    static Ref<EditBox> create(Size size, std::string_view background, Insets insets = {});
    EditBox();

    void setText(std::string_view text) { setString(text); }
    const std::string& getText() const { return getString(); }
    void setPlaceHolder(std::string_view placeholder) { TextField::setPlaceHolder(placeholder); }
    void setInputFlag(EditBoxInputFlag flag) { setPasswordEnabled(flag == EditBoxInputFlag::Password); }
    void setMaxLength(int characters) { TextField::setMaxLength(characters > 0 ? std::size_t(characters) : 0); }
    /// The delegate is not owned; it is forgotten when it says so by passing null.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    void openKeyboard() { attachWithIME(); }
    Scale9Sprite* getBackground() const { return m_background; }

    void returnPressed() override;

protected:
    void onTextChanged() override;
    void onAttached() override;
    void onDetached() override;
    void onSizeChanged() override;

private:
    Ref<Scale9Sprite> m_background;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine::ui
