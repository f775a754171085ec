#include "tools/drive/DriverGames.h"

#include "Classes/Games/Sparrow/GameClientView.h"
#include "Classes/Games/Sparrow/Messages.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"

namespace drive {

const EngineFactory* unlistedGame(int kind) {
    // The mahjong is built on the same frame as the other games but has no entry in the lobby.
    static const EngineFactory sparrow = [] { return XZDDSPARROW::createEngine(); };
    return kind == XZDDSPARROW::kKindID ? &sparrow : nullptr;
}

} // namespace drive
