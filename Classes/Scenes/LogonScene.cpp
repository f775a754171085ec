#include "Classes/Scenes/LogonScene.h"

#include "Classes/Scenes/RegistrationForm.h"
#include "Classes/Scenes/RememberedAccounts.h"
#include "Classes/Scenes/WalkHorseLight.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Events.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"

namespace {

constexpr const char* kLayout = "LogonScene.csb";
constexpr const char* kMusic = "PlazaMusic/logon_music.mp3";
constexpr const char* kClick = "PlazaMusic/button_touch.mp3";
constexpr const char* kTitlePicture = "imgLogonScene/logon_title.png";
constexpr float kTitleGlintInterval = 3.0f;
constexpr float kButtonZoom = -0.05f;
constexpr float kRaisedY = 220;
constexpr float kRaiseDelay = 0.5f;
constexpr float kLogonWaiting = 5;
constexpr float kWeChatWaiting = 10;
constexpr const char* kRaiseKey = "raise";

/// The names and tags of the registration fields, in the order of `RegisterField`.
constexpr std::array<std::pair<const char*, int>, 7> kRegisterFields{{{"TextField_account", 11},
                                                                      {"TextField_password", 12},
                                                                      {"TextField_phone", 13},
                                                                      {"TextField_id", 14},
                                                                      {"TextField_realName", 15},
                                                                      {"TextField_qq", 16},
                                                                      {"TextField_inv", 17}}};

void showDialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}

std::string valueOf(const IShareSdk::Dictionary& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? std::string{} : it->second;
}

} // namespace

engine::Ref<CLogonScene> CLogonScene::create() {
    auto layer = engine::make<CLogonScene>();
    if (!layer->init()) return {};
    return layer;
}

bool CLogonScene::init() {
    CGAudioHelper::getInstance()->playMusic(kMusic, true);
    auto root = engine::ui::loadLayout(kLayout);
    if (!root || !findWidgets(root.get())) {
        engine::log::error("CLogonScene: {} lacks the log-on widgets", kLayout);
        return false;
    }
    addChild(root);

    if (auto* name = m_registerPanel->getChildByName("logon_name_5")) name->setVisible(false);
    if (auto* box = m_registerPanel->getChildByName("inv_input_box_5")) box->setVisible(false);

    m_savePassFlag = engine::settings().get("SavePass").asBool(false);
    if (auto* version = root->getChildByName<engine::ui::Text>("version"))
        version->setString(engine::settings().get("version").asString());

    constexpr std::array<float, 3> kPopDelays{0.3f, 0.2f, 0.3f};
    for (std::size_t i = 0; i < m_mainButtons.size(); ++i)
        popInAfter(m_mainButtons[i], kPopDelays[i]);
    if (auto* title = root->getChildByName("logon_title"))
        G::g_runWalkHorseLightByNode(title, kTitleGlintInterval, kTitlePicture, {0, 0});

    fillRemembered();
    isWechatLogon = false;
    return true;
}

bool CLogonScene::findWidgets(engine::Node* root) {
    m_logonPanel = root->getChildByName("Panel_logon");
    m_registerPanel = root->getChildByName("Panel_register");
    if (m_logonPanel == nullptr || m_registerPanel == nullptr) return false;
    m_logonBackground = m_logonPanel->getChildByName("logonView_bg");
    m_registerBackground = m_registerPanel->getChildByName("regist_view_bg");

    constexpr std::array<std::pair<const char*, int>, 3> kMain{
        {{"btnVisitor", kVisitor}, {"btnCount", kAccount}, {"btnWetChat", kWeChat}}};
    for (std::size_t i = 0; i < kMain.size(); ++i) {
        m_mainButtons[i] = root->getChildByName<engine::ui::Button>(kMain[i].first);
        if (m_mainButtons[i] == nullptr) return false;
        wireButton(m_mainButtons[i], kMain[i].second);
    }

    m_account = m_logonPanel->getChildByName<engine::ui::TextField>("TextField_account");
    m_password = m_logonPanel->getChildByName<engine::ui::TextField>("TextField_password");
    m_savePass = m_logonPanel->getChildByName<engine::ui::CheckBox>("CheckBox_savepass");
    if (m_account == nullptr || m_password == nullptr || m_savePass == nullptr) return false;
    wireField(m_account, 9);
    wireField(m_password, 10);
    // Whatever the layout says, a password is never shown as typed.
    m_password->setPasswordEnabled(true);
    m_savePass->addEventListener(
        [this](engine::ui::Widget* sender, engine::ui::CheckBoxEvent event) { checkBoxSelectedEvent(sender, event); });

    const std::array<std::pair<const char*, int>, 3> kLogonButtons{
        {{"Button_logon", kLogon}, {"Button_register", kOpenRegister}, {"btnClose", kCloseLogon}}};
    for (const auto& [name, tag] : kLogonButtons) {
        auto* button = m_logonPanel->getChildByName<engine::ui::Button>(name);
        if (button == nullptr) return false;
        wireButton(button, tag);
    }
    auto* select = m_logonPanel->getChildByName<engine::ui::Button>("btnSelect");
    if (select == nullptr) return false;
    wireButton(select, kSelect);

    for (std::size_t i = 0; i < kRegisterFields.size(); ++i) {
        m_register[i] = m_registerPanel->getChildByName<engine::ui::TextField>(kRegisterFields[i].first);
        if (m_register[i] == nullptr) return false;
        wireField(m_register[i], kRegisterFields[i].second);
    }
    m_register[kNewPassword]->setPasswordEnabled(true);
    m_accountHint = m_registerPanel->getChildByName("Text_ZhanhaoTip");
    m_passwordHint = m_registerPanel->getChildByName("Text_PasswordTip");
    const std::array<std::pair<const char*, int>, 3> kRegisterButtons{
        {{"Button_register", kRegister}, {"btnReset", kReset}, {"btnClose", kCloseRegister}}};
    for (const auto& [name, tag] : kRegisterButtons) {
        auto* button = m_registerPanel->getChildByName<engine::ui::Button>(name);
        if (button == nullptr) return false;
        wireButton(button, tag);
    }

    return m_remembered.bind(
        m_logonPanel,
        [this](const std::string& account, const std::string& password) {
            m_account->setString(account);
            m_password->setString(password);
            m_currentAccount = account;
            m_currentPassword = password;
        },
        [this](const std::string& account) {
            if (account != m_currentAccount) return;
            m_account->setString("");
            m_password->setString("");
            m_currentAccount.clear();
            m_currentPassword.clear();
        });
}

