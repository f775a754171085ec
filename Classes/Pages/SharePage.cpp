#include "Classes/Pages/SharePage.h"

#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/PopupWidget.h"
#include "Classes/Services/Toast.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

namespace {
std::unique_ptr<CGSharePage>& instance() {
    static std::unique_ptr<CGSharePage> page;
    return page;
}
constexpr std::string_view kQQMissing = "检测到当前手机没有安装QQ客户端,尝试安装QQ后分享";
constexpr std::string_view kWeChatMissing = "检测到当前手机没有安装微信客户端,尝试安装微信后分享";

struct ShareTarget {
    int platform;
    int clientTest;
    int contentType;
};
ShareTarget targetOf(int tag) {
    switch (tag) {
    case CGSharePage::kQQ: return {IShareSdk::QQ, IShareSdk::QQ, 2};
    case CGSharePage::kQZone: return {IShareSdk::QZone, IShareSdk::QQ, 2};
    case CGSharePage::kSina: return {IShareSdk::SinaWeibo, IShareSdk::SinaWeibo, 2};
    case CGSharePage::kWeChat: return {IShareSdk::WeChat, IShareSdk::WeChat, 4};
    default: return {IShareSdk::WeChatMoments, IShareSdk::WeChat, 4};
    }
}
} // namespace

CGSharePage* CGSharePage::getInstance() {
    if (!instance()) instance() = std::make_unique<CGSharePage>();
    return instance().get();
}

void CGSharePage::destroyInstance() {
    instance().reset();
}

void CGSharePage::show(bool, float scale) {
    engine::Node* root = m_screen.show();
    if (!root) return;
    root->setScale(scale);
    engine::Node* background = m_screen.findNode("Panel/Sprite_bg");
    popupWidget(background);
    for (auto [name, tag] : {std::pair{"Button_qq", kQQ}, std::pair{"Button_qzone", kQZone},
                             std::pair{"Button_sina", kSina}, std::pair{"Button_weichat", kWeChat},
                             std::pair{"Button_weichatmoment", kMoments}, std::pair{"Button_close", kClose}}) {
        auto* button = dynamic_cast<engine::ui::Button*>(pages::findPath(background, name));
        if (!button) continue;
        button->setTag(tag);
        button->setZoomScale(-0.05f);
        button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) touchEvent(sender);
        });
    }
    saveIcon(kIconFile);
    m_settings = {};
    if (std::optional<std::string> text = engine::files().read("ShareSDKConfig.xml"))
        m_settings = engine::parsePropertyList(*text).value_or(engine::Value{});
    m_title = getStringByKey("title");
    m_link = getStringByKey("link");
    m_imageUrl = getStringByKey("imageUrl");
    m_text = getStringByKey("text");
}

std::string CGSharePage::getStringByKey(std::string_view key) const {
    return m_settings[key].asString();
}

void CGSharePage::saveIcon(std::string_view file) {
    const std::string name = "plat" + std::string(file);
    m_iconPath = (engine::files().writablePath() / name).string();
    if (std::filesystem::exists(m_iconPath)) return;
    if (!engine::files().exists(file)) return;
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(file);
    if (!sprite) return;
    const engine::Size size = sprite->getContentSize();
    engine::Ref<engine::RenderTexture> texture = engine::RenderTexture::create(size);
    if (!texture) return;
    sprite->setPosition({size.width / 2, size.height / 2});
    texture->begin();
    texture->render(sprite.get());
    texture->end();
    if (!texture->saveToFile(name)) engine::log::warning("the shared icon could not be saved");
}

IShareSdk::Dictionary CGSharePage::content(int type) const {
    return {{"title", getShareTitle()},
            {"text", getShareText()},
            {"image", m_iconPath},
            {"type", fmt::format("{}", type)},
            {"url", getShareLink()}};
}

void CGSharePage::touchEvent(engine::ui::Widget* sender) {
    CGAudioHelper::getInstance()->playVoice(services::kButtonSound);
    const int tag = sender->getTag();
    IShareSdk& sdk = IShareSdk::installed();
    const auto onShared = [this](int id, IShareSdk::State state, int platform, const IShareSdk::Dictionary& result) {
        shareContentResultHandler(id, state, platform, result);
    };
    switch (tag) {
    case kClose: m_screen.close(); break;
    case kQQ:
    case kQZone:
    case kWeChat:
    case kMoments: {
        const ShareTarget target = targetOf(tag);
        if (!sdk.isClientInstalled(target.clientTest)) {
            CDialogHelper::getInstance()->show(tag <= kQZone ? kQQMissing : kWeChatMissing, {});
            break;
        }
        m_SharTypeID = tag;
        sdk.shareContent(target.platform, content(target.contentType), onShared);
        break;
    }
    case kSina:
        if (sdk.hasAuthorized(IShareSdk::SinaWeibo)) {
            m_SharTypeID = kSina;
            sdk.showShareEditor(IShareSdk::SinaWeibo, content(2), onShared);
        } else {
            sdk.authorize(IShareSdk::SinaWeibo,
                          [this](int id, IShareSdk::State state, int platform, const IShareSdk::Dictionary& result) {
                              authSinaWeiboResultHandler(id, state, platform, result);
                          });
        }
        break;
    default: break;
    }
}

namespace {
/// An authorisation's answer carries the account's credentials: only its keys are logged.
void logAuthorisation(const IShareSdk::Dictionary& result) {
    for (const auto& entry : result)
        engine::log::info("key = {}", entry.first);
}
} // namespace

void CGSharePage::authSinaWeiboResultHandler(int, IShareSdk::State state, int, const IShareSdk::Dictionary& result) {
    switch (state) {
    case IShareSdk::State::Success:
        m_SharTypeID = kSina;
        IShareSdk::installed().showShareEditor(
            IShareSdk::SinaWeibo, content(2),
            [this](int id, IShareSdk::State shared, int platform, const IShareSdk::Dictionary& answer) {
                shareContentResultHandler(id, shared, platform, answer);
            });
        logAuthorisation(result);
        break;
    case IShareSdk::State::Failure:
        engine::log::info("Fail");
        logAuthorisation(result);
        break;
    case IShareSdk::State::Cancelled: engine::log::info("Cancel"); break;
    }
}

void CGSharePage::toastLater(std::string text) {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) return;
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([text] {
                                                  ShowTextUntil::getInstance()->showText(text, 35);
                                              })));
}

void CGSharePage::shareContentResultHandler(int, IShareSdk::State state, int, const IShareSdk::Dictionary& result) {
    switch (state) {
    case IShareSdk::State::Success: {
        engine::log::info("Success");
        toastLater("分享成功");
        const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
        if (CMissionLogonSink* sink = CMissionLogonSink::share(); sink && user)
            sink->shareSuccess(user->userId, 1, 0, static_cast<std::uint32_t>(m_SharTypeID), "", "");
        break;
    }
    case IShareSdk::State::Failure:
        engine::log::info("Fail");
        toastLater("分享失败");
        if (result.empty()) engine::log::info("shareContentResultHandler, result == NULL");
        for (const auto& [key, value] : result)
            engine::log::info("key = {}, value = {}", key, value);
        break;
    case IShareSdk::State::Cancelled:
        engine::log::info("Cancel");
        toastLater("分享取消");
        break;
    }
}
