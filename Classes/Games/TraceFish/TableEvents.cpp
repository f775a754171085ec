// The trace fish engine as the receiver of the framework: shots, hits, catches, locks, and the frame loop that moves
// everything.

#include "Classes/Games/TraceFish/GameClientEngine.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/TableFrame.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace tracefish {

using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::C3DGameDataHelper;
using fish::gameData;

namespace {

constexpr engine::Color kHitSoft{255, 120, 80};
constexpr int kFreezeEffect = 3;
constexpr float kShakeAmplitude = 10;
// A server kind, like those in hasCatchEffect. That function must leave it out, because
// catchFishCallback tests for the freeze only when hasCatchEffect says no.
constexpr std::int32_t kFreezeKind = 21;

/// The own gun's angle in degrees in the server's frame, by the own seat.
float serverAngle(std::uint16_t seat, float angle) {
    // For angles from 0 up to 360, this line and the last one give results from 90 up to 450. At
    // seat 1, 300 becomes 120 and 10 becomes 190; at seat 5, 10 becomes 370 and 120 stays.
    if (seat <= 2) return angle >= 270 ? angle - 180 : angle + 180;
    if (seat == 3) return angle + 270;
    if (seat == 7) return angle + 90;
    return angle >= 90 ? angle : angle + 360;
}

// Wall time in whole seconds, narrowed to the 32 bits of a bullet id. OnShoot numbers own bullets
// with it, so shots within one second share an id.
std::int32_t nowSeconds() {
    const auto since = engine::clock().wallTime().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

bool hasCatchEffect(std::int32_t serverKind) {
    return (serverKind >= 15 && serverKind <= 20) || (serverKind >= 24 && serverKind <= 39);
}

} // namespace

// Fires one own shot: checks that the fish score can pay for it, sends it, then draws the bullet
// through UserShoot without waiting for an answer. The score is only read here, not reduced.
void TraceFishEngine::OnShoot() {
    const auto chair = ownChair();
    if (!chair) return;
    C3DGameDataHelper& data = gameData();
    if (data.m_bSceneSwitch || data.m_nLiveBullets[*chair] > fish::kMaxLiveBullets) return;
    const std::int64_t score = data.m_lFishScore[*chair];
    // A score of 50 cannot pay for a multiple of 100. The shot is then given up: either an
    // exchange is asked for and firing may go on, or both fire modes are switched off.
    if (data.m_nBulletMultiple[*chair] > score || score <= 0) {
        if (data.m_lCoins[*chair] > 0 && fish::C3DToolsSwitches::bAutoUpScore) {
            m_view->exchangeFromPanel(true, false);
            return;
        }
        data.m_bContinuousFire = false;
        data.m_bAutoFire = false;
        m_view->stopAutoFire();
        return;
    }
    const float degrees = serverAngle(*chair, m_view->getCannonGunWorldRotation(*chair));
    const std::int32_t locked = data.m_nLockedFishID[*chair];
    // The bullet is drawn only if the send succeeds, so no shot appears that was never sent. The
    // angle leaves in radians: a gun at 300 degrees at seat 1 is sent as 120 degrees, about 2.09.
    if (!send(SUB_C_USER_FIRE, CMD_C_TraceFire{.bulletKind = data.m_nBulletKind[*chair],
                                               .angle = degrees * std::numbers::pi_v<float> / 180,
                                               .multiple = data.m_nBulletMultiple[*chair],
                                               .lockFishID = locked}))
        return;
    UserShoot(*chair, kNoHandler, nowSeconds(), false, locked != 0);
}

// Draws a shot for a chair. The bullet's kind and multiple come from the shared game data, not
// from the arguments, so a caller must have stored them for that chair first.
void TraceFishEngine::UserShoot(std::uint16_t chair, ChairId handler, std::int32_t bulletID, bool robot, bool locked) {
    C3DGameDataHelper& data = gameData();
    if (!isChairNumber(chair) || data.m_bSceneSwitch || data.m_nLiveBullets[chair] > fish::kMaxLiveBullets) return;
    const std::int32_t kind = data.m_nBulletKind[chair];
    // The kind indexes the speed table below, so one outside 0 to 7 must end here.
    if (!isBulletKind(kind)) return;
    m_view->playCannonGunAnimation(chair);
    fish::C3DBullet* bullet = C3DBulletRender::getInstance()->addBullet(
        kind, data.m_nBulletMultiple[chair], bulletID, m_view->getCannonFirePosition(chair),
        m_view->getCannonGunWorldRotation(chair), data.m_fBulletSpeed[std::size_t(kind)], locked, chair, chair, robot);
    // Stored as -1 when there is no handler, a value that cannot equal an own chair number in
    // contactFishCallback. The store may return no bullet, hence the test.
    if (bullet) bullet->m_attribute.handler = handler == kNoHandler ? -1 : std::int32_t(handler);
    if (chair == data.m_wMeChairID) {
        m_view->playSound("imgFishRes/music/shot8");
        m_view->restartIdleCountdown();
    }
}

void TraceFishEngine::setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) {
    m_view->setCannonGunRotation(seat, target);
}

