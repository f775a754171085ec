#pragma once

// A pool of counted objects kept by name. An object is free or busy under an id that the name's counter hands out;
// the counter survives the removal of the name, so ids are never given twice for one name.
//
// Beside it, the pool of fish bodies for finer contact tests: a body is a plain record of a kind's outline shapes,
// its tag and its contact masks, kept in the named pool by kind. No physics engine runs them.

#include "Classes/Games/FishFramework/HitGeometry.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fish {

class C3DComponentHelper {
public:
    using Object = engine::Ref<engine::Counted>;
    using IdMap = std::map<std::int32_t, Object>;

    static C3DComponentHelper* getInstance();
    /// Safe when none exists.
    static void destroyInstance();

    void addComponent(const std::string& name, engine::Counted* object);
    /// The first free object of the name, now busy; null when none is free.
    engine::Counted* getComponent(const std::string& name);
    void recoveryComponent(const std::string& name, engine::Counted* object);
    void removeAllComponents(const std::string& name);
    void removeAllComponents();
    IdMap getFreeComponents(const std::string& name) const;
    IdMap getBusyComponents(const std::string& name) const;

private:
    C3DComponentHelper() = default;

    std::map<std::string, IdMap> m_free;
    std::map<std::string, IdMap> m_busy;
    std::map<std::string, std::int32_t> m_counters;
};

/// A fish kind's body: its outlines as shapes, with the tag and masks that contact tests go by.
struct C3DPhysicsBody : engine::Counted {
    static constexpr std::int32_t kTag = 10101;

    std::vector<C3DPolygonHelper::Outline> shapes;
    std::int32_t tag = 0;
    std::uint32_t categoryBitmask = 0;
    std::uint32_t contactTestBitmask = 0;
    std::uint32_t collisionBitmask = 0;
    bool dynamic = true;
    bool gravity = true;
    float mass = 1;
    bool enabled = false;
    /// Whether a fish carries it (it is then in the contact world).
    bool attached = false;
};

/// Fish bodies by kind, pooled under "C3D_BODY_KIND_%d" in the named pool.
class C3DPhysicsHelper {
public:
    static C3DPhysicsHelper* getInstance();
    /// Forgets every kind's bodies in the pool.
    static void destroyInstance();

    /// A free body of the kind, or a new one made from the kind's outlines; enabled.
    C3DPhysicsBody* getFishPhysicsBody(std::int32_t kind);
    /// Off its fish, disabled and free again.
    void recoveryFishPhysicsBody(std::int32_t kind, C3DPhysicsBody* body);
    void recoveryAllFishPhysicsBody();

    static std::string poolName(std::int32_t kind);

private:
    C3DPhysicsHelper() = default;
};

} // namespace fish
