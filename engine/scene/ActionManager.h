#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

/// Runs every node's actions, in the order they were started. A target that is not on the running scene waits;
/// hidden ones do not. An action started while actions run is first stepped in the next frame.
class ActionManager {
public:
    /// Starts `action` on `target`, or a copy of it when it is running already; returns the one that runs.
    Action* add(Ref<Action> action, Node* target);
    void remove(Action* action);
    void removeAll(const Node* target);
    void removeByTag(const Node* target, int tag);
    Action* findByTag(const Node* target, int tag) const;
    std::size_t count(const Node* target) const;
    std::size_t size() const;

    /// Steps what runs. The frame loop calls it.
    void update(float elapsed);

private:
    struct Entry {
        Ref<Action> action;
        Node* target = nullptr;
        bool alive = true;
    };

    void retire(Entry& entry);
    void compact();

    std::vector<Entry> m_entries;
    bool m_updating = false;
};

ActionManager& actionManager();

} // namespace engine
