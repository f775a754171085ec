/*
 * Holds the steps that act on the shared game data and on the bullet and fish stores together.
 * Opening resets the data first and then gives both stores their receivers. The two timers keep
 * their time in the shared data, so they count only while the frame calls them.
 */
#include "Classes/Games/FishFramework/TableFrame.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"

namespace fish {

void openTable(std::int32_t gameKind, C3DCatchFishSink* catchSink, C3DBulletRenderSink* bulletSink) {
    C3DGameDataHelper& data = gameData();
    data.resetGameData();
    data.m_nGameKind = gameKind;
    data.m_bSceneSwitch = false;
    data.m_wMeSeat = data.m_wMeChairID = kNoSeat;
    C3DFishRender::getInstance()->setCatchSink(catchSink);
    C3DBulletRender::getInstance()->setSink(bulletSink);
}

void destroyStores() {
    C3DBulletRender::destroyInstance();
    C3DFishRender::destroyInstance();
}

void recoverAll() {
    C3DBulletRender::getInstance()->recoveryAllBusyBullet();
    C3DFishRender* store = C3DFishRender::getInstance();
    store->recoveryAllBusyFish();
    store->deleteFishFromDeadVec();
}

void countFreezeDown(float dt) {
    C3DGameDataHelper& data = gameData();
    if (data.m_fFreezeTimeLeft > 0) data.m_fFreezeTimeLeft -= dt;
    // A freeze flag set without any time left is cleared here too, on the next frame.
    if (data.m_fFreezeTimeLeft <= 0) data.m_bFreeze = false;
}

void stepContinuousFire(float dt, const std::function<void()>& shoot) {
    C3DGameDataHelper& data = gameData();
    if (!data.m_bContinuousFire) return;
    data.m_fFireAccumulator += dt;
    // The remainder is dropped, so a long frame fires once and owes no further shots.
    if (data.m_fFireAccumulator >= kAutoFireInterval) {
        shoot();
        data.m_fFireAccumulator = 0;
    }
}

} // namespace fish
