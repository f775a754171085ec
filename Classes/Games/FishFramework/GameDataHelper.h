#pragma once

// The running fish game's state, shared by every layer and store of the fish framework. One fish game runs at a
// time: its engine resets the record when it is made, and its view destroys the record when it closes.
//
// Seats are the eight battery positions of the screen (0-2 along the top, 3 on the right, 4-6 along the bottom, 7 on
// the left); every per-seat array is indexed by a seat.

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace fish {

inline constexpr std::size_t kSeatCount = 8;
inline constexpr std::uint16_t kNoSeat = 0xFFFF;
/// Framework fish kinds, 0-97; each game maps its server kinds into a range of its own.
inline constexpr int kFishKindCount = 98;
/// Server fish kinds that the trace games' per-kind tables cover.
inline constexpr std::size_t kServerKindCount = 40;
/// A seat's shot is refused while it has more bullets than this in flight.
inline constexpr std::int32_t kMaxLiveBullets = 11;
/// The views fire one shot each time the fire accumulator reaches this many seconds.
inline constexpr float kAutoFireInterval = 0.34f;
/// Seconds that a caught freeze fish holds every fish still.
inline constexpr float kFreezeSeconds = 10.0f;

constexpr bool isSeat(std::uint32_t seat) {
    return seat < kSeatCount;
}

/// Bullet kinds: 0-3 normal cannon styles, 4-7 ion cannon styles (4 + style), 8 the laser.
enum BulletKind : std::int32_t {
    BULLET_KIND_0 = 0,
    BULLET_KIND_ION_0 = 4,
    BULLET_KIND_LASER = 8,
    BULLET_KIND_COUNT = 8,
};

enum enBatteryEvent : std::int32_t {
    BATTERY_EVENT_SUPER_CANNON = 0,
    BATTERY_EVENT_LOCK_BADGE = 1,
    BATTERY_EVENT_LOCK_LINE = 2,
    BATTERY_EVENT_BIG_WIN = 3,
    BATTERY_EVENT_OWN_SEAT = 4,
    BATTERY_EVENT_STEP_BUTTONS = 5,
};

/// The particle effects of the effect store.
enum enC3DEffectKind : std::int32_t { EFFECT_KIND_COUNT = 7 };

enum enC3DGoldKind : std::int32_t {
    GOLD_KIND_GOLD = 0,
    GOLD_KIND_SILVER = 1,
};

/// The fish games by kind.
enum FishGameKind : std::int32_t {
    kNoFishGame = -1,
    kGameDerovezo = 2007,
    kGameDuzoredi = 2009,
    kGameVeveredi = 2010,
    kGameZadaduzi = 2013,
    kGameRavivuru = 2043,
};

/// The trace games move fish along sampled point lists and step their cannons themselves.
constexpr bool isTraceGame(std::int32_t gameKind) {
    return gameKind == kGameRavivuru || gameKind == kGameZadaduzi;
}

/// The two factors that every framework object is sized and moved with, from the visible size.
struct ScreenFactors {
    engine::Size visible{1920, 1080};

    /// Swim paths are laid out in a 1440 x 900 space.
    float path() const { return std::max(visible.width / 1440, visible.height / 900); }
    /// Bullets, nets, coins, labels, effects and the fish sprites are drawn for 1366 x 768.
    float object() const { return std::min(visible.width / 1366, visible.height / 768); }
    /// A path speed from the table, on screen.
    float pathSpeed(float tableSpeed) const { return tableSpeed * path() / 3.5f; }
    /// The edge margin inside which a fish is neither a lock target nor swept.
    float edgeMargin() const { return 25 * object(); }
};

class C3DGameDataHelper {
public:
    static C3DGameDataHelper* getInstance();
    static void destroyInstance();

    void resetGameData();

    /// The cannon angle in degrees from `from` to `to`: 0 up, clockwise positive. Two equal points give 0, so that
    /// no gun, bullet or coin is ever steered by a number that is not one.
    static float getC3DAngle(engine::Vec2 from, engine::Vec2 to);
    /// A 31-bit number from the process's 48-bit generator.
    static std::uint32_t getC3DRandom();

    /// The visible size that the factors are taken from; the views set it when they are built.
    ScreenFactors m_screen;

    std::string m_szResourceRoot;
    std::uint16_t m_wMeSeat = kNoSeat;
    std::uint16_t m_wMeChairID = kNoSeat;
    bool m_bSceneSwitch = false;
    bool m_bFormationRotation = false;
    bool m_bContinuousFire = false;
    bool m_bAutoFire = false;
    float m_fFireAccumulator = 0;
    bool m_bFreeze = false;
    float m_fFreezeTimeLeft = 0;
    std::array<bool, kSeatCount> m_bLockBadgeShown{};
    std::int32_t m_nGameKind = kNoFishGame;
    float m_fMovementRate = 60;
    bool m_bSceneChanging = false;
    std::array<std::int32_t, kSeatCount> m_nBulletMultiple{};
    std::array<std::int32_t, kSeatCount> m_nBulletKind{};
    std::array<std::int64_t, kSeatCount> m_lCoins{};
    std::array<std::int64_t, kSeatCount> m_lFishScore{};
    std::array<std::int32_t, kSeatCount> m_nLockedFishID{};
    std::array<std::int32_t, kSeatCount> m_nLiveBullets{};
    std::int32_t m_nExchangeRatioFirst = 0;
    std::int32_t m_nExchangeRatioSecond = 0;
    std::int32_t m_nExchangeStep = 0;
    std::int32_t m_nMinMultiple = 0;
    std::int32_t m_nMaxMultiple = 0;
    /// -1, 0 and 1 mean "not set": the bomb then reaches twice its own size.
    std::int32_t m_nBombRangeWidth = 0;
    std::int32_t m_nBombRangeHeight = 0;
    /// Seven tables by server fish kind, filled by the trace games' configuration.
    std::array<std::array<float, kServerKindCount>, 7> m_fKindTables{};
    std::array<float, BULLET_KIND_COUNT> m_fBulletSpeed{};
    std::array<float, BULLET_KIND_COUNT> m_fNetRadius{};
    std::int64_t m_lLastFleeAmount = 0;
    bool m_bLockMode = false;

    /// 45 swim paths of five legs: start x, start y (1440 x 900, y down), heading, length in frames, speed.
    static const std::int32_t ms_nPathIndex[45][5][5];
    static constexpr int kPathCount = 45;
    static constexpr int kLegCount = 5;

private:
    C3DGameDataHelper() = default;
};

/// The tool panel's switches, kept for the process so that they hold from one fish game to the next.
struct C3DToolsSwitches {
    /// Flash a fish hit by an own bullet.
    static inline bool bShotRed = true;
    /// Shake the background on big catches.
    static inline bool bShake = true;
    /// Exchange coins when a shot lacks fish score.
    static inline bool bAutoUpScore = true;
};

/// The background that a scene change shows: the scene's of the three (the non-negative remainder, so a negative
/// scene number still names one), or the next one when that is already shown.
constexpr int nextBackgroundIndex(int scene, int current) {
    int k = scene % 3;
    if (k < 0) k += 3;
    return k == current ? (k + 1) % 3 : k;
}

/// The record; created when missing.
inline C3DGameDataHelper& gameData() {
    return *C3DGameDataHelper::getInstance();
}

/// Whether `path` names one of the 45 swim paths.
constexpr bool isPath(std::int32_t path) {
    return path >= 0 && path < C3DGameDataHelper::kPathCount;
}

} // namespace fish
