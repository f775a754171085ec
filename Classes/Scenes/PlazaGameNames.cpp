/*
 * Translates between kind numbers and lobby names through the shared game catalogue, with the shop
 * link answered ahead of it, and gives the chairs a table for a name.
 */
#include "Classes/Scenes/PlazaGameNames.h"

#include "Classes/Services/GameCatalogue.h"

#include <utility>

namespace plaza {

std::string nameByKindID(int kind) {
    if (kind == kShopLinkKind) return std::string(kShopLinkName);
    return std::string(GameCatalogue::instance().nameOf(kind));
}

// Searches the entries in order, so the first one with the name wins.
int kindIDByName(std::string_view name) {
    if (name.empty()) return -1;
    for (const GameKindEntry& entry : GameCatalogue::instance().entries())
        if (entry.name == name) return entry.kindID;
    return -1;
}

// The name is kept between calls, even one outside the table: after "landlord" an empty name gives
// 4, but after "zhang13" it gives 0.
int judgePeopleNum(std::string_view name) {
    static std::string remembered;
    if (!name.empty()) remembered = name;
    static constexpr std::array<std::pair<std::string_view, int>, 27> kChairs{{
        {"ravivuru", 8},      {"zadaduzi", 8},        {"veveredi", 6},
        {"duzoredi", 6},      {"derovezo", 6},        {"lgnhfish", 6},
        {"oxtb", 6},          {"sanshun", 5},         {"oxnewfour", 4},
        {"landlord", 4},      {"xlchsparrow", 4},     {"xzddsparrow", 4},
        {"gobang", 2},        {"twobeef", 2},         {"pengpengcar", 100},
        {"dazezire", 100},    {"baccaratnew", 100},   {"gangbattle28", 100},
        {"jxh", 100},         {"fivestars", 100},     {"razadidudovoza", 100},
        {"davudavorev", 100}, {"forestkingdom", 100}, {"wenzhoutwo", 100},
    }};
    for (const auto& [game, chairs] : kChairs)
        if (game == remembered) return chairs;
    return 0;
}

} // namespace plaza
