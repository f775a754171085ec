#pragma once

// What the trace fish engine asks of the screen: the framework's table view, wired to one of the two games.

#include "Classes/Games/FishFramework/TableView.h"

#include <cstdint>
#include <string>

namespace tracefish {

struct GameTable;
using fish::ITableEvents;

class IGameClientView : public fish::IFishTableView {
public:
    /// The view builds the framework's layers for the game and wires them to the engine.
    virtual void attach(const GameTable& table, ITableEvents& events) = 0;
    /// Writes a multiplier on the fish that carries a label.
    virtual void setMultiplier(fish::C3DFish& fish, const std::string& text) = 0;
};

} // namespace tracefish
