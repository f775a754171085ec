/*
 * Each namespace gives the same engine an identically named CGameClientEngine, so the game is
 * picked by namespace alone and the classes differ only in the table passed to the base
 * constructor; the view's ownership moves into the engine at construction.
 */
#pragma once

// The three path-table fish games: one engine, a table each.

#include "Classes/Games/PathFish/GameClientEngine.h"

#include <memory>

namespace VEVEREDI {
class CGameClientEngine : public pathfish::PathFishEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<pathfish::IGameClientView> view)
        : PathFishEngine(pathfish::kVeveredi, std::move(view)) {}
};
} // namespace VEVEREDI

namespace DEROVEZO {
class CGameClientEngine : public pathfish::PathFishEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<pathfish::IGameClientView> view)
        : PathFishEngine(pathfish::kDerovezo, std::move(view)) {}
};
} // namespace DEROVEZO

namespace DUZOREDI {
class CGameClientEngine : public pathfish::PathFishEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<pathfish::IGameClientView> view)
        : PathFishEngine(pathfish::kDuzoredi, std::move(view)) {}
};
} // namespace DUZOREDI
