/*
 * Joins the engine's view interface to the framework's table view: the handle forwards attach with
 * a look built from the game table, and the factory hands it out as the interface.
 */
#include "Classes/Games/TraceFish/GameClientView.h"

#include "Classes/Games/FishFramework/Fish.h"

namespace tracefish {

namespace {

class ViewHandle final : public fish::FishViewHandle<IGameClientView> {
public:
    void attach(const GameTable& table, ITableEvents& events) override { view().attach(lookOf(table), events); }
    /// The sea draws the label of a fish that carries one.
    void setMultiplier(fish::C3DFish& fish, const std::string& text) override { fish.m_multiplier = text; }
};

} // namespace

fish::TableLook lookOf(const GameTable& table) {
    return {.kind = table.kind,
            .folder = table.folder,
            .helpType = table.helpType,
            .waterShown = false,
            .waterSwitch = true,
            .movementRate = table.movementRate};
}

// Each call makes a new handle, and the caller owns it.
std::unique_ptr<IGameClientView> createGameClientView() {
    return std::make_unique<ViewHandle>();
}

} // namespace tracefish
