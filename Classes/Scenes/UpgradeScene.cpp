#include "Classes/Scenes/UpgradeScene.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace {

using engine::UpdaterEventCode;

constexpr const char* kLayout = "UpgradeScene.csb";
constexpr const char* kPackage = "plaza";
constexpr const char* kFolder = "PlazaResources/";
constexpr float kQuestionDelay = 0.2f;
constexpr float kLogonDelay = 0.1f;

bool isOk(engine::ui::Widget* button) {
    return button && button->getTag() == CDialogHelper::kOkTag;
}

/// A dialog whose callback runs once, on the end of a touch of either button.
void ask(std::string_view text, std::function<void(bool ok)> answer) {
    CDialogHelper::getInstance()->show(
        text, [answer = std::move(answer)](engine::ui::Widget* button, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended && answer) answer(isOk(button));
        });
}

std::filesystem::path storage() {
    return engine::files().writablePath() / kFolder;
}

} // namespace

engine::Ref<CUpgradeScene> CUpgradeScene::create() {
    auto layer = engine::make<CUpgradeScene>();
    if (!layer->init()) return {};
    return layer;
}

CUpgradeScene::~CUpgradeScene() {
    if (ToolJni::jniback == this) ToolJni::init()->setCallBack(nullptr);
}

bool CUpgradeScene::init() {
    auto root = engine::ui::loadLayout(kLayout);
    if (!root) return false;
    m_tip = root->getChildByName<engine::ui::Text>("Text_tip");
    m_slider = root->getChildByName<engine::ui::Slider>("Slider");
    if (!m_tip || !m_slider) {
        engine::log::error("CUpgradeScene: {} lacks Text_tip or Slider", kLayout);
        return false;
    }
    addChild(root);
    m_slider->setPercent(0);
    engine::notifications().observe(*this, kNotification, [this](const engine::Value&) { startDownloadCallback(); });
    return true;
}

void CUpgradeScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    ToolJni* channel = ToolJni::init();
    channel->setCallBack(this);
    channel->sendMessage(ToolJni::kNetworkRequest, ToolJni::NetworkState);
}

void CUpgradeScene::onExit() {
    Layer::onExit();
    m_helper = nullptr;
    m_exited = true;
    engine::settings().set("exit_upgrade_scene", true);
    engine::settings().flush();
    engine::notifications().forget(*this, kNotification);
}

void CUpgradeScene::revBack(const char* text, int type) {
    if (type != ToolJni::NetworkState) return;
    const int state = text ? std::atoi(text) : 0;
    engine::log::info("CUpgradeScene::revBack() netState={}, x_tag={}", state, type);
    if (state == -1 || state == 0) {
        askThenDownload("检测到您未连入网络，如果您连上网后可以点确定开始下载!");
    } else if (state >= 2 && state <= 5) {
        askThenDownload("您当前处于非wifi状态，是否更新资源？");
    } else {
        startDownloadCallback();
    }
}

void CUpgradeScene::askThenDownload(std::string_view question) {
    scheduleOnce("question", kQuestionDelay, [this, text = std::string(question)] {
        ask(text, [this](bool ok) {
            if (ok) {
                startDownloadCallback();
            } else {
                engine::director().quit();
            }
        });
    });
}

void CUpgradeScene::startDownloadCallback() {
    if (m_exited) return;
    m_helper = QZUpgradeHelper::create(kPackage, kFolder);
    m_helper->setSink(this);
    // Until the scene is left, coming back from the background starts the check again.
    engine::settings().set("exit_upgrade_scene", false);
    engine::settings().flush();
    m_helper->startDownload();
}

