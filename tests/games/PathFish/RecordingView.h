#pragma once

#include "Classes/Games/PathFish/GameTable.h"
#include "Classes/Games/PathFish/IGameClientView.h"
#include "tests/games/FishFramework/RecordingView.h"

namespace pathfish::testing {

using RecordingView = fish::testing::RecordingViewOf<IGameClientView, GameTable>;

} // namespace pathfish::testing
