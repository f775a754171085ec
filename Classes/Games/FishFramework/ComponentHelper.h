#pragma once

// A pool of counted objects kept by name. An object is free or busy under an id that the name's counter hands out;
// the counter survives the removal of the name, so ids are never given twice for one name.

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <string>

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

} // namespace fish
