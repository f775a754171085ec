// The path-table fish engine as the receiver of the framework: shots, hits, catches, locks, exchanges, and the frame
// loop that moves everything.

#include "Classes/Games/PathFish/GameClientEngine.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/TableFrame.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace pathfish {

using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::C3DGameDataHelper;
using fish::gameData;

namespace {

constexpr engine::Color kHitRed{255, 0, 0};
constexpr engine::Color kHitSoft{255, 120, 80};
constexpr int kFreezeEffect = 3;
constexpr float kShakeAmplitude = 10;

/// The own gun's angle in the server's frame, by the own view seat.
float serverAngle(std::uint16_t seat, float angle) {
    // Seats 0 to 2 turn by half a circle and stay within 0 to 360: 300 becomes 120, and 90 becomes
    // 270.
    if (seat <= 2) return angle >= 270 ? angle - 180 : angle + 180;
    if (seat == 3) return angle + 270;
    if (seat == 7) return angle + 90;
    // The result may pass 360, as an angle below 90 is lifted by a full turn: 45 becomes 405.
    return angle >= 90 ? angle : angle + 360;
}

std::int32_t nowSeconds() {
    const auto since = engine::clock().wallTime().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

} // namespace

// Cuts the position to whole units and, for own chairs 3 to 5, mirrors it through the screen
// centre. On a 1280 by 720 screen (100.7, 50.2) becomes (1180, 670). A coordinate that truncates
// to 0 leaves the whole position unmirrored.
engine::Vec2 PathFishEngine::reportedPosition(engine::Vec2 at) const {
    const C3DGameDataHelper& data = gameData();
    const float x = std::trunc(at.x), y = std::trunc(at.y);
    if (data.m_wMeChairID >= 3 && data.m_wMeChairID < kChairCount && x != 0 && y != 0)
        return {std::trunc(data.m_screen.visible.width - x), std::trunc(data.m_screen.visible.height - y)};
    return {x, y};
}

void PathFishEngine::OnShoot() {
    const auto seat = ownSeat();
    if (!seat) return;
    C3DGameDataHelper& data = gameData();
    // UserShoot() tests the scene switch and the bullet limit again, but they have to hold here
    // first, or a shot would be sent to the server and then not drawn.
    if (laserActive(*seat) || data.m_bSceneSwitch || data.m_nLiveBullets[*seat] > fish::kMaxLiveBullets) return;
    const std::int64_t score = data.m_lFishScore[*seat];
    // The score must cover one whole shot: a multiple of 100 with a score of 80 does not fire. The
    // second test stops a score of 0 even if the multiple is 0.
    if (data.m_nBulletMultiple[*seat] > score || score <= 0) {
        // Here the fire flags stay set, so automatic fire can carry on once the exchange has
        // brought score; in the other cases below it is switched off.
        if (m_table.kind == fish::kGameDuzoredi && data.m_lCoins[*seat] > 0 && fish::C3DToolsSwitches::bAutoUpScore) {
            m_view->exchangeFromPanel(true, false);
            return;
        }
        data.m_bContinuousFire = false;
        data.m_bAutoFire = false;
        m_view->stopAutoFire();
        return;
    }
    const float angle = serverAngle(*seat, m_view->getCannonGunWorldRotation(*seat));
    // The stamp goes to the server and is also handed to UserShoot() as the bullet's ID.
    const std::int32_t stamp = nowSeconds();
    const bool locked = data.m_nLockedFishID[*seat] != 0;
    // The bullet is drawn only after the send succeeded, so a failed send leaves no local shot
    // behind.
    if (!send(SUB_C_USER_FIRE, CMD_C_FishShoot{.angle = angle, .timestamp = stamp, .locked = locked})) return;
    UserShoot(*seat, data.m_wMeChairID, stamp, false, locked);
}

// Seat is the position in the view and indexes the per-seat data, while chair is the server's
// number. The bullet is given both, because drawing and lock checks go by seat and hit reports go
// by chair.
void PathFishEngine::UserShoot(std::uint16_t seat, std::uint16_t chair, std::int32_t bulletID, bool robot,
                               bool locked) {
    C3DGameDataHelper& data = gameData();
    if (!fish::isSeat(seat) || data.m_bSceneSwitch || data.m_nLiveBullets[seat] > fish::kMaxLiveBullets) return;
    // The kind indexes the bullet speeds below, so it is range-checked before use.
    const std::int32_t kind = data.m_nBulletKind[seat];
    if (kind < 0 || kind >= fish::BULLET_KIND_COUNT) return;
    m_view->playCannonGunAnimation(seat);
    C3DBulletRender::getInstance()->addBullet(
        kind, data.m_nBulletMultiple[seat], bulletID, m_view->getCannonFirePosition(seat),
        m_view->getCannonGunWorldRotation(seat), data.m_fBulletSpeed[std::size_t(kind)], locked, seat, chair, robot);
    // Shots from other seats must not restart the idle countdown, which follows the own player's
    // activity.
    if (seat == data.m_wMeSeat) {
        if (m_table.kind == fish::kGameDuzoredi) m_view->playSound("imgFishRes/music/shot8");
        m_view->restartIdleCountdown();
    }
}

void PathFishEngine::setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) {
    // The gun turns first, because the laser takes its angle and origin from the gun's new state.
    m_view->setCannonGunRotation(seat, target);
    if (m_table.lasers)
        C3DBulletRender::getInstance()->setLaserRotation(seat, m_view->getCannonGunWorldRotation(seat),
                                                         m_view->getCannonFirePosition(seat));
}

