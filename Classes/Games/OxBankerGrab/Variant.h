#pragma once

#include "Classes/Games/OxCommon/OxLogic.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace OXNEWFOUR {

/// Where the four-seat game (kind 27) and its twin (kind 20) differ; everything else of engine, view and widgets
/// is one implementation.
struct Variant {
    std::uint16_t kind = 0;
    /// Seconds of the ready, call, bet and open clocks.
    std::uint32_t readySeconds = 0;
    std::uint32_t callSeconds = 0;
    std::uint32_t betSeconds = 0;
    std::uint32_t openSeconds = 0;
    /// The head of the deal snapshots, in bytes.
    std::size_t sceneLead = 0;
    /// In a grouping room, leaving the table breaks the room connection too.
    bool leaveGroupingRoom = false;
    /// The rules that judge a hand; the wild ones also give the prompt's order.
    const ox::OxRules* logic = nullptr;
    bool wildPrompt = false;
    /// The selector that sums the raised cards stands on the root layer rather than on the table panel.
    bool selectorOnRoot = false;
    /// The screen.
    const char* sceneFile = "";
    bool rulePanel = false;
    bool checkEntryScore = false;
    /// The badge picture of type 11, which the two rule sets give different hands.
    const char* elevenBadge = "cm_ox_11.png";

    /// The badge picture of a hand's type under these rules.
    std::string badgeFrame(std::uint8_t type) const;
};

/// Kind 27: classic rules, short clocks.
const Variant& fourSeatVariant();
/// Kind 20: jokers wild, 30-second clocks, listed with two seats.
const Variant& twinVariant();

} // namespace OXNEWFOUR
