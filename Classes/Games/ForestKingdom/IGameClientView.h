#pragma once

#include "Classes/Games/ForestKingdom/Messages.h"

#include <cstdint>

namespace FORESETKINGDOM {

class CGameClientEngine;

/// What the forest wheel's engine asks of its screen: the 3D board and the interface over it. The engine keeps the
/// round (its clock, the items and stakes, the scores, the last result and the history) and tells the screen what
/// changed; the screen reads the rest from the engine it is bound to.
class IGameClientView {
public:
    virtual ~IGameClientView() = default;

    virtual void bind(CGameClientEngine& engine) = 0;
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;

    /// Sub 99: the free phase; `afterResult` when this visit has seen a result, whose winner then walks and dances.
    virtual void onGameFree(bool afterResult) = 0;
    /// Sub 100: betting opens, with the bases' counts.
    virtual void onGameStart(const CMD_S_GameStart& start) = 0;
    /// Subs 101, 107 and 109: stakes and the score shown changed.
    virtual void onStakes() = 0;
    /// Sub 102: the result spins.
    virtual void onGameEnd(const CMD_S_GameEnd& end) = 0;
    /// Sub 106, and a start of betting that moved the last result into the history.
    virtual void onHistory() = 0;
    /// Joining: the free phase, or a round in betting or in its result.
    virtual void onSceneFree(const CMD_S_StatusFree& scene) = 0;
    virtual void onScenePlay(const CMD_S_StatusPlay& scene) = 0;
};

} // namespace FORESETKINGDOM
