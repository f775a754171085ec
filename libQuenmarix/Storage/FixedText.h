#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

/// A UTF-8 text kept in a fixed field of N bytes, always zero-terminated. A text that does not fit is cut before the
/// character that would cross the limit, never inside it.
template <std::size_t N> class FixedText {
public:
    static_assert(N > 1);
    static constexpr std::size_t kCapacity = N - 1;

    FixedText() = default;
    FixedText(std::string_view text) { assign(text); }

    void assign(std::string_view text) {
        std::size_t length = cutLength(text, kCapacity);
        m_bytes.fill(0);
        std::memcpy(m_bytes.data(), text.data(), length);
    }
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void clear() { m_bytes.fill(0); }

    const char* c_str() const { return m_bytes.data(); }
    std::string_view view() const { return {m_bytes.data(), std::strlen(m_bytes.data())}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return m_bytes[0] == 0; }
    bool operator==(const FixedText& other) const { return view() == other.view(); }
    bool operator==(std::string_view other) const { return view() == other; }

    /// The longest prefix of `text` of at most `limit` bytes that ends on a character boundary (and before any zero).
    static std::size_t cutLength(std::string_view text, std::size_t limit) {
        std::size_t end = text.find('\0');
        if (end == std::string_view::npos) end = text.size();
        if (end <= limit) return end;
        std::size_t cut = limit;
        // Step back over continuation bytes so that the cut falls on the lead byte of the crossing character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        return cut;
    }

private:
    std::array<char, N> m_bytes{};
};
