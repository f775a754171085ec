#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Tells whether an `Owner` still exists.
using Lifetime = std::weak_ptr<const void>;

/// Whoever starts a schedule, a listener, an observer or an asynchronous job names an owner, and the callback is not
/// called once that owner is gone. Every node is one; other classes derive from it or keep one as a member.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime lifetime() const {
        if (!m_token) m_token = std::make_shared<char>();
        return m_token;
    }

    /// Wraps a callback that returns nothing so that it does nothing once this owner is gone.
    template <class F> auto guard(F callback) const {
        return [alive = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// While this is true the owner's schedules wait. A node waits while it is not on the running scene.
    virtual bool isPaused() const { return false; }

private:
    mutable std::shared_ptr<const void> m_token;
};

/// A pointer to an `Owner` that turns null when the object is destroyed.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object), m_alive(object ? object->lifetime() : Lifetime{}) {}

    T* get() const { return m_alive.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    Lifetime m_alive;
};

} // namespace engine
