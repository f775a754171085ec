#pragma once

#include "Classes/Games/OxTable/IGameClientView.h"
#include "tests/games/BankerTable/RecordingScreen.h"

#include <fmt/format.h>

#include <string>

namespace test {

/// The ox table's screen as a list of what it was asked to do, one line a call.
class OxRecordingView final : public tables::RecordingTable<DAZEZIRE::IGameClientView> {
public:
    void refreshBankerButton() override { log("bankerButton"); }
    void refreshPlayer() override { log("player"); }
    void refreshChips() override { log("chips"); }
    void closeBetting() override { log("closeBetting"); }
    void selectFirstChip() override { log("firstChip"); }
    void dealCards(const DAZEZIRE::TableCards&, std::uint8_t first) override { log(fmt::format("deal {}", first)); }
    void showCardsOpen(const DAZEZIRE::TableCards&) override { log("open"); }
    void setGameEndScore(Score player, Score banker) override { log(fmt::format("end {} {}", player, banker)); }
};

} // namespace test
