#pragma once

#include "Classes/Games/OxTable/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The ox table's screen as a list of what it was asked to do, one line a call.
class OxRecordingView final : public DAZEZIRE::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    DAZEZIRE::CGameClientEngine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }
    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(DAZEZIRE::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void setGameStatus(std::uint8_t status) override { log(fmt::format("status {}", status)); }
    void refreshBanker() override { log("banker"); }
    void refreshBankerButton() override { log("bankerButton"); }
    void refreshPlayer() override { log("player"); }
    void refreshChips() override { log("chips"); }
    void closeBetting() override { log("closeBetting"); }
    void selectFirstChip() override { log("firstChip"); }
    void placeUserJetton(std::uint8_t area, Score score) override { log(fmt::format("draw {} {}", area, score)); }
    void showAreaTotals(std::uint8_t area) override { log(fmt::format("totals {}", area)); }
    void removeOwnChip(std::uint8_t area, Score score) override { log(fmt::format("unchip {} {}", area, score)); }
    void dealCards(const DAZEZIRE::TableCards&, std::uint8_t first) override { log(fmt::format("deal {}", first)); }
    void showCardsOpen(const DAZEZIRE::TableCards&) override { log("open"); }
    void setGameEndScore(Score player, Score banker) override { log(fmt::format("end {} {}", player, banker)); }
    void refreshHistory() override { log("history"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
