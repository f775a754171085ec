#pragma once

#include <functional>
#include <memory>

class CGameFrameEngine;

namespace drive {

using EngineFactory = std::function<std::unique_ptr<CGameFrameEngine>()>;

/// The engine of a kind that the lobby offers no way to and the launcher does not create, which `enter` opens and
/// starts itself; null for every other kind. The game catalogue, which the launcher reads, never holds these.
const EngineFactory* unlistedGame(int kind);

} // namespace drive
