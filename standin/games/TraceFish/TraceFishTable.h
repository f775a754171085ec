#pragma once

#include "Classes/Games/TraceFish/GameTable.h"
#include "standin/games/SeaLedger.h"
#include "standin/room/TableGame.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace standin::tracefish {

/// One table of a trace fish game. The sea never stops: players sit and play at once; fish come on control points
/// that the clients sample, and every few minutes the scene changes and one of the five formations crosses. The table
/// decides every catch. Only the echo of a shot lowers the shooter's fish score; a hit spends one of its chair's
/// bullets in flight, so nobody is paid for hits that no shot paid for. Robots fire with a person's client as their
/// handler, which reports their hits and picks their lock targets; a robot bullet is paid once, however often its
/// hit is reported, and one that nobody reports counts as landed after a while.
class TraceFishTable final : public SeaTable {
public:
    /// One coin is one unit of gold; a press of the exchange button moves this many.
    static constexpr std::int32_t kExchangeFirst = 1, kExchangeSecond = 1, kExchangeStep = 1000;
    static constexpr std::int32_t kMinMultiple = 1, kMaxMultiple = 9900;
    /// Two to four fish come this often.
    static constexpr double kFishSeconds = 1.0;
    /// The sea before a scene change; the change's fish-out, then the formation; the wave that crosses after it.
    static constexpr double kSceneSeconds = 180;
    static constexpr double kSceneEndSeconds = 3;
    static constexpr double kWaveSeconds = 12;
    static constexpr double kIonSeconds = 15;
    /// A catch worth this many shots or more may bring the ion cannon, which pays double while it lasts.
    static constexpr std::int32_t kIonMultiple = 20;
    /// A sweep whose catcher names no fish is paid alone after this long.
    static constexpr double kSweepSeconds = 3;
    /// A robot bullet whose hit nobody reports counts as landed after this long.
    static constexpr double kRobotBulletSeconds = 10;
    /// The chair the robots leave free: the player sits at the bottom.
    static constexpr int kPlayerChair = 6;

    explicit TraceFishTable(const ::tracefish::GameTable& game) : m_game(game) {}

    /// Registers the tables of the two games, unless their kind has a class already.
    static void add();

    std::uint8_t gameStatus() const override { return ::tracefish::GAME_STATUS_FREE; }
    std::vector<std::uint8_t> scene(ChairId chair) const override;
    bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                   std::span<const std::uint8_t> payload) override;
    void onLeave(TableContext& table, ChairId chair) override;
    void onJoin(TableContext& table, ChairId chair) override;
    void onSceneTaken(TableContext& table, ChairId chair) override;

    struct Seat {
        bool seated = false;
        Score fishScore = 0;
        /// Coins the player has not exchanged: what the room's gold holds beyond the fish score.
        Score coins = 0;
        /// A person's bullets in flight, by the multiple each was fired at.
        std::multiset<std::int32_t> bullets;
        /// A robot's bullets in flight, by their ids: the multiple.
        std::map<std::int32_t, std::int32_t> robotBullets;
        std::int32_t multiple = kMinMultiple;
        std::int32_t lockedFish = 0;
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
    /// Sweeps caught whose catcher has yet to name what they took, by sweep fish id: the catching chair.
    struct Sweep {
        ChairId chair = 0;
        /// The multiple of the shot that caught it.
        std::int32_t shot = 0;
    };
    const std::map<std::int32_t, Sweep>& pendingSweeps() const { return m_sweeps; }
    /// What a fish of a server kind is worth, in shots; the rate help of both games shows the same.
    static std::int32_t fishMultiple(std::int32_t serverKind);
    /// The configuration both games' clients are sent.
    static ::tracefish::CMD_S_GameConfig config();

private:
    void startSea(TableContext& table);
    void spawn(TableContext& table);
    /// Two to four fish, sent to the whole table.
    void wave(TableContext& table);
    ::tracefish::CMD_S_FishTrace traceFor(TableContext& table, std::int32_t kind);
    void endScene(TableContext& table);
    void changeScene(TableContext& table);
    std::int32_t newFish(std::int32_t serverKind);
    void onFire(TableContext& table, ChairId chair, const ::tracefish::CMD_C_TraceFire& fire);
    /// Fires a bullet for a chair and echoes it to every person; the robot's bullet id for a robot.
    bool fire(TableContext& table, ChairId chair, std::int32_t bulletKind, float angle, std::int32_t multiple,
              std::int32_t lockFishID, std::int32_t bulletID);
    void onHit(TableContext& table, ChairId sender, const ::tracefish::CMD_C_TraceHit& hit);
    void onSweepList(TableContext& table, ChairId sender, const ::tracefish::CMD_C_SweepCatchList& list);
    void onLockChoice(TableContext& table, ChairId sender, const ::tracefish::CMD_C_RobotLockChoice& choice);
    /// A fish caught by a chair with a shot of a multiple; a sweep fish first asks its catcher what it took.
    void capture(TableContext& table, ChairId chair, std::int32_t fishID, std::int32_t shot);
    /// The sweep and the fish named with it are paid; the sweep fish alone when none are.
    void settleSweep(TableContext& table, std::int32_t sweepID, std::span<const std::int32_t> caught);
    void startIon(TableContext& table, ChairId chair);
    void exchange(TableContext& table, ChairId chair, bool increase, bool all);
    void robotTurn(TableContext& table, ChairId chair, std::uint64_t turn);
    void resetSeat(ChairId chair);
    /// The first person at the table: the robots' handler.
    ChairId handler(const TableContext& table) const;
    bool seated(const TableContext& table, ChairId chair) const;
    /// A fish that is gone leaves every lock on it.
    void forgetFish(std::int32_t fishID);

    const ::tracefish::GameTable& m_game;
    std::array<Seat, ::tracefish::kChairCount> m_seats{};
    SeaLedger m_ledger{::tracefish::kChairCount};
    std::map<std::int32_t, Fish> m_fish;
    std::map<std::int32_t, Sweep> m_sweeps;
    /// Hits on a fish that carries a multiplier raise it.
    std::map<std::int32_t, std::int32_t> m_raised;
    std::int32_t m_nextFish = 1;
    std::int32_t m_nextBullet = 1;
    std::int32_t m_scene = 0;
    bool m_running = false;
    /// From the scene's end until the wave has crossed no fish comes and no robot fires.
    bool m_sceneChanging = false;
    std::uint64_t m_sceneTurn = 0;
};

} // namespace standin::tracefish
