/*
 * Keeps typed settings in memory and on disk, and seals secrets. Construction reads the file and
 * hands its bytes to `decode`, which fills `m_values`; `setValueForKey` changes that map and marks
 * it dirty, and `flush` passes the result of `encode` to the atomic file writer. Sealing and
 * opening run beside this path: they share the key that `secretKey` loads or makes on first need
 * and leave the map alone, so the caller has to store a sealed text itself.
 */
#include "libQuenmarix/Storage/UDManager.h"

#include "libQuenmarix/Storage/XGFile.h"

#include <fstream>
#include <iterator>
#include <sodium.h>

namespace {

constexpr std::string_view kSealedPrefix = "s1:";

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool sodiumReady() {
    // The static keeps the first outcome, so a failed start is not tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

UDManager::UDManager(std::filesystem::path file) : m_file(std::move(file)) {
    if (const auto bytes = readWhole(m_file)) decode(*bytes);
}

UDValue UDManager::getValueByKey(CfgType key, const UDValue& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

// The result of a requested flush is not passed on; `isDirty` still being true afterwards shows
// that the write failed.
void UDManager::setValueForKey(CfgType key, UDValue value, bool flush) {
    m_values.insert_or_assign(key, std::move(value));
    m_dirty = true;
    if (flush) this->flush();
}

bool UDManager::flush() {
    if (!XGFile::writeOwnerOnlyAtomically(m_file, encode())) return false;
    m_dirty = false;
    return true;
}

std::string UDManager::encode() const {
    std::vector<CfgType> keys;
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    // The hash map has no fixed order; sorting makes the bytes independent of it.
    std::sort(keys.begin(), keys.end());
    XGFile::Writer writer;
    writer.saveInt(static_cast<std::int32_t>(keys.size()));
    for (const CfgType key : keys) {
        writer.saveByte(static_cast<std::uint8_t>(key)); // the file keeps the low 8 bits
        writer.saveValue(m_values.at(key));
    }
    return writer.bytes();
}

void UDManager::decode(std::string_view bytes) {
    m_values.clear();
    XGFile::Reader reader(bytes);
    const auto count = reader.readInt();
    if (!count) return;
    for (std::int32_t i = 0; i < *count; ++i) {
        const auto key = reader.readByte();
        const auto type = key ? reader.readByte() : std::nullopt;
        auto value = type ? reader.readValue(*type) : std::nullopt;
        if (!value) return;
        // An entry of type None is read, to reach the next one, but not kept, so its key yields
        // the fallback after loading.
        if (!value->isNull()) m_values.insert_or_assign(*key, std::move(*value));
    }
}

const std::string* UDManager::secretKey() {
    if (m_key) return &*m_key;
    if (!sodiumReady()) return nullptr;
    const std::filesystem::path path = m_file.parent_path() / kKeyFileName;
    const std::string stored = readWhole(path).value_or(std::string());
    if (stored.size() == crypto_secretbox_KEYBYTES) {
        m_key = stored;
        return &*m_key;
    }
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    // The key is adopted only once it is on disk; a secret sealed under an unsaved key could not
    // be opened after a restart.
    if (!XGFile::writeOwnerOnlyAtomically(path, key)) return nullptr;
    m_key = std::move(key);
    return &*m_key;
}

std::string UDManager::sealSecret(std::string_view secret) {
    const std::string* key = secretKey();
    if (!key) return {};
    // Nonce, authentication tag and ciphertext lie in one row: a 10-byte secret takes 24 + 16 + 10
    // = 50 bytes, which become 68 Base64 characters.
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), nonce, reinterpret_cast<const unsigned char*>(key->data()));
    std::string text(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), nonce, box.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts a terminating zero, which must not end up in the text.
    text.resize(std::strlen(text.c_str()));
    return std::string(kSealedPrefix) + text;
}

std::optional<std::string> UDManager::openSecret(std::string_view sealed) {
    if (!sealed.starts_with(kSealedPrefix)) return std::nullopt;
    sealed.remove_prefix(kSealedPrefix.size());
    const std::string* key = secretKey();
    if (!key) return std::nullopt;
    std::string box(sealed.size(), '\0');
    std::size_t length = 0;
    // A box shorter than nonce and tag is refused here, because the subtractions below would wrap
    // around; exactly 40 bytes is an empty secret.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(box.data()), box.size(), sealed.data(), sealed.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.data());
    const std::size_t boxed = length - crypto_secretbox_NONCEBYTES;
    std::string secret(boxed - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   boxed, nonce, reinterpret_cast<const unsigned char*>(key->data())) != 0) {
        return std::nullopt;
    }
    return secret;
}
