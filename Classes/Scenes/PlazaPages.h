#pragma once

#include <functional>

/// The lobby's pages that its buttons open. The pages stand beside the lobby, not beneath it, so the application fills
/// a table of openers; an opener that is not set says so in the log and opens nothing.
namespace plaza::pages {

struct PageOpeners {
    std::function<void()> personal;
    std::function<void(bool fromVip)> shop;
    std::function<void()> share;
    std::function<void()> signIn;
    std::function<void()> rechargeStore;
    std::function<void()> lottery;
    std::function<void()> bankLogon;
    std::function<void()> bankPasswordCreation;
    std::function<void()> welfare;
    std::function<void()> settings;
    std::function<void()> help;
    std::function<void()> task;
    std::function<void()> ranking;
    std::function<void()> shopLink;
    /// Closes the web view when one is open, and says whether one was.
    std::function<bool()> closeWebView;
};

/// Replaces the table; an empty table leaves every button opening nothing.
void setOpeners(PageOpeners openers);

void openPersonalPage();
void openShopPage(bool fromVip);
void openSharePage();
void openSignInPage();
void openRechargeStore();
void openLotteryPage();
void openBankLogonPage();
void openBankPasswordCreation();
void openWelfarePage();
void openSettingsPage();
void openHelpPage();
void openTaskPage();
void openRankingPage();
/// The shop-link button's address in the system browser.
void openShopLink();
/// The back key's first duty: an open web view closes. False when none was open.
bool closeWebView();

} // namespace plaza::pages
