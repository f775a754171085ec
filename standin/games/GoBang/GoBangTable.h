#pragma once

#include "Classes/Games/GoBang/GameLogic.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace standin::gobang {

/// One five-in-a-row table of two chairs: black (alternating game by game) may propose a teaching fee that white
/// accepts or refuses, the players move in turn on a move clock, and the board store judges five in a row. The
/// winner takes the agreed fee from the loser. A robot sits on the chair the person leaves.
class GoBangTable final : public TableGame {
public:
    static constexpr std::uint16_t kMoveSeconds = 60;
    /// What a robot proposes as the fee: the first room's cell score.
    static constexpr Score kRobotFee = 1;
    static constexpr double kRobotSeconds = 1.5;
    /// How long a seat is kept for a player whose connection dropped during a game.
    static constexpr std::uint8_t kOfflineSeconds = 30;

    static void add();

    std::uint16_t minimumPlayers() const override { return GOBANG::kChairCount; }
    std::uint8_t gameStatus() const override { return m_playing ? GOBANG::GS_PLAYING : GOBANG::GS_FREE; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;
    void onSceneTaken(TableContext& table, ChairId chair) override;
    std::uint8_t offlineSeconds() const override { return kOfflineSeconds; }
    void onOffline(TableContext& table, ChairId chair, std::uint8_t seconds) override;
    void onReturn(TableContext& table, ChairId chair) override;

    /// For tests.
    const GOBANG::CGameLogic& board() const { return m_board; }
    ChairId currentChair() const { return m_current; }
    ChairId blackChair() const { return m_black; }
    std::optional<Score> agreedFee() const { return m_fee; }
    /// Seconds left for the player on the chair to come back; 0 while connected.
    std::uint8_t offlineLeft(ChairId chair) const { return chair < GOBANG::kChairCount ? m_offlineLeft[chair] : 0; }

    /// The robot's choice of a point for `colour` on `board`: five if it can, else a block of the other colour's
    /// four or open three, else the point that makes its longest line.
    static std::pair<std::uint8_t, std::uint8_t> robotMove(const GOBANG::CGameLogic& board, std::uint8_t colour);

private:
    bool onPlace(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    bool onRegretRequest(TableContext& table, ChairId chair);
    void answerRegret(TableContext& table, ChairId asker, bool agree);
    bool onPeaceRequest(TableContext& table, ChairId chair);
    bool onProposeFee(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    bool onAnswerFee(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    void proposeFee(TableContext& table, Score fee);
    void settleFee(TableContext& table, bool agree);
    void finish(TableContext& table, ChairId winner);
    /// The next turn: its move clock, and the robot's move when the chair is a robot's.
    void prompt(TableContext& table);
    void sendMoveList(TableContext& table, ChairId chair);
    /// The offline player's seconds left, lowered once a second, as the opponent's display counts them.
    void countDown(TableContext& table, ChairId chair, std::uint64_t drop);
    ChairId other(ChairId chair) const { return static_cast<ChairId>(1 - chair); }
    std::uint8_t colourOf(ChairId chair) const { return chair == m_black ? GOBANG::kBlackStone : GOBANG::kWhiteStone; }

    GOBANG::CGameLogic m_board;
    bool m_playing = false;
    /// Black of the game in play, or between games of the next one, as the free scene tells; it changes at every end.
    ChairId m_black = 0;
    ChairId m_current = kNoChair;
    /// The fee proposed and waiting for white, and the one agreed.
    std::optional<Score> m_proposed;
    std::optional<Score> m_fee;
    bool m_feeSettled = false;
    ChairId m_regretAsker = kNoChair;
    ChairId m_peaceAsker = kNoChair;
    bool m_robotAgreedRegret = false;
    /// Counts steps, so that a pending robot move or move clock of an earlier step does nothing.
    std::uint64_t m_step = 0;
    /// Counts games, for what waits on the fee rather than on a turn.
    std::uint64_t m_game = 0;
    std::array<std::uint8_t, GOBANG::kChairCount> m_offlineLeft{};
    /// Counts each chair's drops, so that the countdown of an earlier one stops.
    std::array<std::uint64_t, GOBANG::kChairCount> m_drops{};
};

} // namespace standin::gobang
