#pragma once

#include <string_view>

namespace LANDLORD {

/// The notification by which the table's widgets ask the view for things, with one of these codes.
inline constexpr std::string_view kSwitchEventName = "CGameClientView_SwitchEvent";

enum class SwitchEvent : int {
    Trustee = 0,
    Settings = 1,
    Exit = 2,
    ShowBottomCards = 3,
    SettlementClose = 4,
    Continue = 5,
    ChangeDesk = 6,
};

void postSwitchEvent(SwitchEvent code);

} // namespace LANDLORD
