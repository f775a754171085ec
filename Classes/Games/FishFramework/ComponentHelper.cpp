/*
 * Keeps counted objects in two maps by name, free and busy, and moves each between them under an
 * unchanged id as it is lent and returned. The physics helper stores no bodies itself: it borrows
 * them from that pool under a name built from the fish kind, and makes one only when none is free.
 * Both are single instances created on first use. The pool holds a reference in either map, so the
 * bare pointers it hands out stay valid until their name is removed or the pool is destroyed.
 */
#include "Classes/Games/FishFramework/ComponentHelper.h"

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include <fmt/format.h>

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
    // The counter holds the last id given, so a name's first object gets 0 and the next ones 1, 2
    // and so on.
    if (counter == m_counters.end())
        m_counters.emplace(name, 0);
    else
        id = ++counter->second;
    m_free[name][id] = Object(object);
}

engine::Counted* C3DComponentHelper::getComponent(const std::string& name) {
    const auto free = m_free.find(name);
    if (free == m_free.end() || free->second.empty()) return nullptr;
    // The map is ordered by id, so the lowest free id goes out first. The reference is copied
    // before the erase destroys the entry it came from.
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
        // The match is by address, so an object that is not busy under this name, such as one
        // returned twice, changes nothing.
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

namespace {
std::unique_ptr<C3DPhysicsHelper>& physicsHelper() {
    static std::unique_ptr<C3DPhysicsHelper> helper;
    return helper;
}

void release(C3DPhysicsBody& body) {
    body.attached = false;
    body.enabled = false;
}
} // namespace

C3DPhysicsHelper* C3DPhysicsHelper::getInstance() {
    auto& helper = physicsHelper();
    if (!helper) helper.reset(new C3DPhysicsHelper());
    return helper.get();
}

void C3DPhysicsHelper::destroyInstance() {
    // With no helper there is nothing to forget, and going on could create the named pool just to
    // clear it.
    if (!physicsHelper()) return;
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    for (std::int32_t kind = 0; kind < kFishKindCount; ++kind)
        pool.removeAllComponents(poolName(kind));
    physicsHelper().reset();
}

std::string C3DPhysicsHelper::poolName(std::int32_t kind) {
    return fmt::format("C3D_BODY_KIND_{}", kind);
}

C3DPhysicsBody* C3DPhysicsHelper::getFishPhysicsBody(std::int32_t kind) {
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    const std::string name = poolName(kind);
    auto* body = static_cast<C3DPhysicsBody*>(pool.getComponent(name));
    if (!body) {
        auto made = engine::make<C3DPhysicsBody>();
        for (const auto& outline : C3DPolygonHelper::getInstance()->getPolygonVector(kind))
            made->shapes.push_back(outline);
        made->tag = C3DPhysicsBody::kTag;
        // Read as bits, the body is in category 1, is tested against 2, and collides with 1 and 4
        // (5 = 4 + 1).
        made->categoryBitmask = 1;
        made->contactTestBitmask = 2;
        made->collisionBitmask = 5;
        made->dynamic = false;
        made->gravity = false;
        made->mass = 0;
        // A new body is added and taken straight out again, so that it is listed as busy and can
        // be returned like a recycled one.
        pool.addComponent(name, made.get());
        body = static_cast<C3DPhysicsBody*>(pool.getComponent(name));
    }
    if (body) body->enabled = true;
    return body;
}

// The kind must be the one the body was taken with, since it picks the name whose busy list is
// searched.
void C3DPhysicsHelper::recoveryFishPhysicsBody(std::int32_t kind, C3DPhysicsBody* body) {
    if (!body) return;
    release(*body);
    C3DComponentHelper::getInstance()->recoveryComponent(poolName(kind), body);
}

void C3DPhysicsHelper::recoveryAllFishPhysicsBody() {
    C3DComponentHelper& pool = *C3DComponentHelper::getInstance();
    for (std::int32_t kind = 0; kind < kFishKindCount; ++kind) {
        const std::string name = poolName(kind);
        // The list is a copy, so returning a body does not disturb the loop that is walking it.
        for (const auto& [id, object] : pool.getBusyComponents(name)) {
            release(*static_cast<C3DPhysicsBody*>(object.get()));
            pool.recoveryComponent(name, object.get());
        }
    }
}

} // namespace fish
