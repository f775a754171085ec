#include "Classes/Scenes/UpgradeHelper.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <algorithm>

engine::Ref<QZUpgradeHelper> QZUpgradeHelper::create(const std::string& name, const std::string& folder) {
    return engine::make<QZUpgradeHelper>(name, folder);
}

QZUpgradeHelper::QZUpgradeHelper(const std::string& name, const std::string& folder)
    : m_baseKey(name + "_base"), m_baseFlag(std::clamp(engine::settings().get(m_baseKey).asInt(0), 0, 1)),
      m_manifest((m_baseFlag == 1 ? "project_update_" : "project_base_") + name + ".manifest") {
    const auto storage = engine::files().writablePath() / folder;
    engine::files().addSearchPath(storage.string());
    m_updater = engine::ResourceUpdater::create(m_manifest, storage);
}

void QZUpgradeHelper::startDownload() {
    if (!m_updater->isLocalManifestLoaded()) {
        if (m_sink) m_sink->errorLoadLocalManifest();
        return;
    }
    if (!m_listening) {
        m_listening = true;
        m_updater->addListener(*this, [this](const engine::UpdaterEvent& event, engine::ResourceUpdater& updater) {
            onEvent(event, updater);
        });
    }
    m_updater->checkUpdate();
}

void QZUpgradeHelper::resetDownLoadIndex() {
    if (m_baseKey.empty()) {
        engine::log::error("QZUpgradeHelper::resetDownLoadIndex() error!");
        return;
    }
    engine::settings().set(m_baseKey, 0);
    engine::settings().flush();
}

void QZUpgradeHelper::onEvent(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater) {
    // The sink may let go of this helper; the base flag is still recorded.
    engine::Ref<QZUpgradeHelper> keep(this);
    if (m_sink) m_sink->assetsManagerEventListener(event, updater);
    const bool complete = event.code == engine::UpdaterEventCode::AlreadyUpToDate ||
                          event.code == engine::UpdaterEventCode::UpdateFinished;
    if (complete && m_baseFlag == 0) {
        m_baseFlag = 1;
        engine::settings().set(m_baseKey, 1);
        engine::settings().flush();
    }
}
