#include "Classes/Scenes/LogonItem.h"

#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

engine::Ref<LogonItem> LogonItem::create(std::string_view account, int index) {
    auto row = engine::ui::loadLayout("LogonItem.csb");
    if (!row) return {};
    auto item = engine::make<LogonItem>();
    item->setTouchEnabled(true);
    item->setContentSize(row->getContentSize());
    row->setAnchorPoint({0, 0});
    row->setPosition(0, 0);
    item->addChild(row);
    if (auto* count = row->getChildByName<engine::ui::Text>("count")) count->setString(account);
    item->m_delete = row->getChildByName<engine::ui::Button>("btnClose");
    item->setIndex(index);
    return item;
}

void LogonItem::setIndex(int index) {
    if (m_delete) m_delete->setTag(index);
}
