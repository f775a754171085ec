#pragma once

// What the path-table fish engine asks of the screen: the framework's table view, wired to one of the three games.

#include "Classes/Games/FishFramework/TableView.h"

namespace pathfish {

struct GameTable;
using fish::ITableEvents;

class IGameClientView : public fish::IFishTableView {
public:
    /// The view builds the framework's layers for the game and wires them to the engine.
    virtual void attach(const GameTable& table, ITableEvents& events) = 0;
};

} // namespace pathfish
