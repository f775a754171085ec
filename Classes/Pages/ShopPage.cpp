#include "Classes/Pages/ShopPage.h"

#include "Classes/Pages/AmountText.h"
#include "Classes/Pages/PageMotion.h"
#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/PopupWidget.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Wire/Utilities.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <fmt/format.h>

#include <limits>
#include <memory>

namespace {
std::unique_ptr<CGShopPage>& shop() {
    static std::unique_ptr<CGShopPage> page;
    return page;
}
std::unique_ptr<CGamePropertyManager>& names() {
    static std::unique_ptr<CGamePropertyManager> manager;
    return manager;
}
void dialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}
std::string priceText(const tagPropertyInfo& record, const ShopEntry& entry) {
    return fmt::format("{}{}{}%)", record.propertyGold, entry.size() > 2 ? entry[2] : "", record.discount);
}
std::string entryText(const ShopEntry& entry, std::size_t index) {
    return index < entry.size() ? entry[index] : std::string();
}
/// Reads property records after the count byte: at most the count, the 128 that a configuration holds, and what
/// the bytes hold.
std::vector<tagPropertyInfo> readProperties(std::span<const std::uint8_t> data) {
    std::vector<tagPropertyInfo> properties;
    if (data.empty()) return properties;
    const std::size_t count = std::min<std::size_t>(
        {data[0], CMD_GR_ConfigProperty::kMaxProperties, (data.size() - 1) / tagPropertyInfo::kSize});
    for (std::size_t i = 0; i < count; ++i) {
        if (auto record =
                decodeRecord<tagPropertyInfo>(data.subspan(1 + i * tagPropertyInfo::kSize, tagPropertyInfo::kSize)))
            properties.push_back(*record);
    }
    return properties;
}
} // namespace

CGamePropertyManager* CGamePropertyManager::GetInstance() {
    if (!names()) names() = std::make_unique<CGamePropertyManager>();
    return names().get();
}

void CGamePropertyManager::destroyInstance() {
    names().reset();
}

std::string CGamePropertyManager::GetPropertyName(std::uint16_t propertyId) const {
    static constexpr std::array<const char*, 26> kNames{
        "汽车礼物", "臭蛋礼物", "鼓掌礼物", "香吻礼物", "啤酒礼物", "蛋糕礼物", "钻戒礼物", "暴打礼物", "炸弹礼物",
        "香烟礼物", "别墅礼物", "砖头礼物", "鲜花礼物", "积分道具", "积分道具", "负分清零", "逃跑清零", "喇叭道具",
        "喇叭道具", "防踢道具", "附身道具", "红钻道具", "黄钻道具", "蓝钻道具", "紫钻道具", "VIP房道具"};
    if (propertyId < 1 || propertyId > kNames.size()) {
        engine::log::warning("道具ID错误!");
        return {};
    }
    return kNames[propertyId - 1];
}

std::uint8_t CGamePropertyManager::propertyKind(std::uint16_t propertyId) {
    if (propertyId >= 1 && propertyId <= 13) return 4;
    if (propertyId >= 14 && propertyId <= 21) return 2;
    if (propertyId >= 22 && propertyId <= 26) return 1;
    return 0;
}

engine::Ref<ShopItem> ShopItem::create(const tagPropertyInfo& record, const ShopEntry& entry) {
    engine::Ref<ShopItem> item = engine::make<ShopItem>();
    if (!item->init(record, entry)) return nullptr;
    return item;
}

bool ShopItem::init(const tagPropertyInfo& record, const ShopEntry& entry) {
    engine::Ref<engine::Node> root = engine::ui::loadLayout("ShopItem.csb");
    if (!root) return false;
    addChild(root);
    setAnchorPoint({0, 1});
    setContentSize(root->getContentSize());
    if (auto* icon = dynamic_cast<engine::Sprite*>(pages::findPath(root.get(), "icon")))
        icon->setTexture("imgShopScene/" + entryText(entry, 0));
    pages::setShownText(pages::findPath(root.get(), "name"), entryText(entry, 1));
    pages::setShownText(pages::findPath(root.get(), "intro"), priceText(record, entry));
    if (auto* buy = dynamic_cast<engine::ui::Button*>(pages::findPath(root.get(), "btnBuy"))) {
        buy->setTag(record.index);
        buy->setZoomScale(-0.05f);
        buy->addClickEventListener([record, entry](engine::ui::Widget*) {
            CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
            engine::Scene* scene = engine::director().runningScene();
            engine::Node* page = scene ? scene->getChildByTag(pages::kShopPageTag) : nullptr;
            if (!page) return;
            if (engine::Ref<ShopBuyLayer> layer = ShopBuyLayer::create(record, entry)) page->addChild(layer);
        });
    }
    return true;
}

