#include "Classes/Games/OxBankerGrab/Variant.h"

#include "Classes/Games/OxBankerGrab/Messages.h"

#include <fmt/format.h>

namespace OXNEWFOUR {

const Variant& fourSeatVariant() {
    static const CGameLogic logic;
    static const Variant variant{
        .kind = 27,
        .readySeconds = 20,
        .callSeconds = 20,
        .betSeconds = 20,
        .openSeconds = 10,
        .sceneLead = kFourLead,
        .leaveGroupingRoom = false,
        .logic = &logic,
        .wildPrompt = false,
        .selectorOnRoot = false,
        .sceneFile = "fourbeef_MainScene.csb",
        .rulePanel = true,
        .checkEntryScore = true,
        // Four flowers: every card a ten or a picture card, at least one ten.
        .elevenBadge = "cm_ox_11.png",
    };
    return variant;
}

const Variant& twinVariant() {
    static const OXNEWTWO::CGameLogic logic;
    static const Variant variant{
        .kind = 20,
        .readySeconds = 30,
        .callSeconds = 30,
        .betSeconds = 30,
        .openSeconds = 30,
        .sceneLead = kTwoLead,
        .leaveGroupingRoom = true,
        .logic = &logic,
        .wildPrompt = true,
        .selectorOnRoot = true,
        .sceneFile = "TwoBeefMainScene.csb",
        .rulePanel = false,
        .checkEntryScore = false,
        // Jokers wild: the hand whose cards other than its jokers alone add up to a multiple of ten.
        .elevenBadge = "cm_ox_wild_11.png",
    };
    return variant;
}

std::string Variant::badgeFrame(std::uint8_t type) const {
    // Type 11 is four flowers in the classic rules and the joker hand in the wild ones.
    return type == 11 ? elevenBadge : fmt::format("cm_ox_{}.png", type);
}

} // namespace OXNEWFOUR
