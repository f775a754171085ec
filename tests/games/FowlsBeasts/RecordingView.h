#pragma once

#include "Classes/Games/FowlsBeasts/IGameClientView.h"
#include "tests/games/BankerTable/RecordingScreen.h"

#include <fmt/format.h>

#include <string>

namespace test {

/// The fowls-and-beasts screen as a list of what it was asked to do, one line a call.
class LightRecordingView final
    : public tables::RecordingScreen<RAZADIDUDOVOZA::IGameClientView, RAZADIDUDOVOZA::CGameClientEngine> {
public:
    /// The chips and areas as the engine left them.
    std::array<bool, 6> chips{};
    bool areas = false;

    void setGameStatus(std::uint8_t status, std::uint32_t seconds) override {
        log(fmt::format("status {} {}", status, seconds));
        if (status == 100) SetAllCashButtonEnable(true);
    }
    void refreshLabels() override { log("labels"); }
    void UpdateAssets() override { log("gold"); }
    void SetAllCashButtonEnable(bool on) override {
        chips.fill(on);
        areas = on;
    }
    void EnableBattleJettonButton(bool on, std::size_t n) override {
        if (n > 5)
            chips.fill(on);
        else
            chips[n] = on;
    }
    void setCardData(std::uint8_t target, std::uint8_t bonus, float seconds) override {
        log(fmt::format("run {} {} {}", target, bonus, seconds));
    }
};

} // namespace test
