#include "standin/games/TraceFish/TraceFishTable.h"

#include "standin/room/TableGames.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace standin::tracefish {

using namespace ::tracefish;

namespace {

/// Where each chair's gun stands on the design: 0-2 along the top, 3 on the right, 4-6 along the bottom, 7 on the
/// left.
constexpr std::array<std::array<float, 2>, kChairCount> kGuns{
    {{273, 718}, {683, 718}, {1093, 718}, {1316, 384}, {1093, 50}, {683, 50}, {273, 50}, {50, 384}}};
/// The kind whose multiplier grows with every hit until it is caught.
constexpr std::int32_t kRaisedKind = 20;
constexpr std::int32_t kRaisedStep = 2, kRaisedLimit = 120;

void append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

void TraceFishTable::add() {
    for (const GameTable* game : {&kRavivuru, &kZadaduzi}) {
        const auto kind = static_cast<std::uint16_t>(game->kind);
        if (TableGames::shared().has(kind)) continue;
        RoomServer::Options options;
        options.chairCount = kChairCount;
        options.robotTables = 2;
        // Robots on the seven other chairs; a player takes chair 6, at the bottom.
        options.playerChair = kPlayerChair;
        TableGames::shared().add(kind, {options, [game] { return std::make_unique<TraceFishTable>(*game); }});
    }
}

std::int32_t TraceFishTable::fishMultiple(std::int32_t serverKind) {
    // What the games' rate help shows, kind by kind: from 2 in steps of 3 for the twenty small kinds, then from 100 in
    // steps of 50; the sweeps, groups and kings are worth what they take besides.
    const std::int32_t kind = std::clamp<std::int32_t>(serverKind, 0, kKindTableSize - 1);
    return kind < 20 ? 2 + 3 * kind : 100 + 50 * (kind - 20);
}

CMD_S_GameConfig TraceFishTable::config() {
    CMD_S_GameConfig config{.exchangeFirst = kExchangeFirst,
                            .exchangeSecond = kExchangeSecond,
                            .exchangeStep = kExchangeStep,
                            .minMultiple = kMinMultiple,
                            .maxMultiple = kMaxMultiple,
                            .bombWidth = 600,
                            .bombHeight = 400};
    for (std::size_t kind = 0; kind < kKindTableSize; ++kind) {
        config.kindTable1[kind] = float(fishMultiple(std::int32_t(kind)));
        // Design units a step: the small fish hurry, the big ones take their time.
        config.fishSpeed[kind] = kind < 10 ? 4 : kind < 20 ? 3 : 2;
        config.kindTable7[kind] = 40 + std::int32_t(kind) * 4;
    }
    for (std::size_t kind = 0; kind < kBulletKinds; ++kind) {
        config.bulletSpeed[kind] = 14;
        config.netRadius[kind] = 40 + std::int32_t(kind % 4) * 6;
    }
    return config;
}

std::vector<std::uint8_t> TraceFishTable::scene(ChairId) const {
    GameStatusRecord status;
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        status.fishScore[chair] = m_seats[chair].seated ? m_seats[chair].fishScore : 0;
    return encodeGameStatus(m_game.game, status);
}

ChairId TraceFishTable::handler(const TableContext& table) const {
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (m_seats[chair].seated && table.occupied(chair) && !table.isRobot(chair)) return chair;
    return kNoChair;
}

bool TraceFishTable::seated(const TableContext& table, ChairId chair) const {
    return chair < kChairCount && m_seats[chair].seated && table.occupied(chair);
}

void TraceFishTable::onJoin(TableContext& table, ChairId chair) {
    if (chair >= kChairCount) return;
    resetSeat(chair);
    Seat& seat = m_seats[chair];
    seat.seated = true;
    m_ledger.open(chair);
    seat.coins = table.score(chair);
    if (table.isRobot(chair)) {
        const std::uint64_t turn = seat.robotTurn;
        table.after(1, [this, &table, chair, turn] { robotTurn(table, chair, turn); });
    }
    if (!m_running) startSea(table);
}

void TraceFishTable::onSceneTaken(TableContext& table, ChairId chair) {
    if (!seated(table, chair) || table.isRobot(chair)) return;
    table.send(chair, SUB_S_GAME_CONFIG, encodeGameConfig(m_game.game, config()));
    table.send(chair, SUB_S_SYSTEM_TEXT,
               bytesOf(CMD_S_SystemText{
                   .type = 1, .text = std::string("欢迎来到") + std::string(m_game.title) + "，捕获霸王鲸一网打尽！"}));
    // The fish already swimming were never sent to the newcomer: a few come at once.
    if (!m_sceneChanging)
        for (int i = 0; i < 3; ++i)
            wave(table);
}

void TraceFishTable::onLeave(TableContext& table, ChairId chair) {
    if (chair >= kChairCount) return;
    // The fish score goes back with the player: what the room holds is coins and fish score together.
    m_ledger.close(table, chair);
    resetSeat(chair);
    // The robots' bullets were the leaver's client's to report when it was their handler: nobody reports them now.
    if (handler(table) == kNoChair)
        for (Seat& robot : m_seats)
            robot.robotBullets.clear();
}

void TraceFishTable::resetSeat(ChairId chair) {
    // The turns go on counting, so that a timer of the last player never takes the next one's for its own.
    Seat& seat = m_seats[chair];
    const std::uint64_t ion = seat.ionTurn + 1, robot = seat.robotTurn + 1;
    seat = Seat{};
    seat.ionTurn = ion;
    seat.robotTurn = robot;
}

// ----- The sea.

void TraceFishTable::startSea(TableContext& table) {
    m_running = true;
    table.after(kFishSeconds, [this, &table] { spawn(table); });
    const std::uint64_t turn = ++m_sceneTurn;
    table.after(kSceneSeconds, [this, &table, turn] {
        if (turn == m_sceneTurn) endScene(table);
    });
}

std::int32_t TraceFishTable::newFish(std::int32_t serverKind) {
    const std::int32_t id = m_nextFish++;
    m_fish[id] = Fish{.kind = serverKind, .multiple = fishMultiple(serverKind)};
    // The table keeps the newest fish only; the sea has long swept away the oldest.
    while (m_fish.size() > 2000) {
        forgetFish(m_fish.begin()->first);
        m_fish.erase(m_fish.begin());
    }
    return id;
}

void TraceFishTable::forgetFish(std::int32_t fishID) {
    m_raised.erase(fishID);
    for (Seat& seat : m_seats)
        if (seat.lockedFish == fishID) seat.lockedFish = 0;
}

void TraceFishTable::spawn(TableContext& table) {
    table.after(kFishSeconds, [this, &table] { spawn(table); });
    if (!m_sceneChanging && handler(table) != kNoChair) wave(table);
}

CMD_S_FishTrace TraceFishTable::traceFor(TableContext& table, std::int32_t kind) {
    auto& random = table.random();
    const auto uniform = [&random](float low, float high) {
        return low + (high - low) * float(random() % 10001) / 10000.0f;
    };
    CMD_S_FishTrace trace{.count = 2 + std::int32_t(random() % 4), .kind = kind, .fishID = newFish(kind)};
    trace.curve = random() % 3 == 0 ? 0.0f : 1.0f;
    // From beyond one edge to beyond the opposite one, through the sea; the points between are inside it.
    const bool across = random() % 3 != 0;
    const bool flip = random() % 2 == 0;
    const float margin = 200;
    std::array<float, 2> from{}, to{};
    if (across) {
        from = {-margin, uniform(100, 668)};
        to = {kDesignWidth + margin, uniform(100, 668)};
    } else {
        from = {uniform(200, 1166), -margin};
        to = {uniform(200, 1166), kDesignHeight + margin};
    }
    if (flip) std::swap(from, to);
    const auto n = static_cast<std::size_t>(trace.count);
    for (std::size_t i = 0; i < n; ++i) {
        float x = 0, y = 0;
        if (i == 0) {
            x = from[0], y = from[1];
        } else if (i + 1 == n) {
            x = to[0], y = to[1];
        } else {
            const float t = float(i) / float(n - 1);
            x = std::clamp(from[0] + (to[0] - from[0]) * t + uniform(-250, 250), 80.0f, kDesignWidth - 80);
            y = std::clamp(from[1] + (to[1] - from[1]) * t + uniform(-200, 200), 80.0f, kDesignHeight - 80);
        }
        trace.points[2 * i] = x;
        trace.points[2 * i + 1] = y;
    }
    return trace;
}

void TraceFishTable::wave(TableContext& table) {
    auto& random = table.random();
    std::vector<std::uint8_t> message;
    const int count = 2 + int(random() % 3);
    for (int i = 0; i < count; ++i) {
        // Small fish come most often; now and then a big one, a group, a sweep or a king.
        const std::uint64_t roll = random() % 20;
        std::int32_t kind = std::int32_t(random() % 15);
        if (roll == 0) kind = 15 + std::int32_t(random() % 9);
        if (roll == 1) kind = 24 + std::int32_t(random() % 6);
        if (roll == 2) kind = 30 + std::int32_t(random() % 10);
        append(message, bytesOf(traceFor(table, kind)));
    }
    table.broadcast(SUB_S_FISH_TRACE, message);
}

void TraceFishTable::endScene(TableContext& table) {
    // The fish hurry out first; the formation follows with its wave.
    m_sceneChanging = true;
    table.broadcast(SUB_S_SCENE_END);
    table.after(kSceneEndSeconds, [this, &table] { changeScene(table); });
}

void TraceFishTable::changeScene(TableContext& table) {
    m_scene = (m_scene + 1) % std::int32_t(kFormationCount);
    for (const auto& [id, fish] : m_fish)
        forgetFish(id);
    m_fish.clear();
    m_sweeps.clear();
    CMD_S_SwitchScene change{.scene = m_scene, .count = kFormationMembers[std::size_t(m_scene)]};
    auto& random = table.random();
    for (std::int32_t i = 0; i < change.count; ++i) {
        // The second formation's last fourteen are its big fish; elsewhere a big one now and then among the small.
        const bool big = (m_scene == 1 && i >= 200) || (m_scene != 1 && i % 30 == 29);
        const std::int32_t kind = big ? 15 + std::int32_t(random() % 5) : std::int32_t(i % 10);
        change.kinds[std::size_t(i)] = kind;
        change.fishIDs[std::size_t(i)] = newFish(kind);
    }
    table.broadcast(SUB_S_SWITCH_SCENE, bytesOf(change));
    const std::uint64_t turn = ++m_sceneTurn;
    table.after(kWaveSeconds, [this] { m_sceneChanging = false; });
    table.after(kSceneSeconds, [this, &table, turn] {
        if (turn == m_sceneTurn) endScene(table);
    });
}

// ----- Shots, hits and catches.

bool TraceFishTable::fire(TableContext& table, ChairId chair, std::int32_t bulletKind, float angle,
                          std::int32_t multiple, std::int32_t lockFishID, std::int32_t bulletID) {
    Seat& seat = m_seats[chair];
    const bool robot = table.isRobot(chair);
    const std::size_t inFlight = robot ? seat.robotBullets.size() : seat.bullets.size();
    if (seat.fishScore < multiple || inFlight >= kMaxBulletsInFlight) return false;
    seat.fishScore -= multiple;
    m_ledger.add(table, chair, -multiple);
    ChairId handledBy = kNoHandler;
    if (robot) {
        handledBy = handler(table);
        seat.robotBullets[bulletID] = multiple;
        const std::uint64_t turn = seat.robotTurn;
        // Unreported, it counts as landed.
        table.after(kRobotBulletSeconds, [this, chair, bulletID, turn] {
            if (m_seats[chair].robotTurn == turn) m_seats[chair].robotBullets.erase(bulletID);
        });
    } else {
        seat.bullets.insert(multiple);
    }
    table.broadcast(SUB_S_USER_FIRE, bytesOf(CMD_S_UserFire{.bulletKind = bulletKind,
                                                            .bulletID = bulletID,
                                                            .chair = chair,
                                                            .handler = handledBy,
                                                            .angle = angle,
                                                            .multiple = multiple,
                                                            .lockFishID = lockFishID,
                                                            .coins = seat.coins,
                                                            .fishScore = seat.fishScore}));
    return true;
}

void TraceFishTable::onFire(TableContext& table, ChairId chair, const CMD_C_TraceFire& shot) {
    // A shot that cannot fly, or at a multiple the table does not offer, is not taken.
    if (!isBulletKind(shot.bulletKind) || !std::isfinite(shot.angle) || shot.multiple < kMinMultiple ||
        shot.multiple > kMaxMultiple)
        return;
    const std::int32_t lock = m_fish.contains(shot.lockFishID) ? shot.lockFishID : 0;
    m_seats[chair].lockedFish = lock;
    fire(table, chair, shot.bulletKind, shot.angle, shot.multiple, lock, m_nextBullet++);
}

void TraceFishTable::onHit(TableContext& table, ChairId sender, const CMD_C_TraceHit& hit) {
    if (!seated(table, hit.chair)) return;
    Seat& seat = m_seats[hit.chair];
    std::int32_t shot = 0;
    if (table.isRobot(hit.chair)) {
        // Any person may report a robot's bullet; it pays once, however often it is reported.
        const auto bullet = seat.robotBullets.find(hit.bulletID);
        if (bullet == seat.robotBullets.end()) return;
        shot = bullet->second;
        seat.robotBullets.erase(bullet);
    } else {
        if (hit.chair != sender || seat.bullets.empty()) return;
        // The bullet of the multiple reported, or else the cheapest in flight: never more than was paid.
        auto bullet = seat.bullets.find(hit.multiple);
        if (bullet == seat.bullets.end()) bullet = seat.bullets.begin();
        shot = *bullet;
        seat.bullets.erase(bullet);
    }
    const auto found = m_fish.find(hit.fishID);
    if (found == m_fish.end() || m_sweeps.contains(hit.fishID)) return;
    auto& random = table.random();
    std::int32_t worth = found->second.multiple;
    if (found->second.kind == kRaisedKind) {
        const auto raised = m_raised.find(hit.fishID);
        if (raised != m_raised.end()) worth = raised->second;
    }
    // A fish worth m times the shot is caught once in m hits.
    if (random() % std::uint64_t(std::max(worth, 1)) == 0) {
        capture(table, hit.chair, hit.fishID, shot);
        return;
    }
    if (found->second.kind == kRaisedKind) {
        worth = std::min(worth + kRaisedStep, kRaisedLimit);
        m_raised[hit.fishID] = worth;
        table.broadcast(SUB_S_HIT_FISH_LK,
                        bytesOf(CMD_S_HitFishLK{.chair = hit.chair, .fishID = hit.fishID, .multiplier = worth}));
    }
}

void TraceFishTable::capture(TableContext& table, ChairId chair, std::int32_t fishID, std::int32_t shot) {
    const auto found = m_fish.find(fishID);
    if (found == m_fish.end()) return;
    const Fish fish = found->second;
    if (isSweepKind(fish.kind)) {
        // The catcher's client names what the sweep takes with it; the sweep fish stays until then.
        m_sweeps[fishID] = Sweep{.chair = chair, .shot = shot};
        table.broadcast(SUB_S_CATCH_SWEEP_FISH, encodeCatchSweep(m_game.game, chair, fishID));
        table.after(kSweepSeconds, [this, &table, fishID] { settleSweep(table, fishID, {}); });
        return;
    }
    Seat& seat = m_seats[chair];
    std::int32_t worth = fish.multiple;
    if (const auto raised = m_raised.find(fishID); raised != m_raised.end()) worth = raised->second;
    forgetFish(fishID);
    m_fish.erase(found);
    if (!seat.ion && worth >= kIonMultiple && table.random()() % 3 == 0) startIon(table, chair);
    const Score score = Score(worth) * shot * (seat.ion ? 2 : 1);
    seat.fishScore += score;
    m_ledger.add(table, chair, score);
    table.broadcast(
        SUB_S_CATCH_FISH,
        bytesOf(CMD_S_CatchFish{.chair = chair, .fishID = fishID, .kind = fish.kind, .ion = seat.ion, .score = score}));
}

void TraceFishTable::settleSweep(TableContext& table, std::int32_t sweepID, std::span<const std::int32_t> caught) {
    const auto sweep = m_sweeps.find(sweepID);
    if (sweep == m_sweeps.end()) return;
    const Sweep taken = sweep->second;
    m_sweeps.erase(sweep);
    const auto sweepFish = m_fish.find(sweepID);
    if (sweepFish == m_fish.end()) return;
    Score worth = sweepFish->second.multiple;
    forgetFish(sweepID);
    m_fish.erase(sweepFish);
    CMD_S_CatchSweepFishResult result{.chair = taken.chair, .fishID = sweepID};
    std::size_t count = 0;
    for (const std::int32_t id : caught) {
        if (count == kListCapacity) break;
        // Each fish once, and only those the table knows: not the sweep itself, nor another sweep waiting.
        const auto fish = m_fish.find(id);
        if (fish == m_fish.end() || m_sweeps.contains(id)) continue;
        worth += fish->second.multiple;
        forgetFish(id);
        m_fish.erase(fish);
        result.caught[count++] = id;
    }
    result.count = std::int32_t(count);
    Seat& seat = m_seats[taken.chair];
    result.score = worth * taken.shot;
    if (!seat.seated) return;
    seat.fishScore += result.score;
    m_ledger.add(table, taken.chair, result.score);
    table.broadcast(SUB_S_CATCH_SWEEP_FISH_RESULT, bytesOf(result));
}

void TraceFishTable::onSweepList(TableContext& table, ChairId sender, const CMD_C_SweepCatchList& list) {
    const auto sweep = m_sweeps.find(list.fishID);
    if (list.chair != sender || sweep == m_sweeps.end() || sweep->second.chair != sender) return;
    const auto count = static_cast<std::size_t>(sweepCount(list.count));
    settleSweep(table, list.fishID, std::span(list.caught).first(count));
}

void TraceFishTable::startIon(TableContext& table, ChairId chair) {
    Seat& seat = m_seats[chair];
    seat.ion = true;
    const std::uint64_t turn = ++seat.ionTurn;
    table.after(kIonSeconds, [this, &table, chair, turn] {
        Seat& seat = m_seats[chair];
        if (seat.ionTurn != turn || !seat.ion) return;
        seat.ion = false;
        table.broadcast(SUB_S_BULLET_ION_TIMEOUT, bytesOf(CMD_S_Chair{.chair = chair}));
    });
}

void TraceFishTable::exchange(TableContext& table, ChairId chair, bool increase, bool all) {
    Seat& seat = m_seats[chair];
    Score amount = 0;
    if (increase)
        amount = all ? seat.coins : std::min<Score>(kExchangeStep, seat.coins);
    else
        amount = -seat.fishScore;
    if (amount == 0) return;
    seat.coins -= amount;
    seat.fishScore += amount;
    table.broadcast(SUB_S_EXCHANGE_FISHSCORE, bytesOf(CMD_S_ExchangeFishScore{.chair = chair, .amount = amount}));
}

void TraceFishTable::onLockChoice(TableContext& table, ChairId sender, const CMD_C_RobotLockChoice& choice) {
    // Only the robots' handler picks their targets, and only fish the table knows.
    if (sender != handler(table) || !seated(table, choice.chair) || !table.isRobot(choice.chair)) return;
    m_seats[choice.chair].lockedFish = choice.hasTarget && m_fish.contains(choice.fishID) ? choice.fishID : 0;
}

// ----- Robots.

void TraceFishTable::robotTurn(TableContext& table, ChairId chair, std::uint64_t turn) {
    Seat& seat = m_seats[chair];
    if (!seat.seated || seat.robotTurn != turn || !table.isRobot(chair)) return;
    auto& random = table.random();
    table.after(0.6 + double(random() % 80) / 100, [this, &table, chair, turn] { robotTurn(table, chair, turn); });
    if (m_sceneChanging || handler(table) == kNoChair) return;
    if (seat.fishScore < seat.multiple) {
        if (seat.coins < kExchangeStep) seat.coins += 100000; // robots never run dry
        exchange(table, chair, true, false);
        return;
    }
    if (random() % 40 == 0) seat.multiple = std::clamp<std::int32_t>(seat.multiple * 10, kMinMultiple, 100);
    if (seat.multiple >= 100 && random() % 10 == 0) seat.multiple = kMinMultiple;
    // Aimed at a point of the sea, in the screen's frame: 0 is up, a quarter turn is right.
    const float x = 300 + float(random() % 767), y = 200 + float(random() % 369);
    const float angle = std::atan2(x - kGuns[chair][0], y - kGuns[chair][1]);
    if (seat.lockedFish != 0 && !m_fish.contains(seat.lockedFish)) seat.lockedFish = 0;
    // Now and then the robot asks its handler for a fish to lock on.
    const std::int32_t lock = seat.lockedFish == 0 && random() % 12 == 0 ? kAskForLock : seat.lockedFish;
    const std::int32_t kind = styledBulletKind(seat.ion ? 4 : 0, seat.multiple);
    fire(table, chair, kind, angle, seat.multiple, lock, m_nextBullet++);
}

// ----- Messages.

bool TraceFishTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                               std::span<const std::uint8_t> payload) {
    if (!seated(table, chair)) return true;
    switch (sub) {
    case SUB_C_SCORE_EXCHANGE: {
        const auto request = decodeRecord<CMD_C_ScoreExchange>(payload);
        if (!request) return false;
        exchange(table, chair, request->increase, request->all);
        return true;
    }
    case SUB_C_USER_FIRE: {
        const auto shot = decodeRecord<CMD_C_TraceFire>(payload);
        if (!shot) return false;
        onFire(table, chair, *shot);
        return true;
    }
    case SUB_C_CATCH_FISH: {
        const auto hit = decodeRecord<CMD_C_TraceHit>(payload);
        if (!hit) return false;
        onHit(table, chair, *hit);
        return true;
    }
    case SUB_C_CATCH_SWEEP_FISH: {
        const auto list = decodeRecord<CMD_C_SweepCatchList>(payload);
        if (!list) return false;
        onSweepList(table, chair, *list);
        return true;
    }
    case SUB_C_ROBOT_LOCK: {
        const auto choice = decodeRecord<CMD_C_RobotLockChoice>(payload);
        if (!choice) return false;
        onLockChoice(table, chair, *choice);
        return true;
    }
    default: return true;
    }
}

} // namespace standin::tracefish
