#include "Classes/Pages/PersonalPage.h"

#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/WaitingHelper.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

#include <fmt/format.h>

#include <memory>

namespace {
std::unique_ptr<CGPersonalPage>& instance() {
    static std::unique_ptr<CGPersonalPage> page;
    return page;
}
std::function<bool()>& wechatLogon() {
    static std::function<bool()> check;
    return check;
}
void dialog(std::string_view text) {
    CDialogHelper::getInstance()->show(text, {});
}
constexpr float kLogonPageDelay = 0.2f, kBankPageDelay = 0.3f;
} // namespace

CGPersonalPage* CGPersonalPage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGPersonalPage>();
    return instance().get();
}

void CGPersonalPage::destroyInstance() {
    instance().reset();
}

CGPersonalPage::CGPersonalPage() {
    ToolJni::init()->setCallBack(this);
}

// The base lets go of the channel, so a freed page is never called.
CGPersonalPage::~CGPersonalPage() = default;

void CGPersonalPage::setWechatLogon(std::function<bool()> check) {
    wechatLogon() = std::move(check);
}

void CGPersonalPage::revBack(const char*, int) {}

void CGPersonalPage::show() {
    engine::Node* root = m_screen.show();
    if (!root) return;
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    if (auto* close = dynamic_cast<engine::ui::Button*>(m_screen.findNode("Panel/Button_close"))) {
        close->setTag(kClose);
        close->setZoomScale(-0.05f);
        close->addTouchEventListener(touch);
    }
    std::vector<engine::ui::Widget*> tabs;
    for (int n = 1; n <= 3; ++n) {
        auto* tab = m_screen.find(fmt::format("Panel/Button_{}", n));
        if (tab) {
            tab->setTag(n);
            tab->addTouchEventListener(touch);
        }
        tabs.push_back(tab);
    }
    m_tabs.setButtons(tabs);
    m_tabs.mark(0);
    m_tabs.follow(m_screen.find<engine::ui::PageView>("Panel/PageView"));
    if (engine::Node* top = m_screen.findNode("Panel/top")) {
        top->setPosition(top->getPosition() + engine::Vec2{0, 500});
        top->setOpacity(0);
        top->runAction(engine::Spawn::create(engine::MoveBy::create(0.9f, {0, -500}), engine::FadeIn::create(0.9f)));
    }
    loadDataPage();
    // The password pages load a little later, and not at all when the page has gone meanwhile.
    engine::Scene* scene = engine::director().runningScene();
    if (scene) {
        scene->runAction(
            engine::Sequence::create(engine::DelayTime::create(kLogonPageDelay), engine::CallFunc::create([this] {
                                         if (m_screen.isShown()) loadPasswordPage(1, kLogonPassword);
                                     }),
                                     engine::DelayTime::create(kBankPageDelay), engine::CallFunc::create([this] {
                                         if (m_screen.isShown()) loadPasswordPage(2, kBankPassword);
                                     })));
    }
    if (engine::Node* view = m_screen.findNode("Panel/PageView")) {
        view->setPosition(view->getPosition() - engine::Vec2{0, 2000});
        view->setOpacity(0);
        view->runAction(engine::Spawn::create(engine::MoveBy::create(0.68f, {0, 2000}), engine::FadeIn::create(0.68f)));
    }
}

void CGPersonalPage::loadDataPage() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    engine::Node* data = m_screen.findNode("Panel/PageView/Panel_0");
    if (!data || !user) return;
    if (auto* list = dynamic_cast<engine::ui::ListView*>(pages::findPath(data, "ListView"))) {
        list->addEventListener([this](engine::ui::Widget* sender, engine::ui::ListViewEvent event) {
            auto* view = dynamic_cast<engine::ui::ListView*>(sender);
            if (event == engine::ui::ListViewEvent::OnSelectedItemEnd && view)
                selectedItemEvent(view->getCurSelectedIndex());
        });
    }
    m_face = user->faceId;
    markFace(m_face);
    engine::Node* info = pages::findPath(data, "PanelInfo");
    const auto put = [info](const char* name, std::string_view text) {
        pages::setShownText(pages::findPath(info, name), text);
    };
    put("account", user->account);
    put("nickname", user->nickName);
    put("id", fmt::format("{}", user->gameId));
    put("magic", fmt::format("{}", user->charm));
    put("experienceNum", fmt::format("{}", user->experience));
    put("name", user->fullName);
    put("phone", user->phone);
    put("email", user->email);
    put("address", user->address);
    put("qq", user->qq);
    put("alipay", user->alipay);
    m_sex = user->gender;
    const auto check = [this](engine::ui::Widget* sender, engine::ui::CheckBoxEvent event) {
        checkBoxSelectedEvent(sender, event);
    };
    for (auto [name, tag] : {std::pair{"CheckBox_sex_boy", kBoy}, std::pair{"CheckBox_sex_girl", kGirl}}) {
        if (auto* box = dynamic_cast<engine::ui::CheckBox*>(pages::findPath(info, name))) {
            box->setTag(tag);
            box->setSelected(tag == kBoy ? user->gender != 0 : user->gender != 1);
            box->addEventListener(check);
        }
    }
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    if (auto* copy = dynamic_cast<engine::ui::Widget*>(pages::findPath(info, "Button_idCopy"))) {
        copy->setTag(kCopyId);
        copy->addTouchEventListener(touch);
    }
    if (auto* save = dynamic_cast<engine::ui::Button*>(data->getChildByName("Button_ok"))) {
        save->setTag(kSave);
        save->setZoomScale(-0.05f);
        save->addTouchEventListener(touch);
        pages::popInAfter(save, 0.6f);
    }
}

