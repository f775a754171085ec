#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace LANDLORD {

/// The overlay while the table plays for the player: a handle slides in from the left; lifting a finger on it
/// hands play back (switch event 0).
class CGTrustee : public engine::Layer {
public:
    static constexpr engine::Vec2 kShown{255, 105};
    static constexpr engine::Vec2 kAway{-100, 105};

    static engine::Ref<CGTrustee> create();

    void show();
    /// Slides away and removes the overlay.
    void hide();
    engine::Sprite* handle() const { return m_handle; }

    void onEnter() override;
    void onExit() override;

private:
    void init();
    bool onHandle(engine::Vec2 point) const;

    engine::Sprite* m_handle = nullptr;
    bool m_dragging = false;
};

} // namespace LANDLORD
