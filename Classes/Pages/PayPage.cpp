#include "Classes/Pages/PayPage.h"

#include "Classes/Pages/PageMotion.h"
#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Notifications.h"

#include <memory>

namespace {
std::unique_ptr<CGPayPage>& instance() {
    static std::unique_ptr<CGPayPage> page;
    return page;
}
constexpr std::string_view kResume = "onApplicationResume";
void dialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}
} // namespace

CGPayPage* CGPayPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGPayPage>();
    return instance().get();
}

void CGPayPage::destroyInstance() {
    instance().reset();
}

CGPayPage::~CGPayPage() {
    engine::notifications().forgetAll(*this);
}

void CGPayPage::show() {
    m_pages = {};
    engine::Node* root = m_screen.show();
    if (!root) return;
    if (engine::Node* panel = pages::findPath(root, "Panel")) loadPayLayout(panel);
    engine::notifications().observe(*this, kResume, [this](const engine::Value&) { onApplicationResume(); });
    m_screen.onLeave([this] { engine::notifications().forget(*this, kResume); });
}

void CGPayPage::loadPayLayout(engine::Node* panel) {
    const auto hook = [&](engine::Node* from, std::string_view name, int tag) {
        auto* button = dynamic_cast<engine::ui::Button*>(pages::findPath(from, name));
        if (button) {
            button->setTag(tag);
            button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
                if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
            });
        }
        return button;
    };
    if (auto* back = hook(panel, "btn_back", kBack)) back->setZoomScale(-0.05f);
    m_wechatButton = hook(panel, "pay_wechat", kWechat);
    m_alipayButton = hook(panel, "pay_zhifubao", kAlipay);
    pages::slideInTop(pages::findPath(panel, "pay_top"));
    engine::Node* wechat = pages::findPath(panel, "pay_wechat_layout");
    engine::Node* alipay = pages::findPath(panel, "pay_zhifubao_layout");
    pages::slideInBottom(wechat);
    m_pages[0] = loadPayPage(wechat, kPayWechat);
    m_pages[1] = loadPayPage(alipay, kPayAlipay);
    hook(wechat, "btn_ok", kPayWechat);
    hook(alipay, "btn_ok", kPayAlipay);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    for (ChannelPage& page : m_pages) {
        for (engine::ui::TextField* field : {page.account, page.confirm})
            if (field && user) field->setString(user->account);
    }
}

CGPayPage::ChannelPage CGPayPage::loadPayPage(engine::Node* layout, int) {
    ChannelPage page;
    page.layout = layout;
    if (!layout) return page;
    page.account = dynamic_cast<engine::ui::TextField*>(pages::findPath(layout, "account_text"));
    page.confirm = dynamic_cast<engine::ui::TextField*>(pages::findPath(layout, "confirm_text"));
    auto* typed = dynamic_cast<engine::ui::TextField*>(pages::findPath(layout, "pay_text"));
    if (!typed || !typed->getParent()) return page;
    typed->setVisible(false);
    typed->setTouchEnabled(false);
    engine::Ref<engine::ui::EditBox> box = engine::ui::EditBox::create(typed->getContentSize(), "none.jpg");
    box->setAnchorPoint(typed->getAnchorPoint());
    box->setPosition(typed->getPosition());
    box->setPlaceHolder(typed->getPlaceHolder());
    box->setName("pay_edit");
    box->setTouchEnabled(true);
    typed->getParent()->addChild(box, typed->getLocalZOrder());
    page.amount = box.get();
    return page;
}

void CGPayPage::choose(bool wechat) {
    CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
    pages::setWidgetEnabled(m_wechatButton, !wechat);
    pages::setWidgetEnabled(m_alipayButton, wechat);
    if (m_pages[0].layout) m_pages[0].layout->setVisible(wechat);
    if (m_pages[1].layout) m_pages[1].layout->setVisible(!wechat);
}

void CGPayPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    switch (sender->getTag()) {
    case kBack:
        m_screen.close();
        engine::notifications().forget(*this, kResume);
        break;
    case kWechat: choose(true); break;
    case kAlipay: choose(false); break;
    case kPayWechat: pay(0); break;
    case kPayAlipay: pay(1); break;
    default: break;
    }
}

void CGPayPage::pay(std::size_t channel) {
    ChannelPage& page = m_pages[channel];
    const std::string account = page.account ? page.account->getString() : std::string();
    const std::string confirm = page.confirm ? page.confirm->getString() : std::string();
    const std::string amount = page.amount ? page.amount->getText() : std::string();
    if (account.empty()) {
        dialog("请输入账号！");
    } else if (confirm.empty()) {
        dialog("请输入确认账号！");
    } else if (amount.empty()) {
        dialog("请输入充值金额！");
    } else if (!pages::checkIsNumber(amount)) {
        dialog("请输入正确充值金额");
        page.amount->setText("");
    } else if (account != confirm) {
        dialog("两次输入的账号不一样");
    } else {
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        ShowPayView(account, amount, channel == 0 ? "WeChat" : "Alipay");
        page.amount->setText("");
        if (channel == 1) {
            page.account->setString("");
            page.confirm->setString("");
        }
    }
}