void PathFishEngine::SetLaserRotation(std::uint16_t chair, float angle) {
    if (m_table.lasers) send(SUB_C_LASER_ANGLE, CMD_C_LaserAngle{.chair = chair, .angle = angle});
}

void PathFishEngine::CancelLaser(std::uint16_t chair) {
    if (m_table.lasers) send(SUB_C_LASER_CANCEL, CMD_C_Chair{.chair = chair});
}

// Reports the touched fish but does not recover the laser, unlike a bullet, so one laser can go on
// to report further fish. The result is true even if the send fails.
bool PathFishEngine::laserContactFishCallback(fish::C3DBullet* laser, fish::C3DFish* fish) {
    if (!m_table.lasers || !laser || !fish) return false;
    const engine::Vec2 at = reportedPosition(fish->getPosition());
    send(SUB_C_LASER_HIT, CMD_C_LaserHit{.chair = static_cast<ChairId>(laser->m_attribute.chair),
                                         .fishID = fish->m_attribute.fishID,
                                         .x = static_cast<std::int32_t>(at.x),
                                         .y = static_cast<std::int32_t>(at.y)});
    return true;
}

// Handles one bullet meeting one fish. Returning false leaves the bullet flying; otherwise the net
// is shown and the bullet recovered, whoever fired it. Only own and robot bullets are reported to
// the server, while those of other players are just drawn.
bool PathFishEngine::contactFishCallback(fish::C3DBullet* bullet, fish::C3DFish* fish) {
    if (!bullet || !fish) return false;
    if (fish->m_attribute.dead || !fish->m_visible || bullet->m_attribute.dead || !bullet->m_visible) return false;
    const C3DGameDataHelper& data = gameData();
    const auto& shot = bullet->m_attribute;
    if (fish::isSeat(std::uint32_t(shot.seat))) {
        const std::int32_t lockedID = data.m_nLockedFishID[std::size_t(shot.seat)];
        // A bullet fired under a lock passes through other fish: with fish 12 locked it ignores
        // fish 7. Once the seat's lock is 0, or if the bullet was fired without one, it hits
        // whatever it meets.
        if (lockedID != 0 && shot.locked && fish->m_attribute.fishID != lockedID) return false;
    }
    const bool own = shot.seat == data.m_wMeSeat;
    C3DFishRender* store = C3DFishRender::getInstance();
    if (own) {
        if (m_table.kind == fish::kGameDuzoredi) {
            if (fish::C3DToolsSwitches::bShotRed) store->setFishColor(fish->m_attribute.fishID, kHitSoft);
        } else {
            store->setFishColor(fish->m_attribute.fishID, kHitRed);
            m_view->playSound("imgFishRes/music/net_1");
        }
    }
    const engine::Vec2 at = bullet->getPosition();
    const std::int32_t kind = shot.kind;
    // shot refers into the bullet, which may be reset or reused once recovered, so the attributes
    // are copied before recoveryBullet() and the report uses the copy.
    const fish::C3DBulletAttribute attribute = shot;
    m_view->showNet(at, kind);
    C3DBulletRender::getInstance()->recoveryBullet(bullet);
    if (own || attribute.robot) {
        const engine::Vec2 where = reportedPosition(fish->getPosition());
        if (m_table.layout == Layout::Short)
            send(SUB_C_CATCH_FISH, CMD_C_FishHitShort{.fishID = fish->m_attribute.fishID,
                                                      .bulletID = attribute.bulletID,
                                                      .chair = attribute.chair,
                                                      .robot = attribute.robot});
        else
            send(SUB_C_CATCH_FISH, CMD_C_FishHitWide{.fishID = fish->m_attribute.fishID,
                                                     .bulletID = attribute.bulletID,
                                                     .chair = attribute.chair,
                                                     .robot = attribute.robot,
                                                     .x = static_cast<std::int32_t>(where.x),
                                                     .y = static_cast<std::int32_t>(where.y)});
    }
    return true;
}

