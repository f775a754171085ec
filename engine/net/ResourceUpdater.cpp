#include "engine/net/ResourceUpdater.h"

#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Unzip.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

/// What a download is called until its digest has been checked, so that a wrong file never replaces a good one.
constexpr std::string_view kPartialSuffix = ".download";

constexpr std::string_view kVersionId = "@version";
constexpr std::string_view kManifestId = "@manifest";

std::optional<Manifest> readManifest(std::optional<std::string> text, std::string_view where) {
    if (!text) return std::nullopt;
    std::string error;
    auto manifest = Manifest::parse(*text, error);
    if (!manifest) log::warning("the manifest {} is unusable: {}", where, error);
    return manifest;
}

void removeQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

Ref<ResourceUpdater> ResourceUpdater::create(std::string manifestName, std::filesystem::path storagePath) {
    return make<ResourceUpdater>(std::move(manifestName), std::move(storagePath));
}

ResourceUpdater::ResourceUpdater(std::string manifestName, std::filesystem::path storagePath)
    : m_storage(std::move(storagePath)), m_base(deployment()["download_base"].asString("http://127.0.0.1:8080/")) {
    // The cached manifest is tested in the storage folder itself, never through the pack's fall-back.
    auto cached = readManifest(readFile(m_storage / kCachedManifest), (m_storage / kCachedManifest).string());
    auto shipped = readManifest(files().read(manifestName), manifestName);
    if (cached && shipped && compareVersions(shipped->version, cached->version) > 0) cached.reset();
    m_local = cached ? std::move(cached) : std::move(shipped);
}

void ResourceUpdater::addListener(const Owner& owner, Listener listener) {
    m_listeners.push_back({owner.lifetime(), std::move(listener)});
}

void ResourceUpdater::removeListeners(const Owner& owner) {
    const auto token = owner.lifetime().lock();
    std::erase_if(m_listeners,
                  [&](const Entry& entry) { return entry.owner.expired() || entry.owner.lock() == token; });
}

void ResourceUpdater::emit(UpdaterEventCode code, std::string message, std::string assetId, float percent,
                           float percentByFile) {
    // A listener may drop the last hold on this updater, or add and remove listeners.
    Ref<ResourceUpdater> keep(this);
    const UpdaterEvent event{code, std::move(message), std::move(assetId), percent, percentByFile};
    const auto listeners = m_listeners;
    for (const auto& entry : listeners) {
        if (!entry.owner.expired()) entry.listener(event, *this);
    }
}

void ResourceUpdater::checkUpdate() {
    if (!m_local) {
        emit(UpdaterEventCode::NoLocalManifest);
        return;
    }
    m_waitingForStart = true;
    switch (m_state) {
    case UpdaterState::Unchecked:
    case UpdaterState::VersionToDownload: downloadVersion(); break;
    case UpdaterState::VersionLoaded:
    case UpdaterState::ManifestToDownload: downloadManifest(); break;
    case UpdaterState::ManifestLoaded: compareManifests(); break;
    case UpdaterState::NeedsUpdate:
    case UpdaterState::Failed:
        if (m_remote) {
            // From a failure back to waiting, so that the confirmation that follows really starts a new round.
            m_state = UpdaterState::NeedsUpdate;
            emit(UpdaterEventCode::WaitingForStart);
        } else {
            downloadManifest();
        }
        break;
    case UpdaterState::Updating:
    case UpdaterState::Decompressing: m_waitingForStart = false; break;
    case UpdaterState::UpToDate:
        m_waitingForStart = false;
        emit(UpdaterEventCode::AlreadyUpToDate);
        break;
    case UpdaterState::DownloadingVersion:
    case UpdaterState::DownloadingManifest: break;
    }
}

