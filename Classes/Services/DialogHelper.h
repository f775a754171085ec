#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string_view>

/// The modal text dialog with OK and close buttons. Its callback hears every touch event of both buttons; callers
/// act on the ended event and treat tag 5858 as OK and anything else (the close button, 777) as no.
class CDialogHelper : public engine::Owner {
public:
    using Callback = std::function<void(engine::ui::Widget* button, engine::ui::TouchEventType type)>;
    static constexpr int kCloseTag = 777;
    static constexpr int kOkTag = 5858;

    static CDialogHelper* getInstance();
    static void destroyInstance();

    /// Replaces an open dialog, and the kept callback with this one (which may be empty).
    void show(std::string_view text, Callback callback);
    void hide();

private:
    void onButtonTouch(engine::ui::Widget* button, engine::ui::TouchEventType type);

    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    /// Shared, so that the callback being run stays alive when it shows another dialog.
    std::shared_ptr<const Callback> m_callback;
};
