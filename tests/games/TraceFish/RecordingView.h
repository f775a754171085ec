/*
 * Extends the shared recording view so that a multiplier text is kept on the fish itself, where a
 * test can read it.
 */
#pragma once

#include "Classes/Games/TraceFish/GameTable.h"
#include "Classes/Games/TraceFish/IGameClientView.h"
#include "tests/games/FishFramework/RecordingView.h"

namespace tracefish::testing {

class RecordingView final : public fish::testing::RecordingViewOf<IGameClientView, GameTable> {
public:
    void setMultiplier(fish::C3DFish& fish, const std::string& text) override { fish.m_multiplier = text; }
};

} // namespace tracefish::testing
