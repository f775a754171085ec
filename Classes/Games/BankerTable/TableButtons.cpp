/*
 * Turns one snapshot of the table into the enabled and visible flags of its chips and banker
 * buttons; it keeps no state, so the same input gives the same answer.
 */
#include "Classes/Games/BankerTable/TableButtons.h"

#include "Classes/Games/BankerTable/Protocol.h"

namespace BANKER {

TableButtonsState tableButtons(const TableButtonsInput& input, std::span<const Score> chips) {
    TableButtonsState state;
    state.chips.assign(chips.size(), false);
    const bool noBanker = !input.systemBanker && !input.bankerSeated;
    const bool betting = !noBanker && input.status == GS_PLACE_JETTON && !input.ownBanker && !input.lookingOn;
    // With gold 5000 and chips of 100, 1000 and 10000 the flags become true, true, false.
    if (betting)
        for (std::size_t chip = 0; chip < chips.size(); ++chip)
            state.chips[chip] = input.gold >= chips[chip];
    // A looker-on leaves with the defaults: apply shown but disabled, cancel hidden, and the chips
    // already false.
    if (input.lookingOn) return state;
    // The server compares the ceiling and the score as doubles.
    const auto meets = [&](Score value) {
        return static_cast<double>(value) >= static_cast<double>(input.applyCondition);
    };
    state.applyEnabled = !input.ownBanker && !input.applied && meets(input.ceiling) && meets(input.userScore);
    state.cancelEnabled = input.applied && !(input.ownBanker && input.status != GS_FREE);
    state.applyShown = !input.applied;
    state.cancelShown = input.applied;
    return state;
}

} // namespace BANKER
