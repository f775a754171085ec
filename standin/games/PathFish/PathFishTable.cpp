/*
 * Runs a shared sea of fish for three games that differ in message layout and extras. Timers feed
 * waves and formations into m_fish; shots take fish score from a seat, clients report the hits,
 * and the table itself draws whether a hit catches and pays through capture. Robots have no
 * client, so the first seated real player is asked to report for them. Shots and catches change
 * the seat's fish score and m_ledger by the same amount, and the two must move together. Laser,
 * ion, robot and scene timers carry a turn number, so that a stale one does nothing.
 */
#include "standin/games/PathFish/PathFishTable.h"

#include "standin/room/TableGames.h"

#include <algorithm>
#include <cstdio>

namespace standin::pathfish {

using namespace ::pathfish;

namespace {

template <class R> std::vector<std::uint8_t> bytes(const R& record) {
    return bytesOf(record);
}

/// The next cannon multiple: ones to 10, tens to 100, hundreds to 1,000; stepping past the end wraps.
std::int32_t stepMultiple(std::int32_t m, bool up) {
    // The limits differ by one between the directions so that the steps mirror each other: 9 goes
    // up to 10 and 10 to 20, while 20 goes down to 10 and 10 to 9.
    if (up) {
        if (m >= PathFishTable::kMaxMultiple) return PathFishTable::kMinMultiple;
        m += m <= 9 ? 1 : m <= 99 ? 10 : m <= 999 ? 100 : 1000;
    } else {
        if (m <= PathFishTable::kMinMultiple) return PathFishTable::kMaxMultiple;
        m -= m <= 10 ? 1 : m <= 100 ? 10 : m <= 1000 ? 100 : 1000;
    }
    // Only a cannon already standing at an end wraps; a step that would overshoot stops at the
    // limit.
    return std::clamp(m, PathFishTable::kMinMultiple, PathFishTable::kMaxMultiple);
}

/// The bomb game's server kind whose catch takes every fish on the screen.
constexpr std::int32_t kBombServerKind = 24;

} // namespace

void PathFishTable::add() {
    for (const GameTable* game : {&kVeveredi, &kDerovezo, &kDuzoredi}) {
        const auto kind = static_cast<std::uint16_t>(game->kind);
        // A kind that is already registered keeps its entry, so calling add again changes nothing
        // for it. The factory holds a pointer to the game, which must therefore live as long as
        // the registration.
        if (TableGames::shared().has(kind)) continue;
        RoomServer::Options options;
        options.chairCount = kChairCount;
        options.robotTables = 2;
        TableGames::shared().add(kind, {options, [game] { return std::make_unique<PathFishTable>(*game); }});
    }
}

std::int32_t PathFishTable::fishMultiple(std::int32_t serverKind) {
    // What the games' rate help shows, kind by kind: from 2 in steps of 3 for the twenty small kinds, then from 100 in
    // steps of 50.
    static constexpr std::array<std::int32_t, 32> kMultiples{2,   5,   8,   11,  14,  17,  20,  23,  26,  29,  32,
                                                             35,  38,  41,  44,  47,  50,  53,  56,  59,  100, 150,
                                                             200, 250, 300, 350, 400, 450, 500, 550, 600, 650};
    // Kinds out of range take the nearest end: 20 gives 100, 31 gives 650, and 40 gives 650 as
    // well.
    return kMultiples[std::size_t(std::clamp(serverKind, 0, 31))];
}

std::vector<std::uint8_t> PathFishTable::scene(ChairId) const {
    GameScene scene{.bulletSpeed = kBulletSpeed, .maxMultiple = kMaxMultiple, .minMultiple = kMinMultiple};
    for (ChairId chair = 0; chair < kChairCount; ++chair) {
        scene.cannonMultiple[chair] = m_seats[chair].seated ? m_seats[chair].multiple : kMinMultiple;
        scene.fishScore[chair] = m_seats[chair].fishScore;
    }
    return encodeGameScene(m_game.layout, scene);
}

// The lowest seated chair with a real player is the reporter for the robots. It is worked out
// afresh on each call, so the role passes on when that player leaves; with robots alone the answer
// is kNoChair.
ChairId PathFishTable::delegate(const TableContext& table) const {
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        if (m_seats[chair].seated && table.occupied(chair) && !table.isRobot(chair)) return chair;
    return kNoChair;
}

bool PathFishTable::speaksFor(const TableContext& table, ChairId sender, std::uint32_t chair) const {
    // The number can come straight from a message, so the range is tested before the narrowing
    // cast. An owner of -1 arrives as 4,294,967,295 and is turned down here.
    if (chair >= kChairCount) return false;
    return chair == sender || table.isRobot(static_cast<ChairId>(chair));
}

void PathFishTable::onJoin(TableContext& table, ChairId chair) {
    if (chair >= kChairCount) return;
    Seat& seat = m_seats[chair];
    // The reset wipes the whole seat, so it has to come before seated and coins are set.
    resetSeat(chair);
    seat.seated = true;
    m_ledger.open(chair);
    seat.coins = table.score(chair);
    if (table.isRobot(chair)) {
        const std::uint64_t turn = ++seat.robotTurn;
        table.after(1, [this, &table, chair, turn] { robotTurn(table, chair, turn); });
    } else {
        // Robot bullets that flew before this player came will never be reported: their guns are free again.
        freeRobotGuns(table);
        if (m_game.subs.systemText)
            table.send(chair, m_game.subs.systemText,
                       bytes(CMD_S_SystemText{.text = std::string("欢迎来到") + std::string(m_game.title) +
                                                      "，炸弹鱼一炸满屏！"}));
    }
    // The sea starts once, with the first to join. Starting it again would add a second spawn
    // chain, as spawn re-arms itself without checking a turn.
    if (!m_running) startSea(table);
    // The fish that swam before a player came were never sent to them: a newcomer finds a sea already filling.
    if (!table.isRobot(chair) && !m_formationTurning)
        for (int i = 0; i < kJoinWaves; ++i)
            wave(table);
}

void PathFishTable::onLeave(TableContext& table, ChairId chair) {
    if (chair >= kChairCount) return;
    // The fish score goes back with the player: what the room holds is coins and fish score together.
    m_ledger.close(table, chair);
    // The robots' bullets in flight were the leaver's client's to report when it was the reporter (the first seated
    // player; the room may have emptied the chair already): nobody reports them now, and the guns would stay blocked.
    if (m_seats[chair].seated && delegate(table) >= chair) freeRobotGuns(table);
    // Comes last, as the test above still reads seated. If chair 2 was the reporter, delegate gave
    // 2 or a later chair there; had it given 0, chair 0 would still be reporting and the robots'
    // bullets would stay counted.
    resetSeat(chair);
}

void PathFishTable::freeRobotGuns(TableContext& table) {
    for (ChairId other = 0; other < kChairCount; ++other)
        if (table.isRobot(other)) m_seats[other].bulletsInFlight = 0;
}

void PathFishTable::resetSeat(ChairId chair) {
    // The turns go on counting, so that a timer of the last player never takes the next one's for its own.
    Seat& seat = m_seats[chair];
    const Seat turns = seat;
    seat = Seat{};
    // Raising the numbers makes pending timers stale at once: a laser timer started with turn 4
    // finds 5 and gives up.
    seat.laserTurn = turns.laserTurn + 1;
    seat.ionTurn = turns.ionTurn + 1;
    seat.robotTurn = turns.robotTurn + 1;
}

void PathFishTable::startSea(TableContext& table) {
    m_running = true;
    table.after(kFishSeconds, [this, &table] { spawn(table); });
    const std::uint64_t turn = ++m_sceneTurn;
    table.after(kSceneSeconds, [this, &table, turn] {
        if (turn == m_sceneTurn) changeScene(table);
    });
}

std::int32_t PathFishTable::newFish(TableContext& table, std::int32_t serverKind) {
    const std::int32_t id = m_nextFish++;
    const bool bomb = m_game.bombs && serverKind == kBombServerKind;
    // IDs only grow, which is what makes the first entry of m_fish the oldest one when the loop
    // below trims the sea to 2,000. That relies on m_fish being ordered by ID.
    m_fish[id] = Fish{.kind = serverKind, .multiple = bomb ? kBombMultiple : fishMultiple(serverKind)};
    // The table keeps the newest fish only; the sea has long swept away the oldest.
    while (m_fish.size() > 2000)
        m_fish.erase(m_fish.begin());
    (void)table;
    return id;
}

void PathFishTable::spawn(TableContext& table) {
    // Re-armed before the check, so that the beat goes on through a formation and ordinary waves
    // resume by themselves once it is over.
    table.after(kFishSeconds, [this, &table] { spawn(table); });
    if (!m_formationTurning) wave(table);
}

void PathFishTable::wave(TableContext& table) {
    auto& random = table.random();
    const std::int32_t kinds = m_game.layout == Layout::Short ? 27 : m_game.layout == Layout::Bomb ? 31 : 32;
    std::vector<FishRecord> records;
    // A wave has 2 to 4 fish. On average four draws in five take kinds 0 to 9 and the fifth takes
    // any of the layout's kinds, so with 32 kinds about 86 fish in 100 are small.
    const int count = 2 + int(random() % 3);
    for (int i = 0; i < count; ++i) {
        // Small fish come most often, the big ones now and then.
        std::int32_t kind =
            random() % 5 == 0 ? std::int32_t(random() % std::uint64_t(kinds)) : std::int32_t(random() % 10);
        // The first fish of every kBombEvery-th wave is forced to be the bomb, so that one turns
        // up even if the draws never pick it.
        if (i == 0 && m_game.bombs && m_waves % kBombEvery == kBombEvery - 1) kind = kBombServerKind;
        FishRecord record{.placement = 9};
        record.pack.kind = kind;
        record.pack.fishID = newFish(table, kind);
        record.pack.path = std::int32_t(random() % 45);
        record.pack.secondKind = std::int32_t(random() % 10);
        record.pack.thirdKind = std::int32_t(random() % 10);
        const bool delayed = random() % 3 == 0;
        record.pack.code = delayed ? 20 + std::int32_t(random() % 100) : 0;
        if (m_game.layout == Layout::Short && record.pack.code >= 1 && record.pack.code <= 16) record.pack.code = 0;
        records.push_back(record);
    }
    ++m_waves;
    table.broadcast(m_game.subs.fishCreate, encodeFishRecords(m_game.layout, records));
}

void PathFishTable::changeScene(TableContext& table) {
    ++m_scene;
    // From here on, hits on fish of the old scene find nothing and only free the bullet, and a
    // bomb fish whose bomb is still open is no longer paid.
    m_fish.clear();
    if (m_game.layout == Layout::Short)
        table.broadcast(m_game.subs.changeScene, bytes(CMD_S_ChangeSceneShort{.scene = std::int8_t(m_scene % 3)}));
    else
        table.broadcast(m_game.subs.changeScene, bytes(CMD_S_ChangeSceneWide{.scene = m_scene}));
    // Raised here and not in formation, so that no wave slips in during the delay between the
    // cleared sea and the new fish.
    m_formationTurning = true;
    const std::uint64_t turn = ++m_sceneTurn;
    table.after(kFormationDelay, [this, &table] { formation(table); });
    table.after(kSceneSeconds, [this, &table, turn] {
        if (turn == m_sceneTurn) changeScene(table);
    });
}

void PathFishTable::formation(TableContext& table) {
    auto& random = table.random();
    // The three games open with different formations, then take turns through all three.
    const std::int32_t first = m_game.layout == Layout::Wide ? 0 : m_game.layout == Layout::Short ? 1 : 2;
    // m_scene has been raised already, hence the - 1. The Short game, with first at 1, goes
    // through formations 1, 2 and 0 and then starts over.
    const std::int32_t which = std::int32_t((m_scene - 1 + std::uint32_t(first)) % 3);
    const std::int32_t members = which == 0 ? 40 : which == 1 ? 191 : 402;
    constexpr std::int32_t kTurnSeconds = 20;
    std::vector<FishRecord> records;
    for (std::int32_t slot = 0; slot < members; ++slot) {
        FishRecord record{.placement = which};
        // Slots 190, 400 and 401 are the special members, with a kind from 12 to 17; the others
        // run through kinds 0 to 7 in turn. The formation of 40 is too short to have one.
        record.pack.kind = slot >= 400 || slot == 190 ? 12 + std::int32_t(random() % 6) : std::int32_t(slot % 8);
        record.pack.fishID = newFish(table, record.pack.kind);
        record.pack.code = slot;
        records.push_back(record);
    }
    if (which == 2) {
        records.back().formationTime = kTurnSeconds;
        // 402 records do not fit one message: two halves, the time on the last record of the second.
        const std::size_t half = records.size() / 2;
        table.broadcast(m_game.subs.fishCreate, encodeFishRecords(m_game.layout, std::span(records).first(half)));
        table.broadcast(m_game.subs.fishCreate, encodeFishRecords(m_game.layout, std::span(records).subspan(half)));
        // Waves are held back until this largest formation has had its 20 seconds and one more.
        // The other two lower the flag at once, so the next wave mixes with them.
        table.after(kTurnSeconds + 1, [this] { m_formationTurning = false; });
    } else {
        table.broadcast(m_game.subs.fishCreate, encodeFishRecords(m_game.layout, records));
        m_formationTurning = false;
    }
}

bool PathFishTable::onShoot(TableContext& table, ChairId chair, float angle, std::int32_t bulletID, bool locked) {
    Seat& seat = m_seats[chair];
    // A refused shot costs nothing and is not announced. With a multiple of 10 and a fish score of
    // 25, two shots pass and the third fails, as only 5 is left.
    if (!seat.seated || seat.laser || seat.fishScore < seat.multiple || seat.multiple <= 0 ||
        seat.bulletsInFlight >= kMaxBulletsInFlight)
        return false;
    seat.fishScore -= seat.multiple;
    m_ledger.add(table, chair, -seat.multiple);
    ++seat.bulletsInFlight;
    const ChairId reporter = delegate(table);
    for (ChairId to = 0; to < kChairCount; ++to) {
        if (!table.occupied(to) || table.isRobot(to)) continue;
        // The flag is set in one copy only, the reporter's, so that a single client is told to
        // answer for a robot's bullet.
        const bool robot = table.isRobot(chair) && to == reporter;
        const auto score = static_cast<std::int32_t>(std::min<Score>(seat.fishScore, INT32_MAX));
        if (m_game.layout == Layout::Short)
            table.send(to, m_game.subs.userShoot,
                       bytes(CMD_S_UserShootShort{.chair = chair,
                                                  .angle = angle,
                                                  .robot = robot,
                                                  .fishScore = score,
                                                  .bulletID = bulletID,
                                                  .locked = locked}));
        else
            table.send(to, m_game.subs.userShoot,
                       bytes(CMD_S_UserShootWide{.chair = chair,
                                                 .angle = angle,
                                                 .robot = robot,
                                                 .fishScore = score,
                                                 .bulletID = bulletID,
                                                 .locked = locked}));
    }
    return true;
}

bool PathFishTable::onHit(TableContext& table, ChairId sender, ChairId owner, std::int32_t fishID, bool) {
    Seat& seat = m_seats[owner];
    // Without an open bullet the report is dropped, so a seat never gets more hits than it fired
    // shots, and the count cannot fall below zero.
    if (!seat.seated || seat.bulletsInFlight == 0) return true;
    // The bullet is used up even if its fish has just gone; otherwise the seat would in time run
    // into kMaxBulletsInFlight and stop shooting.
    --seat.bulletsInFlight;
    const auto found = m_fish.find(fishID);
    if (found == m_fish.end()) return true;
    (void)sender;
    // A fish worth m times the shot is caught once in m hits.
    if (table.random()() % std::uint64_t(found->second.multiple) != 0) return true;
    // Cost and pay balance on average: a fish of 20 shot at multiple 10 takes about 20 hits, which
    // cost 200, and then pays 200. The doubling by the ion comes on top.
    capture(table, owner, fishID, found->second.multiple);
    return true;
}

// Pays one fish to a seat and removes it. A bomb fish caught by a shot or a laser is not paid yet:
// it opens a bomb, the fish that the client names come back here with byBomb set, and endBomb
// finally brings the bomb fish itself.
void PathFishTable::capture(TableContext& table, ChairId chair, std::int32_t fishID, std::int32_t fishMultiple,
                            bool byBomb) {
    Seat& seat = m_seats[chair];
    const auto found = m_fish.find(fishID);
    if (found == m_fish.end()) return;
    const std::int32_t kind = found->second.kind;
    if (m_game.bombs && kind == kBombServerKind && !byBomb) {
        // The bomb fish stays in m_fish while its bomb is open, so it can be hit again; a second
        // catch must not start another bomb.
        if (m_bombs.contains(fishID)) return;
        // The reporter's client names the fish that the bomb takes and then its end; the bomb fish goes last, so that
        // the client still has it to measure from.
        const ChairId reporter = table.isRobot(chair) ? delegate(table) : chair;
        if (reporter != kNoChair) {
            m_bombs[fishID] = chair;
            table.send(reporter, m_game.subs.hitBomb,
                       bytes(CMD_S_HitBomb{.chair = chair, .bombID = fishID, .bombType = kBombTypeKinds}));
            // The timer closes the bomb if the client never sends its end.
            table.after(kBombSeconds, [this, &table, fishID] { endBomb(table, fishID); });
            return;
        }
    }
    m_fish.erase(found);
    auto& random = table.random();
    // The draw comes before the score, so the catch that starts the ion is itself doubled: with
    // the ion on, a fish of 100 at multiple 10 pays 2,000 instead of 1,000.
    if (!seat.ion && !byBomb && fishMultiple >= kIonMultiple && random() % 3 == 0) startIon(table, chair);
    const Score score = Score(fishMultiple) * seat.multiple * (seat.ion ? 2 : 1);
    seat.fishScore += score;
    m_ledger.add(table, chair, score);
    const auto newScore = static_cast<std::int32_t>(std::min<Score>(seat.fishScore, INT32_MAX));
    if (m_game.layout == Layout::Short)
        table.broadcast(m_game.subs.captureFish, bytes(CMD_S_CaptureFishShort{.chair = chair,
                                                                              .fishID = fishID,
                                                                              .multiple = std::int16_t(fishMultiple),
                                                                              .score = std::int32_t(score),
                                                                              .ion = seat.ion,
                                                                              .fishScore = newScore}));
    else
        table.broadcast(m_game.subs.captureFish, bytes(CMD_S_CaptureFishWide{.chair = chair,
                                                                             .fishID = fishID,
                                                                             .multiple = fishMultiple,
                                                                             .score = std::int32_t(score),
                                                                             .ion = seat.ion,
                                                                             .fishScore = newScore}));
    const std::int32_t laserMultiple = table.isRobot(chair) ? kRobotLaserMultiple : kLaserMultiple;
    if (m_game.lasers && !byBomb && fishMultiple >= laserMultiple && !seat.laser) startLaser(table, chair);
}

void PathFishTable::endBomb(TableContext& table, std::int32_t bombID) {
    const auto bomb = m_bombs.find(bombID);
    // Both the client's end message and the timer lead here. The first to come removes the entry,
    // and the second finds none and stops, so the bomb fish is paid once.
    if (bomb == m_bombs.end()) return;
    const ChairId chair = bomb->second;
    m_bombs.erase(bomb);
    const auto found = m_fish.find(bombID);
    if (found != m_fish.end() && m_seats[chair].seated) capture(table, chair, bombID, found->second.multiple, true);
}

void PathFishTable::startIon(TableContext& table, ChairId chair) {
    Seat& seat = m_seats[chair];
    seat.ion = true;
    const std::uint64_t turn = ++seat.ionTurn;
    table.after(kIonSeconds, [this, &table, chair, turn] {
        Seat& seat = m_seats[chair];
        // A changed number means that the chair was reset or a newer ion has begun, so this timer
        // must leave the seat alone.
        if (seat.ionTurn != turn || !seat.ion) return;
        seat.ion = false;
        // A catch of nothing, without the ion flag, puts the cannon back.
        const auto score = static_cast<std::int32_t>(std::min<Score>(seat.fishScore, INT32_MAX));
        if (m_game.layout == Layout::Short)
            table.broadcast(m_game.subs.captureFish, bytes(CMD_S_CaptureFishShort{.chair = chair, .fishScore = score}));
        else
            table.broadcast(m_game.subs.captureFish, bytes(CMD_S_CaptureFishWide{.chair = chair, .fishScore = score}));
    });
}

void PathFishTable::startLaser(TableContext& table, ChairId chair) {
    Seat& seat = m_seats[chair];
    seat.laser = true;
    const std::uint64_t turn = ++seat.laserTurn;
    if (m_game.layout == Layout::Bomb)
        table.broadcast(m_game.subs.setLaser, bytes(CMD_S_SetLaserBomb{.chair = chair, .angle = 0}));
    else
        table.broadcast(m_game.subs.setLaser, bytes(CMD_S_LaserAngle{.chair = chair, .angle = 0}));
    // The table ends the laser on its own timer, whatever the client says.
    table.after(kLaserSeconds, [this, &table, chair, turn] {
        if (m_seats[chair].laserTurn != turn) return;
        table.broadcast(m_game.subs.stopLaser, bytes(CMD_S_Chair{.chair = chair}));
        // The laser flag stays set for the second between stop and cancel, so hits reported late
        // still count. The number is checked again because the chair may change hands in that
        // second.
        table.after(1, [this, &table, chair, turn] {
            if (m_seats[chair].laserTurn != turn) return;
            m_seats[chair].laser = false;
            table.broadcast(m_game.subs.cancelLaser, bytes(CMD_S_Chair{.chair = chair}));
        });
    });
}

void PathFishTable::exchange(TableContext& table, ChairId chair, bool increase) {
    Seat& seat = m_seats[chair];
    if (increase) {
        // Moves at most one step and never more than the coins; going back, the whole fish score
        // moves. The sum of the two stays the same, so the ledger needs no entry.
        const Score moved = std::min(kExchangeStep, seat.coins);
        seat.coins -= moved;
        seat.fishScore += moved;
    } else {
        seat.coins += seat.fishScore;
        seat.fishScore = 0;
    }
    sendCount(table, chair);
}

// Shots and catches only add to the ledger; an exchange is the moment at which the running amounts
// are booked while the player stays.
void PathFishTable::sendCount(TableContext& table, ChairId chair) {
    // The room's gold first, so the client reads the score this count goes with.
    m_ledger.book(table, chair);
    const Seat& seat = m_seats[chair];
    table.broadcast(
        m_game.subs.bulletCount,
        bytes(CMD_S_BulletCount{.chair = chair, .hasCoins = true, .coins = seat.coins, .fishScore = seat.fishScore}));
}

void PathFishTable::robotTurn(TableContext& table, ChairId chair, std::uint64_t turn) {
    Seat& seat = m_seats[chair];
    // Returning before the timer below is set ends the chain, be it for an empty chair, a new
    // occupant or a newer turn.
    if (!seat.seated || seat.robotTurn != turn || !table.isRobot(chair)) return;
    auto& random = table.random();
    // The next turn comes in 0.8 to 1.59 seconds. It is set before the other early returns, so
    // that the robot keeps going whatever this turn does.
    table.after(0.8 + double(random() % 80) / 100, [this, &table, chair, turn] { robotTurn(table, chair, turn); });
    const ChairId reporter = delegate(table);
    // Without a real player nobody would report the bullets, so the robots only idle.
    if (reporter == kNoChair) return;
    // In the shooter's own frame, within the half turn its gun can reach.
    const float angle = 360.0f + float(int(random() % 141) - 70);
    // The angle runs from 290 to 430 degrees, 70 to each side of 360. While the laser is on, a
    // turn only swings it and fires nothing.
    if (seat.laser) {
        for (ChairId to = 0; to < kChairCount; ++to)
            if (table.occupied(to) && !table.isRobot(to))
                table.send(to, m_game.subs.setLaserRotation, bytes(CMD_S_LaserAngle{.chair = chair, .angle = angle}));
        return;
    }
    // A locked fish of 0 means no lock. A lock on a fish that has gone is dropped, so that a new
    // one can be asked for.
    if (seat.lockedFish != 0 && !m_fish.contains(seat.lockedFish)) broadcastLock(table, chair, 0);
    if (seat.lockedFish == 0 && m_game.subs.androidLock && random() % 30 == 0) {
        // The player's client picks the fish for the robot.
        table.send(reporter, m_game.subs.androidLock, bytes(CMD_S_Chair{.chair = chair}));
        return;
    }
    if (seat.fishScore < seat.multiple) {
        if (seat.coins < seat.multiple) seat.coins += 100000; // robots never run dry
        exchange(table, chair, true);
        return;
    }
    if (random() % 40 == 0) {
        seat.multiple = stepMultiple(seat.multiple, random() % 2 == 0);
        table.broadcast(m_game.subs.bonusInfo, bytes(CMD_S_BonusInfo{.chair = chair, .multiple = seat.multiple}));
        return;
    }
    onShoot(table, chair, angle, std::int32_t(m_nextFish), seat.lockedFish != 0);
}

void PathFishTable::broadcastLock(TableContext& table, ChairId chair, std::int32_t fishID) {
    m_seats[chair].lockedFish = fishID;
    if (m_game.layout == Layout::Short)
        table.broadcast(m_game.subs.lockFish, bytes(CMD_S_LockFishShort{.fishID = fishID, .chair = chair}));
    else
        table.broadcast(m_game.subs.lockFish, bytes(CMD_S_LockFishWide{.fishID = fishID, .chair = chair}));
}

// Returns false only for a payload that does not decode. Requests that are out of date, not the
// sender's to make or unknown to this game are ignored with true.
bool PathFishTable::onMessage(TableContext& table, ChairId chair, std::uint16_t sub,
                              std::span<const std::uint8_t> payload) {
    if (chair >= kChairCount || !m_seats[chair].seated) return true;
    Seat& seat = m_seats[chair];
    switch (sub) {
    case SUB_C_EXCHANGE_FISHSCORE: {
        const auto request = decodeRecord<CMD_C_FishExchange>(payload);
        if (!request) return false;
        exchange(table, chair, request->increase);
        return true;
    }
    case SUB_C_USER_FIRE: {
        const auto shot = decodeRecord<CMD_C_FishShoot>(payload);
        if (!shot) return false;
        onShoot(table, chair, shot->angle, shot->timestamp, shot->locked);
        return true;
    }
    case SUB_C_CATCH_FISH: {
        std::int32_t fishID = 0, owner = 0;
        bool robot = false;
        if (m_game.layout == Layout::Short) {
            const auto hit = decodeRecord<CMD_C_FishHitShort>(payload);
            if (!hit) return false;
            fishID = hit->fishID, owner = hit->chair, robot = hit->robot;
        } else {
            const auto hit = decodeRecord<CMD_C_FishHitWide>(payload);
            if (!hit) return false;
            fishID = hit->fishID, owner = hit->chair, robot = hit->robot;
        }
        if (!speaksFor(table, chair, std::uint32_t(owner))) return true;
        return onHit(table, chair, static_cast<ChairId>(owner), fishID, robot);
    }
    case SUB_C_CANNON_STEP: {
        const auto step = decodeRecord<CMD_C_CannonStep>(payload);
        if (!step) return false;
        seat.multiple = stepMultiple(seat.multiple, step->up);
        table.broadcast(m_game.subs.bonusInfo, bytes(CMD_S_BonusInfo{.chair = chair, .multiple = seat.multiple}));
        return true;
    }
    case SUB_C_LOCK_FISH:
    case SUB_C_UNLOCK_FISH:
    case SUB_C_ANDROID_LOCK: {
        std::int32_t fishID = 0;
        ChairId locker = chair;
        if (sub == SUB_C_LOCK_FISH) {
            const auto lock = decodeRecord<CMD_C_FishLock>(payload);
            if (!lock) return false;
            fishID = lock->fishID;
            if (!m_fish.contains(fishID)) return true;
        } else if (sub == SUB_C_UNLOCK_FISH) {
            const auto unlock = decodeRecord<CMD_C_Chair>(payload);
            if (!unlock) return false;
            if (!speaksFor(table, chair, unlock->chair)) return true;
            locker = unlock->chair;
        } else {
            const auto choice = decodeRecord<CMD_C_RobotLockChoice>(payload);
            if (!choice) return false;
            // The range test stands first, so that isRobot is not asked about a chair beyond the
            // table.
            if (choice->chair >= kChairCount || !table.isRobot(choice->chair) || !m_fish.contains(choice->fishID))
                return true;
            locker = choice->chair;
            fishID = choice->fishID;
        }
        broadcastLock(table, locker, fishID);
        return true;
    }
    default: break;
    }
    // The messages are grouped by game: those above are common to all three, the next need lasers
    // and the last need bombs.
    if (!m_game.lasers) return true;
    switch (sub) {
    // Checked for its form only, as the timer in startLaser decides when the laser ends.
    case SUB_C_LASER_CANCEL: return decodeRecord<CMD_C_Chair>(payload).has_value();
    case SUB_C_LASER_ANGLE: {
        const auto turn = decodeRecord<CMD_C_LaserAngle>(payload);
        if (!turn) return false;
        if (!seat.laser) return true;
        for (ChairId to = 0; to < kChairCount; ++to)
            if (to != chair && table.occupied(to) && !table.isRobot(to))
                table.send(to, m_game.subs.setLaserRotation,
                           bytes(CMD_S_LaserAngle{.chair = chair, .angle = turn->angle}));
        return true;
    }
    case SUB_C_LASER_HIT: {
        const auto hit = decodeRecord<CMD_C_LaserHit>(payload);
        if (!hit) return false;
        // A robot's laser is the reporting player's to speak for, as its bullets are.
        if (!speaksFor(table, chair, hit->chair) || !m_seats[hit->chair].laser) return true;
        // Laser hits skip the draw that onHit makes, so each fish still in the sea is caught at
        // once. speaksFor has bounded the chair before it was used as an index above.
        const auto found = m_fish.find(hit->fishID);
        if (found != m_fish.end()) capture(table, hit->chair, hit->fishID, found->second.multiple);
        return true;
    }
    default: break;
    }
    if (!m_game.bombs) return true;
    switch (sub) {
    case SUB_C_BOMB_HIT_FISH: {
        const auto hit = decodeRecord<CMD_C_BombHitFish>(payload);
        if (!hit) return false;
        // Only a bomb that this table caught for that chair takes fish, and never itself.
        const auto bomb = m_bombs.find(hit->bombID);
        if (bomb == m_bombs.end() || bomb->second != hit->chair || !speaksFor(table, chair, hit->chair) ||
            hit->fishID == hit->bombID)
            return true;
        const auto found = m_fish.find(hit->fishID);
        // byBomb keeps the taken fish from starting an ion or a laser, and lets another bomb fish
        // be paid like a plain one.
        if (found != m_fish.end()) capture(table, hit->chair, hit->fishID, found->second.multiple, true);
        return true;
    }
    case SUB_C_BOMB_HIT_END: {
        const auto end = decodeRecord<CMD_C_BombHitEnd>(payload);
        if (!end) return false;
        const auto bomb = m_bombs.find(end->bombID);
        if (bomb != m_bombs.end() && bomb->second == end->chair && speaksFor(table, chair, end->chair))
            endBomb(table, end->bombID);
        return true;
    }
    default: return true;
    }
}

} // namespace standin::pathfish
