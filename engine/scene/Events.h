#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// One finger, in design units with y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }
};

/// Takes touches one at a time. Whoever returns true from `onTouchBegan` is given the rest of that touch, wherever it
/// goes and whatever appears above it; a swallowing listener keeps "began" from those after it.
class TouchListener : public Counted {
public:
    static Ref<TouchListener> create() { return make<TouchListener>(); }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }
    /// A disabled listener is skipped for new touches.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_swallow = false;
    bool m_enabled = true;
};

/// Keys, the back key among them (`KeyCode::Back`, reported on release).
class KeyListener : public Counted {
public:
    static Ref<KeyListener> create() { return make<KeyListener>(); }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

/// Who the engine's own listeners are: `removeAllListeners` spares them.
enum class ListenerOrigin { Program, Engine };

/// A listener that holds a touch: a node's, or one of fixed priority, whose node is null.
struct TouchTaker {
    const Node* node = nullptr;
    int fixedPriority = 0;
    bool swallows = false;
};

/// Hands touches and keys to listeners. Listeners of a node ("scene-graph priority") hear while the node is on the
/// running scene, topmost first in drawing order, whether or not it is visible. Fixed priorities are not 0: negative
/// ones come before the scene graph, positive ones after it, lower first. Every listener ends with its owner.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addListener(Ref<TouchListener> listener, Node* node, ListenerOrigin origin = ListenerOrigin::Program);
    void addListener(Ref<TouchListener> listener, const Owner& owner, int fixedPriority,
                     ListenerOrigin origin = ListenerOrigin::Program);
    void addListener(Ref<KeyListener> listener, Node* node, ListenerOrigin origin = ListenerOrigin::Program);
    void addListener(Ref<KeyListener> listener, const Owner& owner, int fixedPriority,
                     ListenerOrigin origin = ListenerOrigin::Program);
    void removeListener(const Counted* listener);
    void removeListenersOf(const Owner& owner);
    /// Removes what the program added, the engine's own aside. Safe inside a callback.
    void removeAllListeners();
    std::size_t listenerCount() const;

    void dispatchTouch(int id, TouchPhase phase, Vec2 location);
    void dispatchKey(KeyCode code, bool released);
    /// Ends every touch under way with "cancelled".
    void cancelTouches();

    /// Those that took touch `id` at "began" and still hold it, in the order they heard it; empty once it ended.
    /// No listener can be asked whether it would take a touch without being given it, so whoever needs to know
    /// where a touch lands sends "began" and asks this.
    std::vector<TouchTaker> takersOf(int id) const;
    /// Whether `root` or a node under it has a live touch listener.
    bool hasTouchListenerWithin(const Node* root) const;
    /// Whether the node itself has one.
    bool hasTouchListenerOn(const Node* node) const;

private:
    struct Entry;
    std::vector<std::shared_ptr<Entry>> ordered(bool touches) const;
    void purge();

    std::vector<std::shared_ptr<Entry>> m_entries;
    struct Claim {
        Touch touch;
        std::vector<std::shared_ptr<Entry>> takers;
    };
    std::map<int, Claim> m_claims;
    int m_dispatching = 0;
};

EventDispatcher& eventDispatcher();

} // namespace engine
