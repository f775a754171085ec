/*
 * Controls the way into the bank: openBank chooses the log-on or the creation page, that page
 * sends its request, and a successful reply leads to openBankPage. The log-on reply comes to
 * OnGetBankLogin, the creation reply to onBankOpened. Both pages are single objects shown
 * repeatedly, so show() renews the field pointers and isShown() decides whether a confirm or a
 * log-on reply still counts.
 */
#include "Classes/Pages/BankPasswordPages.h"

#include "Classes/Pages/BankPage.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/ui/Button.h"

namespace {

void dialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}

// The listener keeps a bare page pointer, which works because both pages are static objects that
// last until the program exits.
template <class Page> void hook(engine::Node* root, std::string_view name, int tag, Page* page) {
    auto* button = dynamic_cast<engine::ui::Widget*>(pages::findPath(root, name));
    if (!button) return;
    button->setTag(tag);
    button->addClickEventListener([page](engine::ui::Widget* sender) { page->ButtonCallBack(sender); });
}

} // namespace

BankCreateLoginPage* BankCreateLoginPage::getInstance() {
    static BankCreateLoginPage page;
    return &page;
}

void BankCreateLoginPage::show() {
    // Cleared first, so that no field from an earlier showing is left behind when the screen gives
    // no root.
    m_password = m_confirm = nullptr;
    engine::Node* root = m_screen.show();
    if (!root) return;
    hook(root, "btnClose", kClose, this);
    hook(root, "btnOk", kOk, this);
    m_password = dynamic_cast<engine::ui::TextField*>(pages::findPath(root, "bankPass"));
    m_confirm = dynamic_cast<engine::ui::TextField*>(pages::findPath(root, "bankPassSure"));
}

void BankCreateLoginPage::ButtonCallBack(engine::ui::Widget* sender) {
    if (!sender) return;
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    if (sender->getTag() == kClose) return close();
    if (sender->getTag() != kOk || !m_screen.isShown()) return;
    // A missing field reads as empty and so ends at one of the prompts. The waiting display and
    // the request come only after all three checks pass.
    const std::string password = m_password ? m_password->getString() : std::string();
    const std::string confirm = m_confirm ? m_confirm->getString() : std::string();
    if (password.empty()) return dialog("您是不是忘记填写银行密码!");
    if (confirm.empty()) return dialog("请补充您的银行确认密码!");
    if (password != confirm) return dialog("两次密码填写不一致!");
    CWaitingHelper::getInstance()->show(kWaitingSeconds);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user) sink->applyOpenBank(user->userId, password);
}

BankLoginPage* BankLoginPage::getInstance() {
    static BankLoginPage page;
    return &page;
}

void BankLoginPage::show() {
    m_password = nullptr;
    engine::Node* root = m_screen.show();
    if (!root) return;
    hook(root, "btnClose", kClose, this);
    hook(root, "btnOk", kOk, this);
    m_password = dynamic_cast<engine::ui::TextField*>(pages::findPath(root, "bankPass"));
}

// The tags differ from the creation page: 1 closes here but confirms there. The password is sent
// as typed, without a check for an empty one.
void BankLoginPage::ButtonCallBack(engine::ui::Widget* sender) {
    if (!sender) return;
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    if (sender->getTag() == kClose) return close();
    if (sender->getTag() != kOk || !m_password || !m_screen.isShown()) return;
    CWaitingHelper::getInstance()->show(kWaitingSeconds);
    CMissionLogonSink* sink = CMissionLogonSink::share();
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!sink || !user) return;
    // Must precede the request, so that the reply finds its receiver.
    sink->SetBankLogin(this);
    sink->applyLoginBank(user->userId, m_password->getString());
}

void BankLoginPage::OnGetBankLogin(bool success, std::string_view message) {
    // A reply after the page has closed changes nothing.
    if (!m_screen.isShown()) return;
    // Closed before the result is looked at, so a second reply stops at the test above.
    m_screen.close();
    CWaitingHelper::hide();
    if (!success) return dialog(message);
    CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    CMissionLogonSink* sink = CMissionLogonSink::share();
    // The order of the tests keeps a null user or sink from being used. Any result but 1 ends in
    // the dialog, and the bank stays closed.
    if (!user || !sink || sink->applyQueryBankInfo(user->userId, user->passwordDigest) != 1) {
        dialog("您的网络较差，无法查询到银行信息，请重试!");
        CWaitingHelper::hide();
        return;
    }
    pages::openBankPage();
}

namespace pages {

// A new password opens the bank directly, without the log-on page in between.
void onBankOpened(bool success) {
    BankCreateLoginPage::getInstance()->close();
    if (success) openBankPage();
}

void openBank() {
    CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    // A first character of zero means that no password is set. Without a user the creation page is
    // shown.
    if (user && user->bankPassword[0] != 0)
        BankLoginPage::getInstance()->show();
    else
        BankCreateLoginPage::getInstance()->show();
}

} // namespace pages
