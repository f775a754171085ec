/*
 * Counts whole seconds down on a one-second timer, shows the rest in digits, and warns and shakes
 * near the end. Tick hands over to expire at 0, which stops the timer and tells the delegate half
 * a second later. A clock of 3 s shows 2, 1 and 0 and reports after 3.5 s.
 */
#include "Classes/Kit/TurnClock.h"

#include "Classes/Services/AudioHelper.h"
#include "engine/scene/NodeActions.h"

namespace {

constexpr const char* kTickKey = "tick";
constexpr const char* kExpiryKey = "expiry";

} // namespace

engine::Ref<TurnClock> TurnClock::create(TurnClockLook look, int kind, int seconds, int seat,
                                         TurnClockDelegate* delegate) {
    auto clock = engine::make<TurnClock>(std::move(look), kind, seconds, seat, delegate);
    clock->init();
    return clock;
}

TurnClock::TurnClock(TurnClockLook look, int kind, int seconds, int seat, TurnClockDelegate* delegate)
    : m_look(std::move(look)), m_kind(kind), m_seconds(std::max(seconds, 0)), m_seat(seat), m_delegate(delegate) {}

void TurnClock::init() {
    auto face = engine::Sprite::create(m_look.face);
    m_face = face;
    face->setVisible(false);
    addChild(face);
    auto digits = MBitmapFont::create(m_look.digits, "0123456789", 1);
    m_digits = digits;
    digits->setAlignment(BitmapFontAlignment::Centre);
    digits->setPosition(0, -5);
    addChild(digits);
    schedule(kTickKey, engine::Timing::every(1), [this](float) { tick(); });
}

void TurnClock::tick() {
    if (m_seconds > 0) {
        --m_seconds;
        m_face->setVisible(true);
        m_digits->setString(std::to_string(m_seconds));
        if (!m_look.warning.empty() && m_seconds <= m_look.warnFrom)
            CGAudioHelper::getInstance()->playVoice(m_look.warning);
        // Met at most once, as the count only falls. The decrement comes first, so a clock has to
        // start above shakeAt to shake.
        if (m_seconds == m_look.shakeAt) {
            m_face->setTexture(m_look.shakeFace);
            // The swings are absolute moves around this point, so repeating them does not drift,
            // but moving the clock later would be overridden. One round lasts 0.5 s plus the 0.5 s
            // rest, in step with the tick.
            const engine::Vec2 rest = getPosition();
            const auto to = [&](float time, float dx) {
                return engine::MoveTo::create(time, rest + engine::Vec2{dx, 0});
            };
            runAction(engine::RepeatForever::create(
                engine::Sequence::create(to(0.05f, -10), to(0.1f, 10), to(0.1f, -10), to(0.1f, 10), to(0.1f, -10),
                                         to(0.05f, 0), engine::DelayTime::create(0.5f))));
        }
    }
    // The tick that finds nothing left, or leaves nothing, ends the clock: a clock of 0 s ends at its first.
    if (m_seconds == 0) expire();
}

void TurnClock::expire() {
    // Stopping the tick first keeps expire from running again during the half second before the
    // report.
    unschedule(kTickKey);
    stopAllActions();
    m_expired = true;
    scheduleOnce(kExpiryKey, 0.5f, [this] {
        removeAllChildren();
        // Both pointed at children just removed. The delegate is called last, after the clock has
        // finished with its own members.
        m_face = nullptr;
        m_digits = nullptr;
        if (m_delegate) m_delegate->onClockEvent(m_kind, 0, m_seat);
    });
}
