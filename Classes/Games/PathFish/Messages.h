#pragma once

// The messages of the three path-table fish games (main command 200), shared by the client and the stand-in's table.
// The three speak one pattern with three record layouts: the wide one (kind 2010), the short one (2007, without
// lasers) and the bomb one (2009, with lasers and bombs). A chair, a fish kind or a path index that is out of range
// does not refuse a message here: the engine skips that record or event and takes the rest.

#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pathfish {

inline constexpr std::uint16_t kChairCount = 6;
inline constexpr std::size_t kBombCapacity = 300;
/// The amount that asks to exchange coins into fish score.
inline constexpr std::int64_t kExchangeAll = 100000000;
/// The units of the bomb game's system text.
inline constexpr std::size_t kSystemTextUnits = 1024;

enum class Layout : std::uint8_t { Wide, Short, Bomb };

/// Statuses at which the entry snapshot is taken.
enum GameStatus : std::uint8_t {
    GAME_STATUS_FREE = 0,
    GAME_STATUS_PLAY = 101,
};

/// Client to server; the same numbers in all three games.
enum ClientSub : std::uint16_t {
    SUB_C_EXCHANGE_FISHSCORE = 62,
    SUB_C_USER_FIRE = 63,
    SUB_C_CATCH_FISH = 68,
    SUB_C_CANNON_STEP = 69,
    SUB_C_LOCK_FISH = 71,
    SUB_C_UNLOCK_FISH = 72,
    SUB_C_ANDROID_LOCK = 75,
    SUB_C_LASER_CANCEL = 79,
    SUB_C_LASER_ANGLE = 80,
    SUB_C_LASER_HIT = 81,
    SUB_C_BOMB_HIT_FISH = 82,
    SUB_C_BOMB_HIT_END = 83,
};

/// One fish as the server announces it, the same for every layout once read.
struct FishPack {
    std::int32_t fishID = 0;
    /// The server kind; the placement replaces it with the framework kind.
    std::int32_t kind = 0;
    std::int32_t secondKind = -1;
    std::int32_t thirdKind = -1;
    std::int32_t path = 0;
    /// Formation slot, heading code, group offset or start delay in frames.
    std::int32_t code = 0;
};

/// Placement types of a fish record.
enum FishPlacement : std::int32_t {
    PLACE_FORMATION_ONE = 0,
    PLACE_FORMATION_TWO = 1,
    PLACE_FORMATION_THREE = 2,
    PLACE_EXPLICIT = 3,
};

struct FishRecord {
    std::int32_t placement = 0;
    std::int32_t formationTime = 0;
    std::int32_t x = 0, y = 0;
    FishPack pack;
};

// ----- The records of each layout, as they stand on the wire.

struct FishRecordWide {
    static constexpr std::size_t kSize = 45;
    std::int32_t placement = 0, time = 0, x = 0, y = 0;
    std::int32_t fishID = 0;
    std::uint8_t kind = 0;
    std::int32_t secondKind = 0;
    WirePadding<4> unused1;
    std::int32_t path = 0;
    WirePadding<4> unused2;
    std::int32_t code = 0;
    WirePadding<4> unused3;
    template <class Io> void fields(Io& io) {
        io(placement, time, x, y, fishID, kind, secondKind, unused1, path, unused2, code, unused3);
    }
};

struct FishRecordBomb {
    static constexpr std::size_t kSize = 35;
    std::int32_t placement = 0, time = 0, x = 0, y = 0;
    std::int32_t fishID = 0;
    std::uint8_t kind = 0, secondKind = 0, thirdKind = 0;
    std::int32_t path = 0;
    WirePadding<4> unused1;
    std::int16_t code = 0;
    WirePadding<2> unused2;
    template <class Io> void fields(Io& io) {
        io(placement, time, x, y, fishID, kind, secondKind, thirdKind, path, unused1, code, unused2);
    }
};

struct FishRecordShort {
    static constexpr std::size_t kSize = 23;
    std::uint8_t placement = 0, time = 0;
    std::int32_t fishID = 0;
    std::int16_t kind = 0;
    std::uint8_t path = 0;
    std::int16_t secondKind = 0;
    WirePadding<4> unused1;
    std::int32_t code = 0;
    WirePadding<4> unused2;
    template <class Io> void fields(Io& io) {
        io(placement, time, fishID, kind, path, secondKind, unused1, code, unused2);
    }
};

