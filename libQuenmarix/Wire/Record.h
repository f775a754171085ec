#pragma once

#include "libQuenmarix/Wire/PacketAide.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Wire records: each is declared once, and the same declaration reads and writes it through a bounded cursor.
///
///     /// A chip that somebody put on the table.
///     struct CMD_S_PlaceJetton {
///         static constexpr std::size_t kSize = 12;
///
///         ChairId chair = kNoChair;
///         std::uint8_t area = 0;
///         Score score = 0;
///         bool robot = false;
///
///         template <class Io> void fields(Io& io) {
///             io(chair, area, score, robot);
///             io.check(area < kAreaCount && isChairOrNone(chair, kChairCount));
///         }
///     };
///
/// Fields follow one another with no gaps, little-endian. A field may be: an integer, `bool` (one byte), `float` and
/// `double` (IEEE), an enumeration (as its underlying type), `WireText<N>` (N UTF-16LE units, held as UTF-8),
/// `WirePadding<N>` (N bytes written as zero and not read), a `std::array` of any of these, or another record.
///
/// `io.check(condition)` states a rule about the values read so far; a decode whose rule fails gives nothing, so no
/// number that becomes an index, a count, a divisor or a loop bound reaches the game unchecked. Writing ignores it.
/// `wireSize<R>()` measures the declaration; the first decode or encode of a record whose fields do not add up to
/// `kSize` stops the program with the record's type, so a wrong declaration cannot pass unnoticed.
///
/// A handler checks the size and the ranges in one step, before it changes anything:
///
///     bool CGameClientEngine::OnSubPlaceJetton(std::span<const std::uint8_t> data) {
///         const auto message = decodeRecord<CMD_S_PlaceJetton>(data); // exact size, checks passed
///         if (!message) return false;
///         ...
///     }
///
/// `decodeList<R>(data, max)` takes a whole number of records (or plain numbers, such as card bytes), at most `max`;
/// `decodeAtMost<R>` takes a shortened record and zero-fills the rest; `WireReader` reads a head followed by a list
/// or a trailing text by hand. `encodeRecord` and `WireMessage` build what is sent.

using ChairId = std::uint16_t;
using TableId = std::uint16_t;
/// Scores, bets and balances.
using Score = std::int64_t;
inline constexpr ChairId kNoChair = 0xFFFF;
inline constexpr TableId kNoTable = 0xFFFF;

/// A fixed text field of `Units` UTF-16LE units, kept as UTF-8. Writing cuts a longer text at a character boundary;
/// a text of `Units` units fills the field with no terminating zero.
template <std::size_t Units> class WireText : public std::string {
public:
    static constexpr std::size_t kUnits = Units;

    constexpr WireText() = default;
    using std::string::string;
    WireText(std::string text) : std::string(std::move(text)) {}
    WireText(std::string_view text) : std::string(text) {}
    using std::string::operator=;
};

/// A password as it travels: the 32 lowercase hexadecimal digits of its MD5 digest (`md5`), in a 33-unit field.
using DigestText = WireText<33>;

/// Reserved bytes: written as zero, skipped when read.
template <std::size_t Bytes> struct WirePadding {
    static constexpr std::size_t kBytes = Bytes;
    friend constexpr bool operator==(WirePadding, WirePadding) { return true; }
};

constexpr bool isChair(ChairId chair, std::size_t chairCount) {
    return chair < chairCount;
}
constexpr bool isChairOrNone(ChairId chair, std::size_t chairCount) {
    return chair == kNoChair || chair < chairCount;
}
template <class T, class U, class V> constexpr bool inRange(T value, U low, V high) {
    return !(value < low) && !(high < value);
}

