#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <array>

namespace engine::ui {
class Button;
}

namespace SANSHUN {

enum MenuTag : int {
    kTagMenuClose = 1,
    kTagMenu = 2,
    kTagMenuOpened = 3,
    kTagMenuMusic = 4,
};

/// The table's menu: a button that opens onto leaving and the settings. The view interprets the tags.
class JSSBackMenuLayer : public engine::Layer {
public:
    static engine::Ref<JSSBackMenuLayer> create();

    void setCallBack(engine::ui::Widget::TouchCallback handler);
    engine::ui::Button* menuButton() const { return m_buttons[0]; }
    /// Shows or hides the two buttons the menu opens onto.
    void setOpened(bool opened);

private:
    bool init();

    std::array<engine::ui::Button*, 3> m_buttons{};
};

} // namespace SANSHUN
