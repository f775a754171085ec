#pragma once

#include "Classes/Games/BankerTable/BankerTableEngine.h"
#include "engine/ui/Widget.h"

#include <string_view>

namespace DAZEZIRE {

/// The picture and request of the banker button, which the queue popup's apply button copies.
struct BankerButton {
    std::string_view picture;
    int request = 4;

    bool operator==(const BankerButton&) const = default;
};

inline constexpr BankerButton kApplyButton{"dazezireRes/dazezire_applyBakle_nor.png", 4};
inline constexpr BankerButton kStepDownButton{"dazezireRes/dazezire_noapplyBakle_nor.png", 5};
inline constexpr BankerButton kCancelButton{"dazezireRes/dazezire_cancel.png", 5};

/// The button's next state from its last: apply while there is no banker or the player has not applied; stepping
/// down for the banker, offered only between rounds (in the other phases the button keeps its last state); cancel
/// for an applicant who is not the banker.
inline BankerButton nextBankerButton(BankerButton last, const BANKER::OwnFlags& flags, ChairId bankerChair,
                                     std::uint8_t status) {
    BankerButton next = last;
    if (bankerChair == kNoChair || !flags.applied) next = kApplyButton;
    if (flags.banker && status == BANKER::GS_FREE) next = kStepDownButton;
    if (flags.applied && !flags.banker) next = kCancelButton;
    return next;
}

/// A button that takes no touch also looks it.
inline void enableButton(engine::ui::Widget& button, bool enabled) {
    button.setEnabled(enabled);
    button.setBright(enabled);
}

} // namespace DAZEZIRE
