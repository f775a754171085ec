/*
 * Stands in for the game's screen in tests: calls from the engine become lines of text in the
 * order they arrive, and a test reads them back whole or by prefix. Nothing is drawn and no call
 * has an effect on later ones. The wording of the lines is what tests match against, so a change
 * to a format string changes their expectations too.
 */
#pragma once

#include "Classes/Games/GoldenFlower/IGameClientView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace test {

/// Golden flower's screen as a list of what it was asked to do, one line a call.
class GoldenRecordingView final : public SANSHUN::IGameClientView {
public:
    // Open to the test, which may clear it to look only at what a later step asks for.
    std::vector<std::string> calls;
    // Null until attach is called, and not owned: the table state has to outlive its use through
    // this pointer.
    SANSHUN::TableState* state = nullptr;
    // Set by the test alone. CloseGameViewWnd logs its call but leaves this as it is, so isClosing
    // does not turn true by itself.
    bool closing = false;

    // Compares the whole line, so the values must be spelled as fmt prints them: "ready 2 true",
    // not "ready 2 1".
    bool called(std::string_view line) const {
        for (const auto& call : calls)
            if (call == line) return true;
        return false;
    }
    // Counts by prefix, which may take in more than one kind of call: "panel" matches the lines
    // "panel true", "panel off" and "panel reset". A trailing space or a value narrows it.
    std::size_t count(std::string_view prefix) const {
        std::size_t found = 0;
        for (const auto& call : calls)
            if (call.starts_with(prefix)) ++found;
        return found;
    }

    void attach(SANSHUN::TableState& attached) override { state = &attached; }
    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    // Only the presence of a user is recorded. A null pointer reads "out", and the user itself is
    // not touched.
    void setVisiblePlayerInfo(std::uint16_t seat, IClientUserItem* user) override {
        log(fmt::format("player {} {}", seat, user ? "in" : "out"));
    }
    void updatePlayerScore(std::uint16_t seat, IClientUserItem* user) override {
        log(fmt::format("coins {} {}", seat, user ? "in" : "out"));
    }
    void showPlayerReady(std::uint16_t seat, bool show) override { log(fmt::format("ready {} {}", seat, show)); }
    void setBoxVisbile(std::uint16_t seat, bool show) override { log(fmt::format("box {} {}", seat, show)); }
    void setClockVisible(std::uint16_t seat, bool show) override { log(fmt::format("clock {} {}", seat, show)); }
    void setSelfBtnStartVisible(bool show) override { log(fmt::format("start {}", show)); }
    void setPlayerMutilple(std::uint16_t seat, Score total) override { log(fmt::format("bet {} {}", seat, total)); }
    // The call brings no figures, so the line tells only that a refresh was asked for; the values
    // have to be read through state.
    void updateTableLabels() override { log("labels"); }
    void updateJettonView(std::uint16_t seat, Score amount, Score total) override {
        log(fmt::format("chips {} {} {}", seat, amount, total));
    }
    void startSendCardAction(bool animate) override { log(fmt::format("deal {}", animate)); }
    // The hex format applies to each card, so seat 2 with 0x01, 0x1D and 0x2C reads "open 2 01 1d
    // 2c".
    void openCard(std::uint16_t seat, const SANSHUN::Hand& cards) override {
        log(fmt::format("open {} {:02x}", seat, fmt::join(cards, " ")));
    }
    void setCardToGray(std::uint16_t seat) override { log(fmt::format("grey {}", seat)); }
    void updatePlayStatus() override { log("status"); }
    // The first four numbers are seats on the screen, while the last is a chair of the table; the
    // two need not be equal.
    void showCardCompareData(std::uint16_t winner, std::uint16_t loser, std::uint16_t first, std::uint16_t second,
                             ChairId winnerChair) override {
        log(fmt::format("compare {} {} {} {} {}", winner, loser, first, second, winnerChair));
    }
    void setBubleScaleVisible(std::uint16_t seat, std::string_view picture) override {
        log(fmt::format("bubble {} {}", seat, picture));
    }
    void setFlag(std::uint16_t seat, std::string_view picture) override {
        log(fmt::format("flag {} {}", seat, picture));
    }
    void setFlagVisible(std::uint16_t seat) override { log(fmt::format("unflag {}", seat)); }
    void setAllFlagVisible() override { log("unflag all"); }
    void showWaitCompareCard(bool show) override { log(fmt::format("waitCompare {}", show)); }
    void setSystemOpenSpriteVisible() override { log("systemOpen"); }
    void setPlayerOpenSpriteVisible() override { log("playerOpen"); }
    void showGrouping(bool show) override { log(fmt::format("grouping {}", show)); }
    void setJettonLayerVisible(bool show) override { log(fmt::format("panel {}", show)); }
    void setPanelMultiple(Score unit) override { log(fmt::format("unit {}", unit)); }
    void disablePanelActions() override { log("panel off"); }
    void resetPanel() override { log("panel reset"); }
    // The arrays print in brackets with commas, as in "[0, 1, 2, 3, 4]", and a test has to spell
    // them that way.
    void showEndLayer(const std::array<std::uint16_t, SANSHUN::kChairCount>& seats,
                      const std::array<Score, SANSHUN::kChairCount>& changes, Score value) override {
        log(fmt::format("end {} {} {}", seats, changes, value));
    }
    // The seats are left out of the line, so a wrong seat order shows only in the "end" line.
    void showResultAction(const std::array<std::uint16_t, SANSHUN::kChairCount>&,
                          const std::array<Score, SANSHUN::kChairCount>& changes) override {
        log(fmt::format("result {}", changes));
    }
    void clearData() override { log("clear"); }
    void setTime(std::uint32_t seconds) override { log(fmt::format("time {}", seconds)); }
    void playSound(std::string_view file) override { log(fmt::format("sound {}", file)); }
    // The voice is logged as its enum number, so reordering Voice changes the lines. The last flag
    // is not recorded.
    void playVoice(SANSHUN::Voice voice, std::uint8_t gender, bool) override {
        log(fmt::format("voice {} {}", static_cast<int>(voice), gender));
    }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
