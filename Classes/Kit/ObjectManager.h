#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// Keeps objects (the chips of the betting tables) for reuse instead of making and dropping one for every bet. The
/// pool holds every object it was given until it is destroyed itself.
class CMObjectManager : public engine::Node {
public:
    static constexpr std::size_t kReserved = 100;

    static engine::Ref<CMObjectManager> create();
    CMObjectManager();
    ~CMObjectManager() override;

    /// Takes a new object into use.
    bool addObject(engine::Node* object);
    /// The first free object, now in use; null when none is free, and the caller makes one for `addObject`.
    engine::Node* applyObject();
    /// Frees an object in use; false for one that is not.
    bool delObject(engine::Node* object);
    /// Frees every object in use, in their order.
    bool delAllObject();
    engine::Node* getObject(std::size_t index) const;
    std::size_t getObjectCount() const { return m_inUse.size(); }
    std::size_t getFreeCount() const { return m_free.size(); }

private:
    std::vector<engine::Ref<engine::Node>> m_inUse;
    std::vector<engine::Ref<engine::Node>> m_free;
};
