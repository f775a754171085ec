/*
 * Stands in for the game's screen and keeps each notice from the engine as a line of text, in the
 * order the calls came. A test drives the engine, then looks for a line with called() or reads the
 * list itself. The view sets its engine pointer in bind() and answers isClosing() from a flag that
 * the test may set.
 */
#pragma once

#include "Classes/Games/ForestKingdom/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The forest wheel's screen as a list of what it was told, one line a call.
class ForestRecordingView final : public FORESETKINGDOM::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    FORESETKINGDOM::CGameClientEngine* engine = nullptr;

    // Compares whole lines, not beginnings: a result of animal 3, colour 2 and mode 4 is found as
    // "end 3 2 4".
    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }

    void bind(FORESETKINGDOM::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { calls.emplace_back("close"); }
    void onGameFree(bool afterResult) override { calls.push_back(fmt::format("free {}", afterResult)); }
    void onGameStart(const FORESETKINGDOM::CMD_S_GameStart& start) override {
        calls.push_back(fmt::format("start {}", start.cbTimeLeave));
    }
    void onStakes() override { calls.emplace_back("stakes"); }
    void onGameEnd(const FORESETKINGDOM::CMD_S_GameEnd& end) override {
        calls.push_back(fmt::format("end {} {} {}", end.result.animal, end.result.colour, end.result.mode));
    }
    void onHistory() override { calls.emplace_back("history"); }
    void onSceneFree(const FORESETKINGDOM::CMD_S_StatusFree&) override { calls.emplace_back("scene free"); }
    void onScenePlay(const FORESETKINGDOM::CMD_S_StatusPlay& scene) override {
        calls.push_back(fmt::format("scene play {}", scene.cbGameStatus));
    }
};

} // namespace test
