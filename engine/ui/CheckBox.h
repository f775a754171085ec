#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class CheckBoxEvent { Selected = 0, Unselected = 1 };

/// A box that a tap turns on and off. It shows its "off" picture, and its "on" picture over it when selected.
/// Only a tap fires the event; `setSelected` from code does not.
class CheckBox : public Widget {
public:
    using EventCallback = std::function<void(Widget* sender, CheckBoxEvent event)>;

    static Ref<CheckBox> create() { return make<CheckBox>(); }
    static Ref<CheckBox> create(std::string_view off, std::string_view on);
    CheckBox();

    void loadTextures(std::string_view off, std::string_view on);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    /// The name of the picture shown on top: "on" when selected, else "off".
    const std::string& getShownPictureName() const { return m_selected && !m_onName.empty() ? m_onName : m_offName; }
    std::string describePicture() const override { return getShownPictureName(); }
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }
    /// The "off" picture, drawn under the "on" one.
    Node* getRendererBackground() const { return m_off.get(); }

protected:
    void releaseUpEvent() override;
    void onSizeChanged() override;

private:
    Ref<Scale9Sprite> m_off;
    Ref<Scale9Sprite> m_on;
    std::string m_offName;
    std::string m_onName;
    bool m_selected = false;
    EventCallback m_eventCallback;
};

} // namespace engine::ui
