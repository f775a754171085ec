/*
 * Gives nodes on the view distinct integer tags; two nodes sharing a number could not be told
 * apart by tag.
 */
#pragma once

namespace LANDLORD {

/// Node tags on the view.
enum ViewTag : int {
    kTagStartControl = 241,
    kTagCallControl = 242,
    kTagDoubleControl = 243,
    kTagUnusedControl = 244,
    kTagOutCardControl = 245,
    kTagClock = 246,
    kTagTips = 247,
    kTagCannotBeatTips = 248,
    kTagTrustee = 250,
    kTagSettlement = 252,
    kTagNetTips = 253,
    kTagBackground = 33300,
    kTagBackgroundOverlay = 55500,
};

} // namespace LANDLORD
