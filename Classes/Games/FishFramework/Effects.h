#pragma once

// What a hit or a catch leaves behind for a moment, with no screen: coins that hover and then fly to a battery, nets
// that open where a bullet struck, and the caught amount floating up. Each kind lives in the same pool as bullets do;
// the view draws what is in use.

#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/ObjectPool.h"
#include "Classes/Games/FishFramework/Sinks.h"

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace fish {

/// Where a process-wide store of the framework lives: empty until its first use, emptied by its `destroyInstance`.
template <class Store> std::unique_ptr<Store>& storeSlot() {
    static std::unique_ptr<Store> store;
    return store;
}

struct C3DGoldAttribute {
    std::int32_t kind = GOLD_KIND_GOLD;
    std::int64_t score = 0;
    float x = -1000, y = -1000;
    /// Degrees, 0 up, clockwise.
    float angle = 0;
    float speed = 0;
    bool dead = false;
    std::int32_t seat = 0;
    std::int64_t frames = 0;
};

class C3DGold : public engine::Counted {
public:
    /// Updates that a new coin hovers before it flies.
    static constexpr std::int64_t kHoverFrames = 19;

    void setAttribute(const C3DGoldAttribute& attribute) { m_attribute = attribute; }
    void refresh(float dt);
    engine::Vec2 getPosition() const { return {m_attribute.x, m_attribute.y}; }

    C3DGoldAttribute m_attribute;
    float m_scale = 1;
    bool m_visible = false;
};

/// The coin store.
class C3DGoldRender {
public:
    static C3DGoldRender* getInstance();
    static void destroyInstance();

    void setSink(C3DGoldRenderSink* sink) { m_sink = sink; }
    C3DGold* addGold(std::int32_t kind, std::int64_t score, engine::Vec2 at, float angle, float speed,
                     std::int32_t seat);
    /// Every flying coin moves; those the receiver says have arrived leave the flying list.
    void refreshAllGold(float dt);
    void recoveryGold(C3DGold* coin);
    void recoveryAllBusyGold();
    ObjectPool<C3DGold>& pool() { return m_pool; }

private:
    C3DGoldRender() = default;

    C3DGoldRenderSink* m_sink = nullptr;
    ObjectPool<C3DGold> m_pool;
};

/// The three coins of a catch fly from the fish to the seat's battery: silver for the small kinds, gold otherwise.
void addCatchCoins(std::int32_t seat, std::int64_t score, engine::Vec2 from, std::int32_t gameKind,
                   engine::Vec2 battery);
/// A coin has arrived when its battery's box holds it, or when it has left the screen.
bool coinArrived(const C3DGold& coin, const engine::Rect& arrivalBox);

/// A net or a floating score: where, what, and how long it has left.
struct Flash : engine::Counted {
    engine::Vec2 at;
    std::int32_t kind = 0;
    std::string text;
    float age = 0;
    float lifetime = 0;
    bool visible = false;

    void start(engine::Vec2 where, float seconds) {
        at = where;
        kind = 0;
        text.clear();
        age = 0;
        lifetime = seconds;
        visible = true;
    }
};

/// A pool of nets or score labels: each shows for its time and then returns to the pool, where it is parked
/// hidden at (-1000, -1000).
class C3DFlashPool {
public:
    /// Every flash ages; those whose time is up are parked.
    void step(float dt);
    void park(Flash* flash);
    void parkAll();
    ObjectPool<Flash>& pool() { return m_pool; }

protected:
    Flash* take(engine::Vec2 at, float seconds);

private:
    ObjectPool<Flash> m_pool;
};

/// The net store: a net opens where a bullet struck.
class C3DNetRender : public C3DFlashPool {
public:
    /// Four scale steps of 0.18 s.
    static constexpr float kNetSeconds = 0.72f;

    static C3DNetRender* getInstance();
    static void destroyInstance();

    /// A net of a bullet kind (0-7; a kind above shows nothing).
    Flash* showNet(engine::Vec2 at, std::int32_t bulletKind);
    void endNetActionCallback(Flash* net) { park(net); }
    void recoveryAllBusyNet() { parkAll(); }
};

/// The score-label store: the caught amount floats up where the fish was.
class C3DScoreLabelRender : public C3DFlashPool {
public:
    /// Two scale steps of 0.2 s, then a 0.8 s fade while rising by 120.
    static constexpr float kLabelSeconds = 1.2f;

    static C3DScoreLabelRender* getInstance();
    static void destroyInstance();

    Flash* showLabel(engine::Vec2 at, std::string text);
    void endLabelActionCallback(Flash* label) { park(label); }
    void recoveryAllBusyLabel() { parkAll(); }
};

} // namespace fish
