/*
 * Posts a switch code, turned into a plain int, under the shared name.
 */
#include "Classes/Games/Landlord/ViewEvents.h"

#include "engine/core/Notifications.h"

namespace LANDLORD {

void postSwitchEvent(SwitchEvent code) {
    engine::notifications().post(kSwitchEventName, engine::Value(int(code)));
}

} // namespace LANDLORD
