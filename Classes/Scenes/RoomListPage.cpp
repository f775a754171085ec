#include "Classes/Scenes/RoomListPage.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/PopupWidget.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLayout = "RoomListLayer.csb";
constexpr const char* kRow = "roomItem.csb";
constexpr const char* kTimer = "playerInfoUpdate";

void setText(engine::Node* row, std::string_view name, std::string_view text) {
    if (auto* widget = row->getChildByName<engine::ui::Text>(name)) widget->setString(text);
}

} // namespace

RoomListPage* RoomListPage::getInstance() {
    return &engine::singleton<RoomListPage>();
}

RoomListPage* RoomListPage::existing() {
    return engine::existingSingleton<RoomListPage>();
}

void RoomListPage::destoryInstance() {
    engine::destroySingleton<RoomListPage>();
}

void RoomListPage::show() {
    engine::Node* page = services::showOverlay(kLayout, kTag, 1);
    m_list = nullptr;
    if (!page) return;
    if (auto* background = page->getChildByName("bg")) popupWidget(background);
    if (auto* close = page->getChildByName<engine::ui::Widget>("Button_1"))
        close->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended) return;
            CGAudioHelper::getInstance()->playVoice("PlazaMusic/button_touch.mp3");
            this->close();
        });
    if (auto* list = page->getChildByName<engine::ui::ListView>("mListView")) {
        list->setInertiaScrollEnabled(false);
        m_list = list;
    }
    playerInfoUpdate();
    engine::scheduler().schedule(*this, kTimer, engine::Timing::every(kRefreshSeconds),
                                 [this](float) { playerInfoUpdate(); });
}

void RoomListPage::close() {
    engine::scheduler().unschedule(*this, kTimer);
    services::removeOverlay(kTag);
    m_list = nullptr;
}

void RoomListPage::playerInfoUpdate() {
    engine::ui::ListView* list = m_list.get();
    if (!list) return;
    list->removeAllItems();
    CGPlazaCenter* center = CGPlazaCenter::existing();
    CMServerCenter* room = center ? center->currentRoom() : nullptr;
    if (!room) return;
    for (std::size_t i = 0;; ++i) {
        IClientUserItem* user = room->GetTableUserItem(i);
        if (!user) break;
        auto row = engine::ui::loadLayout(kRow);
        if (!row) return;
        setText(row.get(), "nickName", user->GetNickName());
        setText(row.get(), "money", fmt::format("{}", user->GetUserScore()));
        const std::uint16_t table = user->GetTableID();
        setText(row.get(), "table", table == kNoTable ? std::string() : fmt::format("{}", table + 1u));
        // Every other row goes without its plate, so that the rows alternate.
        if (i % 2 == 0) row->removeChildByName("bg");
        list->pushBackCustomItem(row.get());
    }
    list->refreshView();
}
