#pragma once

// The eight cannon positions of a fish table, on the screen: back plates, guns and multiples, fish scores, the own
// seat's marks and step buttons, lock badges and lines, the big-win wheel and the win bars; and the receiver of the
// coin store, since a coin has arrived when its battery's box holds it.

#include "Classes/Games/FishFramework/BatteryRules.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/Sinks.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string>

namespace fish {

class C3DFish;

class C3DBatteryLayout : public engine::Layer, public C3DGoldRenderSink {
public:
    static engine::Ref<C3DBatteryLayout> create(std::string root);
    explicit C3DBatteryLayout(std::string root);

    void setSink(C3DBatteryLayoutSink* sink) { m_sink = sink; }
    bool loadGameUI();

    void setBatterysVisible(bool show, std::uint16_t seat);
    void setCannonBulletKind(std::uint16_t seat, std::int32_t kind, bool keepPictures);
    std::int32_t shownBulletKind(std::uint16_t seat) const { return m_shownKind[seat]; }
    void setBulletScore(std::uint16_t seat, std::int64_t multiple);
    void setExchangeScore(std::uint16_t seat, std::int64_t score);
    void setCannonGunRotation(std::uint16_t seat, engine::Vec2 target);
    void setCannonGunNodeRotation(std::uint16_t seat, float angle);
    float getCannonGunWorldRotation(std::uint16_t seat) const;
    engine::Vec2 getCannonGunWorldPosition(std::uint16_t seat) const;
    engine::Vec2 getCannonFirePosition(std::uint16_t seat) const;
    void playCannonGunAnimation(std::uint16_t seat);
    void setLockFishQuanPosition(std::uint16_t seat, engine::Vec2 target);
    /// The lock badge shows the locked fish: its first frame, turned to swim up and as tall as the badge.
    void setLockFishAttribute(std::uint16_t seat, std::int32_t gameKind, std::int32_t kind);
    void excuteBatteryEvent(std::uint16_t seat, enBatteryEvent event, bool show);
    void SetBingoInfo(std::uint16_t seat, std::int64_t score);
    void addGolds(std::uint16_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind);
    void addBar(std::uint16_t seat, std::int64_t score);
    /// Win bars go on their timers; once a frame.
    void step(float dt);

    bool refreshGoldCallback(C3DGold* coin) override;

private:
    struct Seat {
        engine::Node* battery = nullptr;
        engine::Node* back = nullptr;
        engine::Node* gun = nullptr;
        engine::Node* special = nullptr;
        engine::Node* scoreBack = nullptr;
        engine::Node* multiple = nullptr;
        engine::Node* fishScore = nullptr;
        engine::Node* scorePlate = nullptr;
        engine::Node* up = nullptr;
        engine::Node* down = nullptr;
        engine::Node* me = nullptr;
        engine::Node* youHere = nullptr;
        engine::Node* super = nullptr;
        engine::Node* lockBadge = nullptr;
        engine::Node* unlock = nullptr;
        engine::Node* wheel = nullptr;
        engine::Node* wheelNumber = nullptr;
        engine::Node* barNode = nullptr;
        std::array<engine::Node*, 10> dots{};
        engine::Vec2 gunRest;
        engine::Rect arrival;
        engine::Ref<engine::Sprite> fire;
        engine::Ref<engine::Sprite> badgeFish;
        std::int32_t badgeKind = -1;
        WinBarStack bars;
        std::array<engine::Ref<engine::Node>, WinBarStack::kSlots> barNodes;
        std::array<std::uint32_t, WinBarStack::kSlots> barIds{};
    };
    void drawBars(std::uint16_t seat);

    std::string m_root;
    C3DBatteryLayoutSink* m_sink = nullptr;
    std::array<Seat, kSeatCount> m_seats;
    std::array<std::int32_t, kSeatCount> m_shownKind{};
};

/// A node of a layout at any depth below `root`, by name.
engine::Node* findNode(engine::Node* root, std::string_view name);

} // namespace fish
