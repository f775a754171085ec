#pragma once

#include "Classes/Games/GoldenFlower/Messages.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <array>
#include <cstdint>

namespace SANSHUN {

/// Seats as the screen places them: the player is always seat 2.
inline constexpr std::uint16_t kOwnSeat = 2;
inline constexpr std::uint16_t kNoSeat = 0xFFFF;
inline constexpr std::uint16_t kSeatCount = kChairCount;

/// The frame clocks of the game.
enum ClockID : std::uint16_t {
    IDI_START_GAME = 200,
    IDI_USER_ADD_SCORE = 201,
    IDI_USER_COMPARE_CARD = 202,
    IDI_DISABLE = 203,
};
inline constexpr std::uint32_t kReadySeconds = 30;
inline constexpr std::uint32_t kTurnSeconds = 10;

/// The last bet on the table.
struct LastBet {
    Score amount = 0;
    ChairId chair = kNoChair;
};

/// The hand being played, kept once: the engine writes it from the messages, and the screen and its betting panel
/// read it (the screen also marks the player's own steps: his look, his showdown and his comparison).
struct TableState {
    /// A cell score of 0 or less counts as one cell, and there is one cell until the server names it.
    Score cellScore = 1;
    Score currentTimes = 0;
    Score maxScore = 0;
    Score ante = 0;
    /// The current bet that the table shows: cell score times the multiple of the current bet.
    Score currentBet = 0;
    std::uint8_t gameStatus = GS_T_FREE;
    /// The game start arrived: snapshots are ignored from then on.
    bool gameStarted = false;

    ChairId ownChair = kNoChair;
    ChairId bankerChair = kNoChair;
    ChairId currentChair = kNoChair;
    std::uint16_t currentSeat = kNoSeat;
    /// The chair kept by the showdown message.
    ChairId keptChair = kNoChair;
    std::uint16_t clockID = 0;

    /// Per chair: its view seat while it is in the hand, else none; the second list is kept for the end panel.
    std::array<std::uint16_t, kChairCount> playStatus{};
    std::array<std::uint16_t, kChairCount> endStatus{};
    std::array<bool, kChairCount> looked{};
    /// Per view seat: everything the seat put in this hand, and its gender (1 male).
    std::array<Score, kSeatCount> tableScore{};
    std::array<std::uint8_t, kSeatCount> gender{};
    std::uint8_t liveCount = 0;
    std::uint8_t betCount = 0;
    LastBet lastBet;

    /// The player's own flags: out of the hand (or no hand yet), asked for the showdown, comparing, choosing whom.
    bool endOfGame = true;
    bool openCard = false;
    bool comparing = false;
    bool choosingTarget = false;

    TableState() { clearHand(); }

    /// Clears what one hand fills, keeping the seats and the genders of who sits where.
    void clearHand() {
        playStatus.fill(kNoSeat);
        endStatus.fill(kNoSeat);
        looked.fill(false);
        tableScore.fill(0);
        liveCount = 0;
        betCount = 0;
        lastBet = {};
        keptChair = kNoChair;
        currentChair = kNoChair;
        currentSeat = kNoSeat;
        openCard = comparing = choosingTarget = false;
    }

    /// A hand is dealt and not yet over.
    bool handUnderWay() const { return liveCount > 0; }
    bool plays(ChairId chair) const { return chair < kChairCount && playStatus[chair] != kNoSeat; }
    bool hasLooked(ChairId chair) const { return chair < kChairCount && looked[chair]; }
    bool ownLooked() const { return hasLooked(ownChair); }
    bool ownTurn() const { return currentChair != kNoChair && currentChair == ownChair; }
    Score ownTableScore() const { return tableScore[kOwnSeat]; }
    Score potTotal() const {
        Score sum = 0;
        for (const Score score : tableScore)
            sum = addScore(sum, score);
        return sum;
    }
    /// A cell score as the server sends it, 0 or less taken as 1.
    static Score cellOf(Score value) { return value <= 0 ? 1 : value; }

    /// The live chair before `from`, stepping down (after 0 comes 4); none when no other chair plays.
    ChairId previousLive(ChairId from) const {
        for (std::uint16_t step = 1; step < kChairCount; ++step) {
            const auto chair = static_cast<ChairId>((from + kChairCount * 2 - step) % kChairCount);
            if (plays(chair)) return chair;
        }
        return kNoChair;
    }
};

} // namespace SANSHUN
