#pragma once

#include "Classes/Games/Baccarat/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The baccarat table's screen as a list of what it was asked to do, one line a call.
class BaccaratRecordingView final : public BACCARATNEW::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    BACCARATNEW::CGameClientEngine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }
    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(BACCARATNEW::CGameClientEngine& bound) override { engine = &bound; }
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
    void placeOwnJetton(std::uint8_t area, Score score) override { log(fmt::format("own {} {}", area, score)); }
    void confirmOwnChip(std::uint8_t area, Score score) override { log(fmt::format("confirm {} {}", area, score)); }
    void scheduleRobotBets() override { log("robots"); }
    void cleanUserBet() override { log("clean"); }
    void dealCards() override { log("deal"); }
    void showCardsOpen() override { log("open"); }
    void stopShow() override { log("stop"); }
    void showGameResult() override { log("result"); }
    void showNotice(std::string_view text) override { log(fmt::format("notice {}", text)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
