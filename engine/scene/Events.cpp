/*
 * Routes touches and keys to listeners that are tied either to a node or to an owner with a fixed
 * priority. For each new touch or key, ordered builds a fresh list of live listeners, ranked by
 * priority and by drawing order in the current scene. Listeners that accept the start of a touch
 * are recorded in m_claims under its id, and later phases go to them alone. Removal marks entries,
 * and purge erases them once no dispatch is running, so callbacks may add and remove listeners
 * freely.
 */
#include "engine/scene/Events.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transition.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

// One registration, with either touch or key set. Entries are shared, so dispatch lists and claims
// can hold one after it has left m_entries.
struct EventDispatcher::Entry {
    Ref<TouchListener> touch;
    Ref<KeyListener> key;
    /// Null for a fixed priority.
    Node* node = nullptr;
    // Expires with the node or owner. node is a bare pointer and may be followed only while this
    // has not expired.
    Lifetime alive;
    int priority = 0;
    ListenerOrigin origin = ListenerOrigin::Program;
    bool removed = false;

    bool isLive() const { return !removed && !alive.expired(); }
    const Counted* listener() const {
        return touch ? static_cast<const Counted*>(touch.get()) : static_cast<const Counted*>(key.get());
    }
};

namespace {

/// Numbers the nodes of a tree in drawing order.
void number(const Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Children with negative z are drawn before their parent and the rest after it, which relies
    // on the list being sorted by z. A parent with children at -1 and 0 is numbered 1, between
    // their 0 and 2.
    if (!node) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        number(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        number(children[i], order, next);
}

/// The tree that takes input: during a transition, the incoming scene.
const Node* inputRoot() {
    Scene* running = director().runningScene();
    // The outgoing scene is left out of the numbering, so listeners on its nodes get no new
    // touches or keys during a transition.
    if (const auto* transition = dynamic_cast<TransitionScene*>(running)) return transition->inScene();
    return running;
}

} // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(Ref<TouchListener> listener, Node* node, ListenerOrigin origin) {
    if (!listener || !node) return;
    m_entries.push_back(std::make_shared<Entry>(Entry{listener, {}, node, node->lifetime(), 0, origin}));
}

void EventDispatcher::addListener(Ref<TouchListener> listener, const Owner& owner, int fixedPriority,
                                  ListenerOrigin origin) {
    if (!listener) return;
    // Priority 0 belongs to the scene graph.
    if (fixedPriority == 0) fixedPriority = 1;
    // The owner only limits how long the entry lives. With no node, the listener is heard
    // whichever scene is running.
    m_entries.push_back(std::make_shared<Entry>(Entry{listener, {}, nullptr, owner.lifetime(), fixedPriority, origin}));
}

void EventDispatcher::addListener(Ref<KeyListener> listener, Node* node, ListenerOrigin origin) {
    if (!listener || !node) return;
    m_entries.push_back(std::make_shared<Entry>(Entry{{}, listener, node, node->lifetime(), 0, origin}));
}

void EventDispatcher::addListener(Ref<KeyListener> listener, const Owner& owner, int fixedPriority,
                                  ListenerOrigin origin) {
    if (!listener) return;
    if (fixedPriority == 0) fixedPriority = 1;
    m_entries.push_back(std::make_shared<Entry>(Entry{{}, listener, nullptr, owner.lifetime(), fixedPriority, origin}));
}

void EventDispatcher::removeListener(const Counted* listener) {
    // The match is by identity, and a listener that was added several times loses every
    // registration.
    for (const auto& entry : m_entries)
        if (entry->listener() == listener) entry->removed = true;
    purge();
}

void EventDispatcher::removeListenersOf(const Owner& owner) {
    const Lifetime alive = owner.lifetime();
    // Two lifetimes belong to the same owner when neither orders before the other. This comparison
    // also works for expired ones.
    for (const auto& entry : m_entries)
        if (!entry->alive.owner_before(alive) && !alive.owner_before(entry->alive)) entry->removed = true;
    purge();
}

void EventDispatcher::removeAllListeners() {
    // Listeners of any other origin survive this call.
    for (const auto& entry : m_entries)
        if (entry->origin == ListenerOrigin::Program) entry->removed = true;
    purge();
}

std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) { return entry->isLive(); }));
}

void EventDispatcher::purge() {
    // During a dispatch nothing is erased; the isLive checks skip dead entries until the outermost
    // dispatch purges at its end.
    if (m_dispatching == 0) std::erase_if(m_entries, [](const auto& entry) { return !entry->isLive(); });
}

// Negative fixed priorities come first, then node listeners from the front of the picture to the
// back, then positive priorities. Ties keep the order of adding. With nodes numbered 0 to 2 and
// fixed priorities -5 and 1, the order is -5, node 2, node 1, node 0, then 1.
std::vector<std::shared_ptr<EventDispatcher::Entry>> EventDispatcher::ordered(bool touches) const {
    std::unordered_map<const Node*, int> order;
    int next = 0;
    number(inputRoot(), order, next);

    struct Ranked {
        int band;
        int rank;
        std::size_t added;
        std::shared_ptr<Entry> entry;
    };
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto& entry = m_entries[i];
        if (!entry->isLive() || (touches ? !entry->touch : !entry->key)) continue;
        if (entry->node) {
            const auto at = order.find(entry->node);
            // A node outside the input tree, or one that is not running, hears nothing.
            if (at == order.end() || !entry->node->isRunning()) continue;
            // Negating the drawing number makes the node drawn last sort first.
            ranked.push_back({0, -at->second, i, entry});
        } else {
            ranked.push_back({entry->priority < 0 ? -1 : 1, entry->priority, i, entry});
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& l, const Ranked& r) {
        return std::tie(l.band, l.rank, l.added) < std::tie(r.band, r.rank, r.added);
    });
    std::vector<std::shared_ptr<Entry>> result;
    result.reserve(ranked.size());
    for (auto& r : ranked)
        result.push_back(std::move(r.entry));
    return result;
}

