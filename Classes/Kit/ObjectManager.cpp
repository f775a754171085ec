/*
 * Recycles nodes by moving references between two lists, one for nodes in use and one for free
 * nodes. Freed nodes join the end of the free list and applyObject takes from its front, so the
 * one free longest is used again first.
 */
#include "Classes/Kit/ObjectManager.h"

#include <algorithm>

engine::Ref<CMObjectManager> CMObjectManager::create() {
    return engine::make<CMObjectManager>();
}

CMObjectManager::CMObjectManager() {
    m_inUse.reserve(kReserved);
    m_free.reserve(kReserved);
}

CMObjectManager::~CMObjectManager() {
    delAllObject();
}

bool CMObjectManager::addObject(engine::Node* object) {
    if (!object) return false;
    m_inUse.emplace_back(object);
    return true;
}

engine::Node* CMObjectManager::applyObject() {
    if (m_free.empty()) return nullptr;
    // Copied into the used list before the free list drops it, so a reference is held throughout.
    m_inUse.push_back(m_free.front());
    m_free.erase(m_free.begin());
    return m_inUse.back();
}

bool CMObjectManager::delObject(engine::Node* object) {
    if (!object) return false;
    const auto found = std::find(m_inUse.begin(), m_inUse.end(), object);
    if (found == m_inUse.end()) return false;
    m_free.push_back(*found);
    m_inUse.erase(found);
    return true;
}

bool CMObjectManager::delAllObject() {
    // Nothing is released here, even when the destructor calls this; the references go with the
    // two lists.
    m_free.insert(m_free.end(), m_inUse.begin(), m_inUse.end());
    m_inUse.clear();
    return true;
}

engine::Node* CMObjectManager::getObject(std::size_t index) const {
    return index < m_inUse.size() ? m_inUse[index].get() : nullptr;
}
