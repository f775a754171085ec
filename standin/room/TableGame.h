#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace standin {

/// What a game's rules see of the table they run on.
class TableContext {
public:
    virtual std::uint16_t chairCount() const = 0;
    /// Whether a player sits on the chair, and whether it is a robot.
    virtual bool occupied(ChairId chair) const = 0;
    virtual bool isRobot(ChairId chair) const = 0;
    /// A game message (main 200) to one chair's player, or to every player and watcher of the table.
    virtual void send(ChairId chair, std::uint16_t sub, std::span<const std::uint8_t> payload = {}) = 0;
    virtual void broadcast(std::uint16_t sub, std::span<const std::uint8_t> payload = {}) = 0;
    /// Runs `callback` after `seconds` on the stand-in's clock, unless the table's round ended first.
    virtual void after(double seconds, std::function<void()> callback) = 0;
    virtual std::mt19937_64& random() = 0;
    /// The gold of the player on the chair, robots included; 0 for an empty chair.
    virtual Score score(ChairId) const { return 0; }
    /// The nickname of the user on the chair, empty for an empty chair.
    virtual std::string nickName(ChairId) const { return {}; }
    /// The user ID of the user on the chair, 0 for an empty chair.
    virtual std::uint32_t userId(ChairId) const { return 0; }
    /// Ends the round: each chair's score changes by its entry (books them in the ledger) and the players are seated
    /// again, ready for the next round.
    virtual void conclude(std::span<const Score> changes) = 0;
    /// Books one chair's score change now, in the middle of play, and tells the room the player's new score.
    virtual void settle(ChairId, Score) {}

protected:
    virtual ~TableContext() = default;
};

/// The one small class by which a game plugs into the stand-in's room: its rules on one table. The room seats the
/// players, waits until the seated ones are ready, starts the round and relays the game messages.
class TableGame {
public:
    virtual ~TableGame() = default;

    /// The fewest players, robots included, that start a round.
    virtual std::uint16_t minimumPlayers() const { return 2; }
    /// The game status of (100, 100) and the scene of (100, 101) for a player who joins the table now.
    virtual std::uint8_t gameStatus() const = 0;
    virtual std::vector<std::uint8_t> scene(ChairId chair) const = 0;
    /// Every occupied chair is ready: the round begins.
    virtual void onStart(TableContext& table) = 0;
    /// A game message from a player; false refuses it (the room then closes that connection).
    virtual bool onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                           std::span<const std::uint8_t> payload) = 0;
    /// A player left in the middle of a round.
    virtual void onLeave(TableContext&, ChairId) {}
    /// A game that never stops (a sea, an endless cycle of rounds): it never waits for anybody to be ready, so the
    /// room calls no `onStart`; whoever sits down, robot or player, plays at once (`onJoin`), players come and go
    /// one at a time, and each conclude books its changes while the table runs on.
    virtual bool continuous() const { return false; }
    /// Somebody sat down at a continuous game's table, a player or a robot, before its client has the scene: the
    /// first one starts the game.
    virtual void onJoin(TableContext&, ChairId) {}
    /// A player's client took the scene of a table in play: what the table tells a newcomer beyond it (a queue,
    /// past rounds) goes now.
    virtual void onSceneTaken(TableContext&, ChairId) {}
    /// Seconds that a player's seat is kept when the connection drops during a round, so that the player can log on
    /// again and play on; 0 (the default) takes a drop for leaving.
    virtual std::uint8_t offlineSeconds() const { return 0; }
    /// The player on the chair lost the connection during the round: the seat is kept for `seconds`, after which the
    /// room takes it for leaving (`onLeave`).
    virtual void onOffline(TableContext&, ChairId, std::uint8_t /*seconds*/) {}
    /// The player came back to the kept seat; the client asks for the scene next.
    virtual void onReturn(TableContext&, ChairId) {}
    /// Whether a player who leaves the table during a round keeps the seat to the round's end: the room calls
    /// `onLeave` as for any leave, and the player's next sit-down in the room while the round lasts, at any chair,
    /// is a return to the seat (`onReturn`).
    virtual bool keepsSeatOnLeave() const { return false; }
};

/// Makes the rules of one table.
using TableGameFactory = std::function<std::unique_ptr<TableGame>()>;

} // namespace standin
