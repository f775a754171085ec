/*
 * Turns fish announcements into fish on the screen. A path fish enters at once, shifted by an
 * offset its code selects, or waits in the queue while `step` counts its code down; formation
 * members are placed straight from their slot. Both ways end in `addFish`, which alone scales,
 * flips and mirrors, so callers pass plain field positions and headings. The third formation also
 * sets a turn flag in the shared game data, cleared by a timer in `step` or a direct call to
 * `sceneThreeCallback`.
 */
#include "Classes/Games/PathFish/FishPlacement.h"

#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"

#include <array>
#include <cmath>

namespace pathfish {

using fish::C3DGameDataHelper;
using fish::gameData;

namespace {

constexpr float kFormationSpeedOne = 5;
constexpr float kFormationSpeedTwo = 7;
constexpr float kFormationSpeedThree = 4;
constexpr float kDefaultRotationSeconds = 15;

// The path's first leg: start x and y at 0 and 1, heading at 2, speed at 4. The index is not
// checked here, so the path must have passed `isPath`.
const std::int32_t (&leg0(std::int32_t path))[5] {
    return C3DGameDataHelper::ms_nPathIndex[path][0];
}

} // namespace

bool FishPlacer::pictureTurned() const {
    const std::uint16_t chair = gameData().m_wMeChairID;
    return chair != fish::kNoSeat && chair >= 3;
}

// Expects headings from 0 to 360, for which one correction is enough: 270 becomes 450 and then 90.
// A heading of 180 becomes 360 and stays 360.
float FishPlacer::turned(float heading) const {
    if (!pictureTurned()) return heading;
    heading += 180;
    if (heading > 360) heading -= 360;
    if (heading < 0) heading += 360;
    return heading;
}

fish::C3DFish* FishPlacer::addFish(float x, float y, float heading, std::int32_t path, std::int32_t kind,
                                   std::int32_t fishID, std::int32_t secondKind, std::int32_t thirdKind, float speed) {
    if (kind < 0 || kind >= fish::kFishKindCount) return nullptr;
    const C3DGameDataHelper& data = gameData();
    const engine::Size screen = data.m_screen.visible;
    const float f = data.m_screen.path();
    float sx = x * f;
    float sy = screen.height - y * f;
    heading = turned(heading);
    if (pictureTurned() && sx != 0 && sy != 0) {
        sx = screen.width - sx;
        sy = screen.height - sy;
    }
    if (m_table.layout == Layout::Short) secondKind = thirdKind = -1;
    fish::C3DFish* fish = fish::C3DFishRender::getInstance()->addFish(kind, kind, fishID, {sx, sy}, heading,
                                                                      speed * f / 3.5f, true, secondKind, thirdKind);
    if (!fish) return nullptr;
    // Later legs get the same turn as the starting heading, or their headings would not fit the
    // mirrored picture. Formation members come with path -1 and have no legs to fill in.
    fish->m_attribute.pathIndex = path;
    if (fish::isPath(path))
        for (std::size_t leg = 0; leg < fish->m_attribute.legHeadings.size(); ++leg)
            fish->m_attribute.legHeadings[leg] = turned(float(C3DGameDataHelper::ms_nPathIndex[path][leg][2]));
    if (m_table.kind == fish::kGameDuzoredi && announce) {
        constexpr std::array<std::pair<int, int>, 4> kBanners{{{85, 0}, {86, 1}, {88, 2}, {91, 3}}};
        for (const auto& [bannerKind, banner] : kBanners)
            if (kind == bannerKind) announce(banner);
    }
    return fish;
}

// A code found among the offsets means enter now; one not found is a delay in frames. Code 102 on
// a path starting at (200, 100) gives (220, 180) in the wide table. The tables split the numbers
// differently: 12 is an offset in the short one and a delay in the wide one.
std::optional<fish::FPoint> FishPlacer::startOf(const FishPack& pack) const {
    const auto& start = leg0(pack.path);
    const float px = float(start[0]), py = float(start[1]);
    struct Offset {
        std::int32_t code;
        float dx, dy;
    };
    static constexpr std::array<Offset, 8> kWide{{{0, 0, 0},
                                                  {100, 0, 0},
                                                  {101, 10, 50},
                                                  {102, 20, 80},
                                                  {103, -20, 120},
                                                  {104, -30, 60},
                                                  {105, -10, 100},
                                                  {106, -1, 140}}};
    static constexpr std::array<Offset, 14> kShort{{{0, 0, 0},
                                                    {6, 0, 0},
                                                    {10, 0, 0},
                                                    {11, 10, 50},
                                                    {12, 20, 80},
                                                    {13, -20, 120},
                                                    {14, -30, 60},
                                                    {15, -10, 100},
                                                    {16, -1, 140},
                                                    {1, 140, 140},
                                                    {2, 70, 70},
                                                    {3, 0, -70},
                                                    {4, -70, 0},
                                                    {5, -70, -70}}};
    const std::span<const Offset> offsets = m_table.usesShortCodes() ? std::span<const Offset>(kShort) : kWide;
    for (const Offset& offset : offsets)
        if (offset.code == pack.code) return fish::FPoint{px + offset.dx, py + offset.dy};
    return std::nullopt;
}

void FishPlacer::placeAtStart(const FishPack& pack, fish::FPoint start) {
    const auto& leg = leg0(pack.path);
    addFish(start.x, start.y, float(leg[2]), pack.path, pack.kind, pack.fishID, pack.secondKind, pack.thirdKind,
            float(leg[4]));
}

bool FishPlacer::addStorgeFish(const FishPack& pack, bool mayQueue) {
    // A path that is none of the 45 cannot be swum: the fish is skipped.
    if (!fish::isPath(pack.path)) return false;
    if (const auto start = startOf(pack)) {
        placeAtStart(pack, *start);
        return true;
    }
    if (!mayQueue) return false;
    // Only packs with a valid path get this far, which `step` relies on when it indexes by path.
    m_queue.push_back(pack);
    return true;
}

void FishPlacer::step(float dt) {
    if (m_rotationEndsIn) {
        *m_rotationEndsIn -= dt;
        if (*m_rotationEndsIn <= 0) sceneThreeCallback();
    }
    // One due fish a path a frame, except in the short layout; a second one is dropped.
    std::array<bool, C3DGameDataHelper::kPathCount> placed{};
    const bool onePerPath = m_table.layout != Layout::Short;
    const bool sixteenBit = m_table.layout == Layout::Bomb;
    for (auto entry = m_queue.begin(); entry != m_queue.end();) {
        bool due = false;
        if (sixteenBit) {
            // Counts in 16 bits with wraparound: 3 goes 2, 1, 0 and is due on the third frame,
            // while -1 becomes 65534 and waits 65535 frames. The other branch also releases 3 on
            // the third frame, but a negative code on the first.
            const auto delay = static_cast<std::uint16_t>(static_cast<std::uint16_t>(entry->code) - 1);
            entry->code = delay;
            due = delay == 0;
        } else {
            // Counted down to 0 or below, without stepping below the lowest delay the wire can carry.
            due = entry->code <= 1;
            if (!due) --entry->code;
        }
        if (!due) {
            ++entry;
            continue;
        }
        // Copied first, since erasing destroys the entry. Erasing before the path check is what
        // drops a second fish instead of holding it for the next frame.
        const FishPack pack = *entry;
        entry = m_queue.erase(entry);
        if (onePerPath) {
            if (placed[std::size_t(pack.path)]) continue;
            placed[std::size_t(pack.path)] = true;
        }
        const auto& leg = leg0(pack.path);
        placeAtStart(pack, {float(leg[0]), float(leg[1])});
    }
}

void FishPlacer::CreatRegFishOne(const FishPack& pack) {
    const std::int32_t s = pack.code;
    if (s < 0 || s >= 40) return;
    // Two bursts of 20, all fish of a burst starting at its centre with headings 18 degrees apart:
    // slot 23 starts at x 1080 with heading 54.
    const float cx = s < 20 ? 360.0f : 1080.0f;
    addFish(cx, 450, float((s % 20) * 18), -1, pack.kind, pack.fishID, -1, -1, kFormationSpeedOne);
}

void FishPlacer::CreatRegFishTwo(const FishPack& pack) {
    const std::int32_t s = pack.code;
    // Every slot starts right of the 1440-wide field: a column of 20 at either end, two blocks of
    // three rows of 25, and one fish in the middle. Slot 72 has d = 52, so column 2 and row 2: x
    // 1540, y 310.
    float x = 0, y = 0;
    if (s >= 0 && s < 20) {
        x = 1500;
        y = float(270 + 18 * s);
    } else if (s >= 20 && s < 95) {
        const int d = s - 20;
        x = float(1500 + 20 * (d % 25));
        y = float(270 + 20 * (d / 25));
    } else if (s >= 95 && s < 170) {
        const int d = s - 95;
        x = float(1500 + 20 * (d % 25));
        y = float(630 - 20 * (d / 25));
    } else if (s >= 170 && s < 190) {
        x = 1980;
        y = float(270 + 18 * (s - 170));
    } else if (s == 190) {
        x = 1750;
        y = 450;
    } else {
        return;
    }
    addFish(x, y, 270, -1, pack.kind, pack.fishID, -1, -1, kFormationSpeedTwo);
}

void FishPlacer::CreatRegFishThree(const FishPack& pack, std::int32_t formationTime) {
    const std::int32_t s = pack.code;
    if (s < 0 || s > 401) return;
    gameData().m_bFormationRotation = true;
    if (s >= 400) {
        addFish(s == 400 ? 360.0f : 1080.0f, 450, 0, -1, pack.kind, pack.fishID, -1, -1, 0);
    } else {
        const bool left = s < 200;
        const int t = left ? s : s - 200;
        const float cx = left ? 360.0f : 1080.0f;
        const float cy = 450;
        const int a = (t % 40) * 9;
        // Five rings a side, each of 40 fish 9 degrees apart; the radius grows by 15 a ring and is
        // stretched by 8 / 3.5. Slot 245 has t = 45, a = 45 and r = 55, about 125.7 from the right
        // centre, so it lands on (1168, 361).
        const float r = float((t / 40) * 15 + (left ? 45 : 40));
        constexpr double kTwoPi = 6.283185307179586;
        const double radians = a * kTwoPi / 360;
        const float sx = static_cast<float>(std::sin(radians) * 8 / 3.5);
        const float sy = static_cast<float>(std::cos(radians) * 8 / 3.5);
        addFish(std::trunc(cx + r * sx), std::trunc(cy - r * sy), float(a), -1, pack.kind, pack.fishID, -1, -1,
                kFormationSpeedThree);
    }
    // Each member with a time restarts the countdown; 0 leaves a running one alone, and without
    // one the turn lasts until `sceneThreeCallback` is called.
    if (formationTime != 0)
        m_rotationEndsIn = formationTime < 0 ? kDefaultRotationSeconds : static_cast<float>(formationTime);
}

void FishPlacer::sceneThreeCallback() {
    gameData().m_bFormationRotation = false;
    // Dropping the timer too keeps a countdown left from an ended turn from cutting the next one
    // short.
    m_rotationEndsIn.reset();
}

} // namespace pathfish
