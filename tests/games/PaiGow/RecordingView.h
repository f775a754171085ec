#pragma once

#include "Classes/Games/PaiGow/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The pai gow table's screen as a list of what it was asked to do, one line a call.
class PaiGowRecordingView final : public WENZHOUTWO::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    WENZHOUTWO::CGameClientEngine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }
    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(WENZHOUTWO::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void setGameStatus(std::uint8_t status) override { log(fmt::format("status {}", status)); }
    void updateAllInfo() override { log("info"); }
    void refreshBanker() override { log("banker"); }
    void showBetting(bool open) override { log(fmt::format("betting {}", open)); }
    void placeUserJetton(std::uint8_t area, Score score) override { log(fmt::format("draw {} {}", area, score)); }
    void placeOwnJetton(std::uint8_t area, Score score) override { log(fmt::format("own {} {}", area, score)); }
    void removeOwnChip(std::uint8_t area, Score score) override { log(fmt::format("unchip {} {}", area, score)); }
    void showAreaTotals(std::uint8_t area) override { log(fmt::format("totals {}", area)); }
    void cleanAllJectton() override { log("clean"); }
    void dealCards(const WENZHOUTWO::TableCards&) override { log("deal"); }
    void showCardsOpen(const WENZHOUTWO::TableCards&) override { log("open"); }
    void stopShow() override { log("stopShow"); }
    void setGameEndScore() override { log("end"); }
    void showGameResult(bool shown) override { log(fmt::format("result {}", shown)); }
    void refreshHistory() override { log("history"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
