#pragma once

// The two stores of what a catch or the server announces, on the screen: particle effects at a caught fish, and the
// four announcement banners with the system-message line. Each is created on first use for the running fish game
// and owns a layer that the game's view adds to its scene; the view destroys both when it closes.

#include "engine/core/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fish {

/// One particle effect: its file number, the effect shown first (or -1), the speed and the size factors.
struct EffectKind {
    int file;
    int first;
    float speed;
    float size;
};

/// The seven effects by kind.
inline constexpr std::array<EffectKind, 7> kEffectKinds{{{1, 5, 4.0f, 4},
                                                         {2, -1, 1.0f, 4},
                                                         {3, -1, 1.0f, 1},
                                                         {4, -1, 1.0f, 4},
                                                         {7, 6, 2.7f, 4},
                                                         {11, -1, 3.0f, 4},
                                                         {71, -1, 2.7f, 1}}};

class C3DEffectRender {
public:
    static C3DEffectRender* getInstance();
    /// Also empties the named pool's "C3D_EFFECT_KIND".
    static void destroyInstance();

    engine::Layer* layer() const { return m_layer.get(); }
    /// The effect of a kind (0-6) at a place, with the effect its kind shows first; other kinds show nothing.
    void showEffect(std::int32_t kind, engine::Vec2 at);

private:
    C3DEffectRender();

    engine::Ref<engine::Layer> m_layer;
};

class C3DMessageRender {
public:
    static constexpr float kShowSeconds = 5;
    static constexpr std::size_t kBannerCount = 4;

    static C3DMessageRender* getInstance();
    static void destroyInstance();

    engine::Layer* layer() const { return m_layer.get(); }
    /// Builds the banners and the system-message line for the running game's resource root.
    void initMessage();
    /// Banner 0-3 alone, for five seconds; another index changes nothing.
    void showMessage(std::int32_t index);
    /// The text on the system-message line, for five seconds after the last one.
    void showSystemMessage(std::string_view text);
    void hideAllMessage();

    /// What the line shows now; empty while it is hidden.
    std::string systemText() const;
    bool bannerShown(std::size_t index) const;

private:
    C3DMessageRender();

    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::Sprite> m_background;
    std::array<engine::Ref<engine::Sprite>, kBannerCount> m_banners;
    engine::Ref<engine::Layer> m_layer;
};

} // namespace fish
