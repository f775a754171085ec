#pragma once

#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PayClient.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include "engine/core/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <array>
#include <string_view>

/// The recharge store: up to six goods that the log-on server lists, a free amount, the WeChat or Alipay channel,
/// and recharge cards. Payment happens in the system browser; when the application comes back to the foreground
/// the pending order's result is asked for on a fixed schedule and the bank information is read again.
class GGoldPayStore : public engine::Owner, public IMissionBuyScore {
public:
    static constexpr int kGoodsSlots = 6;
    enum Tag : int { kCard = 0, kPay = 1, kClose = 2, kWechat = 3, kAlipay = 4, kCardRedeem = 5, kCardCancel = 6 };

    static GGoldPayStore* getInstance();
    static void destroyInstance();

    GGoldPayStore();
    ~GGoldPayStore() override;

    void show();
    void close();

    void ShowPayView(std::string_view usr, std::string_view sum, std::string_view pid);
    void PostTiYanKa(std::string_view usr, std::string_view cardNumber, std::string_view cardPassword);
    void onApplicationResume() { m_pay.onApplicationResume(); }

    void onGoldBuyGoodsSuccess() override;

    bool isWechat() const { return m_wechat; }
    pages::PayClient& payClient() { return m_pay; }
    const pages::PageScreen& screen() const { return m_screen; }

private:
    void loadPayLayout(engine::Node* root);
    void clickEvent(engine::ui::Widget* sender);
    void ClickGoodsCallBack(engine::ui::Widget* sender);
    void chooseChannel(bool wechat);

    pages::PageScreen m_screen{"GoldPayStoreScene.csb", pages::kStorePageTag};
    pages::PayClient m_pay{pages::PayClient::Flavour::Store};
    bool m_wechat = true;
    engine::ui::TextField* m_amount = nullptr;
    std::array<engine::ui::Button*, kGoodsSlots> m_goods{};
    std::array<engine::ui::Text*, kGoodsSlots> m_goodsPrice{};
    std::array<engine::ui::Text*, kGoodsSlots> m_goodsGold{};
    engine::ui::Button* m_wechatButton = nullptr;
    engine::ui::Button* m_alipayButton = nullptr;
    engine::Node* m_cardLayer = nullptr;
    engine::ui::TextField* m_cardNumber = nullptr;
    engine::ui::TextField* m_cardPassword = nullptr;
};

namespace pages {
/// The goods entry's second text: "10万赠10%(1.0万)" for 100000 gold with 10000 more; 0 % when the gold is 0.
std::string goodsGoldText(Score gold, Score gift);
} // namespace pages
