/*
 * Shows a text dialog as a tagged overlay and routes the touches of its two buttons to one kept
 * callback. A touch passes through the handler made in show to onButtonTouch, which on the ended
 * event clicks and takes the dialog down, and then runs the callback. The callback therefore runs
 * with the dialog already removed and may open the next one.
 */
#include "Classes/Services/DialogHelper.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPressZoom = -0.1f;

} // namespace

CDialogHelper* CDialogHelper::getInstance() {
    return &engine::singleton<CDialogHelper>();
}

void CDialogHelper::destroyInstance() {
    engine::destroySingleton<CDialogHelper>();
}

void CDialogHelper::show(std::string_view text, Callback callback) {
    const engine::Vec2 scale = services::designScale();
    m_scaleX = scale.x;
    m_scaleY = scale.y;

    engine::Node* dialog = services::showOverlay("DialogScene.csb", services::kDialogTag, services::kDialogZ);
    // Set before the null check, so the previous callback is dropped even when no overlay comes
    // up.
    m_callback = std::make_shared<const Callback>(std::move(callback));
    if (!dialog) return;
    dialog->setScale(m_scaleX, m_scaleY);

    if (auto* content = dialog->getChildByName<engine::ui::Text>("Text_content")) content->setString(text);
    const auto handler =
        guard([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    for (const auto& [name, tag] : {std::pair{"Button_close", kCloseTag}, std::pair{"Button_ok", kOkTag}}) {
        auto* button = dialog->getChildByName<engine::ui::Button>(name);
        // A layout without one of the buttons still works with the other.
        if (!button) continue;
        button->setTag(tag);
        button->setZoomScale(kPressZoom);
        button->addTouchEventListener(handler);
    }
}

void CDialogHelper::hide() {
    // Leaves the callback in place, because onButtonTouch still reads it after hiding.
    services::removeOverlay(services::kDialogTag);
}

void CDialogHelper::onButtonTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) {
        CGAudioHelper::getInstance()->playVoice("PlazaMusic/button_touch.mp3");
        if (button->getTag() == kCloseTag || button->getTag() == kOkTag) hide();
    }
    // Held for the call: the callback may show a dialog of its own and so replace itself.
    const std::shared_ptr<const Callback> callback = m_callback;
    if (callback && *callback) (*callback)(button, type);
}
