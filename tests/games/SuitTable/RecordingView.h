#pragma once

#include "Classes/Games/SuitTable/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The suit table's screen as a list of what it was asked to do, one line a call.
class SuitRecordingView final : public FIVESTARS::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;

    std::size_t count(std::string_view line) const { return std::ranges::count(calls, line); }

    void bind(FIVESTARS::CGameClientEngine&) override {}
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override {
        closing = true;
        calls.emplace_back("close");
    }
    void SetGameStatus(std::uint8_t status) override { calls.push_back(fmt::format("status {}", status)); }
    void Sever_Send_CardNumber(std::uint8_t card, bool animate) override {
        calls.push_back(fmt::format("card {:#04x}{}", card, animate ? " shown" : ""));
    }
    void playSound(std::string_view name) override { calls.push_back(fmt::format("sound {}", name)); }
};

} // namespace test