void PathFishEngine::catchFishCallback(std::int32_t seat, std::int64_t score, fish::C3DFish* fish) {
    if (!fish || !fish::isSeat(std::uint32_t(seat))) return;
    const auto s = static_cast<std::uint16_t>(seat);
    C3DGameDataHelper& data = gameData();
    const engine::Vec2 at = fish->getPosition();
    m_view->addGolds(s, score, at, fish->m_attribute.gameKind);
    // Veveredi adds a bar for every catch, even one of score 0, Duzoredi only for a positive
    // score, and the remaining game none.
    if (m_table.kind == fish::kGameVeveredi || (m_table.kind == fish::kGameDuzoredi && score > 0))
        m_view->addBar(s, score);
    m_view->showLabel(at, fmt::format("{}", score));
    const std::int32_t kind = fish->m_attribute.kind;
    if (m_table.kind == fish::kGameDuzoredi) {
        if (kind > 81 && fish::C3DToolsSwitches::bShake) m_view->BackGroundShake(kShakeAmplitude);
        m_view->playSound("imgFishRes/music/die00");
    } else if (s == data.m_wMeSeat) {
        m_view->playSound("imgFishRes/music/goldShow");
        const std::uint32_t r = C3DGameDataHelper::getC3DRandom() % 15;
        // Values 0 to 8 play one of die00 to die08, and larger ones play the silver sound.
        m_view->playSound(r <= 8 ? fmt::format("imgFishRes/music/die0{}", r) : std::string("imgFishRes/music/silver"));
    }
    // The freeze kind is tested first, so such a fish shows the freeze effect and never one of the
    // catch effects as well.
    if (kind == m_table.freezeKind) {
        data.m_bFreeze = true;
        data.m_fFreezeTimeLeft = fish::kFreezeSeconds;
        m_view->showEffect(kFreezeEffect, at);
    } else if (m_table.hasCatchEffect(kind)) {
        const std::int32_t id = fish->m_attribute.fishID;
        // The effect follows from the fish ID instead of chance: 4 and 6 give effect 0, 9 gives 1
        // and 7 gives 4. The even test wins over the division by 3.
        m_view->showEffect(id % 2 == 0 ? 0 : id % 3 == 0 ? 1 : 4, at);
    }
}

// Choosing another fish only sends the request; the stored lock is not changed here. Choosing the
// fish already locked fires one shot instead, unless continuous fire is on and shooting anyway.
void PathFishEngine::lockFishCallback(std::int32_t fishID) {
    const auto seat = ownSeat();
    if (!seat) return;
    const C3DGameDataHelper& data = gameData();
    if (fishID != data.m_nLockedFishID[*seat])
        send(SUB_C_LOCK_FISH, CMD_C_FishLock{.fishID = fishID});
    else if (!data.m_bContinuousFire)
        OnShoot();
}

// With a fish, keeps the lock marker on it and turns the seat's flying bullets towards it. A null
// fish means there is nothing left to follow, so the seat's lock is released.
void PathFishEngine::runLockFishCallback(std::uint16_t seat, fish::C3DFish* fish) {
    if (!fish::isSeat(seat)) return;
    C3DGameDataHelper& data = gameData();
    if (fish) {
        m_view->followLock(seat, *fish);
        C3DBulletRender::getInstance()->changeBusyBulletAngle(seat, fish->getPosition());
        return;
    }
    if (data.m_nLockedFishID[seat] == 0) return;
    // The message needs a chair but only the seat is known, so the chair is found by trying each
    // one through SwitchChairID(). Clearing the ID after the send makes the next call stop at the
    // zero test, so the unlock is not repeated.
    for (std::uint16_t chair = 0; chair < kChairCount; ++chair) {
        if (SwitchChairID(chair) != seat) continue;
        send(SUB_C_UNLOCK_FISH, CMD_C_Chair{.chair = chair});
        data.m_nLockedFishID[seat] = 0;
        return;
    }
}

void PathFishEngine::exchangeFishScore(bool increase, bool) {
    if (!m_pGameFrameEngine) return;
    // Scores are not changed here. Lowering sends an amount of 0, and the flag gives the
    // direction.
    send(SUB_C_EXCHANGE_FISHSCORE, CMD_C_FishExchange{.amount = increase ? kExchangeAll : 0, .increase = increase});
}

void PathFishEngine::changeCannon(bool up) {
    send(SUB_C_CANNON_STEP, CMD_C_CannonStep{.up = up});
}

void PathFishEngine::unLockFishCallback() {
    const std::uint16_t chair = gameData().m_wMeChairID;
    // An own chair outside the table sends nothing. The local lock is not cleared here.
    if (chair < kChairCount) send(SUB_C_UNLOCK_FISH, CMD_C_Chair{.chair = chair});
}

void PathFishEngine::waterWaveActionCallback() {
    C3DFishRender::getInstance()->recoveryAllBusyFish();
}

void PathFishEngine::runGameRender(float dt) {
    C3DGameDataHelper& data = gameData();
    // The callback does more than answer whether to show a lock: when lock mode is off, it also
    // clears the own seat's locked fish, without sending an unlock. Other seats' locks are shown
    // regardless of the own lock mode.
    showLocks(*m_view, [&data](std::uint16_t seat) {
        bool show = data.m_nLockedFishID[seat] != 0;
        if (show && seat == data.m_wMeSeat && !data.m_bLockMode) {
            data.m_nLockedFishID[seat] = 0;
            show = false;
        }
        return show;
    });
    // The placer is stepped from inside stepSea() with the same dt, so placing new fish keeps its
    // place in the order of the frame.
    stepSea(dt, *m_view, m_table.lasers, [this, dt] { m_placer.step(dt); });
}

} // namespace pathfish
