#pragma once

#include "Classes/Games/Sparrow/GameLogic.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace standin::sparrow {

/// One mahjong table of four chairs, robots filling three. The deal, the exchange of three tiles with the next
/// chair, then draws and discards from the banker on; a discard may be won, konged or penged by rank, a drawn tile
/// won or konged. A winner stays at the table and is skipped; the game ends when three have won or the wall is
/// empty. A win on a discard is paid by its provider, a self-drawn one by everyone still playing.
class SparrowTable final : public TableGame {
public:
    static constexpr double kRobotSeconds = 1.2;
    /// What one point of a win is worth.
    static constexpr Score kPointScore = 10;
    /// How long the room keeps the seat of a player whose connection drops during a game: the longest it can, so
    /// that the player can come back until the game's end (robots play the chair meanwhile).
    static constexpr std::uint8_t kOfflineSeconds = 255;

    static void add();

    std::uint16_t minimumPlayers() const override { return XZDDSPARROW::kChairCount; }
    std::uint8_t gameStatus() const override { return m_playing ? XZDDSPARROW::GS_MJ_PLAY : XZDDSPARROW::GS_MJ_FREE; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    void onStart(TableContext& table) override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;
    std::uint8_t offlineSeconds() const override { return kOfflineSeconds; }
    void onOffline(TableContext& table, ChairId chair, std::uint8_t seconds) override;
    void onReturn(TableContext& table, ChairId chair) override;
    void onSceneTaken(TableContext& table, ChairId chair) override;
    bool keepsSeatOnLeave() const override { return true; }

    /// For tests.
    enum class Phase { Free, Exchange, Play };
    Phase phase() const { return m_phase; }
    ChairId currentChair() const { return m_current; }
    ChairId banker() const { return m_banker; }
    bool awaitingDiscard() const { return m_awaitingDiscard; }
    std::optional<ChairId> offeredChair() const;
    const XZDDSPARROW::CardCounts& hand(ChairId chair) const { return m_hands[chair]; }
    const std::vector<XZDDSPARROW::tagWeaveItem>& melds(ChairId chair) const { return m_melds[chair]; }
    const std::vector<std::uint8_t>& discards(ChairId chair) const { return m_discards[chair]; }
    bool hasWon(ChairId chair) const { return m_won[chair]; }
    bool playedOut(ChairId chair) const { return m_left[chair]; }
    std::size_t wallLeft() const { return m_wall.size() - m_wallNext; }
    /// Sets a hand and the wall's next tiles, for a test that needs a known game.
    void setHand(ChairId chair, const std::vector<std::uint8_t>& tiles);
    void setWall(const std::vector<std::uint8_t>& tiles);

    /// The robot's discard: a tile of its shortest suit, since a win needs one suit missing.
    static std::uint8_t robotDiscard(const XZDDSPARROW::CardCounts& hand);

    /// The setting that rigs every deal, for looking at a game made for the purpose: the wall's first tiles, in hex
    /// and apart by spaces or commas ("01 01 01 06 ..."), the rest of the shuffled deck after them. The chairs are
    /// dealt from the wall's front in chair order, the banker's fourteen first, then each draw takes the next tile.
    /// Not set, every wall is shuffled.
    static constexpr const char* kWallSetting = "QUENMARIX_SPARROW_WALL";
    /// Moves the tiles `rig` names to the front of the shuffled `wall`, in their order, the rest behind them in
    /// theirs. A rig that names a tile of no deck, or more of a tile than the wall holds, leaves the wall as it is and
    /// gives false.
    static bool rigWall(std::vector<std::uint8_t>& wall, std::string_view rig);

private:
    struct Offer {
        ChairId chair = kNoChair;
        std::uint8_t mask = 0;
    };

    bool autoPlays(const TableContext& table, ChairId chair) const {
        return table.isRobot(chair) || !table.occupied(chair) || m_left[chair];
    }
    /// The chair's player is gone: the table plays the chair from now on.
    void playOut(TableContext& table, ChairId chair);
    bool onExchange(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    void handIn(TableContext& table, ChairId chair, const std::array<std::uint8_t, 3>& tiles);
    bool onDiscard(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    void discard(TableContext& table, ChairId chair, std::uint8_t tile);
    bool onOperate(TableContext& table, ChairId chair, std::span<const std::uint8_t> payload);
    /// The drawer's own operation on its drawn tile or hand.
    void operateOwn(TableContext& table, ChairId chair, std::uint8_t code, std::uint8_t tile);
    /// The offered chair's answer to a discard.
    void answerOffer(TableContext& table, ChairId chair, std::uint8_t code);
    void offerNext(TableContext& table);
    void draw(TableContext& table, ChairId chair);
    void drawAfter(TableContext& table, ChairId chair);
    std::uint8_t drawnMask(ChairId chair, std::uint8_t tile) const;
    std::uint8_t discardMask(ChairId chair, std::uint8_t tile) const;
    void win(TableContext& table, ChairId winner, ChairId provider, std::uint8_t tile);
    void finish(TableContext& table);
    void robotTurn(TableContext& table, ChairId chair);
    void robotAnswer(TableContext& table, ChairId chair);
    std::uint64_t later(TableContext& table, std::function<void()> then);
    std::size_t wonCount() const;

    bool m_playing = false;
    std::uint64_t m_games = 0;
    Phase m_phase = Phase::Free;
    ChairId m_banker = 0;
    ChairId m_current = kNoChair;
    bool m_awaitingDiscard = false;
    std::vector<std::uint8_t> m_wall;
    std::size_t m_wallNext = 0;
    std::array<XZDDSPARROW::CardCounts, XZDDSPARROW::kChairCount> m_hands{};
    std::array<std::vector<XZDDSPARROW::tagWeaveItem>, XZDDSPARROW::kChairCount> m_melds;
    std::array<std::vector<std::uint8_t>, XZDDSPARROW::kChairCount> m_discards;
    std::array<std::optional<std::array<std::uint8_t, 3>>, XZDDSPARROW::kChairCount> m_given;
    std::array<bool, XZDDSPARROW::kChairCount> m_won{};
    std::array<bool, XZDDSPARROW::kChairCount> m_left{};
    std::array<Score, XZDDSPARROW::kChairCount> m_scores{};
    std::array<std::string, XZDDSPARROW::kChairCount> m_texts;
    /// The drawer's newest tile, which a self-drawn win or a kong of it names.
    std::uint8_t m_drawn = 0;
    std::uint8_t m_drawnMask = 0;
    /// The discard waiting for answers, and the chairs it is still offered to, best first.
    std::uint8_t m_offerTile = 0;
    ChairId m_offerFrom = kNoChair;
    std::vector<Offer> m_offers;
    /// Counts steps, so that a robot's pending move of an earlier step does nothing.
    std::uint64_t m_step = 0;
};

} // namespace standin::sparrow
