#pragma once

#include "Classes/Kit/ScreenHandle.h"
#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <string_view>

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

/// The handle of any table's `IScreen`: the held layer (see `screen::ScreenHandle`) and the calls every screen shares.
/// A table's handle derives from it (or from `ViewHandle`) and passes on its own.
template <class Interface, class View> class ScreenHandle : public screen::ScreenHandle<Interface, View> {
public:
    using screen::ScreenHandle<Interface, View>::ScreenHandle;

    void bind(typename Interface::Engine& engine) override { this->m_view->bind(engine); }
    bool isClosing() const override { return this->m_view->isClosing(); }
    void CloseGameViewWnd() override { this->m_view->CloseGameViewWnd(); }
    void playSound(std::string_view name) override { this->m_view->playSound(name); }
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

using screen::makeScreen;
using screen::screenOf;

} // namespace BANKER
