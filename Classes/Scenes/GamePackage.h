#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

/// What a game's package updater tells its listener, by the updater's event numbers.
enum class PackageEvent : int {
    NoLocalManifest = 0,
    ManifestDownloadFailed = 1,
    ManifestParseFailed = 2,
    NewVersionFound = 3,
    UpToDate = 4,
    Progress = 5,
    AssetUpdated = 6,
    AssetFailed = 7,
    Finished = 8,
    UpdateFailed = 9,
    DecompressFailed = 10,
    Decompressing = 11,
    AwaitingConfirmation = 12,
};

struct PackageEventInfo {
    PackageEvent code = PackageEvent::UpToDate;
    std::string assetId;
    float percent = 0;
};

/// The updater of one game's package, as the lobby's grid drives it: check, then download once a new version waits.
class IGamePackage {
public:
    /// The updater states that the grid looks at.
    static constexpr int kStateUpdating = 8;
    static constexpr int kStateDecompressing = 9;
    static constexpr int kStateUpToDate = 10;

    using Listener = std::function<void(const PackageEventInfo&)>;

    virtual ~IGamePackage() = default;

    virtual bool isLocalManifestLoaded() const = 0;
    virtual int state() const = 0;
    virtual void checkUpdate() = 0;
    /// Starts downloading the new version that a check found.
    virtual void update() = 0;
    virtual void setListener(Listener listener) = 0;
};

/// Makes the updater of a package from its manifest's name and the folder it is unpacked into.
using GamePackageFactory =
    std::function<std::unique_ptr<IGamePackage>(const std::string& manifest, const std::filesystem::path& storage)>;

/// Replaces how packages are made; an empty factory restores the default, the engine's resource updater. Every game
/// ships its manifest in the pack, so a check answers "up to date" until the download server has a newer version.
void setGamePackageFactory(GamePackageFactory factory);
std::unique_ptr<IGamePackage> makeGamePackage(const std::string& manifest, const std::filesystem::path& storage);
