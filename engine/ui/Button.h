#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A push button: a normal, a pressed and a disabled picture (each optional but the first), optionally nine-slice,
/// and a title over them. Its size follows the normal picture until one is set. While pressed it shows the pressed
/// picture, or the normal one, scaled by one plus the press zoom (a delta: -0.05 shows it at 0.95). When not bright it
/// shows the disabled picture, if any; whether it is enabled does not change its look.
class Button : public Widget {
public:
    static Ref<Button> create() { return make<Button>(); }
    static Ref<Button> create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    Button();

    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled);
    void loadTextureNormal(std::string_view name);
    void loadTexturePressed(std::string_view name);
    void loadTextureDisabled(std::string_view name);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(Insets insets);

    void setTitleText(std::string_view text);
    const std::string& getTitleText() const { return m_title->getString(); }
    void setTitleFontName(std::string_view font) { m_title->setFont(font); }
    void setTitleFontSize(float size) { m_title->setFontSize(size); }
    float getTitleFontSize() const { return m_title->getStyle().size; }
    void setTitleColor(Color color) { m_title->setTextColor(color); }
    Color getTitleColor() const { return m_title->getStyle().color; }
    void enableTitleOutline(Color color, float width) { m_title->enableOutline(color, width); }
    Label* getTitleRenderer() const { return m_title; }

    /// A delta on the scale while pressed.
    void setZoomScale(float delta);
    float getZoomScale() const { return m_zoom; }

    /// The name the normal picture was loaded by.
    const std::string& getNormalPictureName() const { return m_normalName; }
    std::string describeText() const override { return getTitleText(); }
    std::string describePicture() const override { return m_normalName; }
    Scale9Sprite* getRendererNormal() const { return m_normal; }
    Scale9Sprite* getRendererClicked() const { return m_pressed; }
    Scale9Sprite* getRendererDisabled() const { return m_disabled; }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;

private:
    void loadInto(Scale9Sprite& sprite, std::string_view name, bool& loaded);
    void show(Scale9Sprite* picture, float scale);

    Ref<Scale9Sprite> m_normal;
    Ref<Scale9Sprite> m_pressed;
    Ref<Scale9Sprite> m_disabled;
    Ref<Label> m_title;
    std::string m_normalName;
    bool m_hasNormal = false;
    bool m_hasPressed = false;
    bool m_hasDisabled = false;
    bool m_scale9 = false;
    float m_zoom = 0;
};

} // namespace engine::ui
