#pragma once

#include "Classes/Kit/MBitmapFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string_view>

/// Told when the clock reaches zero.
class ClockEvent {
public:
    virtual ~ClockEvent() = default;
    virtual void ClockEnd() = 0;
};

/// The table's one countdown clock: it shows s, s - 1, ... 1 a second each and reports s seconds after it started.
/// From `shakeFrom` seconds left it changes its face and shakes; at 3, 2 and 1 it warns.
class SparrowClockCtrl : public engine::LayerColor {
public:
    static engine::Ref<SparrowClockCtrl> create(std::string_view face, std::string_view digits,
                                                std::string_view charset);
    SparrowClockCtrl() : engine::LayerColor({0, 0, 0, 0}) {}

    void StartClock(int seconds, int shakeFrom);
    void CloseClock();
    void SetClockScale(float scale) { setScale(scale); }
    void setClockEvent(ClockEvent* receiver) { m_receiver = receiver; }
    /// Plays the warning; the view gives it the game's sound.
    std::function<void()> onWarning;

    int secondsLeft() const { return m_left; }
    bool running() const { return m_running; }
    bool shaking() const { return m_shaking; }
    /// The shown number.
    std::string describeText() const override;
    void ClockPreparo();

private:
    bool init(std::string_view face, std::string_view digits, std::string_view charset);
    void showNumber(int seconds);

    engine::Sprite* m_face = nullptr;
    MBitmapFont* m_digits = nullptr;
    int m_total = 0;
    int m_shakeFrom = 0;
    int m_left = 0;
    int m_shown = 0;
    bool m_running = false;
    bool m_shaking = false;
    engine::Vec2 m_place;
    ClockEvent* m_receiver = nullptr;
};
