#pragma once

#include "Classes/Kit/TurnClock.h"

namespace LANDLORD {

/// Hears a seat's clock run out.
using CGClockDelegate = TurnClockDelegate;

/// The kinds of clock a seat shows; the view acts on each when it runs out.
enum class CGClockKind : int { Start = 0, OutCard = 1, CannotBeat = 2, FirstCall = 3, Call = 4 };

/// Landlord's turn clock: the kit's clock in the table's pictures, warning from 2 s on and shaking at 2 s.
class CGClock {
public:
    static engine::Ref<TurnClock> create(CGClockKind kind, int seconds, int seat, CGClockDelegate* delegate);
};

} // namespace LANDLORD
