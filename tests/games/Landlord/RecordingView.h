/*
 * Stands in for the Landlord screen in engine tests by turning calls into short text lines that a
 * test can look up. Commands append a line, while the two questions about the screen's state are
 * answered from public fields that a test may set beforehand. Changing a format string here breaks
 * the tests that spell out the line.
 */
#pragma once

#include "Classes/Games/Landlord/IGameClientView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

/// Landlord's screen as a list of what it was asked to do, one line a call.
class RecordingView final : public LANDLORD::IGameClientView {
public:
    // In the order the engine made the calls; a test may clear it between steps.
    std::vector<std::string> calls;
    // The last settlement shown, kept whole because its line in `calls` carries no details.
    std::optional<LANDLORD::SettlementInfo> settlement;
    // Set by a test to act as a screen that is being torn down.
    bool closing = false;
    bool trustee = false;

    // Compares whole lines, so "bid 2" does not match "bid 20". It tells nothing about order or
    // repeats.
    bool called(std::string_view line) const {
        for (const auto& call : calls)
            if (call == line) return true;
        return false;
    }

    bool isClosing() const override { return closing; }
    void CloseGameViewWnd() override { log("close"); }
    // Notes just whether a user was given; the pointer is not followed or kept.
    void updatePlayerInfo(std::uint16_t seat, IClientUserItem* user) override {
        log(fmt::format("player {} {}", seat, user ? "in" : "out"));
    }
    void resetReady() override { log("resetReady"); }
    void hideAllPlayerControl() override { log("hideControls"); }
    void updateDiScore(std::int32_t baseScore) override { log(fmt::format("base {}", baseScore)); }
    void updateBeiShuScore(std::int32_t multiple) override { log(fmt::format("multiple {}", multiple)); }
    void startDeal(std::span<const std::uint8_t> ownCards, bool ownFirst) override {
        log(fmt::format("deal {} {}", ownCards.size(), ownFirst));
    }
    // Cards become two hex digits each with nothing between them, and counts are decimal with
    // commas. A hand of 0x05 with counts 13, 1 and 10 reads "hands 05 13,1,10".
    void showHands(std::span<const std::uint8_t> ownCards, std::array<std::uint8_t, 3> seatCounts) override {
        log(fmt::format("hands {:02x} {}", fmt::join(ownCards, ""), fmt::join(seatCounts, ",")));
    }
    // The unnamed last argument is left out of the line, so tests cannot check it.
    void showPlayerTips(std::uint16_t seat, LANDLORD::SeatTip tip, double) override {
        log(fmt::format("tip {} {}", seat, static_cast<int>(tip)));
    }
    void showClock(std::uint16_t seat, LANDLORD::ClockKind kind, std::uint32_t seconds) override {
        log(fmt::format("clock {} {} {}", seat, static_cast<int>(kind), seconds));
    }
    void hideClock() override { log("hideClock"); }
    void raiseCallMessageCount() override { log("callCount"); }
    void showGStartControl(std::uint32_t seconds) override { log(fmt::format("start {}", seconds)); }
    void showGCallControl(std::uint8_t topBid) override { log(fmt::format("bid {}", topBid)); }
    void setLordChair(std::uint16_t seat) override { log(fmt::format("lord {}", seat)); }
    // The seat is printed as a plain number, so no seat reads 65535.
    void showBankerCards(std::span<const std::uint8_t> cards, std::uint16_t lordSeat) override {
        log(fmt::format("bottom {:02x} {}", fmt::join(cards, ""), lordSeat));
    }
    void clearLastOutCards() override { log("clearLast"); }
    void astOutCard(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        log(fmt::format("played {} {:02x}", seat, fmt::join(cards, "")));
    }
    void onOutCard(std::uint16_t seat, bool newTurn, bool rocket) override {
        log(fmt::format("turn {} {} {}", seat, newTurn, rocket));
    }
    void showAbandonCards(std::uint16_t seat, std::span<const std::uint8_t> cards) override {
        log(fmt::format("rest {} {:02x}", seat, fmt::join(cards, "")));
    }
    bool isTrustee() const override { return trustee; }
    // Stores the state as well, so that a later isTrustee() answers with what was last set.
    void setTrustee(bool on) override {
        trustee = on;
        log(fmt::format("trustee {}", on));
    }
    void playSound(std::string_view name, std::uint8_t gender) override {
        log(fmt::format("sound {} {}", name, gender));
    }
    void showSettlement(const LANDLORD::SettlementInfo& info) override {
        // Copied, since the reference need not outlive the call.
        settlement = info;
        log("settlement");
    }

private:
    void log(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace test
