#include "Classes/Pages/SettingPages.h"

#include "Classes/Pages/PageText.h"
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/PopupWidget.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/scene/Action.h"
#include "engine/scene/Events.h"
#include "engine/scene/NodeActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

#include <fmt/format.h>

#include <memory>

namespace {
template <class T> std::unique_ptr<T>& instance() {
    static std::unique_ptr<T> page;
    return page;
}
template <class T> T* getOrMake() {
    if (!instance<T>()) instance<T>() = std::make_unique<T>();
    return instance<T>().get();
}
} // namespace

CGSettingPage* CGSettingPage::getInstance() {
    return getOrMake<CGSettingPage>();
}
void CGSettingPage::destroyInstance() {
    instance<CGSettingPage>().reset();
}

void CGSettingPage::show(bool logoutAllowed, float scale) {
    engine::Node* root = m_screen.show();
    m_logoutAllowed = logoutAllowed;
    if (!root) return;
    root->setScale(scale);
    engine::Node* background = m_screen.findNode("Panel/setting_bg");
    popupWidget(background);
    const auto touch = [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
    };
    // The layout gives the widgets their tags.
    if (auto* close = dynamic_cast<engine::ui::Widget*>(pages::findPath(background, "Button_close")))
        close->addTouchEventListener(touch);
    if (auto* logout = dynamic_cast<engine::ui::Button*>(pages::findPath(background, "Button_logout"))) {
        logout->addTouchEventListener(touch);
        pages::setWidgetEnabled(logout, logoutAllowed);
        logout->setZoomScale(-0.05f);
        if (logoutAllowed) {
            logout->setScale(0);
            logout->runAction(
                engine::Sequence::create(engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.1f, 1.1f),
                                         engine::ScaleTo::create(0.1f, 0.95f), engine::ScaleTo::create(0.1f, 1.0f)));
        }
    }
    if (const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance())
        pages::setShownText(pages::findPath(background, "Text_nickname"), user->nickName);
    CGAudioHelper* audio = CGAudioHelper::getInstance();
    for (auto [name, muted] : {std::pair{"CheckBox_music", audio->getMusicSilence()},
                               std::pair{"CheckBox_effect", audio->getVoiceSilence()}}) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(pages::findPath(background, name));
        if (!box) continue;
        box->setSelected(!muted);
        box->addEventListener([this](engine::ui::Widget* sender, engine::ui::CheckBoxEvent event) {
            checkEvent(sender, event == engine::ui::CheckBoxEvent::Selected);
        });
    }
}

void CGSettingPage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    switch (sender->getTag()) {
    case kLogout:
        // The screens of the lobby go with the scene; none of their touch listeners may hear the log-on scene.
        engine::eventDispatcher().removeAllListeners();
        if (CGSceneHelper* navigator = CGSceneHelper::existing()) navigator->gotoScene(GScene_Logon, true);
        break;
    case kClose: m_screen.close(); break;
    default: break;
    }
}

void CGSettingPage::checkEvent(engine::ui::Widget* sender, bool selected) {
    // Selected means the sound is on.
    if (sender->getTag() == kMusic)
        CGAudioHelper::getInstance()->setMusicSilence(!selected);
    else if (sender->getTag() == kEffect)
        CGAudioHelper::getInstance()->setVoiceSilence(!selected);
}

CGHelpPage* CGHelpPage::getInstance() {
    return getOrMake<CGHelpPage>();
}
void CGHelpPage::destroyInstance() {
    instance<CGHelpPage>().reset();
}

void CGHelpPage::show() {
    if (!m_screen.show()) return;
    engine::Node* background = m_screen.findNode("Panel/help_bg");
    popupWidget(background);
    if (auto* close = dynamic_cast<engine::ui::Widget*>(pages::findPath(background, "Button_close"))) {
        close->setTag(kClose);
        close->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended) return;
            CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
            if (sender->getTag() == kClose) m_screen.close();
        });
    }
}

CGHintPage* CGHintPage::getInstance() {
    return getOrMake<CGHintPage>();
}
void CGHintPage::destroyInstance() {
    instance<CGHintPage>().reset();
}

void CGHintPage::show(Score amount, enHintKind) {
    if (!m_screen.show()) return;
    engine::Node* panel = m_screen.findNode("Panel");
    engine::Node* background = pages::findPath(panel, "hint_bg");
    pages::setShownText(pages::findPath(background, "coin"), fmt::format("{}", amount));
    popupWidget(background);
    if (!panel) return;
    // It swallows every touch until it has gone: the touch that closes it must not land on what lies below, such
    // as the lottery's wheel, which would spend another draw.
    engine::Ref<engine::TouchListener> listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    listener->onTouchEnded = [this](const engine::Touch&) {
        CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
        m_screen.close();
    };
    engine::eventDispatcher().addListener(listener, panel);
}
