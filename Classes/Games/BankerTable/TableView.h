#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace BANKER {

/// What the engine of every betting table asks of its screen, whatever the table; a table's own screen interface
/// derives from it and adds the rest. The screen reads the table from the `Table` engine it is bound to.
template <class Table> class ITableView {
public:
    using Engine = Table;

    virtual ~ITableView() = default;

    virtual void bind(Table& engine) = 0;
    virtual bool isClosing() const = 0;
    virtual void CloseGameViewWnd() = 0;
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
    virtual void playSound(std::string_view name) = 0;
};

/// The engine owns its screen through this handle while the scene graph counts its references: `View` is the
/// table's layer (made by `View::create()`), `Interface` its `ITableView`. The handle passes on the calls every
/// table shares; a table's handle derives from it and passes on its own.
template <class Interface, class View> class ViewHandle : public Interface {
public:
    using Held = decltype(View::create());

    explicit ViewHandle(Held view) : m_view(std::move(view)) {}

    View* view() const { return m_view.get(); }

    void bind(typename Interface::Engine& engine) override { m_view->bind(engine); }
    bool isClosing() const override { return m_view->isClosing(); }
    void CloseGameViewWnd() override { m_view->CloseGameViewWnd(); }
    void setGameStatus(std::uint8_t status) override { m_view->setGameStatus(status); }
    void refreshBanker() override { m_view->refreshBanker(); }
    void placeUserJetton(std::uint8_t area, Score score) override { m_view->placeUserJetton(area, score); }
    void removeOwnChip(std::uint8_t area, Score score) override { m_view->removeOwnChip(area, score); }
    void showAreaTotals(std::uint8_t area) override { m_view->showAreaTotals(area); }
    void refreshHistory() override { m_view->refreshHistory(); }
    void playSound(std::string_view name) override { m_view->playSound(name); }

protected:
    Held m_view;
};

/// The screen behind an engine's handle, or the handle itself when it is the screen; null for a recording.
template <class Handle, class View, class Interface> View* screenOf(Interface& handle) {
    if (auto* wrapped = dynamic_cast<Handle*>(&handle)) return wrapped->view();
    return dynamic_cast<View*>(&handle);
}

} // namespace BANKER
