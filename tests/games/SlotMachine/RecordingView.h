#pragma once

#include "Classes/Games/SlotMachine/IGameClientView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The slot machine's screens as a list of what they were asked to do, one line a call.
class SlotRecordingView final : public DAVUDAVOREV::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    DAVUDAVOREV::CGameClientEngine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }

    void bind(DAVUDAVOREV::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { calls.emplace_back("close"); }
    void sceneTaken() override { calls.emplace_back("scene"); }
    void revealGrid() override { calls.emplace_back("reveal"); }
    void openDice() override { calls.emplace_back("dice"); }
    void drawBonus() override { calls.emplace_back("bonus"); }
};

} // namespace test
