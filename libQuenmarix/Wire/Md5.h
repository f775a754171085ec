#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

/// The MD5 digest of RFC 1321. Passwords travel as the 32 lowercase hexadecimal digits of their digest, in a 33-unit
/// text field; they are never logged, in either form.
class MD5 {
public:
    MD5() = default;
    /// Digests `text` at once: the object is finalized.
    explicit MD5(std::string_view text);

    void update(std::span<const std::uint8_t> bytes);
    void update(std::string_view text);
    /// Ends the digest; further updates are ignored.
    MD5& finalize();
    bool finalized() const { return m_finalized; }

    /// Empty until finalized.
    const std::array<std::uint8_t, 16>& digest() const { return m_digest; }
    /// 32 lowercase hexadecimal digits; an empty text until finalized.
    std::string hexdigest() const;

private:
    void transform(const std::uint8_t* block);

    bool m_finalized = false;
    std::array<std::uint8_t, 64> m_buffer{};
    std::uint64_t m_bits = 0;
    std::array<std::uint32_t, 4> m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, 16> m_digest{};
};

std::ostream& operator<<(std::ostream& stream, const MD5& digest);

/// The lowercase hexadecimal MD5 digest of the bytes of `text`, as they are (a UTF-8 text and its GBK form differ).
std::string md5(std::string_view text);

/// The same digest in the three calls of the reference code.
class CMD5Aide {
public:
    void MD5Init() { m_digest = MD5(); }
    void MD5Update(std::span<const std::uint8_t> bytes) { m_digest.update(bytes); }
    void MD5Final(std::array<std::uint8_t, 16>& digest) { digest = m_digest.finalize().digest(); }

private:
    MD5 m_digest;
};
