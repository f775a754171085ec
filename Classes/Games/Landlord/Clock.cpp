/*
 * Fills a look with Landlord's clock pictures and warning sound, then has the kit's TurnClock
 * build the clock, passing the kind as an int.
 */
#include "Classes/Games/Landlord/Clock.h"

namespace LANDLORD {

engine::Ref<TurnClock> CGClock::create(CGClockKind kind, int seconds, int seat, CGClockDelegate* delegate) {
    TurnClockLook look;
    look.face = "ddz_rule_aux_clock.png";
    look.shakeFace = "ddz_rule_aux_clock_shake.png";
    look.digits = "ddz_rule_aux_clock_num.png";
    look.warning = "sound/ddz_waring.mp3";
    return TurnClock::create(std::move(look), int(kind), seconds, seat, delegate);
}

} // namespace LANDLORD
