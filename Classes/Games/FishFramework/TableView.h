#pragma once

// What a fish game's engine asks of the screen, in the framework's terms: batteries, the tool panel, the background,
// and the short-lived things a hit or a catch shows; and what the screen asks of the engine. The fish and the bullets
// themselves are the framework's stores, which need no screen; the view draws what they hold. Each game's view
// interface adds how the view is wired to its own table.

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fish {

class C3DFish;
class C3DBackgroundLayoutSink;
class C3DBatteryLayoutSink;
class C3DBulletRenderSink;
class C3DCatchFishSink;
class C3DToolsLayoutSink;

class ITableEvents {
public:
    virtual ~ITableEvents() = default;
    virtual C3DBackgroundLayoutSink& backgroundSink() = 0;
    virtual C3DCatchFishSink& catchSink() = 0;
    virtual C3DBulletRenderSink& bulletSink() = 0;
    virtual C3DToolsLayoutSink& toolsSink() = 0;
    virtual C3DBatteryLayoutSink& batterySink() = 0;
    /// The per-frame loop and the contact test, each run every frame.
    virtual void runGameRender(float dt) = 0;
    virtual void runContactTimer(float dt) = 0;
};

class IFishTableView {
public:
    virtual ~IFishTableView() = default;

    virtual void CloseGameViewWnd() = 0;
    virtual bool isClosing() const = 0;

    // Batteries, by view seat.
    virtual void setBulletScore(std::uint16_t seat, std::int64_t multiple) = 0;
    virtual void setExchangeScore(std::uint16_t seat, std::int64_t score) = 0;
    virtual void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keepPictures) = 0;
    /// The kind the seat's cannon shows, 0-7.
    virtual std::int32_t cannonBulletKind(std::uint16_t seat) const = 0;
    virtual void excuteBatteryEvent(std::uint16_t seat, enBatteryEvent event, bool show) = 0;
    virtual void setBatterysVisible(bool show, std::uint16_t seat) = 0;
    /// Turns the gun towards a point on the screen, within the seat's limits.
    virtual void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target) = 0;
    /// Turns the gun to an angle as it stands, with no offset and no limits.
    virtual void setCannonGunNodeRotation(std::uint16_t seat, float angle) = 0;
    virtual float getCannonGunWorldRotation(std::uint16_t seat) const = 0;
    virtual engine::Vec2 getCannonFirePosition(std::uint16_t seat) const = 0;
    virtual void playCannonGunAnimation(std::uint16_t seat) = 0;
    /// The lock badge and the lock line follow a fish.
    virtual void followLock(std::uint16_t seat, const C3DFish& fish) = 0;
    virtual void SetBingoInfo(std::uint16_t seat, std::int64_t score) = 0;
    virtual void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind) = 0;
    virtual void addBar(std::uint16_t seat, std::int64_t score) = 0;

    // The tool panel.
    virtual void setCoinAndScore(std::int64_t coins, std::int64_t score) = 0;
    /// Auto fire off, its box's background shown.
    virtual void stopAutoFire() = 0;
    /// The exchange that the panel's button would make, as the automatic exchange asks for it.
    virtual void exchangeFromPanel(bool increase, bool all) = 0;

    // The background.
    virtual void setBackground(std::int32_t scene) = 0;
    virtual void BackGroundShake(float amplitude) = 0;
    /// Where the scene-change wave stands while it crosses the screen.
    virtual std::optional<float> waveX() const = 0;
    /// Coins fly to their batteries; once a frame.
    virtual void refreshAllGold(float dt) = 0;
    /// The player fired: the idle countdown starts again.
    virtual void restartIdleCountdown() = 0;

    // What a hit or a catch shows.
    virtual void showNet(engine::Vec2 at, std::int32_t bulletKind) = 0;
    virtual void showLabel(engine::Vec2 at, const std::string& text) = 0;
    virtual void showEffect(std::int32_t kind, engine::Vec2 at) = 0;
    virtual void showMessage(int banner) = 0;
    virtual void showSystemMessage(const std::string& text) = 0;
    virtual void playSound(std::string_view name) = 0;
};

} // namespace fish
