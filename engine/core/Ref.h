#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// Base of everything that is shared through `Ref`. The count is not atomic: such objects live on the main thread.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    int useCount() const { return m_uses; }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    template <class> friend class Ref;
    void hold() const { ++m_uses; }
    void drop() const;

    mutable int m_uses = 0;
};

/// The counted pointer that owns nodes, textures and the like. It converts to and from a plain pointer, which is what
/// functions take and what a node keeps of its own children.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (object) static_cast<const Counted*>(object)->hold();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) static_cast<const Counted*>(m_object)->drop();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Makes a counted object. Its constructor must not put `this` into a `Ref` that it drops again.
template <class T, class... Args> Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Keeps an object alive until the present frame has ended.
void keepUntilFrameEnd(Ref<const Counted> object);
/// Runs `callback` once what the frame keeps alive has gone: at the end of the frame under way, or of the next one when
/// called between frames, so that what was removed in the meantime is destroyed by then. Not once `owner` is gone.
void afterFrameObjects(const Owner& owner, std::function<void()> callback);
/// Drops what `keepUntilFrameEnd` was given, then runs what waited for that. The frame loop calls it.
void releaseFrameObjects();

} // namespace engine
