#pragma once

#include "Classes/Games/PaiGow/IGameClientView.h"
#include "tests/games/BankerTable/RecordingScreen.h"

#include <fmt/format.h>

#include <string>

namespace test {

/// The pai gow table's screen as a list of what it was asked to do, one line a call.
class PaiGowRecordingView final : public tables::RecordingTable<WENZHOUTWO::IGameClientView> {
public:
    void updateAllInfo() override { log("info"); }
    void showBetting(bool open) override { log(fmt::format("betting {}", open)); }
    void placeOwnJetton(std::uint8_t area, Score score) override { log(fmt::format("own {} {}", area, score)); }
    void cleanAllJectton() override { log("clean"); }
    void dealCards(const WENZHOUTWO::TableCards&) override { log("deal"); }
    void showCardsOpen(const WENZHOUTWO::TableCards&) override { log("open"); }
    void stopShow() override { log("stopShow"); }
    void setGameEndScore() override { log("end"); }
    void showGameResult(bool shown) override { log(fmt::format("result {}", shown)); }
};

} // namespace test