void CGPersonalPage::markFace(int face) {
    engine::Node* data = m_screen.findNode("Panel/PageView/Panel_0");
    // The enabled box is the chosen face; its ring shows it.
    for (int i = 0; i < kFaces; ++i) {
        auto* box =
            dynamic_cast<engine::ui::CheckBox*>(pages::findPath(data, fmt::format("ListView/Panel_{}/CheckBox", i)));
        if (!box) continue;
        box->setEnabled(i == face);
        box->setSelected(i == face);
    }
}

CGPersonalPage::Fields CGPersonalPage::passwordFields(int panel) const {
    engine::Node* page = m_screen.findNode(fmt::format("Panel/PageView/Panel_{}", panel));
    Fields fields{};
    for (std::size_t i = 0; i < fields.size() && page; ++i)
        fields[i] = dynamic_cast<engine::ui::TextField*>(page->getChildByName(fmt::format("TextField_pass_{}", i + 1)));
    return fields;
}

void CGPersonalPage::loadPasswordPage(int panel, int tag) {
    for (engine::ui::TextField* field : passwordFields(panel))
        if (field) field->setString("");
    engine::Node* page = m_screen.findNode(fmt::format("Panel/PageView/Panel_{}", panel));
    if (auto* ok = dynamic_cast<engine::ui::Button*>(page ? page->getChildByName("Button_ok") : nullptr)) {
        ok->setTag(tag);
        ok->setZoomScale(-0.05f);
        ok->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
        });
    }
}

void CGPersonalPage::selectedItemEvent(int index) {
    if (index < 0 || index >= kFaces) return;
    markFace(index);
    m_face = index;
}

void CGPersonalPage::chooseSex(int sex) {
    m_sex = sex;
    engine::Node* info = m_screen.findNode("Panel/PageView/Panel_0/PanelInfo");
    if (auto* boy = dynamic_cast<engine::ui::CheckBox*>(pages::findPath(info, "CheckBox_sex_boy")))
        boy->setSelected(sex == 1);
    if (auto* girl = dynamic_cast<engine::ui::CheckBox*>(pages::findPath(info, "CheckBox_sex_girl")))
        girl->setSelected(sex == 0);
}

void CGPersonalPage::checkBoxSelectedEvent(engine::ui::Widget* sender, engine::ui::CheckBoxEvent event) {
    const bool selected = event == engine::ui::CheckBoxEvent::Selected;
    // The two boxes act as one switch.
    if (sender->getTag() == kBoy) chooseSex(selected ? 1 : 0);
    if (sender->getTag() == kGirl) chooseSex(selected ? 0 : 1);
}

void CGPersonalPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    const int tag = sender->getTag();
    switch (tag) {
    case kClose: m_screen.close(); break;
    case kDataTab:
    case kLogonTab:
    case kBankTab:
        m_tabs.mark(static_cast<std::size_t>(tag - 1));
        if (auto* view = m_screen.find<engine::ui::PageView>("Panel/PageView"))
            view->scrollToPage(static_cast<std::size_t>(tag - 1));
        break;
    case kSave:
        if (!user) break;
        CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
        CWaitingHelper::getInstance()->show(3);
        if (CMissionLogonSink* sink = CMissionLogonSink::share())
            sink->sendChangeGlobalUserInfo(user->userId, user->passwordDigest, user->nickName,
                                           static_cast<std::uint8_t>(m_sex), static_cast<std::uint16_t>(m_face));
        break;
    case kLogonPassword:
    case kBankPassword: changePassword(tag); break;
    case kCopyId:
        if (!user) break;
        ToolJni::init()->sendMessage(fmt::format("{}", user->gameId), ToolJni::CopyText);
        ShowTextUntil::getInstance()->showText("复制成功!", 35);
        break;
    default: break;
    }
}

void CGPersonalPage::changePassword(int tag) {
    const Fields fields = passwordFields(tag == kLogonPassword ? 1 : 2);
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (fields[i]) texts[i] = fields[i]->getString();
    if (texts[0].empty()) return dialog("请输入原密码！");
    if (texts[1].empty()) return dialog("请输入新密码！");
    if (texts[2].empty()) return dialog("请输入确认密码！");
    if (texts[1] != texts[2]) return dialog("两次密码输入不一样，请重新输入");
    if (tag == kLogonPassword && wechatLogon() && wechatLogon()()) return dialog("抱歉, 微信登录不支持登录密码修改!");
    CGMaskHelper::getInstance()->show(services::kTouchMaskSeconds);
    for (engine::ui::TextField* field : fields)
        if (field) field->setString("");
    CWaitingHelper::getInstance()->show(3);
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    CMissionLogonSink* sink = CMissionLogonSink::share();
    if (!user || !sink) return;
    if (tag == kLogonPassword)
        sink->sendChangeLoginPasswd(user->userId, texts[0], texts[1]);
    else
        sink->sendChangeVaultPasswd(user->userId, texts[0], texts[1]);
}
