#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/ListView.h"

/// The room's player list: every user of the room with score and table, refreshed every 5 s while it is open. The
/// refresh runs on the global scheduler and stops when the list is closed or the singleton ends.
class RoomListPage : public engine::Owner {
public:
    static constexpr int kTag = 1124;
    static constexpr float kRefreshSeconds = 5.0f;

    static RoomListPage* getInstance();
    static RoomListPage* existing();
    static void destoryInstance();

    void show();
    void close();
    void playerInfoUpdate();

    engine::ui::ListView* list() const { return m_list.get(); }

private:
    engine::Weak<engine::ui::ListView> m_list;
};
