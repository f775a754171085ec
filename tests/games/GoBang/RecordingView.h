/*
 * Stands in for the five-in-a-row screen and turns almost every request into one line of text, in
 * the order of the calls. Stones are also kept in a list of their own that placing, removing and
 * resetting change, so tests can compare it with the move store. The tests match whole lines, so
 * the wording and spacing of each format below are part of what they expect.
 */
#pragma once

#include "Classes/Games/GoBang/IGameClientView.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace test {

/// Five-in-a-row's screen as a list of what it was asked to do, one line a call; it keeps the stones it drew.
class GoBangRecordingView final : public GOBANG::IGameClientView {
public:
    // Oldest first. Tests clear it between steps, which leaves the stones as they are.
    std::vector<std::string> calls;
    std::vector<GOBANG::tagChessManual> stones;
    // The answer isClosing gives; a test may set it directly.
    bool closing = false;

    // Compares whole lines, so "stone 7,7 1" does not match a recorded "stone 7,7 1 sound". It
    // tells neither how often nor when the call came.
    bool called(std::string_view line) const {
        for (const auto& call : calls)
            if (call == line) return true;
        return false;
    }

    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    void setRealChair(std::uint16_t chair) override { log(fmt::format("realChair {}", chair)); }
    void ShowPlayerInfo(IClientUserItem*, std::uint16_t seat) override { log(fmt::format("show {}", seat)); }
    void HidePlayerInfo(std::uint16_t seat) override { log(fmt::format("hide {}", seat)); }
    void SetPlayerReady(std::uint16_t seat, bool ready) override { log(fmt::format("ready {} {}", seat, ready)); }
    void setGameStatus(int status) override { log(fmt::format("status {}", status)); }
    void SetBlackChessUer(std::uint16_t seat) override { log(fmt::format("black {}", seat)); }
    void SetCurrentPlayer(std::uint16_t seat) override { log(fmt::format("current {}", seat)); }
    void SetGameTimer(std::uint16_t seat, int seconds) override { log(fmt::format("game {} {}", seat, seconds)); }
    void SetMoveTimer(std::uint16_t seat, int seconds) override { log(fmt::format("move {} {}", seat, seconds)); }
    // Takes any point without a check, so a stone the engine should have held back shows up in the
    // list.
    void PlaceChess(std::uint8_t x, std::uint8_t y, std::uint8_t colour, bool withSound, bool own) override {
        stones.push_back({x, y, colour});
        log(fmt::format("stone {},{} {}{}{}", x, y, colour, withSound ? " sound" : "", own ? " own" : ""));
    }
    // All or nothing: a count above the number of stones returns false, changes nothing and logs
    // nothing. Otherwise the newest stones go first.
    bool RemoveChessSprite(std::size_t count) override {
        if (count > stones.size()) return false;
        stones.resize(stones.size() - count);
        log(fmt::format("remove {}", count));
        return true;
    }
    // An empty move means that no stone is marked and is logged as "mark none".
    void SetRedPointByManual(std::optional<GOBANG::tagChessManual> move) override {
        log(move ? fmt::format("mark {},{}", move->cbXPos, move->cbYPos) : std::string("mark none"));
    }
    // Empties the stones as well, so a new game starts from a bare board here too.
    void ResetChessBorad() override {
        stones.clear();
        log("reset");
    }
    // Dialog kinds are logged as their numbers, so a test looks for "tips 2005".
    void ShowTips(GOBANG::DialogKind kind) override { log(fmt::format("tips {}", int(kind))); }
    void ShowTeach(GOBANG::DialogKind kind, Score fee) override { log(fmt::format("teach {} {}", int(kind), fee)); }
    void closeQuestion() override { log("closeQuestion"); }
    void dismissFee() override { log("dismissFee"); }
    void ShowGameOver(GOBANG::GameResult result, Score own, Score opponent) override {
        log(fmt::format("over {} {} {}", int(result), own, opponent));
    }
    // The flag is written as true or false, as in "offline true 20".
    void OnOfflineCountTime(bool offline, int seconds) override { log(fmt::format("offline {} {}", offline, seconds)); }
    void playSound(std::string_view file) override { log(fmt::format("sound {}", file)); }
    void showToast(std::string_view text) override { log(fmt::format("toast {}", text)); }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
