#pragma once

// The messages of the two trace fish games (main command 200), shared by the client and the stand-in's table. The two
// speak one pattern; their records differ only in the configuration's tail, the snapshot's length and where the sweep
// catch keeps its fish id. A chair, a kind or a count out of range does not refuse a message here: the engine skips
// that event or record and takes the rest.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tracefish {

inline constexpr std::uint16_t kChairCount = 8;
/// Entries of the per-kind tables; a server kind at or above it has none.
inline constexpr std::size_t kKindTableSize = 40;
inline constexpr std::size_t kBulletKinds = 8;
/// The fish ids a sweep or a formation carries.
inline constexpr std::size_t kListCapacity = 300;
inline constexpr std::size_t kControlPoints = 5;
inline constexpr std::size_t kSystemTextUnits = 1024;
/// The design space of the server's control points.
inline constexpr float kDesignWidth = 1366, kDesignHeight = 768;

enum class Game : std::uint8_t { Ravivuru, Zadaduzi };

/// Statuses at which the entry snapshot is taken.
enum GameStatus : std::uint8_t {
    GAME_STATUS_FREE = 0,
    GAME_STATUS_PLAY = 100,
};

enum ServerSub : std::uint16_t {
    SUB_S_GAME_CONFIG = 100,
    SUB_S_FISH_TRACE = 101,
    SUB_S_EXCHANGE_FISHSCORE = 102,
    SUB_S_USER_FIRE = 103,
    SUB_S_CATCH_FISH = 104,
    SUB_S_BULLET_ION_TIMEOUT = 105,
    SUB_S_LOCK_TIMEOUT = 106,
    SUB_S_CATCH_SWEEP_FISH = 107,
    SUB_S_CATCH_SWEEP_FISH_RESULT = 108,
    SUB_S_HIT_FISH_LK = 109,
    SUB_S_SWITCH_SCENE = 110,
    SUB_S_SCENE_END = 118,
    SUB_S_SERVICE_FLEE = 150,
    SUB_S_SYSTEM_TEXT = 200,
};

enum ClientSub : std::uint16_t {
    SUB_C_SCORE_EXCHANGE = 1,
    SUB_C_USER_FIRE = 2,
    SUB_C_CATCH_FISH = 3,
    SUB_C_CATCH_SWEEP_FISH = 4,
    SUB_C_ROBOT_LOCK = 12,
};

/// The robot handler chair of a person's own bullet.
inline constexpr ChairId kNoHandler = kNoChair;
/// The lock id of a robot shot that asks its handler for a target.
inline constexpr std::int32_t kAskForLock = -1;

// ----- Server records.

/// Everything the configuration carries; RAVIVURU's record has 60 unread bytes more.
struct CMD_S_GameConfig {
    static constexpr std::size_t kSize = 1212;
    std::int32_t exchangeFirst = 0, exchangeSecond = 0, exchangeStep = 0;
    std::int32_t minMultiple = 0, maxMultiple = 0;
    std::int32_t bombWidth = 0, bombHeight = 0;
    std::array<float, kKindTableSize> kindTable1{};
    /// The fish speed per server kind.
    std::array<std::int32_t, kKindTableSize> fishSpeed{};
    std::array<std::int32_t, 4 * kKindTableSize> kindTables3to6{};
    std::array<std::int32_t, kKindTableSize> kindTable7{};
    std::array<std::int32_t, kBulletKinds> bulletSpeed{};
    std::array<std::int32_t, kBulletKinds> netRadius{};
    template <class Io> void fields(Io& io) {
        io(exchangeFirst, exchangeSecond, exchangeStep, minMultiple, maxMultiple, bombWidth, bombHeight, kindTable1,
           fishSpeed, kindTables3to6, kindTable7, bulletSpeed, netRadius);
    }
};

/// One fish and its control points, (x, y) pairs in the design space.
struct CMD_S_FishTrace {
    static constexpr std::size_t kSize = 56;
    std::array<float, 2 * kControlPoints> points{};
    std::int32_t count = 0;
    std::int32_t kind = 0;
    std::int32_t fishID = 0;
    /// Not 0: a Bezier curve through the points; 0: a straight run.
    float curve = 0;
    template <class Io> void fields(Io& io) { io(points, count, kind, fishID, curve); }
};

struct CMD_S_ExchangeFishScore {
    static constexpr std::size_t kSize = 10;
    ChairId chair = 0;
    std::int64_t amount = 0;
    template <class Io> void fields(Io& io) { io(chair, amount); }
};

struct CMD_S_UserFire {
    static constexpr std::size_t kSize = 40;
    std::int32_t bulletKind = 0;
    std::int32_t bulletID = 0;
    ChairId chair = 0;
    /// The chair whose client reports this robot bullet's hits; `kNoHandler` for a person's bullet.
    ChairId handler = kNoHandler;
    /// Radians in the shooter's screen frame.
    float angle = 0;
    std::int32_t multiple = 0;
    std::int32_t lockFishID = 0;
    std::int64_t coins = 0;
    std::int64_t fishScore = 0;
    template <class Io> void fields(Io& io) {
        io(bulletKind, bulletID, chair, handler, angle, multiple, lockFishID, coins, fishScore);
    }
};

struct CMD_S_CatchFish {
    static constexpr std::size_t kSize = 19;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int32_t kind = 0;
    bool ion = false;
    std::int64_t score = 0;
    template <class Io> void fields(Io& io) { io(chair, fishID, kind, ion, score); }
};

