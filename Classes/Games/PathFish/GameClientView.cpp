/*
 * Builds the screen the engine owns and derives the framework's look from the game's table.
 */
#include "Classes/Games/PathFish/GameClientView.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

namespace pathfish {

namespace {

class ViewHandle final : public fish::FishViewHandle<IGameClientView> {
public:
    // The framework's view knows no GameTable, so the table is reduced to its look here, at the
    // moment of attaching.
    void attach(const GameTable& table, ITableEvents& events) override { view().attach(lookOf(table), events); }
};

} // namespace

fish::TableLook lookOf(const GameTable& table) {
    const bool bombs = table.kind == fish::kGameDuzoredi;
    return {.kind = table.kind,
            .folder = table.folder,
            .helpType = table.helpType,
            .waterShown = !bombs,
            .waterSwitch = bombs,
            .movementRate = 60};
}

std::unique_ptr<IGameClientView> createGameClientView() {
    return std::make_unique<ViewHandle>();
}

} // namespace pathfish
