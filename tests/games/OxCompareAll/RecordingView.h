/*
 * Replaces the compare-all screen in tests: a call that would draw or play something becomes a
 * text line in one list, in the order made, and tests look for exact lines. The queries answer
 * from plain fields that a test may set first. The engine hands over its action interface here,
 * and tests press buttons and tick seconds through it.
 */
#pragma once

#include "Classes/Games/OxCompareAll/IGameClientView.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace test {

/// The compare-all table's screen as a list of what it was asked to do, one line a call.
class CompareRecordingView final : public OXTB::IGameClientView {
public:
    std::vector<std::string> calls;
    bool closing = false;
    bool dealing = false;
    // A running total over the calls of SetCaiJinPlayer(), which clearing `calls` does not reset.
    std::size_t jackpotRows = 0;
    // Not owned, and null until setActions() is called.
    OXTB::IPlayerActions* actions = nullptr;

    // The whole line must match: "clock 1 true" is not found in "clock 12 true".
    bool called(std::string_view line) const {
        for (const auto& call : calls)
            if (call == line) return true;
        return false;
    }

    void setActions(OXTB::IPlayerActions* value) override { actions = value; }
    bool isGameOver() const override { return closing; }
    // Only noted: `closing` stays as it is, so isGameOver() does not turn true by this call.
    void CloseGameViewWnd() override { log("close"); }
    void SetClock(int seconds, bool shown) override { log(fmt::format("clock {} {}", seconds, shown)); }
    void SetUserInfo(std::uint16_t seat, IClientUserItem* user) override {
        log(fmt::format("seat {} {}", seat, user ? "in" : "out"));
    }
    void setReady(std::uint16_t seat, bool ready) override { log(fmt::format("ready {} {}", seat, ready)); }
    // The hands are not recorded; flags for seats 0, 1 and 3 without animation give "deal 110100
    // false".
    void SendCard(const OXTB::SeatHands&, const OXTB::SeatFlags& playing, bool animate) override {
        std::string flags;
        for (const bool plays : playing)
            flags += plays ? '1' : '0';
        log(fmt::format("deal {} {}", flags, animate));
    }
    bool isDealing() const override { return dealing; }
    void layDown() override {
        dealing = false;
        log("layDown");
    }
    void setEnableOpen(bool enable) override { log(fmt::format("open {}", enable)); }
    void openOwnHand() override { log("openOwnHand"); }
    void showMOxNode(std::uint16_t seat) override { log(fmt::format("badge {}", seat)); }
    void showStart(bool autoPress) override { log(fmt::format("start {}", autoPress)); }
    void setAutoPlay(bool on) override { log(fmt::format("autoPlay {}", on)); }
    void ShowClear(const OXTB::SeatScores& changes) override {
        log(fmt::format("settle {} {} {} {} {} {}", changes[0], changes[1], changes[2], changes[3], changes[4],
                        changes[5]));
    }
    void SetCaiJinPlayer(std::span<const OXTB::CajinInfo> rows) override {
        jackpotRows += rows.size();
        for (const auto& row : rows)
            log(fmt::format("jackpot {} {}", row.szNickName, row.lScore));
    }
    void hideValuePanel() override { log("hideValues"); }
    void startGameInit() override { log("reset"); }
    void playSound(std::string_view name) override { log(fmt::format("sound {}", name)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