// Answers whether the contact counts. False leaves the bullet flying; true means it has been spent
// on a net and handed back to its store.
bool TraceFishEngine::contactFishCallback(fish::C3DBullet* bullet, fish::C3DFish* fish) {
    if (!bullet || !fish) return false;
    if (fish->m_attribute.dead || !fish->m_visible || bullet->m_attribute.dead || !bullet->m_visible) return false;
    const C3DGameDataHelper& data = gameData();
    // Copied before recoveryBullet, because the report below still needs the shot's values after
    // the bullet has gone back.
    const fish::C3DBulletAttribute shot = bullet->m_attribute;
    const bool own = ownChair() && shot.seat == data.m_wMeChairID && !shot.robot;
    if (own && fish::C3DToolsSwitches::bShotRed)
        C3DFishRender::getInstance()->setFishColor(fish->m_attribute.fishID, kHitSoft);
    m_view->showNet(bullet->getPosition(), shot.kind);
    C3DBulletRender::getInstance()->recoveryBullet(bullet);
    const bool handledHere = ownChair() && shot.handler == std::int32_t(data.m_wMeChairID);
    // An own shot is reported in either game. A robot's hit is reported by its handler, or by this
    // client regardless of handler where the table says so: with own chair 2 and handler 5,
    // Zadaduzi reports it and Ravivuru does not.
    const bool report = own || (shot.robot && (m_table.reportsEveryRobotHit || handledHere));
    // The chair sent is the shooter's, which for a robot's bullet need not be the own one. Only
    // the hit is told; gold and score displays wait for catchFishCallback.
    if (report)
        send(SUB_C_CATCH_FISH, CMD_C_TraceHit{.chair = static_cast<ChairId>(shot.chair),
                                              .fishID = fish->m_attribute.fishID,
                                              .bulletKind = shot.kind,
                                              .bulletID = shot.bulletID,
                                              .multiple = static_cast<std::int32_t>(shot.multiple)});
    return true;
}

void TraceFishEngine::catchFishCallback(std::int32_t seat, std::int64_t score, fish::C3DFish* fish) {
    // A negative seat turns into a huge unsigned number and is refused by the same test.
    if (!fish || !isChairNumber(std::uint32_t(seat))) return;
    const auto s = static_cast<std::uint16_t>(seat);
    C3DGameDataHelper& data = gameData();
    const engine::Vec2 at = fish->getPosition();
    const std::int32_t serverKind = fish->m_attribute.gameKind;
    m_view->addGolds(s, score, at, serverKind);
    if (!m_table.winBarForWinsOnly || score > 0) m_view->addBar(s, score);
    if (score > 0) m_view->showLabel(at, fmt::format("{}", score));
    if (serverKind > 14 && fish::C3DToolsSwitches::bShake) m_view->BackGroundShake(kShakeAmplitude);
    m_view->playSound("imgFishRes/music/die00");
    if (hasCatchEffect(serverKind)) {
        const std::int32_t id = fish->m_attribute.fishID;
        // The order of the tests matters: id 12 is even and shows effect 0 although 3 divides it,
        // id 9 shows 1 and id 7 shows 4.
        m_view->showEffect(id % 2 == 0 ? 0 : id % 3 == 0 ? 1 : 4, at);
    } else if (serverKind == kFreezeKind) {
        data.m_bFreeze = true;
        // A second such catch during a freeze starts the full time again; it does not add to what
        // is left.
        data.m_fFreezeTimeLeft = fish::kFreezeSeconds;
        m_view->showEffect(kFreezeEffect, at);
    }
}

void TraceFishEngine::lockFishCallback(std::int32_t fishID) {
    const auto chair = ownChair();
    if (!chair) return;
    C3DGameDataHelper& data = gameData();
    // Choosing the fish that is already locked counts as a trigger pull, unless continuous fire is
    // on.
    if (fishID == data.m_nLockedFishID[*chair]) {
        if (!data.m_bContinuousFire) OnShoot();
        return;
    }
    // Bullets already out are released before the id changes: runLockFishCallback turns them by
    // seat alone, not by the fish they were fired at.
    C3DBulletRender::getInstance()->unLockBusyBullet(*chair);
    data.m_nLockedFishID[*chair] = fishID;
}

void TraceFishEngine::runLockFishCallback(std::uint16_t seat, fish::C3DFish* fish) {
    if (!isChairNumber(seat)) return;
    if (fish) {
        m_view->followLock(seat, *fish);
        C3DBulletRender::getInstance()->changeBusyBulletAngle(seat, fish->getPosition());
        return;
    }
    // No fish means that the lock has lost its target. An id of 0 puts the mark out under either
    // game's rule in runGameRender.
    gameData().m_nLockedFishID[seat] = 0;
}

void TraceFishEngine::runGameRender(float dt) {
    C3DGameDataHelper& data = gameData();
    showLocks(*m_view, [&](std::uint16_t seat) {
        const std::int32_t locked = data.m_nLockedFishID[seat];
        // The rules part on negative ids: with -1 the mark is off in Ravivuru and on in Zadaduzi.
        return m_table.lockOffAtOrBelowZero ? locked > 0 : locked != 0;
    });
    // The marks are judged before the sea moves, so a lock id that changes during this step
    // reaches them on the next frame.
    stepSea(dt, *m_view, false, [] {});
}

} // namespace tracefish