void ResourceUpdater::downloadVersion() {
    if (m_local->remoteVersionUrl.empty()) {
        downloadManifest();
        return;
    }
    m_state = UpdaterState::DownloadingVersion;
    http().get(
        *this, resolveAddress(m_local->remoteVersionUrl, m_base), std::string(kVersionId),
        [this](const HttpResponse& response) {
            Ref<ResourceUpdater> keep(this);
            std::string error;
            const auto version = response.succeeded ? Manifest::parse(response.body, error) : std::optional<Manifest>();
            if (!version) {
                // Without a readable version file the manifest itself decides.
                log::info("no version file ({}), asking for the manifest", response.succeeded ? error : response.error);
                downloadManifest();
                return;
            }
            m_state = UpdaterState::VersionLoaded;
            emit(UpdaterEventCode::Progress, {}, std::string(kVersionId), 100, 100);
            if (version->version == m_local->version) {
                m_state = UpdaterState::UpToDate;
                m_waitingForStart = false;
                emit(UpdaterEventCode::AlreadyUpToDate);
                return;
            }
            m_state = UpdaterState::NeedsUpdate;
            emit(UpdaterEventCode::NewVersionFound);
            downloadManifest();
        });
}

void ResourceUpdater::downloadManifest() {
    if (m_local->remoteManifestUrl.empty()) {
        m_state = UpdaterState::Unchecked;
        emit(UpdaterEventCode::ManifestDownloadFailed, "the local manifest names no remote manifest");
        return;
    }
    m_state = UpdaterState::DownloadingManifest;
    http().get(*this, resolveAddress(m_local->remoteManifestUrl, m_base), std::string(kManifestId),
               [this](const HttpResponse& response) {
                   Ref<ResourceUpdater> keep(this);
                   if (!response.succeeded) {
                       // Back to the start, so that the next check asks the server again.
                       m_state = UpdaterState::Unchecked;
                       emit(UpdaterEventCode::ManifestDownloadFailed, response.error);
                       return;
                   }
                   std::string error;
                   auto remote = Manifest::parse(response.body, error);
                   if (remote && remote->assets.contains(kCachedManifest)) {
                       error = "an asset would replace the local manifest";
                       remote.reset();
                   }
                   if (!remote) {
                       m_state = UpdaterState::Unchecked;
                       emit(UpdaterEventCode::ManifestParseError, error);
                       return;
                   }
                   m_remote = std::move(remote);
                   m_state = UpdaterState::ManifestLoaded;
                   emit(UpdaterEventCode::Progress, {}, std::string(kManifestId), 100, 100);
                   if (m_state == UpdaterState::ManifestLoaded) compareManifests();
               });
}

void ResourceUpdater::compareManifests() {
    if (!m_remote) {
        downloadManifest();
        return;
    }
    if (m_remote->version == m_local->version) {
        m_state = UpdaterState::UpToDate;
        m_waitingForStart = false;
        emit(UpdaterEventCode::AlreadyUpToDate);
        return;
    }
    m_state = UpdaterState::NeedsUpdate;
    Ref<ResourceUpdater> keep(this);
    emit(UpdaterEventCode::NewVersionFound);
    if (m_waitingForStart && m_state == UpdaterState::NeedsUpdate) emit(UpdaterEventCode::WaitingForStart);
}

void ResourceUpdater::update() {
    if (m_state != UpdaterState::NeedsUpdate || !m_remote) return;
    m_waitingForStart = false;
    std::vector<std::string> names;
    for (const auto& [name, asset] : m_remote->assets) {
        const auto local = m_local->assets.find(name);
        if (local == m_local->assets.end() || local->second.digest != asset.digest) names.push_back(name);
    }
    m_archives.clear();
    downloadAssets(std::move(names));
}

void ResourceUpdater::downloadFailedAssets() {
    if (m_state != UpdaterState::Failed || m_failed.empty() || !m_remote) return;
    downloadAssets(std::exchange(m_failed, {}));
}

void ResourceUpdater::downloadAssets(std::vector<std::string> names) {
    m_state = UpdaterState::Updating;
    m_queue = std::move(names);
    m_next = 0;
    m_failed.clear();
    m_doneFiles = 0;
    m_doneBytes = 0;
    m_roundBytes = 0;
    for (const auto& name : m_queue)
        m_roundBytes += m_remote->assets.at(name).size;
    std::error_code made;
    std::filesystem::create_directories(m_storage, made);
    downloadNext();
}

float ResourceUpdater::percentByBytes(std::int64_t current) const {
    if (m_roundBytes <= 0) {
        return m_queue.empty() ? 100.0f : 100.0f * static_cast<float>(m_doneFiles) / m_queue.size();
    }
    return std::min(100.0f, 100.0f * static_cast<float>(m_doneBytes + current) / static_cast<float>(m_roundBytes));
}

