#include "Classes/Scenes/PlazaPages.h"

#include "engine/core/Log.h"

#include <string_view>

namespace plaza::pages {
namespace {

void notAvailable(std::string_view page) {
    engine::log::info("{}: not available", page);
}

} // namespace

void openPersonalPage() {
    notAvailable("personal page");
}
void openShopPage(bool) {
    notAvailable("shop page");
}
void openSharePage() {
    notAvailable("share page");
}
void openSignInPage() {
    notAvailable("sign-in page");
}
void openRechargeStore() {
    notAvailable("recharge store");
}
void openLotteryPage() {
    notAvailable("lottery page");
}
void openBankLogonPage() {
    notAvailable("bank log-on page");
}
void openBankPasswordCreation() {
    notAvailable("bank password creation page");
}
void openWelfarePage() {
    notAvailable("welfare page");
}
void openSettingsPage() {
    notAvailable("settings page");
}
void openHelpPage() {
    notAvailable("help page");
}
void openTaskPage() {
    notAvailable("task page");
}
void openRankingPage() {
    notAvailable("ranking page");
}
void openShopLink() {
    notAvailable("shop link");
}

} // namespace plaza::pages
