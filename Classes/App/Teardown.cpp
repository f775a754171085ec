#include "Classes/App/Registration.h"
#include "Classes/Games/FishFramework/ComponentHelper.h"
#include "Classes/Pages/ActivityPage.h"
#include "Classes/Pages/BenefitPage.h"
#include "Classes/Pages/ExchangePages.h"
#include "Classes/Pages/GoldPayStore.h"
#include "Classes/Pages/PayPage.h"
#include "Classes/Pages/PersonalPage.h"
#include "Classes/Pages/RankPage.h"
#include "Classes/Pages/SettingPages.h"
#include "Classes/Pages/SharePage.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Pages/SigninPages.h"
#include "Classes/Pages/TaskPage.h"
#include "Classes/Pages/WebViewHelper.h"
#include "Classes/Scenes/PlazaPages.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/TrumPetHelper.h"
#include "Classes/Services/WaitingHelper.h"

void destroyLobbySingletons() {
    // Pages and helpers first, as they may still call the services below; then the navigator, which owns the log-on
    // and room receivers; the overlays last, since the receivers' last dialogs and signs use them. A page or helper
    // that is added takes its place in this order. The fish games' named pool goes first: nothing below uses it.
    fish::C3DComponentHelper::destroyInstance();
    plaza::pages::setOpeners({});
    CGWebViewHelper::destroyInstance();
    CGSigninPage::destroyInstance();
    CGPersonalPage::destroyInstance();
    CGSettingPage::destroyInstance();
    CGBenefitPage::destroyInstance();
    CGHelpPage::destroyInstance();
    CGHintPage::destroyInstance();
    ShowTextUntil::destoryInstance();
    TrumPetHelper::destroyInstance();
    CGRankPage::destroyInstance();
    // The pages that the list leaves out go with the ranking page; the shop stops being the room's property receiver
    // first.
    if (CGSceneHelper* navigator = CGSceneHelper::existing()) navigator->setPropertySink(nullptr);
    CGShopPage::destroyInstance();
    CGSharePage::destroyInstance();
    CGActivityPage::destroyInstance();
    CGTaskPage::destroyInstance();
    GGoldPayStore::destroyInstance();
    CGPayPage::destroyInstance();
    CGExchangePage::destroyInstance();
    GForgetpasswordPage::destroyInstance();
    CGSigninPCPage::destroyInstance();
    CGAudioHelper::destroyInstance();
    CGSceneHelper::destroyInstance();
    CDialogHelper::destroyInstance();
    CWaitingHelper::destroyInstance();
    CGMaskHelper::destroyInstance();
    CGPlistHelper::destroyInstance();
}
