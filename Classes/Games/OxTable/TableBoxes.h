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
/// The player's box of the bottom panel: head, nickname, gold.
void drawPlayerInfo(const CGameClientEngine& engine, engine::Node& panel);
/// The banker's box: head, nickname, gold and winnings; the system or nobody without a player banker.
void drawBankerInfo(const CGameClientEngine* engine, engine::Node& box);

} // namespace DAZEZIRE