template <std::size_t Unused> struct UserShootRecord {
    static constexpr std::size_t kSize = 16 + Unused;
    ChairId chair = 0;
    float angle = 0;
    bool robot = false;
    std::int32_t fishScore = 0;
    std::int32_t bulletID = 0;
    bool locked = false;
    WirePadding<Unused> unused;
    template <class Io> void fields(Io& io) { io(chair, angle, robot, fishScore, bulletID, locked, unused); }
};
using CMD_S_UserShootWide = UserShootRecord<8>;
using CMD_S_UserShootShort = UserShootRecord<0>;

struct CMD_S_CaptureFishWide {
    static constexpr std::size_t kSize = 28;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int32_t multiple = 0;
    std::int32_t score = 0;
    bool ion = false;
    std::int32_t fishScore = 0;
    WirePadding<9> unused;
    template <class Io> void fields(Io& io) { io(chair, fishID, multiple, score, ion, fishScore, unused); }
};

struct CMD_S_CaptureFishShort {
    static constexpr std::size_t kSize = 17;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int16_t multiple = 0;
    std::int32_t score = 0;
    bool ion = false;
    std::int32_t fishScore = 0;
    template <class Io> void fields(Io& io) { io(chair, fishID, multiple, score, ion, fishScore); }
};

struct CMD_S_BulletCount {
    static constexpr std::size_t kSize = 19;
    ChairId chair = 0;
    bool hasCoins = false;
    std::int64_t coins = 0;
    std::int64_t fishScore = 0;
    template <class Io> void fields(Io& io) { io(chair, hasCoins, coins, fishScore); }
};

struct CMD_S_ChangeSceneWide {
    static constexpr std::size_t kSize = 2;
    std::uint16_t scene = 0;
    template <class Io> void fields(Io& io) { io(scene); }
};
struct CMD_S_ChangeSceneShort {
    static constexpr std::size_t kSize = 1;
    std::int8_t scene = 0;
    template <class Io> void fields(Io& io) { io(scene); }
};

struct CMD_S_BonusInfo {
    static constexpr std::size_t kSize = 6;
    ChairId chair = 0;
    std::int32_t multiple = 0;
    template <class Io> void fields(Io& io) { io(chair, multiple); }
};

struct CMD_S_LockFishWide {
    static constexpr std::size_t kSize = 8;
    std::int32_t fishID = 0;
    std::int32_t chair = 0;
    template <class Io> void fields(Io& io) { io(fishID, chair); }
};
struct CMD_S_LockFishShort {
    static constexpr std::size_t kSize = 6;
    std::int32_t fishID = 0;
    ChairId chair = 0;
    template <class Io> void fields(Io& io) { io(fishID, chair); }
};

/// A robot's chair (sub 76 or 75), or a laser that stops or is cancelled.
struct CMD_S_Chair {
    static constexpr std::size_t kSize = 2;
    ChairId chair = 0;
    template <class Io> void fields(Io& io) { io(chair); }
};

struct CMD_S_ChangeScore {
    static constexpr std::size_t kSize = 8;
    std::int32_t fishID = 0;
    std::int32_t value = 0;
    template <class Io> void fields(Io& io) { io(fishID, value); }
};

/// A laser that starts (the wide layout) or turns (every layout with lasers).
struct CMD_S_LaserAngle {
    static constexpr std::size_t kSize = 6;
    ChairId chair = 0;
    float angle = 0;
    template <class Io> void fields(Io& io) { io(chair, angle); }
};
struct CMD_S_SetLaserBomb {
    static constexpr std::size_t kSize = 14;
    ChairId chair = 0;
    WirePadding<8> unused;
    float angle = 0;
    template <class Io> void fields(Io& io) { io(chair, unused, angle); }
};

struct CMD_S_HitBomb {
    static constexpr std::size_t kSize = 8;
    ChairId chair = 0;
    std::int32_t bombID = 0;
    std::uint8_t bombType = 0;
    WirePadding<1> unused;
    template <class Io> void fields(Io& io) { io(chair, bombID, bombType, unused); }
};
/// The bomb type that takes fish of the bomb's kind as well.
inline constexpr std::uint8_t kBombTypeKinds = 2;

struct CMD_S_SystemTextHead {
    static constexpr std::size_t kSize = 4;
    std::uint16_t type = 0;
    std::uint16_t unused = 0;
    template <class Io> void fields(Io& io) { io(type, unused); }
};

/// The whole system text as the table sends it: the head, then the text zero-terminated in its 1,024 units.
struct CMD_S_SystemText {
    static constexpr std::size_t kSize = CMD_S_SystemTextHead::kSize + 2 * kSystemTextUnits;
    std::uint16_t type = 0;
    std::uint16_t unused = 0;
    WireText<kSystemTextUnits> text;
    template <class Io> void fields(Io& io) { io(type, unused, text); }
};

