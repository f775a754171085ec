#pragma once

#include "Classes/Services/TextJump.h"
#include "engine/core/Owner.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <string>

/// The overlay of a grouping room while the server looks for a table: a countdown from 15 that starts again, saying
/// so, when no match was found in time. Its timer runs on the global scheduler and ends with the overlay.
class GDistribute : public engine::Owner {
public:
    static constexpr int kTag = 3352;
    static constexpr int kCountdown = 15;

    static GDistribute* getInstance();
    static GDistribute* existing();
    static void destroyInstance();

    void show();
    /// Hides the overlay, stops the timer and ends the singleton.
    void hide();
    /// Stops the timer and removes the overlay.
    void closeDistibute();
    void closeTimer();
    void distributeTime();
    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    int countdown() const { return m_countdown; }
    bool regrouping() const { return m_regrouping; }
    /// The text shown for the countdown.
    std::string text() const;
    /// The hopping copy that stands in the hidden text's place.
    TextJump* jumpingText() const { return m_jump.get(); }

private:
    void showText();

    int m_countdown = kCountdown;
    bool m_regrouping = false;
    engine::Weak<engine::ui::Text> m_text;
    engine::Weak<TextJump> m_jump;
};
