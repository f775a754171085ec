#pragma once

#include "Classes/Games/BumperCar/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The bumper-car screen as a list of what it was asked to do, one line a call.
class CarRecordingView final : public PENGPENGCAR::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    PENGPENGCAR::CGameClientEngine* engine = nullptr;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }
    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(PENGPENGCAR::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void setGameStatus(std::uint8_t status) override { log(fmt::format("status {}", status)); }
    void refreshBanker() override { log("banker"); }
    void updateUserPlaerInfor() override { log("player"); }
    void refreshButtons() override { log("buttons"); }
    void showMeJetton(std::uint8_t area, Score amount) override { log(fmt::format("own {} {}", area, amount)); }
    void AndroidPlaceBuffer(const PENGPENGCAR::CMD_S_PlaceJetton& bet) override {
        log(fmt::format("queue {} {}", bet.cbJettonArea, bet.lJettonScore));
    }
    void drainBets() override { log("drain"); }
    void CleanUserBet() override { log("clean"); }
    void setUserBet() override { log("snapshot"); }
    void setCardData(std::uint8_t slot) override { log(fmt::format("run {}", slot)); }
    void setGameEndScore(Score a, Score b, Score c, Score d) override {
        log(fmt::format("end {} {} {} {}", a, b, c, d));
    }
    void refreshHistory() override { log("history"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
