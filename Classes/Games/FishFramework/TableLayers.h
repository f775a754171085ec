#pragma once

// The fish table's background (three seas, the scene change behind a water wave, the shake, the idle watch), its
// water overlay and its tool panel (the player's strip, the exchange buttons held to repeat, exit, rate help,
// settings, lock and auto fire). Screen classes: their rules are the screen-free ones of the framework.

#include "Classes/Games/FishFramework/BatteryRules.h"
#include "Classes/Games/FishFramework/Sinks.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace fish {

class C3DBackgroundLayout : public engine::Layer {
public:
    static engine::Ref<C3DBackgroundLayout> create(std::string root);
    explicit C3DBackgroundLayout(std::string root);

    void setSink(C3DBackgroundLayoutSink* sink) { m_sink = sink; }
    /// The scene change: the next sea slides in behind the wave, the music changes.
    void setBackground(std::int32_t scene);
    void BackGroundShake(float amplitude);
    std::optional<float> waveX() const;
    /// The idle watch: a warning after a minute without a shot, `kick` after two.
    void startIdleWatch(std::function<void()> kick);
    void restartIdleCountdown() { m_idle.restart(); }
    std::int32_t currentIndex() const { return m_current; }

private:
    void endWave();

    std::string m_root;
    C3DBackgroundLayoutSink* m_sink = nullptr;
    std::array<engine::Ref<engine::Sprite>, 3> m_backgrounds;
    engine::Ref<engine::Sprite> m_wave;
    engine::Ref<engine::Node> m_warning;
    IdleWatch m_idle;
    std::function<void()> m_kick;
    std::int32_t m_current = 0;
    float m_width = 0;
};

class C3DWaterLayout : public engine::Layer {
public:
    static engine::Ref<C3DWaterLayout> create(std::string root);
    explicit C3DWaterLayout(std::string root);
};

class C3DToolsLayout : public engine::Layer {
public:
    static engine::Ref<C3DToolsLayout> create(std::string nickname);
    C3DToolsLayout() = default;

    bool init(const std::string& nickname);
    void setSink(C3DToolsLayoutSink* sink) { m_sink = sink; }
    /// What the exit panel's leave does.
    void setLeave(std::function<void()> leave) { m_leave = std::move(leave); }
    void SetWaterLayoutVisible(std::function<void(bool)> water) { m_water = std::move(water); }
    void setAutoFire(bool on);
    void setCheckBoxBg(bool) {}
    void setCoinAndScore(std::int64_t coins, std::int64_t score);
    void setHelpType(std::int32_t type);
    void exchangeFishScore(bool increase, bool all);

private:
    engine::Node* m_root = nullptr;
    engine::Node* m_bar = nullptr;
    engine::Node* m_exit = nullptr;
    engine::Node* m_setting = nullptr;
    engine::Node* m_ratio = nullptr;
    engine::Node* m_reminder = nullptr;
    engine::Node* m_autoFire = nullptr;
    engine::Node* m_coins = nullptr;
    C3DToolsLayoutSink* m_sink = nullptr;
    std::function<void()> m_leave;
    std::function<void(bool)> m_water;
    ExchangeHold m_hold;
    std::int64_t m_coinCount = 0;
    std::int64_t m_score = 0;
};

} // namespace fish
