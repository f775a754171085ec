/*
 * Stands in for the table's screen in engine tests and turns the requests it gets into lines of
 * text, so that a test compares strings instead of pixels. The engine writes through the
 * overridden methods. The test reads the lines back, presses buttons through the actions the
 * engine left here, and sets the closing flag to play a screen that is going away.
 */
#pragma once

#include "Classes/Games/OxBankerGrab/IGameClientView.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace test {

/// The banker-grab table's screen as a list of what it was asked to do, one line a call.
class BankerRecordingView final : public OXNEWFOUR::IGameClientView {
public:
    // In the order of the calls, and not cleared by this class: a test empties it before checking
    // what a later step does or leaves undone.
    std::vector<std::string> calls;
    bool closing = false;
    // Not owned, and null until setActions has run.
    OXNEWFOUR::IPlayerActions* actions = nullptr;

    // Compares whole lines, so the wording and number format of the methods below are part of what
    // the tests rely on. It tells neither how often nor when the call came.
    bool called(std::string_view line) const {
        for (const auto& call : calls)
            if (call == line) return true;
        return false;
    }

    void setActions(OXNEWFOUR::IPlayerActions* value) override { actions = value; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void SetGameStatusP(std::uint8_t status) override { log(fmt::format("status {}", status)); }
    void SetTrends(bool bystander) override { log(fmt::format("bystander {}", bystander)); }
    void SetClock(std::uint16_t position, std::uint32_t seconds) override {
        log(fmt::format("clock {} {}", position, seconds));
    }
    void SetCALLBtVi(bool show) override { log(fmt::format("callButtons {}", show)); }
    void SetRobBankerTag(bool show) override { log(fmt::format("waiting call {}", show)); }
    void SetXiaZhu(bool show) override { log(fmt::format("waiting bet {}", show)); }
    void SetBanker(std::uint16_t seat, bool animate) override { log(fmt::format("banker {} {}", seat, animate)); }
    void ShowUpScoreBt(bool show, Score maximum) override { log(fmt::format("betButtons {} {}", show, maximum)); }
    void SetChip(std::uint16_t seat, Score amount) override { log(fmt::format("chip {} {}", seat, amount)); }
    // The hands themselves are not recorded. The flags go through int to print as digits in seat
    // order: with seat 1 sitting out they read 1011.
    void SendCard(const OXNEWFOUR::SeatHands&, const OXNEWFOUR::SeatFlags& playing, bool animate) override {
        log(fmt::format("deal {}{}{}{} {}", int(playing[0]), int(playing[1]), int(playing[2]), int(playing[3]),
                        animate));
    }
    void showMOxNode(std::uint16_t seat) override { log(fmt::format("badge {}", seat)); }
    void setVisibleB(bool show) override { log(fmt::format("openButtons {}", show)); }
    void ShowClear(const OXNEWFOUR::SeatScores& changes) override {
        log(fmt::format("settle {} {} {} {}", changes[0], changes[1], changes[2], changes[3]));
    }
    void TrendsViewDispose() override { log("dispose"); }
    void ShowPrepare(bool show) override { log(fmt::format("start {}", show)); }
    void setPrepare(std::uint16_t seat, bool show) override { log(fmt::format("ready {} {}", seat, show)); }
    // Notes only whether there is a user; a null one reads as an emptied seat.
    void SetUserInfo(std::uint16_t seat, IClientUserItem* user) override {
        log(fmt::format("seat {} {}", seat, user ? "in" : "out"));
    }
    void closeDetails(std::uint16_t seat) override { log(fmt::format("details {} closed", seat)); }
    void ShowPlayerInfo(std::uint16_t seat, bool in) override { log(fmt::format("panel {} {}", seat, in)); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
