#pragma once

#include "Classes/Games/Landlord/BackCards.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <span>
#include <string>

namespace LANDLORD {

/// The top bar: page A with trustee, chat, more (settings, exit) and a box that is the status box or the bottom
/// cards; page B behind the change button. Its buttons post switch events.
class CGControlPanelView : public engine::Node {
public:
    static constexpr int kTag = 249;

    static engine::Ref<CGControlPanelView> create();

    bool touchBegan(engine::Vec2 world);
    void showBackCardsQuick(std::span<const CardByte> cards, bool show);
    void cleanBackCards();
    /// Fills the bottom-cards box when it is empty, and flips to it when it is hidden.
    void showBackCards(std::span<const CardByte> cards);
    void setTrusteeEnable(bool on);
    void setChatEnable(bool on);
    /// The news text, kept for the bar's second page, which draws none.
    void addNews(std::string_view text) { m_news = text; }
    const std::string& news() const { return m_news; }
    /// Flips between the status box and the bottom cards when there are cards.
    void evertAction();
    bool isMoreOpen() const { return m_moreOpen; }
    void onEnter() override;
    engine::MenuItemSprite* trusteeItem() const { return m_trustee; }
    CGBackCards* backCards() const { return m_backCards; }
    CGInfoPanel* infoPanel() const { return m_info; }

private:
    void init();
    void toggleMore();
    void closeMore();
    void flipPage();
    /// The phone's signal, battery and network, as far as the device tells them.
    void readDevice();
    void showBox(bool cards, bool animate);

    bool m_moreOpen = false;
    engine::Node* m_pageA = nullptr;
    engine::Node* m_pageB = nullptr;
    CGInfoPanel* m_info = nullptr;
    CGBackCards* m_backCards = nullptr;
    engine::Node* m_backA = nullptr;
    engine::MenuItemSprite* m_more = nullptr;
    engine::MenuItemSprite* m_trustee = nullptr;
    engine::MenuItemSprite* m_settings = nullptr;
    engine::MenuItemSprite* m_exit = nullptr;
    engine::Node* m_divider = nullptr;
    engine::Node* m_gap = nullptr;
    engine::MenuItemSprite* m_light = nullptr;
    engine::MenuItemSprite* m_chat = nullptr;
    std::string m_news = "还没有消息哦~";
};

/// Finds the top bar of the table it was loaded into; every call does nothing when the bar is absent.
class CGControlPanel {
public:
    static CGControlPanel* instance();

    void loadToGameRender(engine::Node* layer);
    void unloadFromGameRender();
    void setPosition(engine::Vec2 point);
    bool cpTouchBegin(engine::Vec2 point);
    void showBackCardsQuick(std::span<const CardByte> cards, bool show);
    void cleanBackCards();
    // The bar's other operations; nothing on the table calls them yet.
    void showBackCards(std::span<const CardByte> cards);
    void setTrusteeEnable(bool on);
    void setChatEnable(bool on);
    void updatePhonePower(int percent);
    void updatePhoneSignal(int level);
    /// The network type changes nothing on the bar.
    void updateNetworkType(int) {}
    void addNews(std::string_view text);
    void setMultiple(std::string_view text);
    CGControlPanelView* view() const;

private:
    CGControlPanel() = default;
    engine::Weak<engine::Node> m_layer;
};

} // namespace LANDLORD