void CUpgradeScene::assetsManagerEventListener(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater) {
    switch (event.code) {
    case UpdaterEventCode::NoLocalManifest:
        engine::log::info("No local manifest file found, skip assets update.");
        showUpdateFailTip("ERROR_NO_LOCAL_MANIFEST");
        break;
    case UpdaterEventCode::ManifestDownloadFailed:
    case UpdaterEventCode::ManifestParseError:
        m_tip->setString("更新失败！");
        engine::log::info("Fail to download manifest file, update skipped.");
        showUpdateFailTip("ERROR_PARSE_MANIFEST");
        break;
    case UpdaterEventCode::AlreadyUpToDate:
        m_tip->setString("检测完成");
        m_slider->setPercent(100);
        onLoadEnd();
        break;
    case UpdaterEventCode::Progress: showProgress(event, updater); break;
    case UpdaterEventCode::AssetFailed: {
        engine::log::info("ERROR_UPDATING {} : {}", event.assetId, event.message);
        engine::Ref<engine::ResourceUpdater> keep(&updater);
        // Starting is ignored unless the updater waits for it.
        ask(event.message, [keep](bool) { keep->update(); });
        break;
    }
    case UpdaterEventCode::UpdateFinished:
        m_tip->setString("更新完成！");
        m_slider->setPercent(100);
        onLoadEnd();
        break;
    case UpdaterEventCode::UpdateFailed:
        engine::log::info("Update failed. {}", event.message);
        if (++s_failures < kMaxFailures) {
            updater.downloadFailedAssets();
        } else {
            engine::log::info("Reach maximum fail count, exit update process");
            s_failures = 0;
            showUpdateFailTip("UPDATE_FAILED");
        }
        break;
    case UpdaterEventCode::DecompressFailed:
        engine::log::info("ERROR_DECOMPRESS {}", event.message);
        ask(event.message, [this](bool) { onLoadEnd(); });
        break;
    case UpdaterEventCode::DecompressStarted: m_tip->setString("正在解压资源..."); break;
    case UpdaterEventCode::WaitingForStart: {
        const bool seenBefore = engine::settings().get("isFirstEnterGame").asBool(false);
        engine::Ref<engine::ResourceUpdater> keep(&updater);
        // Declining only closes the dialog: the check runs again when the application comes back to the front.
        ask(seenBefore ? "检测到新资源，是否下载？" : "首次进入需要下载大厅，是否下载？", [keep](bool ok) {
            if (ok) keep->update();
        });
        break;
    }
    case UpdaterEventCode::NewVersionFound:
    case UpdaterEventCode::AssetUpdated: break;
    }
}

void CUpgradeScene::showProgress(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater) {
    if (event.assetId == "@version" || event.assetId == "@manifest") return;
    m_tip->setString(fmt::format("正在更新 {:.2f}%", event.percent));
    m_slider->setPercent(static_cast<int>(event.percent));
    if (!m_progressSeen) {
        m_progressSeen = true;
        if (const auto* remote = updater.remoteManifest()) engine::settings().set("version", remote->version);
        engine::settings().set("isFirstEnterGame", true);
        engine::settings().flush();
    }
}

void CUpgradeScene::errorLoadLocalManifest() {
    // The marker is tested in the writable directory itself, not through the pack's fall-back.
    if (std::filesystem::exists(storage() / "LogonScene.csb")) {
        onLoadEnd();
    } else {
        showUpdateFailTip("Fail to update assets, step skipped.");
    }
}

void CUpgradeScene::showUpdateFailTip(std::string_view code) {
    ask(fmt::format("更新失败，请检查网络是否连接，错误码：{}，点击确定重新开始下载!", code), [](bool ok) {
        if (ok) {
            CGSceneHelper::getInstance()->gotoScene(GScene_Upgrade, true);
        } else {
            engine::director().quit();
        }
    });
}

void CUpgradeScene::onLoadEnd() {
    if (std::filesystem::exists(storage() / "plaza_base.zip")) {
        // The base package was never unpacked: nothing of it can be trusted, so it all goes and the next start
        // downloads it afresh.
        std::error_code removed;
        std::filesystem::remove_all(storage(), removed);
        if (removed) engine::log::error("cannot remove {}: {}", storage().string(), removed.message());
        engine::notifications().forget(*this, kNotification);
        engine::Ref<QZUpgradeHelper> helper = m_helper;
        ask("资源未被正确解压! 请重进游戏后再次下载!", [helper](bool) {
            engine::settings().set("isFirstEnterGame", false);
            engine::settings().set("exit_upgrade_scene", false);
            if (helper) {
                helper->resetDownLoadIndex();
            } else {
                engine::settings().set(std::string(kPackage) + "_base", 0);
            }
            engine::settings().flush();
            engine::director().quit();
        });
        return;
    }
    scheduleOnce("logon", kLogonDelay, [] { CGSceneHelper::getInstance()->gotoScene(GScene_Logon, true); });
}
