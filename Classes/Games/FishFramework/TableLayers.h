#pragma once

// The fish table's background (three seas, the scene change behind a water wave, the shake, the idle watch), its
// water overlay and its tool panel (the player's strip, the exchange buttons held to repeat, exit, rate help,
// settings, lock and auto fire). Screen classes: their rules are the screen-free ones of the framework.

#include "Classes/Games/FishFramework/BatteryRules.h"
#include "Classes/Games/FishFramework/Sinks.h"

#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextAtlas.h"

#include <array>
#include <functional>
#include <map>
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
    /// The idle watch: a warning after a minute without a shot, `kick` every second from two on. Returns the
    /// warning for the view to add above the sea; none when its picture is missing.
    engine::Ref<engine::Node> createOutTimerLayer(std::function<void()> kick);
    /// One second of the idle watch.
    void runMustOutTimer(float dt);
    std::int32_t idleSecondsLeft() const { return m_idle.left(); }
    void restartIdleCountdown() { m_idle.restart(); }
    std::int32_t currentIndex() const { return m_current; }

private:
    void endWave();

    std::string m_root;
    C3DBackgroundLayoutSink* m_sink = nullptr;
    std::array<engine::Ref<engine::Sprite>, 3> m_backgrounds;
    engine::Ref<engine::Sprite> m_wave;
    engine::Ref<engine::Node> m_warning;
    engine::ui::TextAtlas* m_countdown = nullptr;
    IdleWatch m_idle;
    std::function<void()> m_kick;
    std::int32_t m_current = 0;
    /// The scale at which each sea just covers the screen.
    std::array<float, 3> m_scales{1, 1, 1};
    float m_width = 0;
};

class C3DWaterLayout : public engine::Layer {
public:
    static engine::Ref<C3DWaterLayout> create(std::string root);
    explicit C3DWaterLayout(std::string root);
};

/// The tags of the tool panel's widgets; one handler for the buttons and one for the check boxes dispatch by them.
enum ToolsTag : int {
    TOOLS_EXIT = 0,
    TOOLS_RATIO = 1,
    TOOLS_SETTING = 2,
    TOOLS_LOCK = 3,
    TOOLS_AUTO_FIRE = 5,
    TOOLS_LEAVE = 6,
    TOOLS_STAY = 7,
    TOOLS_SCORE_OUT = 10,
    TOOLS_SCORE_IN = 11,
    TOOLS_SETTING_CLOSE = 12,
    TOOLS_DEFAULTS = 13,
    TOOLS_MUSIC = 14,
    TOOLS_EFFECT = 15,
    TOOLS_WATER = 17,
    TOOLS_SHOT_RED = 18,
    TOOLS_SHAKE = 19,
    TOOLS_AUTO_SCORE = 20,
    TOOLS_REMINDER_OK = 21,
};

class C3DToolsLayout : public engine::Layer {
public:
    /// The trace games' exchange request, which the panel sends itself.
    static constexpr std::uint16_t kSubExchange = 1;
    static constexpr std::size_t kExchangeSize = 6;
    static constexpr float kHoldSeconds = 0.1f;

    static engine::Ref<C3DToolsLayout> create(std::string nickname);
    C3DToolsLayout() = default;

    bool init(const std::string& nickname);
    void setSink(C3DToolsLayoutSink* sink) { m_sink = sink; }
    /// What the exit panel's leave does.
    void setLeave(std::function<void()> leave) { m_leave = std::move(leave); }
    /// The water switch; a game that hands none offers no water setting.
    void SetWaterLayoutVisible(std::function<void(bool)> water);
    void setAutoFire(bool on);
    /// The auto-fire box's background picture.
    void setCheckBoxBg(bool show);
    /// A shot found too little fish score: auto fire stops, and the next touch goes where it lands.
    void stopAutoFire();
    void setCoinAndScore(std::int64_t coins, std::int64_t score);
    void setHelpType(std::int32_t type);
    void exchangeFishScore(bool increase, bool all);
    /// One 0.1 s step of a held exchange button.
    void pressLongUpdate(float dt);

    void touchEvent(engine::ui::Widget* widget, engine::ui::TouchEventType type);
    void checkboxSelectedEvent(engine::ui::Widget* box, engine::ui::CheckBoxEvent event);
    /// Whether the panel's own listener eats the next touch (while the rate help shows).
    bool swallowing() const { return m_listener && m_listener->isSwallowTouches(); }

private:
    /// The music and effect boxes as the stored settings have them.
    void refreshSoundBoxes();
    engine::ui::CheckBox* box(std::int32_t tag) const;

    engine::Node* m_bar = nullptr;
    engine::Node* m_exit = nullptr;
    engine::Node* m_setting = nullptr;
    engine::Node* m_ratio = nullptr;
    engine::Node* m_reminder = nullptr;
    engine::ui::CheckBox* m_autoFire = nullptr;
    engine::ui::CheckBox* m_lock = nullptr;
    std::map<std::int32_t, engine::ui::CheckBox*> m_boxes;
    engine::Node* m_coins = nullptr;
    engine::Ref<engine::TouchListener> m_listener;
    C3DToolsLayoutSink* m_sink = nullptr;
    std::function<void()> m_leave;
    std::function<void(bool)> m_water;
    ExchangeHold m_hold;
    std::int64_t m_coinCount = 0;
    std::int64_t m_score = 0;
};

} // namespace fish
