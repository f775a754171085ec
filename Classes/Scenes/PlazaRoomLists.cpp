/*
 * Builds the room lists of the lobby's games and reacts to their enter buttons. loadRoomsLayout
 * fills a game's list view from the shared server list and marks it with a tag;
 * showRoomsLayoutByIndex then hides the marked lists and shows the one asked for. m_rooms links
 * each enter button to its room, so the items must live as long as the rows. A press makes that
 * room the current one and either asks for its password or enters it.
 */
#include "Classes/Scenes/PlazaRoomLists.h"

#include "Classes/Scenes/PlazaGameNames.h"
#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Scenes/WalkHorseLight.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/scene/Action.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Storage/ServerListData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* kRow = "PlazaGameRoomItem.csb";
constexpr float kZoom = -0.05f;
constexpr float kRowPopDelay = 0.1f;
constexpr float kInputMask = 0.5f;
constexpr float kWaiting = 3;
constexpr int kPasswordOkTag = 2015;

bool SortByID(const CGameServerItem* a, const CGameServerItem* b) {
    return a->m_GameServer.sortId < b->m_GameServer.sortId;
}

void setText(engine::Node* row, std::string_view name, std::string_view text) {
    if (auto* widget = row->getChildByName<engine::ui::Text>(name)) widget->setString(text);
}

} // namespace

engine::ui::ListView* PlazaRoomLists::listOf(std::string_view name) const {
    if (!m_panel) return nullptr;
    return m_panel->getChildByName<engine::ui::ListView>(fmt::format("ListView_{}", name));
}

const char* PlazaRoomLists::statusPicture(std::uint32_t onLine, std::uint32_t full) {
    // Widened to 64 bits because the product with 100 can exceed 32. The limits are strict and the
    // division drops the fraction: 40 of 50 is 80 percent and takes the second picture, 41 of 50
    // is 82 and takes the first. A capacity of zero counts as 0 percent and takes the last.
    const std::uint64_t percent = full == 0 ? 0 : static_cast<std::uint64_t>(onLine) * 100 / full;
    if (percent > 80) return "imgPlazaGameRoomItem/imgPlazaGameRoomItem_Man.png";
    if (percent > 60) return "imgPlazaGameRoomItem/imgPlazaGameRoomItem_Ji.png";
    if (percent > 40) return "imgPlazaGameRoomItem/imgPlazaGameRoomItem_Mang.png";
    if (percent > 20) return "imgPlazaGameRoomItem/imgPlazaGameRoomItem_Liang.png";
    return "imgPlazaGameRoomItem/imgPlazaGameRoomItem_Xian.png";
}

// Rows are added to whatever the list already holds, so one call per game is enough.
void PlazaRoomLists::loadRoomsLayout(std::string_view name) {
    engine::ui::ListView* list = listOf(name);
    if (!list) {
        ShowTextUntil::getInstance()->showText("UI未添加该游戏房间!", 35);
        return;
    }
    // Set even if no room is found, so that an empty list is also hidden when another game is
    // shown.
    list->setTag(kFilledTag);
    const int kind = plaza::kindIDByName(name);
    std::vector<CGameServerItem*> rooms;
    CServerListData* data = CServerListData::shared();
    for (auto position = data->ServerBegin();;) {
        CGameServerItem* item = data->EmunGameServerItem(position);
        if (!item) break;
        // A negative kind matches nothing, which leaves the list empty. For the type, one bit in
        // common with the mask is enough.
        if (kind >= 0 && item->m_GameServer.kindId == kind && (item->m_GameServer.serverType & kListedTypes))
            rooms.push_back(item);
    }
    // Rooms with equal sort IDs keep the order of the server list.
    std::ranges::stable_sort(rooms, SortByID);

    for (CGameServerItem* room : rooms) {
        auto row = engine::ui::loadLayout(kRow);
        if (!row) return;
        const tagGameServer& server = room->m_GameServer;
        if (auto* panel = row->getChildByName("Panel_7")) row->setContentSize(panel->getContentSize());
        row->setAnchorPoint({0, 1});
        if (auto* icon = row->getChildByName<engine::Sprite>("Sprite_ico"))
            icon->setTexture(fmt::format("{}{}.png", "imgPlazaGameRoomItem/imgPlazaGameRoomItem_", name));
        if (auto* enter = row->getChildByName<engine::ui::Button>("btnEnter")) {
            enter->setZoomScale(kZoom);
            enter->addTouchEventListener(
                [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { roomBtnCallBack(sender, type); });
            // The button's address is the key by which roomBtnCallBack finds the room again.
            m_rooms[enter] = room;
        }
        setText(row.get(), "roomName", server.serverName);
        setText(row.get(), "peopleNum", fmt::format("{}", server.onLineCount));
        setText(row.get(), "condtitionalNum", fmt::format("{}", server.enterScore));
        if (auto* status = row->getChildByName<engine::Sprite>("status"))
            status->setTexture(statusPicture(server.onLineCount, server.fullCount));
        list->pushBackCustomItem(row.get());
    }
    list->refreshView();
}

void PlazaRoomLists::showRoomsLayoutByIndex(std::string_view currentGame) {
    // Needs m_panel to be set; unlike listOf, this method does not test it.
    m_scene.setInRoomsOrTables(true);
    m_panel->setVisible(true);
    for (const auto& child : m_panel->getChildren()) {
        auto* list = dynamic_cast<engine::ui::ListView*>(child.get());
        if (!list || list->getTag() != kFilledTag) continue;
        list->setVisible(false);
        // Each showing starts at the top again, whatever the player had scrolled to.
        list->jumpToItem(0);
        const auto& rows = list->getItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            engine::Node* row = rows[i].get();
            // Ends a pop-in still running from an earlier showing before the new one starts. The
            // rows follow each other by 0.1 seconds: the first comes at once, the fourth after
            // 0.3.
            row->stopAllActions();
            popInAfter(row, static_cast<float>(i) * kRowPopDelay);
        }
    }
    // Has to follow the loop, which hides the wanted list along with the others.
    if (engine::ui::ListView* list = listOf(currentGame)) list->setVisible(true);
    m_scene.setTitle(fmt::format("imgPlazaScene/{}/room_title.png", currentGame));
}

void PlazaRoomLists::roomBtnCallBack(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    // Only a completed press counts; the other touch events of the same press are ignored.
    if (type != engine::ui::TouchEventType::Ended) return;
    CGMaskHelper::getInstance()->show(kInputMask);
    CWaitingHelper::getInstance()->show(kWaiting);
    const auto found = m_rooms.find(sender);
    CGameServerItem* room = found == m_rooms.end() ? nullptr : found->second;
    if (!room) {
        CDialogHelper::getInstance()->show("此房间暂未开放哦！", {});
        return;
    }
    // Set before the password is asked for, because roomPassword later calls enterCurrentRoom,
    // which takes no room and relies on this choice.
    m_scene.setCurrentRoom(room);
    if (room->m_GameServer.serverKind & tagGameServer::kKindPassword) {
        // Nothing is awaited until the password has been typed: no waiting sign over the panel that asks for it.
        CWaitingHelper::hide();
        m_scene.passwords().showPassword(kPasswordOkTag);
        return;
    }
    m_scene.enterCurrentRoom();
}
