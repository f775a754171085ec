#pragma once

#include <array>
#include <string>
#include <string_view>

/// The lobby names of the game kinds (the catalogue's), and what the lobby derives from them.
namespace plaza {

/// The game-list entry that stands for the shop-link button, and the button's name.
inline constexpr int kShopLinkKind = 10086;
inline constexpr std::string_view kShopLinkName = "btnTaobao";

/// Every game whose room list the lobby's scene file must hold, in the order the lists are filled.
inline constexpr std::array<std::string_view, 27> kRoomListNames{
    "landlord",  "dazezire",    "dzshowhand",     "oxnewfour",   "baccaratnew", "gangbattle28", "fivestars",
    "zhang13",   "sanshun",     "twobeef",        "jxh",         "oxtb",        "gobang",       "wenzhoutwo",
    "ersparrow", "xlchsparrow", "xzddsparrow",    "derovezo",    "veveredi",    "duzoredi",     "zadaduzi",
    "lgnhfish",  "ravivuru",    "razadidudovoza", "pengpengcar", "davudavorev", "forestkingdom"};

/// The kind's lobby name; "btnTaobao" for the shop link, empty for a kind without a name.
std::string nameByKindID(int kind);
/// -1 for a name that no kind has (such as "jxh").
int kindIDByName(std::string_view name);
/// Chairs a table by lobby name. An empty name asks about the name last given; a name outside the lists has 0.
int judgePeopleNum(std::string_view name);

} // namespace plaza
