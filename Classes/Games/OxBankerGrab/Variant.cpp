#include "Classes/Games/OxBankerGrab/Variant.h"

#include "Classes/Games/OxBankerGrab/Messages.h"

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
        .bankerMarkerX1 = 1450,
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
        .bankerMarkerX1 = 1550,
    };
    return variant;
}

} // namespace OXNEWFOUR
