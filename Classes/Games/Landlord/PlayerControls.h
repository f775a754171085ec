#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>

namespace LANDLORD {

/// What the rows of buttons ask of the table; each press names the item that sent it.
class CGPlayerControlsDelegate {
public:
    virtual ~CGPlayerControlsDelegate() = default;
    virtual void controlsMenuChangeDesk(engine::MenuItem* sender) = 0;
    virtual void controlsMenuStart(engine::MenuItem* sender) = 0;
    /// The item's tag is the bid: 1-3, or -1 for no call.
    virtual void controlsMenuPoint(engine::MenuItem* sender) = 0;
    virtual void controlsMenuReSelect(engine::MenuItem* sender) = 0;
    /// `tipCount` is how often tip was pressed since the row appeared or reselect was pressed.
    virtual void controlsMenuTip(engine::MenuItem* sender, int tipCount) = 0;
    virtual void controlsMenuOutCard(engine::MenuItem* sender) = 0;
    virtual void controlsMenuNoOut(engine::MenuItem* sender) = 0;
    virtual void controlsMenuDouble(engine::MenuItem* sender) = 0;
    virtual void controlsMenuNoDouble(engine::MenuItem* sender) = 0;
};

/// The four rows that appear above the own hand.
enum class RowKind : std::uint8_t { Start, Call, OutCard, Double };

/// What a press does.
enum class RowAction : std::uint8_t { ChangeDesk, Start, Point, NoOut, ReSelect, Tip, OutCard, Double, NoDouble };

/// One row of buttons, built from the table of its kind. A bid row takes the top bid; a play row whether pass and
/// play are allowed and reselect is; a double row whether doubling is.
class CGControlRow : public engine::Node {
public:
    static constexpr int kNoBid = 255;
    static constexpr std::size_t kMaxItems = 4;

    struct Options {
        int topBid = 0;
        bool passAllowed = true;
        bool playEnabled = true;
        bool reselectEnabled = true;
        bool doubleAllowed = true;
    };

    static engine::Ref<CGControlRow> create(RowKind kind, CGPlayerControlsDelegate* delegate, Options options);
    CGControlRow(RowKind kind, CGPlayerControlsDelegate* delegate, Options options);

    RowKind kind() const { return m_kind; }
    /// The item of an action, or null when the row has none.
    engine::MenuItemSprite* item(RowAction action) const;
    int tipCount() const { return m_tipCount; }

    /// Play row: items 0-3 are pass, reselect, tip and play.
    void setIsEnabled(std::size_t index, bool on);
    void updateEnabled(bool play, bool reselect);
    /// Start row: the start item goes and change desk moves to the middle.
    void hideStartMenu(bool animate);

private:
    void init();
    void press(RowAction action, engine::MenuItem* sender);

    RowKind m_kind;
    CGPlayerControlsDelegate* m_delegate;
    Options m_options;
    int m_tipCount = 0;
    std::array<engine::MenuItemSprite*, kMaxItems> m_items{};
    std::array<RowAction, kMaxItems> m_actions{};
    std::size_t m_count = 0;
};

} // namespace LANDLORD
