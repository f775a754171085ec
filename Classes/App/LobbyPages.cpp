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
#include "Classes/Scenes/LogonScene.h"
#include "Classes/Scenes/PlazaPages.h"
#include "Classes/Services/CGSceneHelper.h"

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
    });
    // The shop takes the room's property configuration and purchase results.
    CGSceneHelper::getInstance()->setPropertySink(CGShopPage::getInstance());
    ports.logon.bankOpening = pages::onBankOpened;
    ports.logon.checkInHint = [](Score goldAfter) { CGHintPage::getInstance()->show(goldAfter, enHintKind::Coin); };
    CGPersonalPage::setWechatLogon([] { return CLogonScene::isWechatLogon; });
}

void connectPropertySink() {
    CGSceneHelper::getInstance()->setPropertySink(CGShopPage::getInstance());
}
