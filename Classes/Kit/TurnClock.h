#pragma once

#include "Classes/Kit/MBitmapFont.h"

#include <string>

/// Hears when a turn clock has run out.
class TurnClockDelegate {
public:
    virtual ~TurnClockDelegate() = default;
    /// Called once, half a second after the clock reached 0; `kind` and `seat` are what the clock was made with.
    virtual void onClockEvent(int kind, int seconds, int seat) = 0;
};

/// The pictures and sound of a turn clock.
struct TurnClockLook {
    std::string face;
    std::string shakeFace;
    std::string digits;
    /// Played on every tick from `warnFrom` seconds down; empty for none.
    std::string warning;
    int warnFrom = 2;
    /// The face shakes from this many seconds on.
    int shakeAt = 2;
};

/// A seat's countdown for a turn: it ticks once a second, shows the seconds left in picture digits, warns and
/// shakes near the end, and at 0 stops and tells its delegate half a second later. A clock made with 0 seconds
/// expires at its first tick, as any clock does once nothing is left.
class TurnClock : public engine::Node {
public:
    static engine::Ref<TurnClock> create(TurnClockLook look, int kind, int seconds, int seat,
                                         TurnClockDelegate* delegate);
    TurnClock(TurnClockLook look, int kind, int seconds, int seat, TurnClockDelegate* delegate);

    int secondsLeft() const { return m_seconds; }
    bool hasExpired() const { return m_expired; }
    engine::Sprite* face() const { return m_face; }
    MBitmapFont* digits() const { return m_digits; }

private:
    void init();
    void tick();
    void expire();

    TurnClockLook m_look;
    int m_kind;
    int m_seconds;
    int m_seat;
    TurnClockDelegate* m_delegate;
    engine::Sprite* m_face = nullptr;
    MBitmapFont* m_digits = nullptr;
    bool m_expired = false;
};
