#pragma once

#include "Classes/Games/FishFramework/FishTableView.h"
#include "Classes/Games/TraceFish/GameTable.h"
#include "Classes/Games/TraceFish/IGameClientView.h"

#include <memory>

namespace tracefish {

/// How one of the two games' screens looks on the framework's view: the sea at the game's own rate, the water hidden
/// until the panel's switch shows it.
fish::TableLook lookOf(const GameTable& table);

/// The screen that the engine owns: a handle on the counted view.
std::unique_ptr<IGameClientView> createGameClientView();

} // namespace tracefish
