#pragma once

#include "engine/ui/ListView.h"

#include <string_view>
#include <unordered_map>

class CGameServerItem;
class CPlazaScene;

/// The room list of each game: a row a listed room in sort order, with its name, players, entry score and how full
/// it is; "进入" enters the room, through the password panel when the room asks for one.
class PlazaRoomLists {
public:
    static constexpr int kFilledTag = 5555;
    /// Server types that are listed (a match room alone is not).
    static constexpr std::uint16_t kListedTypes = 0x0B;

    explicit PlazaRoomLists(CPlazaScene& scene) : m_scene(scene) {}

    void setPanel(engine::Node* panel) { m_panel = panel; }
    void loadRoomsLayout(std::string_view name);
    void showRoomsLayoutByIndex(std::string_view currentGame);
    void roomBtnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    engine::ui::ListView* listOf(std::string_view name) const;
    /// The occupancy picture for the room's counts.
    static const char* statusPicture(std::uint32_t onLine, std::uint32_t full);

private:
    CPlazaScene& m_scene;
    engine::Node* m_panel = nullptr;
    std::unordered_map<const engine::ui::Widget*, CGameServerItem*> m_rooms;
};
