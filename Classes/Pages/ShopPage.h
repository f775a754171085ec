#pragma once

#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/TabGroup.h"
#include "libQuenmarix/Logon/PageSinks.h"
#include "libQuenmarix/Room/RoomSinks.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>
#include <vector>

/// Property IDs to the names the shop and its results show.
class CGamePropertyManager {
public:
    static CGamePropertyManager* GetInstance();
    static void destroyInstance();
    /// Empty for an unknown ID.
    std::string GetPropertyName(std::uint16_t propertyId) const;
    /// The kind that a purchase of the property sends: gifts 4, game props 2, member cards 1, anything else 0.
    static std::uint8_t propertyKind(std::uint16_t propertyId);
};

/// One entry of "shop.plist": picture, name, price text, description.
using ShopEntry = std::vector<std::string>;

/// One row of the shop's list, with its buy button.
class ShopItem : public engine::ui::Widget {
public:
    static engine::Ref<ShopItem> create(const tagPropertyInfo& record, const ShopEntry& entry);
    bool init(const tagPropertyInfo& record, const ShopEntry& entry);
};

/// The purchase dialog: the receiver's game ID and the count.
class ShopBuyLayer : public engine::ui::Widget {
public:
    enum Tag : int { kBuy = 0, kClose = 1 };
    static constexpr std::int64_t kMaxCount = 65535;

    static engine::Ref<ShopBuyLayer> create(const tagPropertyInfo& record, const ShopEntry& entry);
    bool init(const tagPropertyInfo& record, const ShopEntry& entry);

private:
    void clicked(engine::ui::Widget* sender);

    tagPropertyInfo m_record;
    engine::Node* m_root = nullptr;
};

/// The property shop. From the lobby the player buys for himself through the log-on server; in a room, for any
/// game ID through the room connection, whose property receiver the page is.
class CGShopPage : public IPropertySink, public IMissionShop {
public:
    enum Tag : int { kClose = 9999 };
    static constexpr std::size_t kVipEntries = 4, kItemEntries = 21;
    static constexpr const char* kGoldKey = "shop_gold";

    static CGShopPage* getInstance();
    static void destroyInstance();
    ~CGShopPage() override;

    void show(bool buySelf);
    static bool buySelf() { return m_bBuySelf; }

    /// The record's configuration: a count and at most 128 entries.
    void OnLoadProperty(const CMD_GR_ConfigProperty& config);
    void OnLoadProperty(const std::uint8_t* data, std::size_t size) override;
    void OnPropertyBuyResult(bool success, std::string_view text, std::uint16_t propertyId) override;
    void onPropertyBuySuccess(std::uint16_t propertyId) override;

    /// Shows page `kind` (0 member cards, 1 items, 2 nothing) and fills it when its list is empty.
    void setPanelVisible(int kind);
    const std::vector<tagPropertyInfo>& properties() const { return m_properties; }
    const pages::PageScreen& screen() const { return m_screen; }
    engine::ui::ListView* list(std::size_t kind) const { return kind < 3 ? m_lists[kind].get() : nullptr; }

private:
    void loadItems(int kind);
    void touchEvent(engine::ui::Widget* sender);

    static inline bool m_bBuySelf = true;
    pages::PageScreen m_screen{"ShopScene.csb", pages::kShopPageTag};
    pages::TabGroup m_tabs;
    std::array<engine::Weak<engine::Node>, 3> m_panels;
    std::array<engine::Weak<engine::ui::ListView>, 3> m_lists;
    engine::Value m_settings;
    std::vector<tagPropertyInfo> m_properties;
};
