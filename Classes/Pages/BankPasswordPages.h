#pragma once

#include "Classes/Pages/PageBase.h"
#include "libQuenmarix/Logon/PageSinks.h"

#include "engine/core/Owner.h"
#include "engine/ui/TextField.h"

#include <string_view>

/// The page on which a player without a bank password makes one. The bank-opening reply closes it.
class BankCreateLoginPage : public engine::Owner {
public:
    enum Tag : int { kClose = 0, kOk = 1 };
    static constexpr float kWaitingSeconds = 2;

    static BankCreateLoginPage* getInstance();

    void show();
    void close() { m_screen.close(); }
    void ButtonCallBack(engine::ui::Widget* sender);

    const pages::PageScreen& screen() const { return m_screen; }

private:
    pages::PageScreen m_screen{"BankCreatePassWordScene.csb", pages::kBankCreatePageTag};
    engine::ui::TextField* m_password = nullptr;
    engine::ui::TextField* m_confirm = nullptr;
};

/// The page on which a player proves his bank password before the bank opens.
class BankLoginPage : public engine::Owner, public IMissionBankLogin {
public:
    enum Tag : int { kClose = 1, kOk = 2 };
    static constexpr float kWaitingSeconds = 2;

    static BankLoginPage* getInstance();

    void show();
    void close() { m_screen.close(); }
    void ButtonCallBack(engine::ui::Widget* sender);
    void OnGetBankLogin(bool success, std::string_view message) override;

    const pages::PageScreen& screen() const { return m_screen; }

private:
    pages::PageScreen m_screen{"BankLoginScene.csb", pages::kBankLoginPageTag};
    engine::ui::TextField* m_password = nullptr;
};

namespace pages {
/// What the bank-opening reply does to the pages: the creation page goes either way, and on success the bank
/// opens. The lobby's receiver calls it.
void onBankOpened(bool success);
/// The lobby's bank button: the log-on page when the user has a bank password, else the creation page.
void openBank();
} // namespace pages
