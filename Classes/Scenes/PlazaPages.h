#pragma once

/// The lobby's pages that its buttons open. The pages themselves are not part of the client yet: each function says
/// so in the log and opens nothing, so that the buttons already lead to the one place where the page will be shown.
namespace plaza::pages {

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

} // namespace plaza::pages