void CLogonScene::wireButton(engine::ui::Button* button, int tag) {
    button->setTag(tag);
    button->setZoomScale(kButtonZoom);
    button->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchEvent(sender, type); });
}

void CLogonScene::wireField(engine::ui::TextField* field, int tag) {
    field->setTag(tag);
    field->addEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TextFieldEvent event) { textfieldEvent(sender, event); });
}

void CLogonScene::fillRemembered() {
    if (!m_savePassFlag) {
        m_savePass->setSelected(false);
        return;
    }
    const std::vector<RememberedAccount> accounts = rememberedAccounts();
    if (accounts.empty()) return;
    m_currentAccount = accounts.back().account;
    m_currentPassword = openPassword(accounts.back().sealedPassword);
    m_account->setString(m_currentAccount);
    m_password->setString(m_currentPassword);
    m_savePass->setSelected(true);
}

void CLogonScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Once: the scene may be covered and uncovered, and the listener lives as long as the layer.
    if (m_keys) return;
    m_keys = engine::KeyListener::create();
    m_keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    engine::eventDispatcher().addListener(m_keys, this);
}

void CLogonScene::onExit() {
    for (engine::ui::TextField* field :
         {m_account, m_password, m_register[kNewAccount], m_register[kNewPassword], m_register[kInvitation]}) {
        if (field) field->detachWithIME();
    }
    engine::Layer::onExit();
}

void CLogonScene::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back) return;
    engine::Weak<CLogonScene> self(this);
    CDialogHelper::getInstance()->show("确定要退出游戏么？",
                                       [self](engine::ui::Widget* button, engine::ui::TouchEventType type) {
                                           // Only OK quits; the close button does nothing.
                                           if (button && button->getTag() != kQuit) return;
                                           if (auto* scene = self.get()) scene->touchEvent(button, type);
                                       });
}

void CLogonScene::touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended || sender == nullptr) return;
    CGAudioHelper::getInstance()->playVoice(kClick);
    switch (sender->getTag()) {
    case kVisitor: showDialog("敬请期待..."); break;
    case kAccount:
        m_logonPanel->setVisible(true);
        popInAfter(m_logonBackground, 0.1f);
        break;
    case kOpenRegister:
        m_logonPanel->setVisible(false);
        m_registerPanel->setVisible(true);
        popInAfter(m_registerBackground, 0.1f);
        break;
    case kCloseLogon:
        m_logonPanel->setVisible(false);
        m_remembered.close();
        break;
    case kCloseRegister: m_registerPanel->setVisible(false); break;
    case kReset:
        m_register[kNewAccount]->setString("");
        m_register[kNewPassword]->setString("");
        m_register[kInvitation]->setString("");
        break;
    case kSelect: m_remembered.toggle(); break;
    case kQuit: engine::director().quit(); break;
    case kLogon: logOn(); break;
    case kRegister: submitRegistration(); break;
    case kWeChat: logOnWeChat(); break;
    default: break;
    }
}

void CLogonScene::logOn() {
    const std::string account = m_account->getString();
    const std::string password = m_password->getString();
    if (account.empty()) return showDialog("请输入账号!");
    if (password.empty()) return showDialog("请输入密码!");
    // A WeChat attempt that failed or was cancelled must not keep this log-on from being remembered.
    isWechatLogon = false;
    m_currentAccount = account;
    m_currentPassword = password;
    CGSceneHelper::getInstance()->loginAccount(account, password);
    CWaitingHelper::getInstance()->show(kLogonWaiting);
    storePending(account, password);
    engine::settings().set("SavePass", m_savePass->isSelected());
    engine::settings().flush();
}