namespace wire_detail {

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsText : std::false_type {};
template <std::size_t N> struct IsText<WireText<N>> : std::true_type {};
template <class T> struct IsPadding : std::false_type {};
template <std::size_t N> struct IsPadding<WirePadding<N>> : std::true_type {};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T> constexpr std::size_t scalarSize() {
    if constexpr (std::is_same_v<T, bool>)
        return 1;
    else
        return sizeof(T);
}

/// The unsigned integer that carries a scalar's bits.
template <class T> auto toBits(T value) {
    if constexpr (std::is_same_v<T, bool>)
        return static_cast<std::uint8_t>(value ? 1 : 0);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
    else if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(value);
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(value);
    else
        return static_cast<std::make_unsigned_t<T>>(value);
}
template <class T, class Bits> T fromBits(Bits bits) {
    if constexpr (std::is_same_v<T, bool>)
        return bits != 0;
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<T>(bits);
    else
        return std::bit_cast<T>(bits);
}

template <class Io, class T> void visit(Io& io, T& value) {
    if constexpr (Scalar<T>) {
        io.scalar(value);
    } else if constexpr (IsText<T>::value) {
        io.text(value, T::kUnits);
    } else if constexpr (IsPadding<T>::value) {
        io.skip(T::kBytes);
    } else if constexpr (IsStdArray<T>::value) {
        if constexpr (std::is_same_v<typename T::value_type, std::uint8_t>) {
            io.bytes(std::span<std::uint8_t>(value));
        } else {
            for (auto& element : value)
                visit(io, element);
        }
    } else {
        value.fields(io);
    }
}

} // namespace wire_detail

/// Measures a declaration; `wireSize<R>()` uses it.
class WireCounter {
public:
    template <class... Fields> WireCounter& operator()(Fields&... fields) {
        (wire_detail::visit(*this, fields), ...);
        return *this;
    }
    constexpr void check(bool) {}

    template <class T> constexpr void scalar(T&) { m_size += wire_detail::scalarSize<T>(); }
    constexpr void text(std::string&, std::size_t units) { m_size += 2 * units; }
    constexpr void skip(std::size_t bytes) { m_size += bytes; }
    constexpr void bytes(std::span<std::uint8_t> bytes) { m_size += bytes.size(); }
    constexpr std::size_t size() const { return m_size; }

private:
    std::size_t m_size = 0;
};

/// The bytes that a record's declaration covers.
template <class R> std::size_t wireSize() {
    R record{};
    WireCounter counter;
    record.fields(counter);
    return counter.size();
}

/// Reads fields through a bounded cursor; also usable by hand for a head followed by a list or a trailing text.
class WireReader {
public:
    static constexpr bool kReading = true;

    explicit WireReader(std::span<const std::uint8_t> bytes) : m_cursor(bytes), m_bytes(bytes) {}

    template <class... Fields> WireReader& operator()(Fields&... fields) {
        (wire_detail::visit(*this, fields), ...);
        return *this;
    }
    void check(bool condition) {
        if (!condition) m_cursor.fail();
    }

    /// Whether any read passed the end or any check failed.
    bool failed() const { return m_cursor.failed(); }
    std::size_t position() const { return m_cursor.position(); }
    std::size_t remaining() const { return m_cursor.remaining(); }
    /// The bytes not yet read.
    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_cursor.position()); }
    /// The rest of the payload as a UTF-16 text of at most `maxUnits` units; it ends with the payload or at its first
    /// zero unit, whichever comes first. An odd last byte is ignored.
    std::string trailingText(std::size_t maxUnits);

    template <class T> void scalar(T& value) {
        using Bits = decltype(wire_detail::toBits(value));
        value = wire_detail::fromBits<T>(m_cursor.get<Bits>());
    }
    void text(std::string& value, std::size_t units) { value = m_cursor.readText(units); }
    void skip(std::size_t bytes) { m_cursor.skip(bytes); }
    void bytes(std::span<std::uint8_t> out);

private:
    PacketAide m_cursor;
    std::span<const std::uint8_t> m_bytes;
};

/// Writes fields through a bounded cursor. Checks are not applied: the stand-in must be able to send what a faulty
/// server would.
class WireWriter {
public:
    static constexpr bool kReading = false;

    explicit WireWriter(std::span<std::uint8_t> bytes) : m_cursor(bytes) {}

    template <class... Fields> WireWriter& operator()(Fields&... fields) {
        (wire_detail::visit(*this, fields), ...);
        return *this;
    }
    void check(bool) {}

    bool failed() const { return m_cursor.failed(); }
    std::size_t position() const { return m_cursor.position(); }

    template <class T> void scalar(T& value) { m_cursor.put(wire_detail::toBits(value)); }
    void text(std::string& value, std::size_t units) { m_cursor.writeText(value, units); }
    void skip(std::size_t bytes) { m_cursor.writeZeros(bytes); }
    void bytes(std::span<std::uint8_t> in) { m_cursor.writeBytes(in); }

private:
    PacketAide m_cursor;
};

