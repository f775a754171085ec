/*
 * Wraps a button's action in a touch callback that reacts to the ended event alone.
 */
#include "Classes/Services/ButtonTouch.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/MaskHelper.h"

namespace services {

engine::ui::Widget::TouchCallback onTouchEnd(std::function<void(engine::ui::Widget* sender)> action,
                                             float maskSeconds) {
    return [action = std::move(action), maskSeconds](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        CGAudioHelper::getInstance()->playVoice(kButtonSound);
        // Zero still shows the mask; only a negative value skips it.
        if (maskSeconds >= 0) CGMaskHelper::getInstance()->show(maskSeconds);
        // An empty action is allowed: the click and mask still happen.
        if (action) action(sender);
    };
}

} // namespace services
