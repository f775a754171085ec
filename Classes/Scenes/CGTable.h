#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class ITableView;

/// One table of the lobby's carousel: its number, its picture by chair count, and a bobbing chair button for every
/// free enabled chair, or the sitting player's portrait. A tap on a free chair sits down, through the password
/// action when the table is locked.
class CGTable : public engine::ui::Widget {
public:
    static constexpr float kScale = 1.5f;
    static constexpr float kRefreshSeconds = 0.5f;
    static constexpr std::size_t kPlaces = 8;

    /// Sits the own user down at (table, chair), asking for the table password when `wantPassword`.
    using SitDown = std::function<void(std::uint16_t table, std::uint16_t chair, bool wantPassword)>;
    /// Receives the sit-down to run once the table's password has been entered.
    using PasswordAction = std::function<void(std::function<void()> sitDown)>;

    /// Null for chair counts the table has no places for (0, or above 8) and when "Table.csb" is missing.
    static engine::Ref<CGTable> create(std::uint16_t tableID, std::uint16_t chairCount, std::uint32_t disabledMask,
                                       ITableView* view, SitDown sitDown);
    /// The place numbers (0-7) of each chair, or nothing for a count that has no row.
    static std::optional<std::array<int, kPlaces>> placesFor(std::uint16_t chairCount, std::uint32_t disabledMask);

    bool init(std::uint16_t tableID, std::uint16_t chairCount, std::uint32_t disabledMask, ITableView* view,
              SitDown sitDown);
    void setTableData(std::uint16_t tableID, ITableView* view);
    void setPasswordCallBack(PasswordAction action) { m_passwordAction = std::move(action); }
    void updateTableData();
    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void setTablePosition(engine::Vec2 position) { setPosition(position); }

    std::uint16_t tableID() const { return m_tableID; }
    /// The chair button of the chair, or null for a disabled chair.
    engine::ui::Button* chairButton(std::uint16_t chair) const;

private:
    struct Chair {
        engine::ui::Button* button = nullptr;
        int place = 0;
        /// Whether the chair showed a player at the last refresh; nothing before the first.
        std::optional<bool> occupied;
    };

    ITableView* m_view = nullptr;
    std::uint16_t m_chairCount = 0;
    std::uint16_t m_tableID = 0;
    std::uint32_t m_disabledMask = 0;
    engine::Node* m_node = nullptr;
    engine::ui::Text* m_tableNum = nullptr;
    std::array<engine::Sprite*, kPlaces> m_sprites{};
    std::array<Chair, kPlaces> m_chairs{};
    SitDown m_sitDown;
    PasswordAction m_passwordAction;
};
