/*
 * Stands in for the bumper-car screen and writes each call below as a short line of text, which
 * tests compare with or search for. The base class keeps the list; nothing is drawn, and a queued
 * bet stays a line.
 */
#pragma once

#include "Classes/Games/BumperCar/IGameClientView.h"
#include "tests/games/BankerTable/RecordingScreen.h"

#include <fmt/format.h>

#include <string>

namespace test {

/// The bumper-car screen as a list of what it was asked to do, one line a call.
class CarRecordingView final
    : public tables::RecordingScreen<PENGPENGCAR::IGameClientView, PENGPENGCAR::CGameClientEngine> {
public:
    // fmt prints a std::uint8_t as a number, not as a character.
    void setGameStatus(std::uint8_t status) override { log(fmt::format("status {}", status)); }
    void refreshBanker() override { log("banker"); }
    void updateUserPlaerInfor() override { log("player"); }
    void refreshButtons() override { log("buttons"); }
    void showMeJetton(std::uint8_t area, Score amount) override { log(fmt::format("own {} {}", area, amount)); }
    // Chair and robot flag are left out of the line.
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
};

} // namespace test