engine::Ref<ShopBuyLayer> ShopBuyLayer::create(const tagPropertyInfo& record, const ShopEntry& entry) {
    engine::Ref<ShopBuyLayer> layer = engine::make<ShopBuyLayer>();
    if (!layer->init(record, entry)) return nullptr;
    return layer;
}

bool ShopBuyLayer::init(const tagPropertyInfo& record, const ShopEntry& entry) {
    engine::Ref<engine::Node> root = engine::ui::loadLayout("shopBuy.csb");
    if (!root) return false;
    m_record = record;
    addChild(root);
    m_root = root.get();
    // It covers the whole screen from the page's lower-left corner, like the page itself.
    setAnchorPoint({0, 0});
    setContentSize(root->getContentSize());
    popupWidget(pages::findPath(m_root, "bg"));
    if (auto* icon = dynamic_cast<engine::Sprite*>(pages::findPath(m_root, "propIcon")))
        icon->setTexture("imgShopScene/" + entryText(entry, 0));
    pages::setShownText(pages::findPath(m_root, "name"), entryText(entry, 1));
    pages::setShownText(pages::findPath(m_root, "money"), priceText(record, entry));
    if (auto* intro = dynamic_cast<engine::ui::Text*>(pages::findPath(m_root, "intro"))) {
        intro->setString(entryText(entry, 3));
        intro->setTextAreaSize({1000, intro->getContentSize().height});
    }
    for (const char* name : {"TextField_nickName", "TextField_num"}) {
        if (auto* field = dynamic_cast<engine::ui::TextField*>(pages::findPath(m_root, name))) {
            field->setPlaceHolderColor({255, 255, 255, 255});
            field->setTextVerticalAlignment(engine::VAlign::Middle);
        }
    }
    for (auto [name, tag] : {std::pair{"btnClose", kClose}, std::pair{"btnBuy", kBuy}}) {
        if (auto* button = dynamic_cast<engine::ui::Widget*>(pages::findPath(m_root, name))) {
            button->setTag(tag);
            button->addClickEventListener([this](engine::ui::Widget* sender) { clicked(sender); });
        }
    }
    return true;
}

void ShopBuyLayer::clicked(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    if (sender->getTag() == kClose) {
        removeFromParent();
        return;
    }
    if (sender->getTag() != kBuy) return;
    auto* idField = dynamic_cast<engine::ui::TextField*>(pages::findPath(m_root, "TextField_nickName"));
    auto* countField = dynamic_cast<engine::ui::TextField*>(pages::findPath(m_root, "TextField_num"));
    const std::string idText = idField ? idField->getString() : std::string();
    const Score gameId = pages::leadingInteger(idText);
    const Score count = pages::leadingInteger(countField ? countField->getString() : std::string());
    if (idText.empty()) return dialog("请输入玩家id !");
    // A wider ID would be cut to some other player's.
    if (gameId < 0 || gameId > std::numeric_limits<std::uint32_t>::max()) return dialog("输入ID格式错误!");
    if (count <= 0) return dialog("购买数目应当大于零 !");
    // The count travels in 16 bits: 65537 would buy one.
    if (count > kMaxCount) return dialog("购买数目不能超过65535 !");
    const std::uint8_t kind = CGamePropertyManager::propertyKind(m_record.index);
    const auto target = static_cast<std::uint32_t>(gameId);
    const auto amount = static_cast<std::uint16_t>(count);
    if (!CGShopPage::buySelf()) {
        CGPlazaCenter* center = CGPlazaCenter::share();
        if (CMServerCenter* room = center ? center->currentRoom() : nullptr)
            room->PerformBuyProperty(kind, target, m_record.index, amount);
        return;
    }
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user) return;
    if (target != user->gameId) return dialog("赠送他人礼物请移步游戏房间中的商城!");
    if (CMissionLogonSink* sink = CMissionLogonSink::share())
        sink->applyPropertyBuy(0, kind, amount, m_record.index, user->userId);
}

CGShopPage* CGShopPage::getInstance() {
    if (!shop()) shop() = std::make_unique<CGShopPage>();
    return shop().get();
}

void CGShopPage::destroyInstance() {
    shop().reset();
}

CGShopPage::~CGShopPage() {
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetShopSink(nullptr);
}