/// The entry snapshot; only these fields are read.
struct GameScene {
    std::uint16_t bulletSpeed = 0;
    std::int32_t maxMultiple = 0;
    std::int32_t minMultiple = 0;
    std::array<std::int64_t, kChairCount> cannonMultiple{};
    std::array<std::int64_t, kChairCount> fishScore{};
};

// ----- Client records.

struct CMD_C_FishExchange {
    static constexpr std::size_t kSize = 9;
    std::int64_t amount = 0;
    bool increase = false;
    template <class Io> void fields(Io& io) { io(amount, increase); }
};

struct CMD_C_FishShoot {
    static constexpr std::size_t kSize = 10;
    std::uint8_t reserved = 0;
    float angle = 0;
    std::int32_t timestamp = 0;
    bool locked = false;
    template <class Io> void fields(Io& io) { io(reserved, angle, timestamp, locked); }
};

struct CMD_C_FishHitShort {
    static constexpr std::size_t kSize = 13;
    std::int32_t fishID = 0;
    std::int32_t bulletID = 0;
    std::int32_t chair = 0;
    bool robot = false;
    template <class Io> void fields(Io& io) { io(fishID, bulletID, chair, robot); }
};
struct CMD_C_FishHitWide {
    static constexpr std::size_t kSize = 21;
    std::int32_t fishID = 0;
    std::int32_t bulletID = 0;
    std::int32_t chair = 0;
    bool robot = false;
    std::int32_t x = 0, y = 0;
    template <class Io> void fields(Io& io) { io(fishID, bulletID, chair, robot, x, y); }
};

struct CMD_C_CannonStep {
    static constexpr std::size_t kSize = 1;
    bool up = false;
    template <class Io> void fields(Io& io) { io(up); }
};

struct CMD_C_FishLock {
    static constexpr std::size_t kSize = 4;
    std::int32_t fishID = 0;
    template <class Io> void fields(Io& io) { io(fishID); }
};

/// Sub 72 (unlock) and sub 79 (a laser has retracted).
struct CMD_C_Chair {
    static constexpr std::size_t kSize = 2;
    ChairId chair = 0;
    template <class Io> void fields(Io& io) { io(chair); }
};

struct CMD_C_RobotLockChoice {
    static constexpr std::size_t kSize = 6;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    template <class Io> void fields(Io& io) { io(chair, fishID); }
};

struct CMD_C_LaserAngle {
    static constexpr std::size_t kSize = 6;
    ChairId chair = 0;
    float angle = 0;
    template <class Io> void fields(Io& io) { io(chair, angle); }
};

struct CMD_C_LaserHit {
    static constexpr std::size_t kSize = 14;
    ChairId chair = 0;
    std::int32_t fishID = 0;
    std::int32_t x = 0, y = 0;
    template <class Io> void fields(Io& io) { io(chair, fishID, x, y); }
};

struct CMD_C_BombHitFish {
    static constexpr std::size_t kSize = 10;
    ChairId chair = 0;
    std::int32_t bombID = 0;
    std::int32_t fishID = 0;
    template <class Io> void fields(Io& io) { io(chair, bombID, fishID); }
};

struct CMD_C_BombHitEnd {
    static constexpr std::size_t kSize = 6;
    ChairId chair = 0;
    std::int32_t bombID = 0;
    template <class Io> void fields(Io& io) { io(chair, bombID); }
};

// ----- Reading and writing by layout.

/// The fish records of a sub 61: a whole number of records; a trailing partial record is ignored.
std::vector<FishRecord> decodeFishRecords(Layout layout, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> encodeFishRecords(Layout layout, std::span<const FishRecord> records);
std::size_t fishRecordSize(Layout layout);

/// The snapshot of its exact size, or nothing.
std::optional<GameScene> decodeGameScene(Layout layout, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> encodeGameScene(Layout layout, const GameScene& scene);
std::size_t gameSceneSize(Layout layout);

/// A record that must be at least as long as its fields; longer payloads keep their extra bytes unread.
template <class R> std::optional<R> decodePrefix(std::span<const std::uint8_t> data) {
    if (data.size() < R::kSize) return std::nullopt;
    return decodeRecord<R>(data.first(R::kSize));
}

/// The bomb game's system text: the head, then at most 1,024 units of UTF-16 within the payload, kept as UTF-8 cut
/// at a character boundary to 1,024 bytes.
std::optional<std::pair<std::uint16_t, std::string>> decodeSystemText(std::span<const std::uint8_t> data);

template <class R> std::vector<std::uint8_t> bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

} // namespace pathfish
