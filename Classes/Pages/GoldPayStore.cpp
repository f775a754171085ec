#include "Classes/Pages/GoldPayStore.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Notifications.h"

#include <fmt/format.h>

#include <memory>

namespace {
std::unique_ptr<GGoldPayStore>& instance() {
    static std::unique_ptr<GGoldPayStore> store;
    return store;
}

constexpr std::string_view kResume = "onApplicationResume";
} // namespace

namespace pages {
std::string goodsGoldText(Score gold, Score gift) {
    const double percent = gold == 0 ? 0.0 : static_cast<double>(gift) / static_cast<double>(gold) * 100;
    return fmt::format("{:.0f}万赠{:.0f}%({:.1f}万)", static_cast<double>(gold) / 10000, percent,
                       static_cast<double>(gift) / 10000);
}
} // namespace pages

GGoldPayStore* GGoldPayStore::getInstance() {
    if (!instance()) instance() = std::make_unique<GGoldPayStore>();
    return instance().get();
}

void GGoldPayStore::destroyInstance() {
    instance().reset();
}

GGoldPayStore::GGoldPayStore() = default;

GGoldPayStore::~GGoldPayStore() {
    engine::notifications().forgetAll(*this);
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->SetBuyScoreGoodsSink(nullptr);
}

void GGoldPayStore::show() {
    m_wechat = true;
    m_goods = {};
    m_goodsPrice = {};
    m_goodsGold = {};
    engine::Node* root = m_screen.show();
    if (!root) return;
    loadPayLayout(root);
    engine::notifications().observe(*this, kResume, [this](const engine::Value&) { onApplicationResume(); });
    // A screen replaced by the pay page, or gone with its scene, stops observing as the close button does.
    m_screen.onLeave([this] { engine::notifications().forget(*this, kResume); });
    CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    CMissionLogonSink* sink = CMissionLogonSink::share();
    if (!user || !sink) return;
    user->scoreGoods.clear();
    sink->SetBuyScoreGoodsSink(this);
    sink->applyBuyGoodsInfo();
}

void GGoldPayStore::close() {
    m_screen.close();
    engine::notifications().forget(*this, kResume);
}

void GGoldPayStore::loadPayLayout(engine::Node* root) {
    using engine::ui::Button;
    engine::Node* bg = pages::findPath(root, "Sprite_Bg");
    if (auto* gold = dynamic_cast<engine::ui::Text*>(pages::findPath(bg, "Text_Gold"))) {
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        gold->setString(fmt::format("{}", user ? user->gold : 0));
    }
    const auto hook = [&](std::string_view path, int tag) {
        auto* button = dynamic_cast<Button*>(pages::findPath(bg, path));
        if (!button) return button;
        button->setTag(tag);
        button->addClickEventListener([this](engine::ui::Widget* sender) { clickEvent(sender); });
        return button;
    };
    hook("Button_Experiment", kCard);
    hook("Button_Sure", kPay);
    hook("Button_close", kClose);
    m_wechatButton = hook("Button_Wechat", kWechat);
    m_alipayButton = hook("Button_Alipay", kAlipay);
    m_cardLayer = pages::findPath(root, "TiYanKaLayer");
    if (m_cardLayer) {
        const auto hookCard = [&](std::string_view name, int tag) {
            if (auto* button = dynamic_cast<Button*>(pages::findPath(m_cardLayer, name))) {
                button->setTag(tag);
                button->addClickEventListener([this](engine::ui::Widget* sender) { clickEvent(sender); });
            }
        };
        hookCard("TiYanKaSure", kCardRedeem);
        hookCard("TiYanKaCancel", kCardCancel);
        m_cardNumber = dynamic_cast<engine::ui::TextField*>(pages::findPath(m_cardLayer, "TiYanKaTextField"));
        m_cardPassword = dynamic_cast<engine::ui::TextField*>(pages::findPath(m_cardLayer, "TiYanKaPass"));
    }
    if (m_wechatButton) clickEvent(m_wechatButton);
    m_amount = dynamic_cast<engine::ui::TextField*>(pages::findPath(bg, "TextField_Gold"));
    engine::Node* scroll = pages::findPath(root, "ScrollView_Store");
    for (int n = 1; n <= kGoodsSlots; ++n) {
        auto* goods = dynamic_cast<Button*>(pages::findPath(scroll, fmt::format("Goods{}_Button", n)));
        const std::size_t i = static_cast<std::size_t>(n - 1);
        m_goods[i] = goods;
        if (!goods) continue;
        goods->setTag(n - 1);
        goods->addClickEventListener([this](engine::ui::Widget* sender) { ClickGoodsCallBack(sender); });
        m_goodsPrice[i] = goods->getChildByName<engine::ui::Text>(fmt::format("Goods{}_Text1", n));
        m_goodsGold[i] = goods->getChildByName<engine::ui::Text>(fmt::format("Goods{}_Text2", n));
        goods->setVisible(false);
    }
    if (m_cardLayer) m_cardLayer->setVisible(false);
}

