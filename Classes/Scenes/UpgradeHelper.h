#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/net/ResourceUpdater.h"

#include <string>

class QZUpgradeHelper;

/// Hears one package's update.
class QZUpgradeHelperSink {
public:
    virtual void errorLoadLocalManifest() = 0;
    virtual void assetsManagerEventListener(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater) = 0;

protected:
    virtual ~QZUpgradeHelperSink() = default;
};

/// One package of the resource updater: it picks the base manifest until the package's base content has been
/// installed once and the update manifest after that, puts the storage folder on the search path, and remembers
/// under "<name>_base" when the base is in.
class QZUpgradeHelper : public engine::Counted, public engine::Owner {
public:
    /// `folder` is relative to the writable directory.
    static engine::Ref<QZUpgradeHelper> create(const std::string& name, const std::string& folder);
    QZUpgradeHelper(const std::string& name, const std::string& folder);

    void setSink(QZUpgradeHelperSink* sink) { m_sink = sink; }
    /// Asks for an update, or tells the sink that the package has no local manifest.
    void startDownload();
    /// The next start uses the base manifest again.
    void resetDownLoadIndex();

    engine::ResourceUpdater* updater() const { return m_updater.get(); }
    const std::string& manifestName() const { return m_manifest; }
    int baseFlag() const { return m_baseFlag; }

private:
    void onEvent(const engine::UpdaterEvent& event, engine::ResourceUpdater& updater);

    std::string m_baseKey;
    int m_baseFlag = 0;
    std::string m_manifest;
    engine::Ref<engine::ResourceUpdater> m_updater;
    bool m_listening = false;
    QZUpgradeHelperSink* m_sink = nullptr;
};
