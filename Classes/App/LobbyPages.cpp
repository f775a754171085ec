/*
 * Connects the lobby's buttons and the log-on receiver to the pages, so that the code below the
 * pages can open them without knowing their classes. The openers look their page up when they are
 * called, not at registration. The shop page is the exception: it is fetched at once, because the
 * navigator is given it as the receiver of the room's property messages. Teardown empties the
 * opener table and clears that receiver before the shop page is destroyed.
 */
#include "Classes/App/LobbyPorts.h"
#include "Classes/App/Registration.h"
#include "Classes/Pages/ActivityPage.h"
#include "Classes/Pages/BankPasswordPages.h"
#include "Classes/Pages/BenefitPage.h"
#include "Classes/Pages/GoldPayStore.h"
#include "Classes/Pages/PersonalPage.h"
#include "Classes/Pages/RankPage.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/SharePage.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Pages/SigninPages.h"
#include "Classes/Pages/TaskPage.h"
#include "Classes/Pages/WebViewHelper.h"
#include "Classes/Scenes/LogonScene.h"
#include "Classes/Scenes/PlazaPages.h"
#include "Classes/Services/CGSceneHelper.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/net/Form.h"
#include "engine/scene/Director.h"

#include <optional>
#include <string>

namespace {

/// The shop's search for the game's own title, in the system browser. Without a search address there is no shop to
/// open.
void openShopLink() {
    const std::string search = engine::deployment()["shop_search_url"].asString();
    if (search.empty()) {
        engine::log::info("shop link: no shop search address is set");
        return;
    }
    std::string title;
    // A missing file or one that does not parse is not an error here: the search then opens with
    // whatever text an empty value gives as the title.
    if (std::optional<std::string> text = engine::files().read("ShareSDKConfig.xml"))
        title = engine::parsePropertyList(*text).value_or(engine::Value{})["title"].asString();
    // The title is joined straight onto the address, so the setting has to end where the search
    // term begins, for example in "?q=". Encoding keeps a space or an "&" in the title from
    // breaking the query.
    engine::director().openUrl(search + engine::formEncode(title));
}

} // namespace

void registerLobbyPages(LobbyPorts& ports) {
    plaza::pages::setOpeners({
        .personal = [] { CGPersonalPage::getInstance()->show(); },
        .shop = [](bool fromLobby) { CGShopPage::getInstance()->show(fromLobby); },
        .share = [] { CGSharePage::getInstance()->show(true, 1.0f); },
        .signIn = [] { CGSigninPage::getInstance()->show(); },
        .rechargeStore = [] { GGoldPayStore::getInstance()->show(); },
        .lottery = [] { CGActivityPage::getInstance()->show(); },
        .bankLogon = [] { BankLoginPage::getInstance()->show(); },
        .bankPasswordCreation = [] { BankCreateLoginPage::getInstance()->show(); },
        .welfare = [] { CGBenefitPage::getInstance()->show(); },
        .settings = [] { CGSettingPage::getInstance()->show(true, 1.0f); },
        .help = [] { CGHelpPage::getInstance()->show(); },
        .task = [] { CGTaskPage::getInstance()->show(); },
        .ranking = [] { CGRankPage::getInstance()->show(); },
        .shopLink = openShopLink,
        .closeWebView =
            [] {
                // The result tells the caller whether a web view was really closed: false means
                // that none was shown and nothing was done.
                CGWebViewHelper* web = CGWebViewHelper::getInstance();
                if (!web->isShown()) return false;
                web->hide();
                return true;
            },
    });
    // The shop takes the room's property configuration and purchase results.
    CGSceneHelper::getInstance()->setPropertySink(CGShopPage::getInstance());
    // The ports are already installed by address at this point, so filling in the members now is
    // enough for the log-on receiver to reach them.
    ports.logon.bankOpening = pages::onBankOpened;
    ports.logon.checkInHint = [](Score goldAfter) { CGHintPage::getInstance()->show(goldAfter, enHintKind::Coin); };
    // The flag is read each time the lambda runs; passing its present value would freeze the state
    // from before the log-on.
    CGPersonalPage::setWechatLogon([] { return CLogonScene::isWechatLogon; });
}

// Makes the same connection as registerLobbyPages does, without touching the openers or the ports.
void connectPropertySink() {
    CGSceneHelper::getInstance()->setPropertySink(CGShopPage::getInstance());
}
