/*
 * Passes requests for the lobby's pages on to a table of function objects that the whole process
 * shares. setOpeners must run before a page can open, since the table starts out empty. The table
 * has no lock, so filling it and opening pages must not overlap on different threads.
 */
#include "Classes/Scenes/PlazaPages.h"

#include "engine/core/Log.h"

#include <string_view>
#include <utility>

namespace plaza::pages {
namespace {

PageOpeners& openers() {
    static PageOpeners table;
    return table;
}

template <class Opener, class... Args> void open(const Opener& opener, std::string_view page, Args... args) {
    // Calling an empty std::function would throw, so an unset opener ends in a log line instead.
    if (opener)
        opener(args...);
    else
        engine::log::info("{}: not available", page);
}

} // namespace

void setOpeners(PageOpeners table) {
    openers() = std::move(table);
}

void openPersonalPage() {
    open(openers().personal, "personal page");
}
void openShopPage(bool fromVip) {
    open(openers().shop, "shop page", fromVip);
}
void openSharePage() {
    open(openers().share, "share page");
}
void openSignInPage() {
    open(openers().signIn, "sign-in page");
}
void openRechargeStore() {
    open(openers().rechargeStore, "recharge store");
}
void openLotteryPage() {
    open(openers().lottery, "lottery page");
}
void openBankLogonPage() {
    open(openers().bankLogon, "bank log-on page");
}
void openBankPasswordCreation() {
    open(openers().bankPasswordCreation, "bank password creation page");
}
void openWelfarePage() {
    open(openers().welfare, "welfare page");
}
void openSettingsPage() {
    open(openers().settings, "settings page");
}
void openHelpPage() {
    open(openers().help, "help page");
}
void openTaskPage() {
    open(openers().task, "task page");
}
void openRankingPage() {
    open(openers().ranking, "ranking page");
}
void openShopLink() {
    open(openers().shopLink, "shop link");
}
bool closeWebView() {
    // An unset opener gives the same answer as no open web view, and logs nothing.
    return openers().closeWebView && openers().closeWebView();
}

} // namespace plaza::pages
