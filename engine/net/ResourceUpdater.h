#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/net/Manifest.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The figures are the ones that callers keep and compare.
enum class UpdaterState {
    Unchecked = 0,
    VersionToDownload = 1,
    DownloadingVersion = 2,
    VersionLoaded = 3,
    ManifestToDownload = 4,
    DownloadingManifest = 5,
    ManifestLoaded = 6,
    NeedsUpdate = 7,
    Updating = 8,
    Decompressing = 9,
    UpToDate = 10,
    Failed = 11,
};

enum class UpdaterEventCode {
    NoLocalManifest = 0,
    ManifestDownloadFailed = 1,
    ManifestParseError = 2,
    NewVersionFound = 3,
    AlreadyUpToDate = 4,
    Progress = 5,
    AssetUpdated = 6,
    AssetFailed = 7,
    UpdateFinished = 8,
    UpdateFailed = 9,
    DecompressFailed = 10,
    DecompressStarted = 11,
    WaitingForStart = 12,
};

struct UpdaterEvent {
    UpdaterEventCode code = UpdaterEventCode::NoLocalManifest;
    std::string message;
    std::string assetId;
    /// Of the whole download, by bytes, 0 to 100.
    float percent = 0;
    /// By files, 0 to 100.
    float percentByFile = 0;
};

/// Brings one package's folder up to the version that a remote manifest names. A check never downloads files by
/// itself: once a newer version is known the updater waits in `NeedsUpdate` until `update` is called. Files are
/// downloaded one after another, each checked against its digest before it takes its place; archives are unpacked on
/// the loader thread, and the new manifest becomes the local one only once every archive has been unpacked, so that
/// a package that failed half-way is found out of date again. Events reach the listeners on the main thread.
class ResourceUpdater : public Counted, public Owner {
public:
    /// The local manifest is the one that a finished update left in the storage folder, unless the pack's own
    /// `manifestName` is newer. Relative addresses are taken from the deployment's "download_base".
    static Ref<ResourceUpdater> create(std::string manifestName, std::filesystem::path storagePath);

    using Listener = std::function<void(const UpdaterEvent&, ResourceUpdater&)>;
    /// Listeners are called in the order they were added, and not once their owner is gone.
    void addListener(const Owner& owner, Listener listener);
    void removeListeners(const Owner& owner);

    /// Asks the download server whether a newer version exists; waits for confirmation when one does.
    void checkUpdate();
    /// The confirmation: downloads what differs. Ignored unless a newer version is waiting.
    void update();
    /// Downloads again the files that failed in the last round.
    void downloadFailedAssets();

    UpdaterState state() const { return m_state; }
    bool isLocalManifestLoaded() const { return m_local.has_value(); }
    const Manifest* localManifest() const { return m_local ? &*m_local : nullptr; }
    const Manifest* remoteManifest() const { return m_remote ? &*m_remote : nullptr; }
    const std::filesystem::path& storagePath() const { return m_storage; }
    const std::vector<std::string>& failedAssets() const { return m_failed; }
    void setDownloadBase(std::string base) { m_base = std::move(base); }

    /// The name of the manifest that a finished update leaves in the storage folder.
    static constexpr std::string_view kCachedManifest = "project.manifest";

    /// Use `create`.
    ResourceUpdater(std::string manifestName, std::filesystem::path storagePath);

private:
    void downloadVersion();
    void downloadManifest();
    void compareManifests();
    void downloadAssets(std::vector<std::string> names);
    void downloadNext();
    void assetDone(const std::string& name, bool succeeded, const std::string& error);
    void roundDone();
    void decompress();
    void decompressed(const std::string& failure);
    void emit(UpdaterEventCode code, std::string message = {}, std::string assetId = {}, float percent = 0,
              float percentByFile = 0);
    float percentByBytes(std::int64_t current) const;

    struct Entry {
        Lifetime owner;
        Listener listener;
    };

    std::filesystem::path m_storage;
    std::string m_base;
    std::optional<Manifest> m_local;
    std::optional<Manifest> m_remote;
    UpdaterState m_state = UpdaterState::Unchecked;
    bool m_waitingForStart = false;
    std::vector<Entry> m_listeners;

    // The round under way.
    std::vector<std::string> m_queue;
    std::size_t m_next = 0;
    std::int64_t m_roundBytes = 0;
    std::int64_t m_doneBytes = 0;
    std::size_t m_doneFiles = 0;
    std::vector<std::string> m_failed;
    /// Downloaded and checked, waiting to be unpacked once the round has no failures.
    std::vector<std::string> m_archives;
};

} // namespace engine