void CLogonScene::submitRegistration() {
    RegistrationFields fields;
    fields.account = m_register[kNewAccount]->getString();
    fields.password = m_register[kNewPassword]->getString();
    fields.phone = m_register[kPhone]->getString();
    fields.identityCard = m_register[kIdentity]->getString();
    fields.fullName = m_register[kFullName]->getString();
    fields.qq = m_register[kQq]->getString();
    fields.invitationCode = m_register[kInvitation]->getString();
    if (auto problem = registrationProblem(fields)) return showDialog(*problem);

    isWechatLogon = false;
    m_newAccount = fields.account;
    m_newPassword = fields.password;
    m_invitationCode = fields.invitationCode;
    if (CMissionLogonSink* sink = CGSceneHelper::getInstance()->logonSink())
        sink->RegisterAccount(fields.account, fields.password, fields.invitationCode, fields.phone, fields.identityCard,
                              fields.fullName, fields.qq);
    CWaitingHelper::getInstance()->show(kLogonWaiting);
    storePending(fields.account, fields.password);
    engine::settings().flush();
}

void CLogonScene::storePending(const std::string& account, const std::string& password) {
    engine::settings().set("tempAccount", account);
    engine::settings().set("tempPassword", sealPassword(password));
}

void CLogonScene::logOnWeChat() {
    isWechatLogon = true;
    CGMaskHelper::getInstance()->show(0.2f);
    IShareSdk& sdk = IShareSdk::installed();
    if (!sdk.isClientInstalled(IShareSdk::WeChat))
        return showDialog("检测到当前手机没有安装微信客户端,尝试安装微信后登陆");
    CWaitingHelper::getInstance()->show(kWeChatWaiting);
    if (!sdk.hasAuthorized(IShareSdk::WeChat)) return authorize();
    engine::Weak<CLogonScene> self(this);
    CDialogHelper::getInstance()->show(
        "是否使用上次记住的微信号登陆?", [self](engine::ui::Widget* button, engine::ui::TouchEventType type) {
            CLogonScene* scene = self.get();
            if (scene == nullptr || button == nullptr || type != engine::ui::TouchEventType::Ended) return;
            if (button->getTag() == CDialogHelper::kOkTag)
                scene->requestUserInfo();
            else
                scene->authorize();
        });
}

void CLogonScene::authorize() {
    engine::Weak<CLogonScene> self(this);
    IShareSdk::installed().authorize(
        IShareSdk::WeChat, [self](int id, IShareSdk::State state, int platform, const IShareSdk::Dictionary& data) {
            if (auto* scene = self.get()) scene->authResultHandler(id, state, platform, data);
        });
}

void CLogonScene::requestUserInfo() {
    engine::Weak<CLogonScene> self(this);
    IShareSdk::installed().getUserInfo(
        IShareSdk::WeChat, [self](int id, IShareSdk::State state, int platform, const IShareSdk::Dictionary& data) {
            if (auto* scene = self.get()) scene->getUserResultHandler(id, state, platform, data);
        });
}

void CLogonScene::authResultHandler(int, IShareSdk::State state, int, const IShareSdk::Dictionary&) {
    // Failure and cancel leave the waiting sign to end by itself.
    if (state == IShareSdk::State::Success) requestUserInfo();
}

void CLogonScene::getUserResultHandler(int, IShareSdk::State state, int, const IShareSdk::Dictionary& data) {
    if (state != IShareSdk::State::Success) {
        CWaitingHelper::hide();
        return;
    }
    const std::string openId = valueOf(data, "openid");
    const std::string unionId = valueOf(data, "unionid");
    sWechatNickname = valueOf(data, "nickname");
    if (openId.empty() && unionId.empty()) {
        scheduleOnce("wechat_failed", 0.1f, [] { showDialog("获取微信用户信息失败,请再试一次"); });
        return;
    }
    CGSceneHelper::getInstance()->loginAccountWeChat(openId, unionId, 1, 0, sWechatNickname);
    storePending(openId, unionId);
    engine::settings().flush();
}

void CLogonScene::textfieldEvent(engine::ui::Widget*, engine::ui::TextFieldEvent event) {
    if (event == engine::ui::TextFieldEvent::AttachWithIme) {
        scheduleOnce(kRaiseKey, kRaiseDelay, [this] { setPositionY(kRaisedY); });
    } else if (event == engine::ui::TextFieldEvent::DetachWithIme) {
        unschedule(kRaiseKey);
        setPositionY(0);
        updateLengthHints();
    }
}

void CLogonScene::updateLengthHints() {
    if (m_accountHint) m_accountHint->setVisible(lengthHintShown(m_register[kNewAccount]->getString()));
    if (m_passwordHint) m_passwordHint->setVisible(lengthHintShown(m_register[kNewPassword]->getString()));
}

void CLogonScene::checkBoxSelectedEvent(engine::ui::Widget*, engine::ui::CheckBoxEvent event) {
    m_savePassFlag = event == engine::ui::CheckBoxEvent::Selected;
}
