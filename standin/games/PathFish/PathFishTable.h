#pragma once

#include "Classes/Games/PathFish/GameTable.h"
#include "standin/games/SeaLedger.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace standin::pathfish {

/// One table of a path-table fish game. The sea never stops: players sit and play at once, fish keep coming along
/// the swim paths, and every few minutes the scene changes and a formation crosses. The table decides every catch.
/// Only the echo of a shot lowers the shooter's fish score; a hit spends one of its chair's bullets in flight, so
/// nobody is paid for hits that no shot paid for. Robots fire, step their cannons and exchange by the same rules.
class PathFishTable final : public SeaTable {
public:
    /// Coins moved into fish score by one press of the exchange button.
    static constexpr Score kExchangeStep = 1000;
    static constexpr std::int32_t kMinMultiple = 1;
    static constexpr std::int32_t kMaxMultiple = 1000;
    /// Design units per frame, as the snapshot carries it.
    static constexpr std::uint16_t kBulletSpeed = 12;
    /// A wave of two to four fish comes this often, and a player who sits down is sent a few at once.
    static constexpr double kFishSeconds = 1.0;
    static constexpr int kJoinWaves = 4;
    static constexpr double kSceneSeconds = 240;
    /// After a scene change the formation waits for the wave to cross.
    static constexpr double kFormationDelay = 6;
    static constexpr double kLaserSeconds = 10;
    /// A catch worth this many shots or more brings a laser (in the games that have them): kinds 13 on.
    static constexpr std::int32_t kLaserMultiple = 41;
    /// A robot's laser sweeps the sea for everyone: it comes only with the biggest catches, kinds 23 on.
    static constexpr std::int32_t kRobotLaserMultiple = 250;
    /// A catch worth this many shots or more may bring the ion cannon, which pays double while it lasts: kinds 9 on.
    static constexpr std::int32_t kIonMultiple = 29;
    static constexpr double kIonSeconds = 15;
    /// The bomb game sends a bomb fish once in this many waves of fish; a bomb fish is worth this many shots.
    static constexpr int kBombEvery = 16;
    static constexpr std::int32_t kBombMultiple = 20;
    /// A bomb whose reporter sends no end is taken alone after this long.
    static constexpr double kBombSeconds = 3;

    explicit PathFishTable(const ::pathfish::GameTable& game) : m_game(game) {}

    /// Registers the tables of the three games, unless their kind has a class already.
    static void add();

    std::uint8_t gameStatus() const override { return ::pathfish::GAME_STATUS_PLAY; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;
    void onJoin(TableContext& table, ChairId chair) override;

    struct Seat {
        bool seated = false;
        Score fishScore = 0;
        /// Coins the player has not exchanged: what the room's gold holds beyond the fish score.
        Score coins = 0;
        std::int32_t multiple = kMinMultiple;
        std::size_t bulletsInFlight = 0;
        std::int32_t lockedFish = 0;
        bool laser = false;
        std::uint64_t laserTurn = 0;
        bool ion = false;
        std::uint64_t ionTurn = 0;
        std::uint64_t robotTurn = 0;
    };
    struct Fish {
        std::int32_t kind = 0;
        std::int32_t multiple = 2;
    };

    const Seat& seat(ChairId chair) const { return m_seats[chair]; }
    const std::map<std::int32_t, Fish>& fish() const { return m_fish; }
    /// Bomb fish caught whose reporter has yet to name what they took, by bomb fish id: the catching chair.
    const std::map<std::int32_t, ChairId>& pendingBombs() const { return m_bombs; }
    /// For tests: the fish multiple of a server kind.
    static std::int32_t fishMultiple(std::int32_t serverKind);

private:
    void startSea(TableContext& table);
    void spawn(TableContext& table);
    /// One wave of path fish, sent to the whole table.
    void wave(TableContext& table);
    void changeScene(TableContext& table);
    void formation(TableContext& table);
    std::int32_t newFish(TableContext& table, std::int32_t serverKind);
    bool onShoot(TableContext& table, ChairId chair, float angle, std::int32_t bulletID, bool locked);
    bool onHit(TableContext& table, ChairId sender, ChairId owner, std::int32_t fishID, bool robot);
    /// A fish caught by a chair; a bomb fish first asks its reporter what it takes, unless a bomb took it.
    void capture(TableContext& table, ChairId chair, std::int32_t fishID, std::int32_t fishMultiple,
                 bool byBomb = false);
    void startIon(TableContext& table, ChairId chair);
    /// The bomb fish itself goes once its catches are in, or when its reporter stays silent.
    void endBomb(TableContext& table, std::int32_t bombID);
    void exchange(TableContext& table, ChairId chair, bool increase);
    void sendCount(TableContext& table, ChairId chair);
    void robotTurn(TableContext& table, ChairId chair, std::uint64_t turn);
    void resetSeat(ChairId chair);
    void broadcastLock(TableContext& table, ChairId chair, std::int32_t fishID);
    void startLaser(TableContext& table, ChairId chair);
    /// The first human at the table: robots' hits are its client's to report.
    ChairId delegate(const TableContext& table) const;
    /// Robot bullets that no client will report any more count as landed.
    void freeRobotGuns(TableContext& table);
    /// A chair that the sender may speak for: its own, or a robot's.
    bool speaksFor(const TableContext& table, ChairId sender, std::uint32_t chair) const;

    const ::pathfish::GameTable& m_game;
    std::array<Seat, ::pathfish::kChairCount> m_seats{};
    SeaLedger m_ledger{::pathfish::kChairCount};
    std::map<std::int32_t, Fish> m_fish;
    std::map<std::int32_t, ChairId> m_bombs;
    int m_waves = 0;
    std::int32_t m_nextFish = 1;
    std::uint16_t m_scene = 0;
    bool m_running = false;
    /// While formation three turns no path fish comes, or it would end the turn.
    bool m_formationTurning = false;
    std::uint64_t m_sceneTurn = 0;
};

} // namespace standin::pathfish
