/*
 * Stands in for the screen in engine tests by turning view calls into lines of text, kept in the
 * order they came. The engine works on the table state this view owns and reaches it through
 * state(), so a test can check both the lines and the state after a message. Nothing is drawn or
 * timed. Most arguments are written into the line, while lists of tiles leave just their length.
 */
#pragma once

#include "Classes/Games/Sparrow/IGameClientView.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test {

/// The mahjong's screen as a list of what it was asked to do, one line a call; it holds the shared hand record.
class SparrowRecordingView final : public XZDDSPARROW::IGameClientView {
public:
    std::vector<std::string> calls;
    XZDDSPARROW::TableState table;
    std::array<XZDDSPARROW::EndRow, XZDDSPARROW::kSeatCount> endRows;
    // A test sets this to make the engine see a view that is closing; CloseGameViewWnd logs its
    // call and leaves the flag as it is.
    bool closing = false;

    // Matches a whole line and not a part of it, wherever it stands in the list, so a test that
    // cares about order has to look at calls itself.
    bool called(std::string_view line) const { return std::ranges::find(calls, line) != calls.end(); }

    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    XZDDSPARROW::TableState& state() override { return table; }
    // The user is tested for null and not read: seat 2 refreshed with no user gives "player 2
    // refresh none".
    void setPlayerInfo(std::uint16_t seat, bool refresh, IClientUserItem* user) override {
        log(fmt::format("player {}{}{}", seat, refresh ? " refresh" : "", user ? "" : " none"));
    }
    void SetPortraitVisible(std::uint16_t seat, bool ready) override { log(fmt::format("ready {} {}", seat, ready)); }
    void showReadyButton() override { log("readyButton"); }
    void showTime(std::uint16_t seat, int seconds) override { log(fmt::format("time {} {}", seat, seconds)); }
    void showSice(std::uint8_t first, std::uint8_t second) override { log(fmt::format("dice {} {}", first, second)); }
    void sendAllCred() override { log("deal"); }
    void refreshOwnHand() override { log("hand"); }
    void setOwnTilesEnabled(bool enabled) override { log(fmt::format("enabled {}", enabled)); }
    void showExchangeMarker(std::uint16_t seat, bool shown) override { log(fmt::format("marker {} {}", seat, shown)); }
    void setHandCard(std::span<const std::uint8_t> tiles) override { log(fmt::format("setHand {}", tiles.size())); }
    void setOutCard(std::uint16_t seat, std::span<const std::uint8_t> tiles) override {
        log(fmt::format("discards {} {}", seat, tiles.size()));
    }
    // The kind is written in decimal and the tile as two hex digits: kind 8 with tile 5 at seat 1
    // gives "meld 1 8 0x05".
    void setGroupCard(std::uint16_t seat, std::uint8_t kind, std::uint8_t tile) override {
        log(fmt::format("meld {} {} {:#04x}", seat, kind, tile));
    }
    void showElseCard() override { log("others"); }
    void hideOwnNewestTile() override { log("hideNewest"); }
    // One method serves two events, told apart by the first word: "discard 1 0x05" when the tile
    // is added, "newest 1 0x05" when it is not.
    void setLostCard(std::uint16_t seat, std::uint8_t tile, bool add) override {
        log(fmt::format("{} {} {:#04x}", add ? "discard" : "newest", seat, tile));
    }
    void PlayerSetLostCard(std::uint8_t tile) override { log(fmt::format("ownDiscard {:#04x}", tile)); }
    // The words keep this order whatever is offered, so a win with a peng reads "offer win peng",
    // and an empty offer is plain "offer".
    void showOperateButtons(const XZDDSPARROW::OperateOffer& offer, bool allShown) override {
        log(fmt::format("offer{}{}{}{}", offer.win ? " win" : "", offer.kong ? " kong" : "", offer.peng ? " peng" : "",
                        allShown ? " all" : ""));
    }
    void hideOperateButtons() override { log("hideOffer"); }
    void onOperatePeng(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        log(fmt::format("peng {} {:#04x} {}", seat, tile, provider));
    }
    void onOperateZhiGang(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        log(fmt::format("kong {} {:#04x} {}", seat, tile, provider));
    }
    void onOperateAnGang(std::uint16_t seat, std::uint8_t tile) override {
        log(fmt::format("concealedKong {} {:#04x}", seat, tile));
    }
    void onOperateWanGang(std::uint16_t seat, std::uint8_t tile) override {
        log(fmt::format("addedKong {} {:#04x}", seat, tile));
    }
    void onOperateCHi(std::uint16_t seat, std::uint8_t tile, std::uint16_t provider) override {
        log(fmt::format("chow {} {:#04x} {}", seat, tile, provider));
    }
    void speak(std::string_view line, int voice) override { log(fmt::format("speak {} {}", line, voice)); }
    // Besides logging, this changes the shared state: gameEnded is set here, so the engine finds
    // it set when it next reads state(). The rows are copied for the test to examine, as the line
    // does not carry them.
    void showGameEnd(const std::array<XZDDSPARROW::EndRow, XZDDSPARROW::kSeatCount>& rows) override {
        endRows = rows;
        table.gameEnded = true;
        log("end");
    }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
