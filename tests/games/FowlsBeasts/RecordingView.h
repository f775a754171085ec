#pragma once

#include "Classes/Games/FowlsBeasts/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The fowls-and-beasts screen as a list of what it was asked to do, one line a call.
class LightRecordingView final : public RAZADIDUDOVOZA::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    RAZADIDUDOVOZA::CGameClientEngine* engine = nullptr;
    /// The chips and areas as the engine left them.
    std::array<bool, 6> chips{};
    bool areas = false;

    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }

    void bind(RAZADIDUDOVOZA::CGameClientEngine& bound) override { engine = &bound; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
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
    void refreshHistory() override { log("history"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
