#pragma once

#include "Classes/Scenes/UpgradeHelper.h"
#include "Classes/Services/ToolJni.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string_view>

/// The lobby's own update before the log-on scene: asks before downloading on a network other than Wi-Fi, asks
/// again before a download, shows progress, retries failed files, and goes on to the log-on scene once the lobby's
/// package is complete.
class CUpgradeScene : public engine::Layer, public QZUpgradeHelperSink, public JniBack {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr const char* kNotification = "UPGRADE_NOTI";

    static engine::Ref<CUpgradeScene> create();
    bool init();
    ~CUpgradeScene() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void revBack(const char* text, int type) override;
    void startDownloadCallback();
    void assetsManagerEventListener(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater) override;
    void errorLoadLocalManifest() override;
    void onLoadEnd();
    void showUpdateFailTip(std::string_view code);

    QZUpgradeHelper* helper() const { return m_helper.get(); }
    /// Update-failed events since the last failure dialog, across scenes.
    static int failureCount() { return s_failures; }
    static void resetFailureCount() { s_failures = 0; }

private:
    void askThenDownload(std::string_view question);
    void showProgress(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater);

    engine::ui::Text* m_tip = nullptr;
    engine::ui::Slider* m_slider = nullptr;
    engine::Ref<QZUpgradeHelper> m_helper;
    bool m_exited = false;
    bool m_progressSeen = false;
    static inline int s_failures = 0;
};
