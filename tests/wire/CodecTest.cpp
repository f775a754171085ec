/*
 * Checks how values become bytes and return, at three levels: a PacketAide cursor that walks a
 * fixed buffer, CVConvt's access at a given offset, and records whose single fields() declaration
 * serves for measuring, writing and reading. Seat, Sample and Named are small records made for
 * these tests. Expected bytes stand as literals, and decoding mostly starts from literals too, so
 * a mistake made alike in writing and reading still shows.
 */
#include "libQuenmarix/Wire/CVConvt.h"
#include "libQuenmarix/Wire/PacketAide.h"
#include "libQuenmarix/Wire/Record.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PacketAide, WritesLittleEndianFieldsBackToBack) {
    Bytes buffer(15);
    PacketAide cursor{std::span(buffer)};
    // The widths 1 + 2 + 4 + 8 fill the 15 bytes exactly. In two's complement -2 is FE followed by
    // seven FF.
    cursor.writeByte(0x1AB).write2Byte(70000).write4Byte(0x01020304).write8Byte(-2);
    EXPECT_FALSE(cursor.failed());
    EXPECT_EQ(cursor.position(), 15u);
    // The byte and the WORD keep their low bits: 0x1AB gives AB, 70,000 gives 4,464 = 0x1170.
    EXPECT_EQ(buffer,
              (Bytes{0xAB, 0x70, 0x11, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(PacketAide, ReadsSignedSixtyFourBitsLowWordFirst) {
    // Read lowest byte first this is 0x8000000000000001, the smallest value plus one. Swapped
    // halves or a lost sign would give another number.
    const Bytes bytes{0x01, 0, 0, 0, 0, 0, 0, 0x80};
    PacketAide cursor{std::span<const std::uint8_t>(bytes)};
    EXPECT_EQ(cursor.read8Byte(), std::numeric_limits<std::int64_t>::min() + 1);
}

TEST(PacketAide, TextFieldsHaveAFixedWidth) {
    // The 0xEE filling makes sure that zeros found later were written and not just left over.
    // Widths count 16-bit units, so fields of 32 and 4 units take 64 and 8 bytes.
    Bytes buffer(64 + 8, 0xEE);
    PacketAide cursor{std::span(buffer)};
    cursor.writeText(std::string(40, 'a'), 32).writeText("", 4);
    ASSERT_FALSE(cursor.failed());
    EXPECT_EQ(cursor.position(), 72u);
    // A text longer than its field fills it with no terminating zero; an empty one is all zeros.
    for (std::size_t i = 0; i < 64; i += 2)
        EXPECT_EQ(buffer[i], 'a') << i;
    EXPECT_EQ(Bytes(buffer.begin() + 64, buffer.end()), Bytes(8, 0));

    PacketAide reader{std::span<const std::uint8_t>(buffer)};
    // The full field has no zero to stop at, so the read must end at the field's width and not run
    // into the next one.
    EXPECT_EQ(reader.readText(32), std::string(32, 'a'));
    EXPECT_EQ(reader.readText(4), "");
}

TEST(PacketAide, StopsAtTheEndOfItsBuffer) {
    Bytes buffer(5, 0xEE);
    PacketAide writer{std::span(buffer)};
    // After four bytes one is left, too few for the WORD. The last single byte would have fitted,
    // so the untouched 0xEE shows that a failure lasts.
    writer.write4Byte(1).write2Byte(2).writeByte(3);
    EXPECT_TRUE(writer.failed());
    // The WORD that did not fit wrote nothing, and nothing after it was written either.
    EXPECT_EQ(buffer, (Bytes{1, 0, 0, 0, 0xEE}));

    PacketAide reader{std::span<const std::uint8_t>(buffer)};
    EXPECT_EQ(reader.read4Byte(), 1u);
    // Reading fails in the same lasting way: one byte is left, the WORD gives 0, and the byte read
    // after it gives 0 as well instead of 0xEE.
    EXPECT_EQ(reader.read2Byte(), 0u);
    EXPECT_EQ(reader.readByte(), 0u);
    EXPECT_TRUE(reader.failed());

    // A cursor over const bytes can only read; a write marks it as failed and leaves the buffer
    // alone.
    PacketAide readOnly{std::span<const std::uint8_t>(buffer)};
    readOnly.writeByte(9);
    EXPECT_TRUE(readOnly.failed());
    EXPECT_EQ(buffer[0], 1);
}

TEST(CVConvt, SetsAndGetsAtAPosition) {
    std::array<std::uint8_t, 24> buffer{};
    // The three values lie end to end, 1 + 2 = 3 and 3 + 8 = 11, at odd offsets, so access must
    // not depend on alignment. Each setter returns the bytes it wrote: three units make 6, the
    // third being a zero.
    EXPECT_EQ(CVConvt::SetValue_WORD(buffer.data(), 1, 0xBEEF), 2u);
    EXPECT_EQ(CVConvt::SetValue_longlong(buffer.data(), 3, 0x0102030405060708), 8u);
    EXPECT_EQ(CVConvt::SetValue_String(buffer.data(), 11, "中x", 3), 6u);
    EXPECT_EQ(buffer[1], 0xEF);
    EXPECT_EQ(buffer[3], 0x08);
    EXPECT_EQ(CVConvt::GetValue_WORD(buffer.data(), 1), 0xBEEF);
    EXPECT_EQ(CVConvt::GetValue_longlong(buffer.data(), 3), 0x0102030405060708);
    EXPECT_EQ(CVConvt::GetValue_String(buffer.data(), 11, 3), "中x");
}

// Records as a game declares them.

enum class Area : std::uint8_t { Left, Middle, Right };

// Two 16-bit numbers, 2 + 2 bytes. A default Seat means nobody and is written as FF FF FF FF.
struct Seat {
    static constexpr std::size_t kSize = 4;
    ChairId chair = kNoChair;
    TableId table = kNoTable;
    template <class Io> void fields(Io& io) { io(chair, table); }
};

struct Sample {
    // One term for each field in order, 45 bytes in all, with no alignment gaps between them; the
    // text of 4 units takes 2 * 4.
    static constexpr std::size_t kSize = 2 + 1 + 8 + 1 + 4 + 8 + 2 + 3 + 8 + 2 * 4;
    ChairId chair = kNoChair;
    Area area = Area::Left;
    Score score = 0;
    bool robot = false;
    float rate = 0;
    std::array<Seat, 2> seats;
    WirePadding<2> reserved;
    std::array<std::uint8_t, 3> cards{};
    double ratio = 0;
    WireText<4> name;

    template <class Io> void fields(Io& io) {
        // The order of this list is the order of the bytes, whatever order the members are
        // declared in. Moving a name here changes the format.
        io(chair, area, score, robot, rate, seats, reserved, cards, ratio, name);
        // This stands after the fields because it judges the values just read; when it is false,
        // decoding gives no record. Chairs 0 to 3 pass, and so does the value for no chair.
        io.check(isChairOrNone(chair, 4) && area <= Area::Right);
    }
};

const Bytes kSampleBytes{
    0x02, 0x00,                                     // chair 2
    0x01,                                           // area: middle
    0x00, 0xE4, 0x0B, 0x54, 0x02, 0x00, 0x00, 0x00, // score 10,000,000,000
    0x01,                                           // robot
    0x00, 0x00, 0xC0, 0x3F,                         // rate 1.5
    0x03, 0x00, 0x07, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, // seats {3, 7} and none
    0x00, 0x00,                                     // reserved
    0x11, 0x2D, 0x4E,                               // cards
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, // ratio 0.5
    0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00, // "中😀": a unit, a surrogate pair, a zero
};

// The value that kSampleBytes spells out. The score is 0x2540BE400, too big for 32 bits, so a
// narrowed field would show. `reserved` is not set, and its two bytes are expected to be zero.
Sample sample() {
    Sample value;
    value.chair = 2;
    value.area = Area::Middle;
    value.score = 10'000'000'000;
    value.robot = true;
    value.rate = 1.5f;
    value.seats = {Seat{3, 7}, Seat{}};
    value.cards = {0x11, 0x2D, 0x4E};
    value.ratio = 0.5;
    value.name = "中😀";
    return value;
}

TEST(Record, OneDeclarationWritesAndReadsTheSameBytes) {
    // kSize is written by hand while wireSize works from the record itself; this catches a field
    // added to one and not to the other.
    ASSERT_EQ(wireSize<Sample>(), Sample::kSize);
    ASSERT_EQ(kSampleBytes.size(), Sample::kSize);
    const auto bytes = encodeRecord(sample());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), kSampleBytes);

    const auto decoded = decodeRecord<Sample>(kSampleBytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->chair, 2);
    EXPECT_EQ(decoded->area, Area::Middle);
    EXPECT_EQ(decoded->score, 10'000'000'000);
    EXPECT_TRUE(decoded->robot);
    EXPECT_EQ(decoded->rate, 1.5f);
    EXPECT_EQ(decoded->seats[0].table, 7);
    EXPECT_EQ(decoded->seats[1].chair, kNoChair);
    EXPECT_EQ(decoded->cards[2], 0x4E);
    EXPECT_EQ(decoded->ratio, 0.5);
    EXPECT_EQ(decoded->name, "中😀");
}

TEST(Record, RefusesAWrongSizeOrAValueOutOfRange) {
    // A record needs its exact size: 44 bytes are refused and so are 46.
    EXPECT_FALSE(decodeRecord<Sample>(std::span(kSampleBytes).first(Sample::kSize - 1)));
    Bytes longer = kSampleBytes;
    longer.push_back(0);
    EXPECT_FALSE(decodeRecord<Sample>(longer));

    // Each case changes one byte of a record that is otherwise valid, so that byte alone decides.
    // At offset 1 it is the chair's high byte: the low byte stays 2, which gives 0x0102 = 258.
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        bool accepted;
    };
    const Case cases[] = {
        {0, 0x03, true},  // the last chair
        {0, 0x04, false}, // one past it
        {1, 0x01, false}, // chair 0x0102
        {2, 0x02, true},  // the last area
        {2, 0x03, false}, // no such area
    };
    for (const Case& c : cases) {
        Bytes bytes = kSampleBytes;
        bytes[c.offset] = c.value;
        EXPECT_EQ(decodeRecord<Sample>(bytes).has_value(), c.accepted) << c.offset << " " << int(c.value);
    }
    Bytes noChair = kSampleBytes;
    // FF FF stands for no chair and passes, although as a number it is far beyond the last chair.
    noChair[0] = noChair[1] = 0xFF;
    EXPECT_TRUE(decodeRecord<Sample>(noChair));
}

struct Named {
    static constexpr std::size_t kSize = 6;
    WireText<3> name;
    template <class Io> void fields(Io& io) { io(name); }
};

TEST(Record, TextFieldsCutWholeCharactersAndReadToTheirEnd) {
    struct Case {
        std::string text;
        Bytes bytes;
        std::string readBack;
    };
    const Case cases[] = {
        {"", Bytes(6, 0), ""},
        {"abc", {'a', 0, 'b', 0, 'c', 0}, "abc"},
        {"abcd", {'a', 0, 'b', 0, 'c', 0}, "abc"},
        // The pair would be split by the field's end, so it is left out.
        {"ab😀", {'a', 0, 'b', 0, 0, 0}, "ab"},
        {"a😀", {'a', 0, 0x3D, 0xD8, 0x00, 0xDE}, "a😀"},
    };
    for (const Case& c : cases) {
        // The text may be cut on the way out, so the bytes are compared with the expected ones and
        // the text read back has its own column. "a😀" needs 1 + 2 units and fills the field
        // without a terminator.
        const auto bytes = encodeRecord(Named{c.text});
        EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), c.bytes) << c.text;
        EXPECT_EQ(decodeRecord<Named>(c.bytes)->name, c.readBack);
    }
    // A lone surrogate from a server becomes a replacement character, never invalid UTF-8.
    EXPECT_EQ(decodeRecord<Named>(Bytes{0x3D, 0xD8, 'x', 0, 0, 0})->name, "\xEF\xBF\xBDx");
}