void GGoldPayStore::chooseChannel(bool wechat) {
    m_wechat = wechat;
    const auto pictures = [](engine::ui::Button* button, const char* picture) {
        if (!button) return;
        button->loadTextureNormal(picture);
        button->loadTexturePressed(picture);
    };
    pictures(m_wechatButton, wechat ? "imgGoldPayStore/Plaza_GoldPayStore_Wechat.png"
                                    : "imgGoldPayStore/Plaza_GoldPayStore_WechatPress.png");
    pictures(m_alipayButton, wechat ? "imgGoldPayStore/Plaza_GoldPayStore_AlipayPress.png"
                                    : "imgGoldPayStore/Plaza_GoldPayStore_Alipay.png");
}

void GGoldPayStore::clickEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    const std::string account = user ? user->account : std::string();
    const auto dialog = [](std::string_view text) { CDialogHelper::getInstance()->show(text, {}); };
    switch (sender->getTag()) {
    case kCard:
        if (m_cardLayer) m_cardLayer->setVisible(true);
        if (m_cardNumber) m_cardNumber->setString("");
        if (m_cardPassword) m_cardPassword->setString("");
        break;
    case kPay: {
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        if (!m_amount) break;
        const std::string typed = m_amount->getString();
        if (typed.empty()) {
            dialog("请输入充值金额！");
        } else if (!pages::checkIsNumber(typed)) {
            dialog("请输入正确充值金额");
            m_amount->setString("");
        } else {
            ShowPayView(account, typed, m_wechat ? "WeChat" : "Alipay");
            m_amount->setString("");
        }
        break;
    }
    case kClose: close(); break;
    case kWechat: chooseChannel(true); break;
    case kAlipay: chooseChannel(false); break;
    case kCardRedeem: {
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        const std::string number = m_cardNumber ? m_cardNumber->getString() : std::string();
        const std::string password = m_cardPassword ? m_cardPassword->getString() : std::string();
        if (number.empty())
            dialog("请输入卡号!");
        else if (password.empty())
            dialog("请输入密码!");
        else
            PostTiYanKa(account, number, password);
        break;
    }
    case kCardCancel:
        if (m_cardLayer) m_cardLayer->setVisible(false);
        if (m_cardNumber) m_cardNumber->setString("");
        if (m_cardPassword) m_cardPassword->setString("");
        break;
    default: break;
    }
}

void GGoldPayStore::ClickGoodsCallBack(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user || sender->getTag() < 0) return;
    const auto index = static_cast<std::size_t>(sender->getTag());
    if (index >= user->scoreGoods.size()) return;
    ShowPayView(user->account, fmt::format("{}", user->scoreGoods[index].price), m_wechat ? "WeChat" : "Alipay");
}

void GGoldPayStore::ShowPayView(std::string_view usr, std::string_view sum, std::string_view pid) {
    m_pay.order(usr, sum, pid);
}

void GGoldPayStore::PostTiYanKa(std::string_view usr, std::string_view cardNumber, std::string_view cardPassword) {
    m_pay.redeemCard(usr, cardNumber, cardPassword);
}

void GGoldPayStore::onGoldBuyGoodsSuccess() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!user || user->scoreGoods.empty() || !m_screen.isShown()) return;
    for (std::size_t i = 0; i < m_goods.size() && i < user->scoreGoods.size(); ++i) {
        const tagGetBuyScoreResult& entry = user->scoreGoods[i];
        if (m_goodsPrice[i]) m_goodsPrice[i]->setString(fmt::format("{}元", entry.price));
        if (m_goodsGold[i]) m_goodsGold[i]->setString(pages::goodsGoldText(entry.gold, entry.giftAmount));
        if (m_goods[i]) m_goods[i]->setVisible(true);
    }
}