namespace wire_detail {

[[noreturn]] void reportWrongSize(const char* record, std::size_t declared, std::size_t measured);

/// The bytes of one element: a record's `kSize`, or a scalar's width (so that a list of card bytes is a list too).
template <class R> constexpr std::size_t elementSize() {
    if constexpr (Scalar<R>)
        return scalarSize<R>();
    else
        return R::kSize;
}

template <class R> void requireDeclaredSize() {
    if constexpr (!Scalar<R>) {
        static const bool checked = [] {
            if (wireSize<R>() != R::kSize) reportWrongSize(typeid(R).name(), R::kSize, wireSize<R>());
            return true;
        }();
        (void)checked;
    }
}

template <class R> bool readInto(R& record, std::span<const std::uint8_t> bytes) {
    WireReader reader(bytes);
    visit(reader, record);
    return !reader.failed();
}

template <class R> void writeFrom(const R& record, std::span<std::uint8_t> bytes) {
    WireWriter writer(bytes);
    // `fields` serves reading too and so is not const; a writer only reads the members.
    visit(writer, const_cast<R&>(record));
}

inline std::span<const std::uint8_t> bytesOf(const void* data, std::size_t size) {
    return {static_cast<const std::uint8_t*>(data), data ? size : 0};
}

} // namespace wire_detail

/// The bytes that one `R` takes on the wire.
template <class R> inline constexpr std::size_t kWireSize = wire_detail::elementSize<R>();

/// A payload that holds exactly one record. Nothing when the size differs or a check fails.
template <class R> std::optional<R> decodeRecord(std::span<const std::uint8_t> payload) {
    wire_detail::requireDeclaredSize<R>();
    if (payload.size() != kWireSize<R>) return std::nullopt;
    R record{};
    if (!wire_detail::readInto(record, payload)) return std::nullopt;
    return record;
}

/// A payload of at most one record whose missing tail counts as zero, as servers send shortened records.
template <class R> std::optional<R> decodeAtMost(std::span<const std::uint8_t> payload) {
    if (payload.size() > kWireSize<R>) return std::nullopt;
    std::array<std::uint8_t, kWireSize<R>> filled{};
    std::copy(payload.begin(), payload.end(), filled.begin());
    return decodeRecord<R>(filled);
}

/// A payload of a whole number of records (or scalars, such as card bytes), at most `maxCount` of them; an empty
/// payload is an empty list.
template <class R>
std::optional<std::vector<R>> decodeList(std::span<const std::uint8_t> payload, std::size_t maxCount) {
    wire_detail::requireDeclaredSize<R>();
    constexpr std::size_t kSize = kWireSize<R>;
    if (payload.size() % kSize != 0 || payload.size() / kSize > maxCount) return std::nullopt;
    std::vector<R> records(payload.size() / kSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!wire_detail::readInto(records[i], payload.subspan(i * kSize, kSize))) return std::nullopt;
    }
    return records;
}

/// The same for a handler that is given a pointer and a size.
template <class R> std::optional<R> decodeRecord(const void* data, std::size_t size) {
    return decodeRecord<R>(wire_detail::bytesOf(data, size));
}
template <class R> std::optional<R> decodeAtMost(const void* data, std::size_t size) {
    return decodeAtMost<R>(wire_detail::bytesOf(data, size));
}
template <class R> std::optional<std::vector<R>> decodeList(const void* data, std::size_t size, std::size_t maxCount) {
    return decodeList<R>(wire_detail::bytesOf(data, size), maxCount);
}

template <class R> std::array<std::uint8_t, kWireSize<R>> encodeRecord(const R& record) {
    wire_detail::requireDeclaredSize<R>();
    std::array<std::uint8_t, kWireSize<R>> bytes{};
    wire_detail::writeFrom(record, bytes);
    return bytes;
}

/// A message built of several parts: records, lists, text fields.
class WireMessage {
public:
    template <class R> WireMessage& append(const R& record) {
        wire_detail::requireDeclaredSize<R>();
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + kWireSize<R>);
        wire_detail::writeFrom(record, std::span(m_bytes).subspan(at));
        return *this;
    }
    template <class R> WireMessage& appendList(std::span<const R> records) {
        for (const R& record : records)
            append(record);
        return *this;
    }
    /// A field of `units` units.
    WireMessage& appendText(std::string_view utf8, std::size_t units);
    /// A text that runs to the end of the message, with its terminating zero unit.
    WireMessage& appendTrailingText(std::string_view utf8);

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    const std::uint8_t* data() const { return m_bytes.data(); }
    operator std::span<const std::uint8_t>() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
