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
    /// An overlay on `parent` under `tag`, sliding in, unless one is there.
    static void showOn(engine::Node* parent, int tag);
    /// The overlay under `tag` slides away; its tag goes at once, so that a new one may come meanwhile.
    static void hideOn(engine::Node* parent, int tag);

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