/// Sub 105, an ion cannon that ends.
struct CMD_S_Chair {
    static constexpr std::size_t kSize = 2;
    ChairId chair = 0;
    template <class Io> void fields(Io& io) { io(chair); }
};

struct CMD_S_CatchSweepFishWide {
    static constexpr std::size_t kSize = 8;
    ChairId chair = 0;
    WirePadding<2> unused;
    std::int32_t fishID = 0;
    template <class Io> void fields(Io& io) { io(chair, unused, fishID); }
};
struct CMD_S_CatchSweepFishNarrow {
    static constexpr std::size_t kSize = 6;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    template <class Io> void fields(Io& io) { io(chair, fishID); }
};

struct CMD_S_CatchSweepFishResult {
    static constexpr std::size_t kSize = 1219;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int64_t score = 0;
    std::int32_t count = 0;
    std::array<std::int32_t, kListCapacity> caught{};
    WirePadding<1> unused;
    template <class Io> void fields(Io& io) { io(chair, fishID, score, count, caught, unused); }
};

struct CMD_S_HitFishLK {
    static constexpr std::size_t kSize = 10;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int32_t multiplier = 0;
    template <class Io> void fields(Io& io) { io(chair, fishID, multiplier); }
};

struct CMD_S_SwitchScene {
    static constexpr std::size_t kSize = 2408;
    std::int32_t scene = 0;
    std::int32_t count = 0;
    std::array<std::int32_t, kListCapacity> kinds{};
    std::array<std::int32_t, kListCapacity> fishIDs{};
    template <class Io> void fields(Io& io) { io(scene, count, kinds, fishIDs); }
};

struct CMD_S_ServiceFlee {
    static constexpr std::size_t kSize = 8;
    std::int64_t amount = 0;
    template <class Io> void fields(Io& io) { io(amount); }
};

/// The whole system text as the table sends it: the head, then the text zero-terminated in its 1,024 units.
struct CMD_S_SystemText {
    static constexpr std::size_t kSize = 4 + 2 * kSystemTextUnits;
    std::uint16_t type = 0;
    std::uint16_t unused = 0;
    WireText<kSystemTextUnits> text;
    template <class Io> void fields(Io& io) { io(type, unused, text); }
};

/// The entry snapshot; only the fish scores are read.
struct GameStatusRecord {
    std::array<std::int64_t, kChairCount> fishScore{};
};

// ----- Client records.

struct CMD_C_ScoreExchange {
    static constexpr std::size_t kSize = 6;
    WirePadding<4> reserved;
    bool increase = false;
    bool all = false;
    template <class Io> void fields(Io& io) { io(reserved, increase, all); }
};

struct CMD_C_TraceFire {
    static constexpr std::size_t kSize = 24;
    WirePadding<4> reserved;
    std::int32_t bulletKind = 0;
    /// Radians in the server's frame.
    float angle = 0;
    std::int32_t multiple = 0;
    std::int32_t lockFishID = 0;
    WirePadding<4> reserved2;
    template <class Io> void fields(Io& io) { io(reserved, bulletKind, angle, multiple, lockFishID, reserved2); }
};

struct CMD_C_TraceHit {
    static constexpr std::size_t kSize = 26;
    WirePadding<4> reserved;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int32_t bulletKind = 0;
    std::int32_t bulletID = 0;
    std::int32_t multiple = 0;
    WirePadding<4> reserved2;
    template <class Io> void fields(Io& io) { io(reserved, chair, fishID, bulletKind, bulletID, multiple, reserved2); }
};

struct CMD_C_SweepCatchList {
    static constexpr std::size_t kSize = 1214;
    WirePadding<4> reserved;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int32_t count = 0;
    std::array<std::int32_t, kListCapacity> caught{};
    template <class Io> void fields(Io& io) { io(reserved, chair, fishID, count, caught); }
};

struct CMD_C_RobotLockChoice {
    static constexpr std::size_t kSize = 11;
    WirePadding<4> reserved;
    ChairId chair = 0;
    bool hasTarget = false;
    std::int32_t fishID = 0;
    template <class Io> void fields(Io& io) { io(reserved, chair, hasTarget, fishID); }
};

// ----- Reading and writing by game.

std::size_t gameConfigSize(Game game);
/// The configuration of its game's exact size, or nothing.
std::optional<CMD_S_GameConfig> decodeGameConfig(Game game, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> encodeGameConfig(Game game, const CMD_S_GameConfig& config);

std::size_t gameStatusSize(Game game);
std::optional<GameStatusRecord> decodeGameStatus(Game game, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> encodeGameStatus(Game game, const GameStatusRecord& status);

/// The sweep catch of its game's exact size, read into chair and fish id.
std::size_t catchSweepSize(Game game);
std::optional<CMD_S_CatchSweepFishNarrow> decodeCatchSweep(Game game, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> encodeCatchSweep(Game game, ChairId chair, std::int32_t fishID);

/// The fish records of a sub 101, or nothing when the size is not a whole number of records.
std::optional<std::vector<CMD_S_FishTrace>> decodeFishTraces(std::span<const std::uint8_t> data);

/// The system text: the head, then at most 1,024 units of UTF-16 within the payload, kept as UTF-8 cut at a
/// character boundary to 1,024 bytes; nothing under the head's four bytes.
std::optional<std::pair<std::uint16_t, std::string>> decodeSystemText(std::span<const std::uint8_t> data);

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

} // namespace tracefish