void EventDispatcher::dispatchTouch(int id, TouchPhase phase, Vec2 location) {
    ++m_dispatching;
    if (phase == TouchPhase::Began) {
        // A touch that began again without ending is cancelled first.
        if (m_claims.contains(id)) {
            --m_dispatching;
            // The location is passed by value, which matters because the nested call erases this
            // claim before it notifies the takers.
            dispatchTouch(id, TouchPhase::Cancelled, m_claims[id].touch.location);
            ++m_dispatching;
        }
        Claim claim{{id, location, location, location}, {}};
        // The list is fixed before the first callback, so a listener added by a callback does not
        // hear this touch, and one removed is skipped.
        for (const auto& entry : ordered(true)) {
            if (!entry->isLive() || !entry->touch->isEnabled() || !entry->touch->onTouchBegan) continue;
            const Ref<TouchListener> listener = entry->touch;
            if (!listener->onTouchBegan(claim.touch)) continue;
            claim.takers.push_back(entry);
            // Swallowing takes effect only once the listener has accepted the touch; those after
            // it are never asked.
            if (listener->isSwallowTouches()) break;
        }
        // A touch that nobody took leaves no claim, so its later phases are ignored.
        if (!claim.takers.empty()) m_claims[id] = std::move(claim);
    } else if (const auto at = m_claims.find(id); at != m_claims.end()) {
        // The loop below works on a copy, since a callback may change m_claims and leave the
        // iterator invalid.
        Claim claim = at->second;
        if (phase == TouchPhase::Moved) {
            claim.touch.previous = claim.touch.location;
            claim.touch.location = location;
            // The stored claim has to follow the move, as the next event takes its previous
            // location from it. Began at x = 10, then moves to 12 and 15, report previous 10 and
            // then 12.
            at->second.touch = claim.touch;
        } else {
            claim.touch.previous = claim.touch.location;
            claim.touch.location = location;
            // Erased before the callbacks run, so a callback that cancels touches cannot end this
            // one a second time.
            m_claims.erase(at);
        }
        for (const auto& entry : claim.takers) {
            // Being enabled is not checked here: a taker disabled in the middle of a touch still
            // hears how it ends.
            if (!entry->isLive()) continue;
            const Ref<TouchListener> listener = entry->touch;
            const auto& callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                                   : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                                : listener->onTouchCancelled;
            if (callback) callback(claim.touch);
        }
    }
    --m_dispatching;
    purge();
}

void EventDispatcher::dispatchKey(KeyCode code, bool released) {
    ++m_dispatching;
    // Keys are not claimed or swallowed; each live listener in the list is told in turn.
    for (const auto& entry : ordered(false)) {
        if (!entry->isLive()) continue;
        const Ref<KeyListener> listener = entry->key;
        const auto& callback = released ? listener->onKeyReleased : listener->onKeyPressed;
        if (callback) callback(code);
    }
    --m_dispatching;
    purge();
}

void EventDispatcher::cancelTouches() {
    // The ids are collected first because cancelling erases from m_claims. The second lookup is
    // needed because a callback may have ended another touch meanwhile.
    std::vector<int> ids;
    for (const auto& [id, claim] : m_claims)
        ids.push_back(id);
    for (const int id : ids)
        if (m_claims.contains(id)) dispatchTouch(id, TouchPhase::Cancelled, m_claims[id].touch.location);
}

std::vector<TouchTaker> EventDispatcher::takersOf(int id) const {
    std::vector<TouchTaker> takers;
    const auto at = m_claims.find(id);
    if (at == m_claims.end()) return takers;
    // A taker with a fixed priority is reported with a null node.
    for (const auto& entry : at->second.takers)
        if (entry->isLive()) takers.push_back({entry->node, entry->priority, entry->touch->isSwallowTouches()});
    return takers;
}

bool EventDispatcher::hasTouchListenerWithin(const Node* root) const {
    if (!root) return false;
    // Disabled listeners count too, as do those on nodes that are not running.
    return std::any_of(m_entries.begin(), m_entries.end(), [root](const auto& entry) {
        return entry->isLive() && entry->touch && entry->node &&
               (entry->node == root || root->isAncestorOf(entry->node));
    });
}

bool EventDispatcher::hasTouchListenerOn(const Node* node) const {
    return node && std::any_of(m_entries.begin(), m_entries.end(), [node](const auto& entry) {
               return entry->isLive() && entry->touch && entry->node == node;
           });
}

EventDispatcher& eventDispatcher() {
    return singleton<EventDispatcher>();
}

} // namespace engine
