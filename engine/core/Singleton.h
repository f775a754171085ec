#pragma once

#include <memory>

namespace engine {
namespace detail {

template <class T> inline T* g_singleton = nullptr;
void rememberSingleton(void (*destroy)());

} // namespace detail

/// The one `T` if it exists, without making it. Destructors use this to unregister themselves.
template <class T> T* existingSingleton() {
    return detail::g_singleton<T>;
}

/// Destroys the one `T`, if it exists; its next use makes a new one.
template <class T> void destroySingleton() {
    const std::unique_ptr<T> doomed(detail::g_singleton<T>);
    detail::g_singleton<T> = nullptr;
}

/// The process's one `T`, made on first use, on the main thread. Every `share()` and `getInstance()` stands on this,
/// which is what lets a test stop the whole client and start it again.
template <class T> T& singleton() {
    if (!detail::g_singleton<T>) {
        detail::g_singleton<T> = std::make_unique<T>().release();
        detail::rememberSingleton(&destroySingleton<T>);
    }
    return *detail::g_singleton<T>;
}

/// Destroys every singleton, the youngest first. One that a constructor has used therefore outlives its user.
void destroySingletons();

} // namespace engine
