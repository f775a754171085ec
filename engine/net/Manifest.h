#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One file of a package, as a manifest lists it.
struct ManifestAsset {
    /// Where the file goes, relative to the package's storage folder.
    std::string name;
    /// Where it is fetched; empty means the package address followed by the name.
    std::string url;
    /// Lower-case hexadecimal SHA-256 of the file as it is downloaded.
    std::string digest;
    std::int64_t size = 0;
    /// A zip archive that is unpacked into the storage folder and then deleted.
    bool compressed = false;
};

/// What a package holds at one version, and where newer ones are found. The format is in docs/updates.md.
struct Manifest {
    std::string version;
    std::string packageUrl;
    std::string remoteManifestUrl;
    std::string remoteVersionUrl;
    std::map<std::string, ManifestAsset, std::less<>> assets;

    /// Nothing, with `error` said, when the text is not a manifest or names a file that would land outside the
    /// storage folder.
    static std::optional<Manifest> parse(std::string_view text, std::string& error);
    std::string toJson() const;
};

/// A name that stays inside the folder it is taken under: relative, with no "..", no empty or "." part and no
/// backslash.
bool isSafeRelativeName(std::string_view name);

/// An http or https address stands as it is; anything else is taken relative to `base`.
std::string resolveAddress(std::string_view address, std::string_view base);

/// -1, 0 or 1, comparing dotted versions part by part, as numbers where both parts are numbers.
int compareVersions(std::string_view a, std::string_view b);

/// The file's lower-case hexadecimal SHA-256; empty when it cannot be read. Any thread.
std::string fileDigest(const std::filesystem::path& file);
std::string textDigest(std::string_view text);

} // namespace engine
