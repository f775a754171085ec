#pragma once

#include "Classes/Games/TwoEightBar/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The two-eight bar table's screen as a list of what it was asked to do, one line a call.
class TwoEightBarRecordingView final : public GANGBATTLE28::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    GANGBATTLE28::CGameClientEngine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }
    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(GANGBATTLE28::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void setGameStatus(std::uint8_t status) override { log(fmt::format("status {}", status)); }
    void refreshBanker() override { log("banker"); }
    void placeUserJetton(std::uint8_t area, Score score) override { log(fmt::format("draw {} {}", area, score)); }
    void removeOwnChip(std::uint8_t area, Score score) override { log(fmt::format("unchip {} {}", area, score)); }
    void showAreaTotals(std::uint8_t area) override { log(fmt::format("totals {}", area)); }
    void refreshHistory() override { log("history"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }
    void refreshButtons() override { log("buttons"); }
    void scheduleRobotBets() override { log("robots"); }
    void cleanUserBet() override { log("clean"); }
    void startShow() override { log("show"); }
    void stopShow() override { log("stop"); }
    void showSettled() override { log("settled"); }
    void showEndPanel(bool open) override { log(open ? "panel open" : "panel closed"); }
    void showBankerChange() override { log("banker change"); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