void ResourceUpdater::downloadNext() {
    if (m_next >= m_queue.size()) {
        roundDone();
        return;
    }
    const std::string name = m_queue[m_next++];
    const auto& asset = m_remote->assets.at(name);
    const auto target = m_storage / name;
    std::error_code made;
    std::filesystem::create_directories(target.parent_path(), made);
    HttpRequest request{.url = resolveAddress(asset.url.empty() ? m_remote->packageUrl + name : asset.url, m_base),
                        .tag = name,
                        .timeoutSeconds = 600,
                        .saveTo = target.string() + std::string(kPartialSuffix)};
    http().send(
        *this, std::move(request),
        [this, name](const HttpResponse& response) {
            Ref<ResourceUpdater> keep(this);
            assetDone(name, response.succeeded, response.error);
        },
        [this, name](std::int64_t received, std::int64_t) {
            const float byFile = 100.0f * static_cast<float>(m_doneFiles) / static_cast<float>(m_queue.size());
            emit(UpdaterEventCode::Progress, {}, name, percentByBytes(received), byFile);
        });
}

void ResourceUpdater::assetDone(const std::string& name, bool succeeded, const std::string& error) {
    const auto& asset = m_remote->assets.at(name);
    const auto target = m_storage / name;
    const std::filesystem::path partial = target.string() + std::string(kPartialSuffix);
    std::string failure = succeeded ? std::string() : error;
    if (succeeded && fileDigest(partial) != asset.digest) failure = "the file's digest does not match its manifest";
    if (failure.empty()) {
        std::error_code renamed;
        std::filesystem::rename(partial, target, renamed);
        if (renamed) failure = "cannot store the file: " + renamed.message();
    }
    ++m_doneFiles;
    m_doneBytes += asset.size;
    const float byFile = 100.0f * static_cast<float>(m_doneFiles) / static_cast<float>(m_queue.size());
    if (failure.empty()) {
        files().changed();
        if (asset.compressed) m_archives.push_back(name);
        emit(UpdaterEventCode::Progress, {}, name, percentByBytes(0), byFile);
        emit(UpdaterEventCode::AssetUpdated, {}, name, percentByBytes(0), byFile);
    } else {
        removeQuietly(partial);
        m_failed.push_back(name);
        emit(UpdaterEventCode::AssetFailed, failure, name, percentByBytes(0), byFile);
    }
    if (m_state == UpdaterState::Updating) downloadNext();
}

void ResourceUpdater::roundDone() {
    if (!m_failed.empty()) {
        m_state = UpdaterState::Failed;
        std::string list;
        for (const auto& name : m_failed)
            list += (list.empty() ? "" : ", ") + name;
        emit(UpdaterEventCode::UpdateFailed, fmt::format("{} file(s) failed: {}", m_failed.size(), list));
        return;
    }
    decompress();
}

void ResourceUpdater::decompress() {
    m_state = UpdaterState::Decompressing;
    emit(UpdaterEventCode::DecompressStarted);
    if (m_state != UpdaterState::Decompressing) return;
    std::vector<std::filesystem::path> archives;
    for (const auto& name : m_archives)
        archives.push_back(m_storage / name);
    auto failure = std::make_shared<std::string>();
    jobs().load(
        *this,
        [archives, storage = m_storage, failure] {
            for (const auto& archive : archives) {
                if (const auto why = extractZip(archive, storage); !why.empty()) {
                    log::warning("cannot unpack {}: {}", archive.string(), why);
                    *failure = "Unable to decompress file " + archive.string();
                    return;
                }
                // A package file that remains shows that it was never unpacked.
                removeQuietly(archive);
            }
        },
        [this, failure] {
            Ref<ResourceUpdater> keep(this);
            decompressed(*failure);
        });
}

void ResourceUpdater::decompressed(const std::string& failure) {
    if (!failure.empty()) {
        m_state = UpdaterState::Failed;
        emit(UpdaterEventCode::DecompressFailed, failure);
        return;
    }
    m_archives.clear();
    files().changed();
    if (!writeFileAtomically(m_storage / kCachedManifest, m_remote->toJson())) {
        m_state = UpdaterState::Failed;
        emit(UpdaterEventCode::UpdateFailed, "cannot store the new manifest");
        return;
    }
    m_local = m_remote;
    m_state = UpdaterState::UpToDate;
    emit(UpdaterEventCode::UpdateFinished);
}

} // namespace engine
