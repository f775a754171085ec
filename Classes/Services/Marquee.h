#pragma once

#include "Classes/Services/RichTextEx.h"
#include "engine/core/Owner.h"

#include <functional>
#include <string>
#include <string_view>

namespace services {

/// One text at a time moving from right to left through a strip, as both broadcast bars show them: the text starts
/// at a given point, moves a fixed step at each firing, and once its right edge has left the strip's left side it is
/// removed and the owner is told. While paused nothing moves.
class Marquee : public engine::Owner {
public:
    static constexpr float kFontSize = 50;

    /// `finished` runs after the text has gone and the schedule has stopped; it may start the next text.
    Marquee(float step, float interval, std::function<void()> finished);

    /// Puts a text of mark-up into the strip, measured by its text alone when `measureWithoutTags`, and starts
    /// moving it. Does nothing while a text moves.
    void start(engine::Node* strip, engine::Vec2 at, std::string_view text, bool measureWithoutTags);
    /// Has the glyphs of a text that `start` will be given later made over the coming frames, so that its start
    /// costs its frame little; what the text shows does not depend on it.
    static void prepare(std::string_view text, bool measureWithoutTags);
    bool isMoving() const { return m_text.get() != nullptr; }
    RichTextEx* movingText() const { return m_text.get(); }
    engine::Size movingSize() const { return m_size; }

    /// Removes the moving text and stops.
    void stop();
    /// Drops the moving text without removing it (its node goes with its scene) and stops.
    void forget();
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const override { return m_paused; }

    /// One firing; public so that a caller that checks more than the marquee can test first.
    void advance();
    /// Lets a caller skip a firing.
    void setCondition(std::function<bool()> condition) { m_condition = std::move(condition); }

private:
    float m_step;
    float m_interval;
    std::function<void()> m_finished;
    std::function<bool()> m_condition;
    engine::Weak<RichTextEx> m_text;
    engine::Size m_size;
    bool m_paused = false;
};

} // namespace services
