#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace BANKER {

/// What the engine of every table of this family asks of any screen: to be bound, whether it is closing, to close and
/// to play a sound. A table's own screen interface derives from it (or from `ITableView`) and adds the rest.
template <class Table> class IScreen {
public:
    using Engine = Table;

    virtual ~IScreen() = default;

    virtual void bind(Table& engine) = 0;
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;
    virtual void playSound(std::string_view name) = 0;
};

/// What the engine of every betting table asks of its screen, whatever the table. The screen reads the table from
/// the `Table` engine it is bound to.
template <class Table> class ITableView : public IScreen<Table> {
public:
    /// The phase changed (0, 100 or 101); each table says what that clears and shows.
    virtual void setGameStatus(std::uint8_t status) = 0;
    /// The banker's box, button and queue, as far as the table shows them.
    virtual void refreshBanker() = 0;
    /// Somebody else's bet, drawn as chips.
    virtual void placeUserJetton(std::uint8_t area, Score score) = 0;
    /// The server refused one of the player's chips on the area.
    virtual void removeOwnChip(std::uint8_t area, Score score) = 0;
    /// The area's totals changed.
    virtual void showAreaTotals(std::uint8_t area) = 0;
    virtual void refreshHistory() = 0;
};

/// The engine owns its screen through this handle while the scene graph counts its references: `View` is the
/// table's layer (made by `View::create()`), `Interface` its `IScreen`. The handle passes on the calls every screen
/// shares; a table's handle derives from it (or from `ViewHandle`) and passes on its own.
template <class Interface, class View> class ScreenHandle : public Interface {
public:
    using Screen = Interface;
    using Shown = View;
    using Held = decltype(View::create());

    explicit ScreenHandle(Held view) : m_view(std::move(view)) {}

    View* view() const { return m_view.get(); }

    void bind(typename Interface::Engine& engine) override { m_view->bind(engine); }
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void playSound(std::string_view name) override { m_view->playSound(name); }

protected:
    Held m_view;
};

/// The handle of a betting table's `ITableView`: the shared calls and those every betting table has.
template <class Interface, class View> class ViewHandle : public ScreenHandle<Interface, View> {
public:
    using ScreenHandle<Interface, View>::ScreenHandle;

    void setGameStatus(std::uint8_t status) override { this->m_view->setGameStatus(status); }
    void refreshBanker() override { this->m_view->refreshBanker(); }
    void placeUserJetton(std::uint8_t area, Score score) override { this->m_view->placeUserJetton(area, score); }
    void removeOwnChip(std::uint8_t area, Score score) override { this->m_view->removeOwnChip(area, score); }
    void showAreaTotals(std::uint8_t area) override { this->m_view->showAreaTotals(area); }
    void refreshHistory() override { this->m_view->refreshHistory(); }
};

/// A new screen held by the table's `Handle`, for its engine to own.
template <class Handle> std::unique_ptr<typename Handle::Screen> makeScreen() {
    return std::make_unique<Handle>(Handle::Shown::create());
}

/// The screen behind an engine's handle, or the handle itself when it is the screen; null for a recording.
template <class Handle> typename Handle::Shown* screenOf(typename Handle::Screen& handle) {
    if (auto* wrapped = dynamic_cast<Handle*>(&handle)) return wrapped->view();
    return dynamic_cast<typename Handle::Shown*>(&handle);
}

} // namespace BANKER
