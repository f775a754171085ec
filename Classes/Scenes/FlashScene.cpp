#include "Classes/Scenes/FlashScene.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/Toast.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUnits.h"

namespace {

constexpr const char* kPicture = "flash.jpg";
constexpr const char* kCheckKey = "checkVersion";
constexpr float kWidestAspect = 1.7777778f;

/// Cuts UTF-8 to at most `bytes` bytes without splitting a character.
std::string clipUtf8(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

} // namespace

engine::Ref<CFlashScene> CFlashScene::create() {
    auto layer = engine::make<CFlashScene>();
    if (!layer->init()) return {};
    return layer;
}

CFlashScene::~CFlashScene() {
    if (ToolJni::jniback == this) ToolJni::init()->setCallBack(nullptr);
    if (auto* navigator = CGSceneHelper::existing(); navigator && navigator->logonSink())
        navigator->logonSink()->SetUpdateNotifySink(nullptr);
}

bool CFlashScene::init() {
    m_answered = false;
    m_tickCount = 0;
    const engine::Size visible = engine::director().visibleSize();
    const engine::Vec2 origin = engine::director().visibleOrigin();

    auto picture = engine::Sprite::create(kPicture);
    const engine::Size size = picture->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // Covers the visible area, whatever its shape, and keeps the picture's proportions.
        const float scale =
            visible.width / visible.height <= kWidestAspect ? visible.height / size.height : visible.width / size.width;
        picture->setScale(scale);
    }
    picture->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
    addChild(picture);

    auto tip = engine::Label::createWithSystemFont("版本号校验中..", "", 50);
    tip->setColor({0, 0, 0});
    tip->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 5});
    tip->setName("Text_version");
    addChild(tip);

    checkVersion(0);
    schedule(kCheckKey, engine::Timing::every(kCheckInterval), [this](float dt) { checkVersion(dt); });

    if (auto* navigator = CGSceneHelper::existing(); navigator && navigator->logonSink())
        navigator->logonSink()->SetUpdateNotifySink(this);
    ToolJni* channel = ToolJni::init();
    channel->setCallBack(this);
    channel->sendMessage(ToolJni::kMachineIdRequest, ToolJni::MachineId);
    return true;
}

void CFlashScene::checkVersion(float) {
    ++m_tickCount;
    if (m_answered) {
        // The server has answered: the question is settled, and telling the player it cannot be reached would be
        // wrong while its answer's dialog is shown.
        unschedule(kCheckKey);
        return;
    }
    if (m_tickCount > 4 && m_tickCount % 5 == 0)
        ShowTextUntil::getInstance()->showText("连接游戏服务器失败! 请注意游戏公告或者检查网络环境, 谢谢!", 35);
    if (auto* navigator = CGSceneHelper::existing(); navigator && navigator->logonSink())
        navigator->logonSink()->applySendPlatformVersion(getGameVersion());
}

void CFlashScene::revBack(const char* text, int type) {
    engine::log::info("CFlashScene::revBack, message = {}", text ? text : "");
    if (type == ToolJni::MachineId && text) CGlobalUnits::shared()->SetMachineID(text);
}

void CFlashScene::onUpdateNotify(std::uint8_t mustUpdate, std::uint8_t advise, std::string_view downloadAddress) {
    if (m_answered) return;
    m_answered = true;
    m_downloadAddress = clipUtf8(downloadAddress, kMaxAddressBytes);
    if (mustUpdate != 0) {
        showVersionDialog("您当前游戏版本过低, 需要重新下载!");
    } else if (advise != 0) {
        showVersionDialog("您当前游戏版本较低, 建议重新下载!");
    } else {
        changeScene();
    }
}

void CFlashScene::showVersionDialog(std::string_view text) {
    CDialogHelper::getInstance()->show(
        text, [address = m_downloadAddress](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended) return;
            // Either button: the client is too old to go on.
            engine::director().openUrl(address);
            engine::director().quit();
        });
}

void CFlashScene::changeScene() {
    CGSceneHelper::getInstance()->gotoScene(GScene_Upgrade, true);
}
