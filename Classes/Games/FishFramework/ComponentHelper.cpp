#include "Classes/Games/FishFramework/ComponentHelper.h"

#include <memory>

namespace fish {

namespace {
std::unique_ptr<C3DComponentHelper>& instance() {
    static std::unique_ptr<C3DComponentHelper> pool;
    return pool;
}
} // namespace

C3DComponentHelper* C3DComponentHelper::getInstance() {
    auto& pool = instance();
    if (!pool) pool.reset(new C3DComponentHelper());
    return pool.get();
}

void C3DComponentHelper::destroyInstance() {
    instance().reset();
}

void C3DComponentHelper::addComponent(const std::string& name, engine::Counted* object) {
    if (!object) return;
    const auto counter = m_counters.find(name);
    std::int32_t id = 0;
    if (counter == m_counters.end())
        m_counters.emplace(name, 0);
    else
        id = ++counter->second;
    m_free[name][id] = Object(object);
}

engine::Counted* C3DComponentHelper::getComponent(const std::string& name) {
    const auto free = m_free.find(name);
    if (free == m_free.end() || free->second.empty()) return nullptr;
    const auto first = free->second.begin();
    Object object = first->second;
    m_busy[name][first->first] = object;
    free->second.erase(first);
    return object.get();
}

void C3DComponentHelper::recoveryComponent(const std::string& name, engine::Counted* object) {
    if (!object) return;
    const auto busy = m_busy.find(name);
    if (busy == m_busy.end()) return;
    for (auto at = busy->second.begin(); at != busy->second.end(); ++at) {
        if (at->second.get() != object) continue;
        m_free[name][at->first] = at->second;
        busy->second.erase(at);
        return;
    }
}

void C3DComponentHelper::removeAllComponents(const std::string& name) {
    m_free.erase(name);
    m_busy.erase(name);
}

void C3DComponentHelper::removeAllComponents() {
    m_free.clear();
    m_busy.clear();
}

C3DComponentHelper::IdMap C3DComponentHelper::getFreeComponents(const std::string& name) const {
    const auto at = m_free.find(name);
    return at == m_free.end() ? IdMap{} : at->second;
}

C3DComponentHelper::IdMap C3DComponentHelper::getBusyComponents(const std::string& name) const {
    const auto at = m_busy.find(name);
    return at == m_busy.end() ? IdMap{} : at->second;
}

} // namespace fish
