#pragma once

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PayClient.h"

#include "engine/core/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TextField.h"

#include <array>
#include <string_view>

/// The older form of the recharge store: two channel pages, each with a typed account, its confirmation and an
/// amount. It shares the store's tag, so showing either replaces the other.
class CGPayPage : public engine::Owner {
public:
    enum Tag : int { kBack = 9999, kWechat = 10000, kAlipay = 10001, kPayWechat = 10005, kPayAlipay = 10006 };

    static CGPayPage* getInstance();
    static void destroyInstance();

    CGPayPage() = default;
    ~CGPayPage() override;

    void show();
    void touchEvent(engine::ui::Widget* sender);
    void ShowPayView(std::string_view usr, std::string_view sum, std::string_view pid) { m_pay.order(usr, sum, pid); }
    void onApplicationResume() { m_pay.onApplicationResume(); }

    pages::PayClient& payClient() { return m_pay; }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    /// One channel's page: its layout and its three entries.
    struct ChannelPage {
        engine::Node* layout = nullptr;
        engine::ui::TextField* account = nullptr;
        engine::ui::TextField* confirm = nullptr;
        engine::ui::EditBox* amount = nullptr;
    };

    void loadPayLayout(engine::Node* panel);
    ChannelPage loadPayPage(engine::Node* layout, int okTag);
    void choose(bool wechat);
    void pay(std::size_t channel);

    pages::PageScreen m_screen{"PayScene.csb", pages::kStorePageTag};
    pages::PayClient m_pay{pages::PayClient::Flavour::PayPage};
    std::array<ChannelPage, 2> m_pages{};
    engine::ui::Button* m_wechatButton = nullptr;
    engine::ui::Button* m_alipayButton = nullptr;
};
