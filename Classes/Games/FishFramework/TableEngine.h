#pragma once

// What every fish game's engine is: a frame engine, the table's events for its view, and the receiver of every
// framework layer, since a shot, a hit or a lock is the game's decision.

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/Sinks.h"
#include "Classes/Games/FishFramework/TableFrame.h"
#include "Classes/Games/FishFramework/TableView.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <span>

namespace fish {

class FishTableEngine : public CGameFrameEngine,
                        public ITableEvents,
                        public C3DBackgroundLayoutSink,
                        public C3DCatchFishSink,
                        public C3DBulletRenderSink,
                        public C3DToolsLayoutSink,
                        public C3DBatteryLayoutSink {
public:
    virtual void OnStartDistribute() {}
    virtual void OnStopDistribute() {}

    // ITableEvents
    C3DBackgroundLayoutSink& backgroundSink() override { return *this; }
    C3DCatchFishSink& catchSink() override { return *this; }
    C3DBulletRenderSink& bulletSink() override { return *this; }
    C3DToolsLayoutSink& toolsSink() override { return *this; }
    C3DBatteryLayoutSink& batterySink() override { return *this; }
    void runContactTimer(float dt) override { C3DBulletRender::getInstance()->checkContactFish(dt); }

protected:
    using Bytes = std::span<const std::uint8_t>;

    template <class R> bool send(std::uint16_t sub, const R& record) {
        const auto bytes = encodeRecord(record);
        return SendSocketData(sub, bytes.data(), bytes.size());
    }

    /// The frame's lock marks: each seat's lock line and badge shown as `shown` (seat) says.
    template <class Shown> static void showLocks(IFishTableView& view, Shown shown) {
        for (std::uint16_t seat = 0; seat < kSeatCount; ++seat) {
            const bool show = shown(seat);
            view.excuteBatteryEvent(seat, BATTERY_EVENT_LOCK_LINE, show);
            view.excuteBatteryEvent(seat, BATTERY_EVENT_LOCK_BADGE, show);
        }
    }

    /// The frame's sea after the lock marks: the bullets and their schedules (and the lasers' timers, where the game
    /// has lasers), the freeze, `beforeFish` (the game's own step), the fish against the wave, the coins, continuous
    /// fire, and last the fish that this frame parked, now that no pass holds them.
    template <class Step> void stepSea(float dt, IFishTableView& view, bool lasers, Step beforeFish) {
        C3DBulletRender* bullets = C3DBulletRender::getInstance();
        bullets->runSchedules(dt);
        bullets->refreshAllBullet(dt);
        if (lasers) bullets->runLaserTimer(dt);
        countFreezeDown(dt);
        beforeFish();
        C3DFishRender* store = C3DFishRender::getInstance();
        store->refreshAllFish(dt, view.waveX());
        view.refreshAllGold(dt);
        stepContinuousFire(dt, [this] { OnShoot(); });
        store->deleteFishFromDeadVec();
    }
};

} // namespace fish
