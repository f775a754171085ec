#include "engine/net/Manifest.h"

#include "engine/core/Value.h"

#include <sodium.h>

#include <charconv>
#include <fstream>
#include <vector>

namespace engine {
namespace {

std::string hex(const unsigned char* bytes, std::size_t size) {
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

std::vector<std::string_view> splitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool isHexDigest(std::string_view digest) {
    return digest.size() == 2 * crypto_hash_sha256_BYTES &&
           digest.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::optional<Manifest> Manifest::parse(std::string_view text, std::string& error) {
    const auto value = parseJson(text);
    if (!value || !value->isMap()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Manifest manifest;
    const auto& root = *value;
    if (!root["version"].isString() || root["version"].asString().empty()) {
        error = "no version";
        return std::nullopt;
    }
    manifest.version = root["version"].asString();
    manifest.packageUrl = root["packageUrl"].asString();
    manifest.remoteManifestUrl = root["remoteManifestUrl"].asString();
    manifest.remoteVersionUrl = root["remoteVersionUrl"].asString();
    if (root.has("assets") && !root["assets"].isMap()) {
        error = "assets is not an object";
        return std::nullopt;
    }
    for (const auto& [name, entry] : root["assets"].asMap()) {
        if (!isSafeRelativeName(name)) {
            error = "the asset \"" + name + "\" would be stored outside the package's folder";
            return std::nullopt;
        }
        ManifestAsset asset{.name = name,
                            .url = entry["url"].asString(),
                            .digest = entry["digest"].asString(),
                            .size = entry["size"].asInt64(),
                            .compressed = entry["compressed"].asBool()};
        if (!isHexDigest(asset.digest)) {
            error = "the asset \"" + name + "\" has no SHA-256 digest";
            return std::nullopt;
        }
        if (asset.size < 0) asset.size = 0;
        manifest.assets.emplace(name, std::move(asset));
    }
    return manifest;
}

std::string Manifest::toJson() const {
    Value root;
    auto& map = root.makeMap();
    map["version"] = version;
    map["packageUrl"] = packageUrl;
    map["remoteManifestUrl"] = remoteManifestUrl;
    map["remoteVersionUrl"] = remoteVersionUrl;
    Value list;
    auto& entries = list.makeMap();
    for (const auto& [name, asset] : assets) {
        Value entry;
        auto& fields = entry.makeMap();
        if (!asset.url.empty()) fields["url"] = asset.url;
        fields["digest"] = asset.digest;
        fields["size"] = asset.size;
        fields["compressed"] = asset.compressed;
        entries[name] = std::move(entry);
    }
    map["assets"] = std::move(list);
    return engine::toJson(root);
}

bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string resolveAddress(std::string_view address, std::string_view base) {
    if (address.starts_with("http://") || address.starts_with("https://")) return std::string(address);
    std::string result(base);
    if (!result.empty() && result.back() != '/') result += '/';
    while (address.starts_with('/'))
        address.remove_prefix(1);
    result += address;
    return result;
}

int compareVersions(std::string_view a, std::string_view b) {
    const auto left = splitDots(a);
    const auto right = splitDots(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const std::string_view x = i < left.size() ? left[i] : "0";
        const std::string_view y = i < right.size() ? right[i] : "0";
        const auto nx = number(x);
        const auto ny = number(y);
        if (nx && ny) {
            if (*nx != *ny) return *nx < *ny ? -1 : 1;
        } else if (const int order = x.compare(y); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return 0;
}

std::string fileDigest(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = in.gcount();
        if (got > 0) {
            crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                                      static_cast<unsigned long long>(got));
        }
    }
    if (in.bad()) return {};
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    return hex(digest, sizeof digest);
}

std::string textDigest(std::string_view text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return hex(digest, sizeof digest);
}

} // namespace engine
