#pragma once

#include "Classes/Games/Baccarat/IGameClientView.h"
#include "tests/games/BankerTable/RecordingScreen.h"

#include <fmt/format.h>

#include <string>

namespace test {

/// The baccarat table's screen as a list of what it was asked to do, one line a call.
class BaccaratRecordingView final : public tables::RecordingTable<BACCARATNEW::IGameClientView> {
public:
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
};

} // namespace test
