#pragma once

#include <memory>
#include <utility>

namespace screen {

namespace detail {
template <class R, class... A> R madeBy(R (*)(A...));
} // namespace detail

/// How a game's engine owns its screen while the scene graph counts the screen's references: `View` is the game's
/// layer, made by `View::create(...)`, and `Interface` the screen interface its engine talks to. The handle holds the
/// engine's reference to the layer; a game's handle derives from it and passes its interface's calls on to `m_view`.
template <class Interface, class View> class ScreenHandle : public Interface {
public:
    using Screen = Interface;
    using Shown = View;
    using Held = decltype(detail::madeBy(&View::create));

    explicit ScreenHandle(Held view) : m_view(std::move(view)) {}

    View* view() const { return m_view.get(); }

protected:
    Held m_view;
};

/// A new screen held by the game's `Handle`, for its engine to own; `args` go to the layer's `create`.
template <class Handle, class... Args> std::unique_ptr<typename Handle::Screen> makeScreen(Args&&... args) {
    return std::make_unique<Handle>(Handle::Shown::create(std::forward<Args>(args)...));
}

/// The layer behind an engine's handle, or the screen itself when the engine was given the layer; null for anything
/// else (a recording).
template <class Handle> typename Handle::Shown* screenOf(typename Handle::Screen& handle) {
    if (auto* wrapped = dynamic_cast<Handle*>(&handle)) return wrapped->view();
    return dynamic_cast<typename Handle::Shown*>(&handle);
}

} // namespace screen
