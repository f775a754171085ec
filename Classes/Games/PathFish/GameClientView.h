#pragma once

#include "Classes/Games/FishFramework/FishTableView.h"
#include "Classes/Games/PathFish/GameTable.h"
#include "Classes/Games/PathFish/IGameClientView.h"

#include <memory>

namespace pathfish {

/// How one of the three games' screens looks on the framework's view: the sea is drawn for 60 frames a second; the
/// bomb game's water shows when its panel asks for it, the other two show theirs from the start.
fish::TableLook lookOf(const GameTable& table);

/// The screen that the engine owns: a handle on the counted view.
std::unique_ptr<IGameClientView> createGameClientView();

} // namespace pathfish
