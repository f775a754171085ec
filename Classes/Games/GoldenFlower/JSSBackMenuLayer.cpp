/*
 * Loads the menu layout, tags its three buttons and lets the view hang one shared touch handler on
 * them, so the tag is what tells the buttons apart. Slot order in `m_buttons` matters: slot 0
 * opens the menu and the later slots are what it opens onto. A button the layout lacks leaves a
 * null slot, which the other methods here step over.
 */
#include "Classes/Games/GoldenFlower/JSSBackMenuLayer.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace SANSHUN {

namespace {

constexpr float kZoom = -0.05f;

} // namespace

// A layout that fails to load still yields a layer, with its slots null.
engine::Ref<JSSBackMenuLayer> JSSBackMenuLayer::create() {
    auto layer = engine::make<JSSBackMenuLayer>();
    layer->init();
    return layer;
}

bool JSSBackMenuLayer::init() {
    auto root = engine::ui::loadLayout("jss__MenuLayer.csb");
    if (!root) return false;
    addChild(root);
    const std::array<std::pair<const char*, int>, 3> buttons = {
        {{"btnMenu", kTagMenu}, {"btnClose", kTagMenuClose}, {"btnMusic", kTagMenuMusic}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = root->getChildByName<engine::ui::Button>(buttons[i].first);
        if (!button) {
            engine::log::warning("JSSBackMenuLayer: no {}", buttons[i].first);
            continue;
        }
        button->setTag(buttons[i].second);
        button->setZoomScale(kZoom);
        m_buttons[i] = button;
    }
    return true;
}

void JSSBackMenuLayer::setCallBack(engine::ui::Widget::TouchCallback handler) {
    for (auto* button : m_buttons)
        if (button) button->addTouchEventListener(handler);
}

void JSSBackMenuLayer::setOpened(bool opened) {
    // Starts at 1 so that the menu button itself stays as it is.
    for (std::size_t i = 1; i < m_buttons.size(); ++i)
        if (m_buttons[i]) m_buttons[i]->setVisible(opened);
}

} // namespace SANSHUN
