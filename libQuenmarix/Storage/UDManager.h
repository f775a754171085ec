#pragma once

#include "libQuenmarix/Storage/UDValue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

using CfgType = std::int32_t;

/// Keys of the private data store.
enum : CfgType {
    /// The remembered accounts, most recent last: a vector of text maps {"logonCount": account, "logonPassWord":
    /// the password sealed with `UDManager::sealSecret`}.
    kCfgRememberedAccounts = 1,
};
inline constexpr const char* kRememberedAccountKey = "logonCount";
inline constexpr const char* kRememberedPasswordKey = "logonPassWord";

/// The store of typed values under small integer keys, kept in "QZUserPrivateData.qz" in the writable directory.
/// It is loaded when made and written whole, atomically, by `flush`.
///
/// Remembered passwords are never stored as typed: `sealSecret` encrypts them under a key made at random on first use
/// and kept beside the data file, readable by its owner alone, so the data file by itself gives nothing away.
class UDManager {
public:
    static constexpr const char* kFileName = "QZUserPrivateData.qz";
    static constexpr const char* kKeyFileName = "QZUserPrivateData.key";

    /// The store of the client's writable directory, made and loaded on first use.
    static UDManager* getInstance();

    /// Keeps its data in `file`; the key for secrets lies beside it.
    explicit UDManager(std::filesystem::path file);
    /// The file in the engine's writable directory.
    UDManager();

    UDValue getValueByKey(CfgType key, const UDValue& fallback = {}) const;
    void setValueForKey(CfgType key, UDValue value, bool flush = false);
    /// Writes the whole store; false when the file could not be written (the store stays dirty).
    bool flush();
    bool isDirty() const { return m_dirty; }

    /// A printable, encrypted form of `secret` that only this installation can open.
    std::string sealSecret(std::string_view secret);
    /// The secret back, or nothing for a text that this installation did not seal or that was changed.
    std::optional<std::string> openSecret(std::string_view sealed);

    /// The file's bytes for the store as it is, in iteration order of the keys (ascending).
    std::string encode() const;
    /// Replaces the store with what a file's bytes hold; a damaged file gives the entries before the damage.
    void decode(std::string_view bytes);

private:
    const std::string* secretKey();

    std::filesystem::path m_file;
    std::unordered_map<CfgType, UDValue> m_values;
    bool m_dirty = false;
    std::optional<std::string> m_key;
};
