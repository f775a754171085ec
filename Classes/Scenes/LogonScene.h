#pragma once

#include "Classes/Scenes/RememberedAccountList.h"
#include "Classes/Services/ShareSdk.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"

#include <array>
#include <string>

/// The log-on scene (number 2): log on with an account and password or through WeChat, or register. It offers the
/// remembered accounts, remembers whether passwords are saved, and hands the request to the navigator or the log-on
/// receiver, whose answer moves the flow on. Passwords reach the stored settings only sealed.
class CLogonScene : public engine::Layer {
public:
    /// Tags of the scene's buttons and fields, and the quit dialog's OK.
    enum Tag : int {
        kVisitor = 0,
        kAccount = 1,
        kWeChat = 2,
        kLogon = 3,
        kOpenRegister = 4,
        kCloseLogon = 5,
        kReset = 6,
        kRegister = 7,
        kCloseRegister = 8,
        kSelect = 18,
        kQuit = 5858,
    };

    /// True from a press of the WeChat button until the scene is built again or an account log-on or registration
    /// begins; the log-on receiver remembers no account while it is set.
    static inline bool isWechatLogon = false;
    static inline std::string sWechatNickname;

    /// The scene's layer after `init`, or null when its layout is missing.
    static engine::Ref<CLogonScene> create();
    bool init();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onKeyReleased(engine::KeyCode key);
    void touchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void textfieldEvent(engine::ui::Widget* sender, engine::ui::TextFieldEvent event);
    void checkBoxSelectedEvent(engine::ui::Widget* sender, engine::ui::CheckBoxEvent event);
    void authResultHandler(int requestId, IShareSdk::State state, int platform, const IShareSdk::Dictionary& data);
    void getUserResultHandler(int requestId, IShareSdk::State state, int platform, const IShareSdk::Dictionary& data);

private:
    /// The fields of the registration panel, in the order of their tags 11 to 17.
    enum RegisterField : std::size_t { kNewAccount, kNewPassword, kPhone, kIdentity, kFullName, kQq, kInvitation };

    bool findWidgets(engine::Node* root);
    void wireButton(engine::ui::Button* button, int tag);
    void wireField(engine::ui::TextField* field, int tag);
    void fillRemembered();
    void logOn();
    void submitRegistration();
    void logOnWeChat();
    void authorize();
    void requestUserInfo();
    void updateLengthHints();
    void storePending(const std::string& account, const std::string& password);

    engine::Node* m_logonPanel = nullptr;
    engine::Node* m_logonBackground = nullptr;
    engine::Node* m_registerPanel = nullptr;
    engine::Node* m_registerBackground = nullptr;
    std::array<engine::ui::Button*, 3> m_mainButtons{};
    engine::ui::TextField* m_account = nullptr;
    engine::ui::TextField* m_password = nullptr;
    engine::ui::CheckBox* m_savePass = nullptr;
    std::array<engine::ui::TextField*, 7> m_register{};
    engine::Node* m_accountHint = nullptr;
    engine::Node* m_passwordHint = nullptr;
    RememberedAccountList m_remembered;
    engine::Ref<engine::KeyListener> m_keys;

    bool m_savePassFlag = false;
    std::string m_currentAccount;
    std::string m_currentPassword;
    std::string m_newAccount;
    std::string m_newPassword;
    std::string m_invitationCode;
};