TEST(Record, ListsAndShortenedRecords) {
    // Eight bytes are two seats of four, {1, 2} and {3, 4}.
    const Bytes two{1, 0, 2, 0, 3, 0, 4, 0};
    const auto seats = decodeList<Seat>(two, 2);
    ASSERT_TRUE(seats);
    ASSERT_EQ(seats->size(), 2u);
    EXPECT_EQ((*seats)[1].chair, 3);
    // An empty payload is a valid list without entries; a refusal would give no list at all.
    EXPECT_TRUE(decodeList<Seat>({}, 2)->empty());
    EXPECT_FALSE(decodeList<Seat>(std::span(two).first(7), 2)); // not a whole number
    EXPECT_FALSE(decodeList<Seat>(two, 1));                     // more than allowed

    // Plain numbers make lists too, such as the cards of a hand, and a handler may pass a pointer and a size.
    const Bytes cards{0x01, 0x1D, 0x4E};
    EXPECT_EQ(decodeList<std::uint8_t>(cards.data(), cards.size(), 20), cards);
    EXPECT_FALSE(decodeList<std::uint8_t>(cards.data(), cards.size(), 2));
    EXPECT_EQ(decodeList<std::uint16_t>(two, 4), (std::vector<std::uint16_t>{1, 2, 3, 4}));
    // The bytes 01 00 02 00, lowest first, make 0x00020001.
    EXPECT_EQ(decodeRecord<std::uint32_t>(two.data(), 4), 0x00020001u);
    // A null pointer is refused even when the size given with it is right.
    EXPECT_FALSE(decodeRecord<Seat>(nullptr, 4));

    // A short payload counts as if zeros followed it: the missing table reads as 0 and not as the
    // default kNoTable. Only a payload longer than the record is refused.
    const auto shortened = decodeAtMost<Seat>(Bytes{5, 0});
    ASSERT_TRUE(shortened);
    EXPECT_EQ(shortened->chair, 5);
    EXPECT_EQ(shortened->table, 0);
    EXPECT_FALSE(decodeAtMost<Seat>(Bytes(5, 0)));
}

TEST(Record, HeadFollowedByATrailingText) {
    WireMessage message;
    // The text carries no length of its own. It follows the four bytes of the head as units 0x901A
    // and 0x77E5 and a zero unit.
    message.append(Seat{1, 2}).appendTrailingText("通知");
    EXPECT_EQ(message.bytes(), (Bytes{1, 0, 2, 0, 0x1A, 0x90, 0xE5, 0x77, 0, 0}));

    WireReader reader(message);
    // The head must be read first, since the trailing text begins wherever the reader stands.
    Seat head;
    reader(head);
    EXPECT_EQ(reader.trailingText(100), "通知");
    EXPECT_FALSE(reader.failed());

    // Without a terminator, or with an odd byte, the text ends with the payload; a bound cuts it.
    const Bytes open{'o', 0, 'k', 0, 'x'};
    // Five bytes hold two whole units, and the single byte after them is dropped.
    EXPECT_EQ(WireReader(open).trailingText(100), "ok");
    EXPECT_EQ(WireReader(open).trailingText(1), "o");
}

} // namespace
