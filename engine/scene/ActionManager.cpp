/*
 * Keeps started actions in a list with their targets and steps the live ones on each update.
 * Removal has two stages: retire() marks an entry dead and stops its action, and compact() erases
 * dead entries once no pass over the list is running. Indices therefore stay valid while a step
 * adds or removes actions, and lookups and counts skip the dead entries still in the list.
 */
#include "engine/scene/ActionManager.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Action* ActionManager::add(Ref<Action> action, Node* target) {
    if (!action || !target) return nullptr;
    // An action holds the state of one run, so a busy one is cloned and the caller must use the
    // returned pointer to reach the running copy.
    if (action->m_inUse) action = action->clone();
    action->m_inUse = true;
    m_entries.push_back({action, target});
    action->startWithTarget(target);
    return action;
}

void ActionManager::retire(Entry& entry) {
    if (!entry.alive) return;
    // Both flags change before stop() runs, so a nested removal finds nothing left to do, and the
    // action can be added again without being cloned.
    entry.alive = false;
    entry.action->m_inUse = false;
    // Kept by the entry until it is compacted, so that a running step may stop its own action.
    if (entry.action->getTarget()) entry.action->stop();
    if (!m_updating) compact();
}

void ActionManager::compact() {
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.alive; });
}

void ActionManager::remove(Action* action) {
    for (auto& entry : m_entries)
        if (entry.alive && entry.action == action) return retire(entry);
}

void ActionManager::removeAll(const Node* target) {
    // Raising the flag keeps retire() from compacting inside the loop, which would shift later
    // entries under the index. The old value is put back, so a call made during update() leaves
    // the erasing to that pass.
    const bool updating = std::exchange(m_updating, true);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].alive && m_entries[i].target == target) retire(m_entries[i]);
    m_updating = updating;
    if (!m_updating) compact();
}

void ActionManager::removeByTag(const Node* target, int tag) {
    // Only the first live match in start order goes; others with the same tag keep running.
    for (auto& entry : m_entries)
        if (entry.alive && entry.target == target && entry.action->getTag() == tag) return retire(entry);
}

Action* ActionManager::findByTag(const Node* target, int tag) const {
    for (const auto& entry : m_entries)
        if (entry.alive && entry.target == target && entry.action->getTag() == tag) return entry.action;
    return nullptr;
}

std::size_t ActionManager::count(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [target](const Entry& entry) {
        return entry.alive && entry.target == target;
    }));
}

std::size_t ActionManager::size() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.alive; }));
}

void ActionManager::update(float elapsed) {
    // A nested update() sees the flag already set, so only the outermost pass lowers it and
    // compacts.
    const bool outer = !std::exchange(m_updating, true);
    // Those started during this pass wait for the next frame. Entries are reached by index: the list may grow.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_entries[i].alive || m_entries[i].target->isPaused()) continue;
        const Ref<Action> action = m_entries[i].action;
        action->step(elapsed);
        if (m_entries[i].alive && action->isDone()) retire(m_entries[i]);
    }
    if (outer) {
        m_updating = false;
        compact();
    }
}

ActionManager& actionManager() {
    return singleton<ActionManager>();
}

} // namespace engine
