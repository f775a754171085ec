#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <string>
#include <utility>

namespace engine {
class Node;
}

namespace DAZEZIRE {

class CGameClientEngine;

/// The nickname and gold the table shows for a chair: the player's own gold as the table counts it, anybody
/// else's from the room.
std::pair<std::string, Score> tableUser(const CGameClientEngine& engine, ChairId chair);
/// The money the two boxes show: the player's gold, and the banker's gold and winnings.
struct BoxFigures {
    Score gold = 0;
    ChairId bankerChair = kNoChair;
    Score bankerScore = 0;
    Score bankerWinnings = 0;
};
/// The figures as the engine holds them now; a player banker's gold is the player's own.
BoxFigures boxFigures(const CGameClientEngine& engine);
/// The player's box of the bottom panel: head, nickname, gold.
void drawPlayerInfo(const CGameClientEngine& engine, engine::Node& panel, const BoxFigures& figures);
/// The banker's box: head, nickname, gold and winnings; the system or nobody without a player banker.
void drawBankerInfo(const CGameClientEngine* engine, engine::Node& box, const BoxFigures& figures);

} // namespace DAZEZIRE