void CGShopPage::show(bool buySelf) {
    m_bBuySelf = buySelf;
    m_tabs.clear();
    m_panels = {};
    m_lists = {};
    engine::Node* root = m_screen.show();
    if (!root) return;
    if (auto* close = dynamic_cast<engine::ui::Button*>(m_screen.findNode("Panel/shop_top/Button_close"))) {
        close->setZoomScale(-0.05f);
        close->setTag(kClose);
        close->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
        });
    }
    const auto showGold = [this] {
        if (const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance())
            pages::setShownText(m_screen.findNode("Panel/shop_top/coin"), int64ToString(user->gold));
    };
    showGold();
    engine::Node* bottom = m_screen.findNode("Panel/bottom");
    std::vector<engine::ui::Widget*> tabs(3, nullptr);
    for (int n = 1; n <= 3; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        if (auto* button = dynamic_cast<engine::ui::Button*>(pages::findPath(bottom, fmt::format("Button_{}", n)))) {
            button->setTag(n - 1);
            button->setZoomScale(-0.05f);
            button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
            });
            tabs[index] = button;
        }
        engine::Node* panel = bottom ? bottom->getChildByName(fmt::format("Panel_{}", n - 1)) : nullptr;
        if (panel) panel->setTag(n - 1);
        m_panels[index] = panel;
        m_lists[index] = dynamic_cast<engine::ui::ListView*>(pages::findPath(panel, "ListView"));
    }
    m_tabs.setButtons(tabs);
    if (engine::ui::Widget* third = tabs[2]) third->setVisible(false);
    if (engine::ui::Widget* second = tabs[1]; second && buySelf) second->setVisible(false);
    pages::slideInBottom(bottom);
    pages::slideInTop(m_screen.findNode("Panel/shop_top"));
    if (buySelf) {
        if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetShopSink(this);
        if (const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance()) OnLoadProperty(user->propertyConfig);
    }
    m_settings = {};
    if (std::optional<std::string> text = engine::files().read("shop.plist"))
        m_settings = engine::parsePropertyList(*text).value_or(engine::Value{});
    loadItems(0);
    setPanelVisible(0);
    root->schedule(kGoldKey, {.interval = 0.5f}, [showGold](float) { showGold(); });
}

void CGShopPage::OnLoadProperty(const CMD_GR_ConfigProperty& config) {
    m_properties.clear();
    const std::size_t count = std::min<std::size_t>(config.propertyCount, config.properties.size());
    m_properties.assign(config.properties.begin(), config.properties.begin() + static_cast<std::ptrdiff_t>(count));
}

void CGShopPage::OnLoadProperty(const std::uint8_t* data, std::size_t size) {
    m_properties = data ? readProperties({data, size}) : std::vector<tagPropertyInfo>{};
}

void CGShopPage::loadItems(int kind) {
    if (kind != 0 && kind != 1) return;
    if (m_properties.empty()) return;
    engine::ui::ListView* list = m_lists[static_cast<std::size_t>(kind)].get();
    const engine::Value::List& store = m_settings["store"].asList();
    const engine::Value::List& entries = static_cast<std::size_t>(kind) < store.size()
                                             ? store[static_cast<std::size_t>(kind)].asList()
                                             : engine::Value::List{};
    const std::size_t count = kind == 0 ? kVipEntries : kItemEntries;
    for (std::size_t index = 0; index < count; ++index) {
        if (entries.size() <= index) {
            engine::log::error("CGShopPage::loadItem() error! shop.plist 数据不足!");
            return;
        }
        const auto id = static_cast<std::uint16_t>(kind == 0 ? 22 + index : 1 + index);
        const tagPropertyInfo* found = nullptr;
        for (const tagPropertyInfo& record : m_properties)
            if (record.index == id) found = &record;
        if (!found || !list) continue;
        ShopEntry entry;
        for (const engine::Value& text : entries[index].asList())
            entry.push_back(text.asString());
        if (engine::Ref<ShopItem> row = ShopItem::create(*found, entry)) {
            row->setAnchorPoint({0.5f, 1});
            list->pushBackCustomItem(row.get());
            pages::popInAfter(row.get(), 0.1f * static_cast<float>(index));
        }
    }
}

void CGShopPage::setPanelVisible(int kind) {
    std::size_t current = m_tabs.size();
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* panel = m_panels[i].get();
        const bool shown = panel && panel->getTag() == kind;
        if (panel) panel->setVisible(shown);
        if (shown) current = i;
        if (shown && kind != 2)
            if (engine::ui::ListView* list = m_lists[i].get(); list && list->getItemCount() == 0) loadItems(kind);
    }
    m_tabs.mark(current);
}

void CGShopPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
    const int tag = sender->getTag();
    if (tag >= 0 && tag <= 2) {
        setPanelVisible(tag);
    } else if (tag == kClose) {
        m_tabs.clear();
        m_panels = {};
        m_lists = {};
        m_screen.close();
    }
}

void CGShopPage::onPropertyBuySuccess(std::uint16_t propertyId) {
    dialog("购买道具 " + CGamePropertyManager::GetInstance()->GetPropertyName(propertyId) + " 成功!");
    // The purchase cost gold: read the balances again, as a room purchase does.
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user)
        sink->applyQueryBankInfo(user->userId, user->passwordDigest);
}

void CGShopPage::OnPropertyBuyResult(bool success, std::string_view text, std::uint16_t propertyId) {
    if (!success) return dialog(text);
    dialog(std::string(text) + CGamePropertyManager::GetInstance()->GetPropertyName(propertyId) + " 成功!");
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user)
        sink->applyQueryBankInfo(user->userId, user->passwordDigest);
}
