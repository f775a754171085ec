#pragma once

// The two trace fish games: one engine, a table each.

#include "Classes/Games/TraceFish/GameClientEngine.h"

#include <memory>

namespace RAVIVURU {
class CGameClientEngine : public tracefish::TraceFishEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<tracefish::IGameClientView> view)
        : TraceFishEngine(tracefish::kRavivuru, std::move(view)) {}
};
} // namespace RAVIVURU

namespace ZADADUZI {
class CGameClientEngine : public tracefish::TraceFishEngine {
public:
    explicit CGameClientEngine(std::unique_ptr<tracefish::IGameClientView> view)
        : TraceFishEngine(tracefish::kZadaduzi, std::move(view)) {}
};
} // namespace ZADADUZI
